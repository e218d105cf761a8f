/*
 * Shows and hides the panel that covers the world during scene changes. A change of active scene
 * shows it, and each loaded scene resets the menus and decides how the end of loading is found: by
 * a poll for the local player where there are no zones, otherwise by a poll of the zone lists or
 * by counting scenes as they load. These paths meet in EndLoading, while the timed hide and the
 * forced reset go through ResetLoadingScene.
 */
#include "foundation/scenes/LoadingScreen.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Find.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Menus.h"
#include "foundation/runtime/Role.h"
#include "foundation/scenes/LocalPlayerProbe.h"
#include "foundation/scenes/SceneManagerLoader.h"

namespace ebrin {
namespace {

constexpr Seconds kPlayerPollPeriod{0.3f};

constexpr std::pair<eMenuType, bool> kMenusAfterLoad[] = {
    {eMenuType::Skills, true}, {eMenuType::Quests, true}, {eMenuType::Friends, true},
    {eMenuType::Guild, true},  {eMenuType::Map, true},    {eMenuType::BugReport, true},
    {eMenuType::Craft, false}, {eMenuType::Option, true}, {eMenuType::Help, true}};

bool LocalPlayerExists() {
    // No probe means no player.
    return LocalPlayerProbe::m_Current && LocalPlayerProbe::m_Current->Exists();
}

}  // namespace

REGISTER_COMPONENT(LoadingScreen);

Ref<LoadingScreen> LoadingScreen::m_Instance;
bool LoadingScreen::m_LoadingScene = false;
Signal<> LoadingScreen::m_OnDisableOnLoad;
Signal<> LoadingScreen::m_OnSceneChanged;
ON_PROCESS_RESET(LoadingScreen::m_LoadingScene = false);

void LoadingScreen::OnLoadingScene() {
    Log::Info("Debug 2");
    m_LoadingScene = true;
    // The flag is set even when there is no instance to show a panel.
    if (m_Instance) m_Instance->m_Panel->SetActive(true);
}

void LoadingScreen::ResetLoadingScene() {
    Log::Info("ResetLoadingScene");
    m_LoadingScene = false;
    if (m_Instance) m_Instance->m_Panel->SetActive(false);
}

void LoadingScreen::PrintLoadingScreen(float seconds) {
    // Without this, an earlier timer would hide the panel too soon. After a call for 5 seconds and
    // another 3 seconds later, the panel hides at 8 seconds, not at 5.
    m_TimedHide.Stop();
    m_TimedHide = StartRoutine(DisableLoadingScreen(seconds));
    m_Panel->SetActive(true);
    Log::Info("PRINT LOADING SCREEN");
}

void LoadingScreen::OnCreate() {
    if (!m_Instance) m_Instance = this;
    // A server connects neither handler, so scene changes there do not touch the panel or the
    // menus.
    if (Utils::IsServer()) return;
    World::Current().Scenes().m_SceneLoaded.Connect(this, &LoadingScreen::OnSceneLoaded);
    World::Current().Scenes().m_ActiveSceneChanged.Connect(this, &LoadingScreen::OnChangedActiveScene);
}

Routine LoadingScreen::DisableLoadingScreen(float seconds) {
    co_await Seconds{seconds};
    ResetLoadingScene();
}

void LoadingScreen::OnChangedActiveScene(const Scene& next) {
    // Logs the name of the scene being left while storing the new one.
    Log::Info("Debug 1 {}", std::exchange(m_ActiveSceneName, next.Name()));
    UIDisableOnLoad();
    m_Panel->SetActive(true);
}

void LoadingScreen::OnSceneLoaded(const Scene& scene, LoadMode mode) {
    // Only the listed menus are overwritten. Others, such as Bag and Stuff, keep their current
    // setting.
    for (const auto& [menu, enabled] : kMenusAfterLoad) Utils::m_MenuEnable[menu] = enabled;
    m_OnSceneChanged.Emit();

    const std::size_t openScenes = World::Current().Scenes().OpenScenes().size();
    Log::Info("Loaded scene {} scene count {}", scene.Name(), openScenes);
    LogZoneCounts("loading");
    // Additive loads bring in zones, so they keep the manager found at the last single load.
    if (mode == LoadMode::Single) m_CurrentSceneManager = FindFirst<SceneManagerLoader>();
    LogZoneCounts("loading2");

    if (!m_CurrentSceneManager || m_CurrentSceneManager->m_ZoneList.empty()) {
        Log::Info("LOADING ACTIVE FALSE ");
        return RestartPoll(CheckPlayerActives());
    }
    // A zone's own load must not restart the poll, which goes on across additive loads.
    if (mode == LoadMode::Single) RestartPoll(CheckZonesAroundPlayer());

    // The zone loader hears of this scene after us, so the sum agrees exactly when it is the last one asked for.
    const std::size_t askedFor =
        m_CurrentSceneManager->m_LoadedScene.size() + m_CurrentSceneManager->m_LoadingScene.size();
    // With three scenes open, two loaded names and one loading name make 3, and loading ends. One
    // more name still loading makes 4, and the panel stays.
    if (askedFor == openScenes && m_Panel->IsActive()) {
        Log::Info("LOADING ACTIVE FALSE 2 ");
        EndLoading();
    }
}

void LoadingScreen::LogZoneCounts(const char* label) const {
    if (!m_CurrentSceneManager) return;
    Log::Info(" {} = {} loaded = {}", label, m_CurrentSceneManager->m_LoadingScene.size(),
              m_CurrentSceneManager->m_LoadedScene.size());
}

void LoadingScreen::RestartPoll(Routine poll) {
    // At most one poll runs at a time, whichever kind it is.
    m_Poll.Stop();
    m_Poll = StartRoutine(std::move(poll));
}

// Without a scene manager, or on a server, this ends loading at once. With a manager whose zone
// list is empty, it waits for the player.
Routine LoadingScreen::CheckPlayerActives() {
    while (!LocalPlayerExists() && !Utils::IsServer() && m_CurrentSceneManager) co_await kPlayerPollPeriod;
    EndLoading();
}

// A player who appears outside every zone causes no load event, so the end of loading has to be looked for.
Routine LoadingScreen::CheckZonesAroundPlayer() {
    for (;; co_await kPlayerPollPeriod) {
        // continue still runs the loop's wait, so this does not spin.
        if (!LocalPlayerExists()) continue;
        // A physics step lets the zone areas around the player ask for their scenes. Before it, an
        // empty loading list could mean that nothing had been requested yet.
        co_await NextFixedStep{};
        if (!m_CurrentSceneManager || m_CurrentSceneManager->m_LoadingScene.empty()) co_return EndLoading();
    }
}

void LoadingScreen::EndLoading() {
    // When OnSceneLoaded finishes the load, this ends the poll that would otherwise come here
    // again.
    m_Poll.Stop();
    m_LoadingScene = false;
    // Once in the world, its pictures and the login window's are not drawn again for a while.
    if (LocalPlayerExists()) Application::ForgetUndrawnTextures();
    m_Panel->SetActive(false);
    Memory::ReturnFreed();
}

}  // namespace ebrin
