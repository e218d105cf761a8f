/*
 * Composes each frame: it reports which watched renderers came into or went out of sight, then
 * lets every screen camera draw the world into one list and hands that to the output. DrawWorld
 * takes the running renderers on the camera's layers, drops those out of view, sorts the rest from
 * back to front and draws them. The renderers by layer and their nearest sorting groups are kept
 * between frames, and revision counters tell when they are out of date.
 */
#include "engine/render/world/RenderSystem.h"

#include <unordered_map>

#include "engine/render/Screen.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SortingGroup.h"

namespace ebrin {
namespace {

constexpr float kDebugLineWidth = 1.5f;

/// What a camera can see, worked out once for all renderers.
struct Sight {
    explicit Sight(const Camera& camera) : m_Layers(camera.Layers()), m_Bounds(camera.ViewBounds()) {}

    // The layer test is cheap and comes first, so bounds are worked out only for renderers on the
    // camera's layers.
    bool Takes(const Renderer& renderer) const {
        return m_Layers.Contains(renderer.Object().GetLayer()) && renderer.Bounds().Overlaps(m_Bounds);
    }

    LayerMask m_Layers;
    Rect m_Bounds;
};

/// Smaller is further back.
struct Depth {
    Depth(int order, const Component& component) : m_Order(order), m_Age(component.InstanceId()) {
        const Vec3 position = component.Object().Position();
        // Lower on the screen is nearer: y = -1 gives 1 and is drawn over y = 2, which gives -2.
        m_Lowness = -position.y;
        // A NaN is ordered against no number, while sorting needs a consistent order, so it counts
        // as 0.
        m_Nearness = std::isnan(position.z) ? 0 : -position.z;
    }

    // Compares the fields in the order they are declared, so moving one changes what is drawn on
    // top. The age settles what the others leave equal.
    auto operator<=>(const Depth&) const = default;

    int m_Order;
    float m_Lowness;
    float m_Nearness;
    std::uint32_t m_Age;
};

struct Sorted {
    SortingLayer m_Layer;
    Depth m_GroupDepth;
    Depth m_OwnDepth;
    Renderer* m_Renderer;

