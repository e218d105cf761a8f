#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace ebrin {

class SceneManagerLoader;
enum class LoadMode;

/// Covers the world while scenes change. Its object stays active and outlives scene loads.
class LoadingScreen : public Component {
public:
    COMPONENT(LoadingScreen, Component, m_Panel)

    /// The one that the static operations act on.
    static Ref<LoadingScreen> m_Instance;

    /// From the start of a map load until the panel hides.
    static bool m_LoadingScene;

    /// The active scene has changed, and banners about the old one should go.
    static Signal<> m_OnDisableOnLoad;
    /// Any scene has loaded, a zone too, and the menus have been reset.
    static Signal<> m_OnSceneChanged;

    /// A map load begins.
    static void OnLoadingScene();
    /// Ends a map load by force.
    static void ResetLoadingScene();

    /// Shows the panel until that long after the last call.
    void PrintLoadingScreen(float seconds);

    void OnCreate() override;

    Ref<SceneObject> m_Panel;
    Ref<SceneManagerLoader> m_CurrentSceneManager;

private:
    static Routine DisableLoadingScreen(float seconds);
    static void UIDisableOnLoad() { m_OnDisableOnLoad.Emit(); }

    void OnChangedActiveScene(const Scene& next);
    void OnSceneLoaded(const Scene& scene, LoadMode mode);
    void LogZoneCounts(const char* label) const;
    void RestartPoll(Routine poll);
    Routine CheckPlayerActives();
    Routine CheckZonesAroundPlayer();
    void EndLoading();

    RoutineHandle m_TimedHide;
    RoutineHandle m_Poll;
    std::string m_ActiveSceneName;
};

}  // namespace ebrin
