/*
 * Keeps the open scenes and a queue of loads and unloads. Load and Unload only add to the queue
 * and hand back an operation, which RunNextRequest fills in once the request has had its turn. A
 * scene with later objects passes through twice: CarryOutLoad opens it and queues the remainder
 * under the same operation, and CarryOutRest builds that. The front of m_Open is the active scene,
 * so the list must keep at least one entry between requests.
 */
#include "engine/scene/SceneDirector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/format/SceneReader.h"

namespace ebrin {
namespace {

// "menu" matches "scenes/Menu.xml" by its bare name. Where several paths share a name, the callers
// take the first they meet.
bool NamesScene(std::string_view scene, std::string_view path) {
    return EqualsIgnoringCase(scene, path) || EqualsIgnoringCase(scene, SceneNameOf(path));
}

}  // namespace

SceneDirector::SceneDirector() {
    m_Persistent.Open();
    // Gives Active a scene to return before anything is loaded.
    m_Open.emplace_back(std::make_unique<Scene>(""))->Open();
}

SceneDirector::~SceneDirector() = default;

void SceneDirector::AddSource(std::shared_ptr<SceneSource> source) {
    // At the front, so that Locate finds a newer source's scene before an older one of the same
    // name.
    m_Sources.insert(m_Sources.begin(), std::move(source));
}

void SceneDirector::RemoveSource(const SceneSource& source) {
    std::erase_if(m_Sources, [&](const auto& known) { return known.get() == &source; });
}

bool SceneDirector::CanLoad(std::string_view scene) const {
    return Locate(scene).m_Source != nullptr;
}

std::shared_ptr<const SceneOperation> SceneDirector::Load(std::string_view scene, LoadMode mode) {
    Request request = Locate(scene);
    request.m_Mode = mode;
    // Locate leaves the source null when no scene matches. The request still has an operation of
    // its own, which is marked as failed below without being queued.
    if (request.m_Source) return m_Requests.emplace_back(std::move(request)).m_Operation;

    Log::Error("Scene '{}' cannot be loaded: it is neither built in nor in an open bundle", scene);
    *request.m_Operation = {.m_IsDone = true, .m_Failed = true};
    return request.m_Operation;
}

std::shared_ptr<const SceneOperation> SceneDirector::Unload(std::string_view scene) {
    // The name is looked up only when its turn comes, so a scene whose load is still waiting ahead
    // in the queue can be named here. Having no source is what marks the request as an unload.
    return m_Requests.emplace_back(Request{std::string(scene)}).m_Operation;
}

Scene* SceneDirector::FindOpen(std::string_view scene) const {
    const auto found = std::ranges::find_if(m_Open, [&](const auto& open) { return NamesScene(scene, open->Path()); });
    return found == m_Open.end() ? nullptr : found->get();
}

SceneDirector::Request SceneDirector::Locate(std::string_view scene) const {
    for (const auto& source : m_Sources) {
        for (const std::string& path : source->ScenePaths()) {
            if (NamesScene(scene, path)) return {path, source};
        }
    }
    return {};
}

void SceneDirector::HoldLaterParts(bool held) {
    // Read when a scene is loaded, so holding does not delay parts that already wait, while
    // letting go releases them.
    m_HoldsLater = held;
    if (!held) ReleaseLaterParts();
}

void SceneDirector::ReleaseLaterParts() {
    m_FramesHeld = 0;
}

void SceneDirector::RunNextRequest() {
    if (m_Requests.empty()) return;
    // Requests behind a held remainder wait with it. With m_FramesHeld at 30, thirty calls count
    // down and the next one builds.
    if (m_Requests.front().m_Rest && m_FramesHeld > 0) {
        --m_FramesHeld;
        return;
    }
    const Request request = std::move(m_Requests.front());
    // Removed before it is carried out, since CarryOutLoad may put the scene's remainder at the
    // front and a later pop would take that instead.
    m_Requests.pop_front();
    // The remainder is tested first because such a request has a source as well.
    const bool done = request.m_Rest     ? CarryOutRest(request)
                      : request.m_Source ? CarryOutLoad(request)
                                         : CarryOutUnload(request);
    // A shared operation at the front means that this load has a part to come, so it is not yet
    // reported as done.
    const bool rests = done && !m_Requests.empty() && m_Requests.front().m_Operation == request.m_Operation;
    if (!rests) *request.m_Operation = {.m_IsDone = true, .m_Failed = !done};
}

bool SceneDirector::CarryOutLoad(const Request& request) {
    // Read before anything is closed, so that a broken scene leaves the game where it was.
    std::unique_ptr<Scene> loaded;
    std::shared_ptr<SceneReader> reader;
    try {
        reader = std::make_shared<SceneReader>(request.m_Source->ReadScene(request.m_Path), LaterObjects::Wait);
        reader->BindFields(*request.m_Source);
        loaded = std::make_unique<Scene>(request.m_Path, reader->TakeHolder());
    } catch (const std::exception& fault) {
        Log::Error("Scene '{}' cannot be loaded: {}", request.m_Path, fault.what());
        return false;
    }

    const bool single = request.m_Mode == LoadMode::Single;
    if (single) {
        while (m_Open.size() > 1) CloseScene(*m_Open.back());
        // Emptied in place rather than by CloseScene, so that Active still has a scene to return
        // while the listeners run.
        Active().Close();
        m_SceneUnloaded.Emit(Active());
        Active().Close();  // Takes what those listeners made.
        m_Open.clear();
    }

    // After a single load this is the front and so the active scene. An additive one goes to the
    // back and leaves the active scene as it was.
    Scene& scene = *m_Open.emplace_back(std::move(loaded));
    scene.Open();
    if (single) m_ActiveSceneChanged.Emit(scene);
    m_SceneLoaded.Emit(scene, request.m_Mode);
    if (reader->HasWaiting()) {
        m_FramesHeld = m_HoldsLater ? kMostFramesHeld : 0;
        // Ahead of any other request, so that only this frame sees the scene without them.
        m_Requests.push_front({.m_Path = request.m_Path,
                               .m_Source = request.m_Source,
                               .m_Operation = request.m_Operation,
                               .m_Rest = std::move(reader)});
    }
    return true;
}

bool SceneDirector::CarryOutRest(const Request& request) {
    try {
        // If this throws, the scene stays open with what it has and its operation is marked as
        // failed.
        request.m_Rest->BuildLater(*request.m_Source);
        Log::Info("Scene '{}' is built whole", request.m_Path);
    } catch (const std::exception& fault) {
        Log::Error("Scene '{}' cannot be loaded: {}", request.m_Path, fault.what());
        return false;
    }
    return true;
}

bool SceneDirector::CarryOutUnload(const Request& request) {
    Scene* const scene = FindOpen(request.m_Path);
    // The active scene cannot be unloaded by itself, only replaced by a single load. Refusing it,
    // or a scene that is not open, makes the operation fail.
    if (!scene || scene == &Active()) return false;
    CloseScene(*scene);
    return true;
}

void SceneDirector::CloseScene(Scene& scene) {
    scene.Close();
    const auto place = std::ranges::find(m_Open, &scene, &std::unique_ptr<Scene>::get);
    // Keeps the scene alive until the listeners return, although it has already left the list.
    const std::unique_ptr<Scene> closed = std::move(*place);
    m_Open.erase(place);
    m_SceneUnloaded.Emit(*closed);
}

void SceneDirector::CloseEverything() {
    // The scenes stay in the list, so that an OnDestroy can still reach Active. What is kept
    // across loads goes after them.
    for (const auto& scene : m_Open) scene->Close();
    m_Persistent.Close();
    Active().Close();  // Takes what the last OnDestroy calls made.
}

}  // namespace ebrin
