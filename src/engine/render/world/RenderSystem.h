#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/DrawList.h"
#include "engine/render/world/Renderer.h"
#include "engine/scene/World.h"

namespace ebrin {

class Camera;
class SortingGroup;

/// Puts a frame's picture together, and tells renderers whether they are seen.
class RenderSystem : public System {
public:
    /// The running sorting groups, by object.
    using Groups = std::unordered_map<const SceneObject*, const SortingGroup*>;
    using Output = std::function<void(DrawList&)>;

    /// Gets each frame's picture. While there is none, frames are not drawn at all.
    void SetOutput(Output output) { m_Output = std::move(output); }

    /// Raised over the cameras' picture, for the interface to add itself in screen pixels.
    Signal<DrawList&>& DrawingOverlay() { return m_DrawingOverlay; }

    /// A line in the world, over everything in it, for this frame only.
    void DrawDebugLine(Vec2 from, Vec2 to, Color color = Color::White());

    /// The picture of the world as it is now. It holds until the next is composed, or anything in it is destroyed.
    DrawList& Compose();

    /// Adds the renderers that the camera sees, sorted.
    void DrawWorld(DrawList& list, const Camera& camera);

    void Step(Phase phase) override;

    /// From now on the renderer hears when it comes into sight and goes out of it.
    void Watch(Renderer& renderer);

    /// Renderers say when they start and stop running, so that the many that are switched off are never visited.
    void Enlist(Renderer& renderer);
    void Discharge(Renderer& renderer);
    /// Sorting groups say so too.
    void RegroupLater() { m_GroupsStale = true; }

private:
    struct DebugLine {
        Vec2 m_From;
        Vec2 m_To;
        Color m_Color;
    };

    /// The running renderers on a camera's layers, and when they were gathered.
    struct OnLayers {
        LayerMask m_Layers;
        std::uint64_t m_Enlistment = 0;
        std::uint64_t m_Layering = 0;
        std::vector<Ref<Renderer>> m_Renderers;
    };

    const std::vector<Ref<Renderer>>& RunningOn(LayerMask layers);
    void ReportVisibility();
    void RefreshGrouping();
    const SortingGroup* GroupOf(Renderer& renderer) const;

    Output m_Output;
    Signal<DrawList&> m_DrawingOverlay;
    DrawList m_List;
    std::vector<DebugLine> m_DebugLines;
    /// Few renderers are watched, so the others are not visited at all.
    std::vector<Ref<Renderer>> m_Watched;
    RunningList<Renderer, &Renderer::m_RunningAt> m_Running;
    /// Changes whenever a renderer starts or stops running.
    std::uint64_t m_Enlistment = 1;
    /// A camera that takes few layers, as the minimap's, would otherwise visit every renderer on the others each
    /// frame. Kept until a renderer starts or stops running or an object changes layer.
    std::vector<OnLayers> m_OnLayers;
    /// By object, made again only once a group starts or stops.
    Groups m_Groups;
    bool m_GroupsStale = true;
    /// Changes with the groups and the hierarchy, and with it what each renderer keeps of the groups above it.
    std::uint64_t m_Grouping = 1;
    std::uint64_t m_ArrangedAt = 0;
};

}  // namespace ebrin
