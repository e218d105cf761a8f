/*
 * Sends the request for a dungeon place, then locks the button and shows the seconds waited.
 * SubscribDungeonExtern starts the Counter routine, which ends by itself once the lobby map is no
 * longer the active scene; the signals connected in OnCreate end it sooner. Both ways finish in
 * SetWaiting(false), which unlocks the button.
 */
#include "hud/queue/UISubscribDungeon.h"

#include "engine/scene/Register.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/lobby/LobbyWindows.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// Bundles, and so the scenes in them, may be named in lower case.
bool IsOnDungeonLobby() {
    const std::string_view scene = World::Current().Scenes().Active().Name();
    return scene == "Map104" || scene == "map104";
}

}  // namespace

REGISTER_COMPONENT(UISubscribDungeon);

void UISubscribDungeon::OnCreate() {
    // One who has left the queue, or the world, can ask again.
    for (Signal<>* ended : {&LobbyWindows::m_DungeonQueue.m_Removed, &LobbyWindows::m_WorldLeft}) {
        ended->Connect(this, [this] {
            // The routine must stop first, or Counter would resume within a second and lock the
            // button again.
            StopRoutines();
            SetWaiting(false);
        });
    }
}

void UISubscribDungeon::SubscribDungeonExtern() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    if (!player) return;
    player->CmdGossipSubscribDungeon(/*difficulty=*/0, /*option=*/false);
    m_CounterSecond = 0;
    StartRoutine(Counter());
}

Routine UISubscribDungeon::Counter() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // The scene is tested only after the wait, so the panels are shown once even if the request
    // came from another map.
    do {
        SetWaiting(true);
        co_await Seconds{1};
        ++m_CounterSecond;
    } while (player && IsOnDungeonLobby());
    SetWaiting(false);
}

void UISubscribDungeon::SetWaiting(bool waiting) {
    m_PanelSpinner->SetActive(waiting);
    m_PanelText->SetActive(waiting);
    m_Button->SetInteractable(!waiting);
    m_TextCounter->SetText(waiting ? std::to_string(m_CounterSecond) : "");
}

}  // namespace ebrin