    bool operator<(const Sorted& other) const {
        if (m_Layer != other.m_Layer) return m_Layer < other.m_Layer;
        // Equal ages mean the same group, whose members are then sorted among themselves.
        // Otherwise whole groups are compared, so no outsider is drawn between two members.
        if (m_GroupDepth.m_Age != other.m_GroupDepth.m_Age) return m_GroupDepth < other.m_GroupDepth;
        return m_OwnDepth < other.m_OwnDepth;
    }
};

template <class T, class Visit>
void ForEachRunning(Visit visit) {
    // The cast relies on Instances giving only components of the type asked for.
    for (const Ref<Component>& handle : World::Current().Instances(T::StaticType())) {
        Component* component = handle.Get();
        if (component && component->IsActiveAndEnabled()) visit(static_cast<T&>(*component));
    }
}

using Groups = RenderSystem::Groups;

// The search starts at the renderer's own object, so a group beside it counts before one on a
// parent.
const SortingGroup* NearestOnLayer(const Renderer& renderer, const Groups& groups) {
    for (const SceneObject* object = &renderer.Object(); object; object = object->Parent().Get()) {
        const auto found = groups.find(object);
        if (found != groups.end() && found->second->m_SortingLayer == renderer.GetSortingLayer()) return found->second;
    }
    return nullptr;
}

template <class GroupOf>
std::vector<Sorted> SortRenderers(std::span<const Ref<Renderer>> running, const Sight& sight, GroupOf groupOf) {
    std::vector<Sorted> sorted;
    for (const Ref<Renderer>& handle : running) {
        Renderer* renderer = handle.Get();
        if (!renderer || !renderer->IsActiveAndEnabled() || !sight.Takes(*renderer)) continue;
        const Depth own(renderer->SortingOrder(), *renderer);
        const SortingGroup* group = groupOf(*renderer);
        // A renderer without a group stands as a group of its own, which lets it be compared with
        // real groups.
        sorted.push_back(
            {renderer->GetSortingLayer(), group ? Depth(group->m_SortingOrder, *group) : own, own, renderer});
    }
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace

void RenderSystem::DrawDebugLine(Vec2 from, Vec2 to, Color color) {
    m_DebugLines.push_back({from, to, color});
}

DrawList& RenderSystem::Compose() {
    m_List.Clear();
    GlyphCache::Trim();
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Target() == CameraTarget::Screen) camera->DrawInto(m_List, Screen::Bounds());
    }
    // Debug lines go through the main camera alone, after all cameras have drawn, so they lie over
    // the world. Their ends are converted to pixels first, which leaves their width the same at
    // any zoom.
    if (const Ref<Camera> camera = Camera::Main()) {
        for (const auto& [from, to, color] : m_DebugLines) {
            m_List.AddLine(camera->WorldToScreen(from), camera->WorldToScreen(to), kDebugLineWidth, {color});
        }
    }
    m_DrawingOverlay.Emit(m_List);
    return m_List;
}

void RenderSystem::DrawWorld(DrawList& list, const Camera& camera) {
    const Affine projection = camera.Projection();
    // A copy, since working out a renderer's bounds may lay out an interface, whose listeners may switch others.
    const std::vector<Ref<Renderer>> running = RunningOn(camera.Layers());
    // Has to run before GroupOf, which trusts m_Groups and m_Grouping to be up to date.
    RefreshGrouping();
    const auto groupOf = [this](Renderer& renderer) { return GroupOf(renderer); };
    for (const Sorted& entry : SortRenderers(running, Sight(camera), groupOf)) {
        Renderer& renderer = *entry.m_Renderer;
        const Affine& toWorld = renderer.Object().LocalToWorld();
        // With its pivot on a pixel, a sprite keeps its size and its look wherever it moves.
        Affine placement = projection * toWorld;
        // The sprite's place and the camera's are rounded apart, so scrolling shifts all sprites
        // by the same whole pixels and they do not jitter against each other.
        placement.m_Origin = SnapToPixel(projection.Vector(toWorld.m_Origin)) + SnapToPixel(projection.m_Origin);
        Guarded(&renderer, [&] { renderer.Draw(list, placement); });
    }
}

void RenderSystem::Step(Phase phase) {
    // Lines last from one input phase to the next, so those added in between are still there when
    // the frame is drawn.
    if (phase == Phase::Input) m_DebugLines.clear();
    if (phase != Phase::Draw) return;
    ReportVisibility();
    if (m_Output) m_Output(Compose());
}

void RenderSystem::Watch(Renderer& renderer) {
    m_Watched.emplace_back(renderer);
}

void RenderSystem::Enlist(Renderer& renderer) {
    m_Running.Join(renderer);
    // Makes every list kept by RunningOn out of date.
    ++m_Enlistment;
}

void RenderSystem::Discharge(Renderer& renderer) {
    m_Running.Leave(renderer);
    ++m_Enlistment;
}

// Keeps one list for each mask asked for and refills it when a renderer has joined or left, or an
// object's layer has changed. The result refers to the kept list, which a later call may refill,
// so a caller that runs other code meanwhile needs a copy.
const std::vector<Ref<Renderer>>& RenderSystem::RunningOn(LayerMask layers) {
    auto found = std::ranges::find(m_OnLayers, layers, &OnLayers::m_Layers);
    if (found == m_OnLayers.end()) found = m_OnLayers.insert(found, {layers});
    OnLayers& on = *found;
    const std::uint64_t layering = SceneObject::LayerRevision();
    if (on.m_Enlistment == m_Enlistment && on.m_Layering == layering) return on.m_Renderers;
    on.m_Enlistment = m_Enlistment;
    on.m_Layering = layering;
    on.m_Renderers.clear();
    for (const Ref<Renderer>& handle : m_Running.Members()) {
        const Renderer* renderer = handle.Get();
        if (renderer && layers.Contains(renderer->Object().GetLayer())) on.m_Renderers.push_back(handle);
    }
    return on.m_Renderers;
}

// The last of several on one object counts, as they are visited oldest first.
void RenderSystem::RefreshGrouping() {
    // A change in the hierarchy leaves the groups as they are but may change which one is nearest,
    // so only the number that GroupOf compares goes up.
    if (const std::uint64_t arranged = SceneObject::ArrangementRevision(); arranged != m_ArrangedAt) {
        m_ArrangedAt = arranged;
        ++m_Grouping;
    }
    // Reads and clears the mark in one step, so the groups are gathered once for each time they go
    // stale.
    if (!std::exchange(m_GroupsStale, false)) return;
    ++m_Grouping;
    m_Groups.clear();
    ForEachRunning<SortingGroup>([&](const SortingGroup& group) { m_Groups[&group.Object()] = &group; });
}

// Most renderers have one group above them or none, and the hierarchy seldom changes, so the nearest is kept; the
// layers are compared each time, since they are plain fields.
const SortingGroup* RenderSystem::GroupOf(Renderer& renderer) const {
    if (m_Groups.empty()) return nullptr;
    if (renderer.m_GroupedIn != m_Grouping) {
        renderer.m_GroupedIn = m_Grouping;
        renderer.m_NearestGroup = nullptr;
        renderer.m_HasFartherGroups = false;
        for (const SceneObject* object = &renderer.Object(); object; object = object->Parent().Get()) {
            const auto found = m_Groups.find(object);
            if (found == m_Groups.end()) continue;
            // A second group is enough to know that farther ones exist, so the climb ends here.
            if (renderer.m_NearestGroup) {
                renderer.m_HasFartherGroups = true;
                break;
            }
            renderer.m_NearestGroup = found->second;
        }
    }
    const SortingGroup* nearest = renderer.m_NearestGroup;
    if (nearest && nearest->m_SortingLayer == renderer.GetSortingLayer()) return nearest;
    // The nearest group is on another layer or missing. The full climb is worth its cost only if
    // there is a farther group that might match.
    return renderer.m_HasFartherGroups ? NearestOnLayer(renderer, m_Groups) : nullptr;
}

void RenderSystem::ReportVisibility() {
    std::erase_if(m_Watched, [](const Ref<Renderer>& renderer) { return !renderer; });
    if (m_Watched.empty()) return;
    std::vector<Sight> sights;
    // Cameras for windows count as well as those for the screen. With no camera running, nothing
    // is seen.
    ForEachRunning<Camera>([&](const Camera& camera) { sights.emplace_back(camera); });

    // Listeners may make and destroy renderers, so they are called after the search.
    std::vector<Ref<Renderer>> changed;
    for (const Ref<Renderer>& handle : m_Watched) {
        Renderer* renderer = handle.Get();
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        const bool seen = std::ranges::any_of(sights, [&](const Sight& sight) { return sight.Takes(*renderer); });
        if (seen != renderer->m_IsVisible) changed.push_back(handle);
    }
    for (const Ref<Renderer>& renderer : changed) {
        // An earlier listener may have destroyed this renderer or switched it off, so it is tested
        // again. Only renderers whose state was wrong were gathered, so turning it round is
        // enough.
        if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(!renderer->m_IsVisible);
    }
}

}  // namespace ebrin
