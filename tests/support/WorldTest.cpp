/*
 * Gives a test its scene files from memory and steps its world by hand. The XML form of Spawn
 * stores the text under a new file name, has FindAsset load it as a template, and instantiates the
 * root. FindAsset tries the ready assets first, then the stored files, then the fallback. RunFor
 * and RunUntil both advance time through RunFrames.
 */
#include "tests/support/WorldTest.h"

#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "engine/scene/Template.h"
#include "engine/scene/format/ExpandScene.h"

namespace ebrin {

AssetRef<Asset> InlineContent::FindAsset(std::string_view path) {
    if (const auto found = m_Assets.find(path); found != m_Assets.end()) return found->second;
    const std::string file = std::string(path) + ".xml";
    if (!m_Files.contains(file)) return m_Fallback ? m_Fallback->FindAsset(path) : nullptr;

    const auto loaded = std::make_shared<Template>();
    // Stored before Load, because Load is handed this source and may ask for the same path again.
    // Such a request then finds this entry instead of starting another load.
    m_Assets.emplace(path, loaded);
    loaded->Load(ReadScene(file), *this);
    return loaded;
}

std::vector<std::string> InlineContent::ScenePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, text] : m_Files) paths.push_back(path);
    return paths;
}

std::string InlineContent::ReadScene(std::string_view path) {
    const auto read = [this](const std::string& file) {
        return m_Files.contains(file) ? std::optional(m_Files[file]) : std::nullopt;
    };
    const auto list = [this](const std::string& prefix) {
        std::vector<std::string> paths = ScenePaths();
        std::erase_if(paths, [&](const std::string& file) { return !file.starts_with(prefix); });
        return paths;
    };
    return ExpandScene(std::string(path), m_Files.contains("theme.xml") ? "theme.xml" : "", read, list);
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) m_World.Step(kFrame);
}

void WorldTest::RunFor(double seconds) {
    // Rounded, since the quotient may fall just short of a whole number: at 0.02 s a frame, 1.1 s
    // must give 55 frames, not 54.
    RunFrames(RoundToInt(seconds / kFrame));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition) {
    constexpr int kFramesInAMinute = 3000;
    // Asked once a frame and its answer kept: a condition may poll a link, and a second look could take in what undoes
    // the state it has just seen.
    for (int frame = 0; frame < kFramesInAMinute; ++frame) {
        if (condition()) return true;
        RunFrames();
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    }
    return condition();
}

Ref<SceneObject> WorldTest::Spawn(std::string xml) {
    // The file count makes the name: with two files stored, the next is inline2. Names stay
    // distinct as long as no file is erased.
    const std::string path = fmt::format("inline{}", m_Content->m_Files.size());
    m_Content->m_Files[path + ".xml"] = std::move(xml);
    const Ref<SceneObject> original = std::static_pointer_cast<Template>(m_Content->FindAsset(path))->Root();
    const Ref<SceneObject> copy = Instantiate(original);
    copy->SetName(original->Name());
    return copy;
}

}  // namespace ebrin
