/*
 * Polls the active scene and the local player's level every frame to decide which guidance shows.
 * Hiding m_Panel hides the three panels inside it.
 */
#include "tutorial/isles/UIVoeTuto.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "world/Lookups.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// Holds 1 once the level-2 panel has been shown on this device.
constexpr const char* kLevel2Shown = "tutoStuff7";

// Checked first, as this runs every frame and SetActive is needed only on a change.
void Show(SceneObject& panel) {
    if (!panel.IsActive()) panel.SetActive(true);
}

void Hide(SceneObject& panel) {
    if (panel.IsActive()) panel.SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(UIVoeTuto);

void UIVoeTuto::OnStart() {
    m_TutoStuffDone = Preferences::GetInt(kLevel2Shown);
}

void UIVoeTuto::OnUpdate() {
    if (World::Current().Scenes().Active().Name() != m_onlyActiveOnScene) return Hide(*m_Panel);
    if (!m_Player) m_Player = Utils::ClientLocalPlayer();
    if (!m_Player) return Hide(*m_Panel);

    const int level = m_Player->m_Level;
    if (level == 2 && m_TutoStuffDone == 0) {
        // Set before the panel opens, so that later frames at level 2 do not reopen it after it
        // has been closed.
        m_TutoStuffDone = 1;
        ShowEndDungeonPanel();
    }
    // Level 2 matches neither branch, which leaves the container as it is.
    if (level <= 1) {
        Show(*m_Panel);
        Show(*m_Level1Panel);
    } else if (level > 2) {
        Hide(*m_Panel);
    }
}

void UIVoeTuto::ShowEndDungeonPanel() {
    m_Panel->SetActive(true);
    m_EndDungeonPanel->SetActive(true);
    Preferences::SetInt(kLevel2Shown, 1);
}

void UIVoeTuto::ShowFirstEquipmentPanel() {
    m_Panel->SetActive(true);
    m_FirstEquipmentPanel->SetActive(true);
}

}  // namespace ebrin
