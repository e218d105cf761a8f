/*
 * Shows one quest's places on the map while its slot is selected, and moves the camera between
 * them. SelectSlot clears the marks of the listed slots, lets ShowPlaces turn on the ones that
 * count now, and picks a destination from the positions it returns. The camera's own destination
 * serves as the memory of where the last selection led.
 */
#include "hud/map/UIMapPanelQuestSlot.h"

#include <algorithm>

#include "appearance/cameras/CameraMMO2DMap.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "hud/map/UIMapPanelQuestList.h"
#include "hud/menu/UIFullMenu.h"
#include "hud/quests/QuestLists.h"
#include "hud/quests/UIQuestsInProgress.h"
#include "hud/registry/UIUtils.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

void HideMarkers(const std::vector<Ref<SceneObject>>& markers) {
    for (const Ref<SceneObject>& marker : markers) {
        if (marker) marker->SetActive(false);
    }
}

}  // namespace

REGISTER_COMPONENT(UIMapPanelQuestSlot);

void UIMapPanelQuestSlot::SetText(const std::string& title) {
    m_Text->SetText(title);
}

void UIMapPanelQuestSlot::SelectSlot() {
    const Ref<Player> player = Utils::ClientLocalPlayer();
    // Without a local player the earlier selection stays as it was.
    if (!player) return;

    // This slot is cleared too, so an area whose objective has closed since the last selection
    // does not stay visible.
    for (const auto& [id, slot] : m_QuestList->m_Quests) slot->UnselectSlot();
    m_QuestList->m_SelectedSlot = this;
    m_Border->SetActive(true);
    m_SpellBookIcon->SetActive(true);

    std::vector<Vec2> places = ShowPlaces(*player);
    if (places.empty()) return;
    std::ranges::stable_sort(places, {}, [&](Vec2 place) { return player->GetDistance(place); });
    CameraMMO2DMap& camera = *m_QuestList->m_Camera;
    auto next = std::ranges::find(places, camera.m_Destination);
    // With places A, B and C, nearest first, a camera bound for A goes on to B, and one bound for
    // C wraps round to A. A destination that is not among them also leads to A. The order follows
    // the player's present position, so it can change between selections.
    if (next == places.end() || ++next == places.end()) next = places.begin();
    camera.MoveCameraToDestination(*next);
}

std::vector<Vec2> UIMapPanelQuestSlot::ShowPlaces(const Player& player) {
    std::vector<Vec2> places;
    const auto show = [&](const std::vector<Ref<SceneObject>>& markers) {
        for (const Ref<SceneObject>& marker : markers) {
            if (!marker) continue;
            marker->SetActive(true);
            places.push_back(marker->Position2D());
        }
    };
    if (m_Quest.IsFulfilledClientSide(player)) show(m_EndQuestLocations);
    for (int i = 0; i < std::ssize(m_Quest.m_ObjectifsProgress); ++i) {
        // The index counts progress entries, while the areas are keyed by objective id. An
        // objective without areas adds no place.
        if (QuestLists::IsObjectiveOpen(m_Quest, player, i))
            show(m_ObjectiveZones[m_Quest.m_ObjectifsProgress[i].m_ObjectiveId]);
    }
    return places;
}

void UIMapPanelQuestSlot::UnselectSlot() {
    m_Border->SetActive(false);
    m_SpellBookIcon->SetActive(false);
    for (const auto& [objective, areas] : m_ObjectiveZones) HideMarkers(areas);
    HideMarkers(m_EndQuestLocations);
}

void UIMapPanelQuestSlot::OpenQuestLog() {
    // With its tab bar, since the map may have been opened by its key alone.
    UIUtils::m_UIFullMenu->ShowMenu(eMenuType::Quests);
    UIUtils::m_QuestsPanel->SelectListedQuest(m_Quest.m_Id);
}

void UIMapPanelQuestSlot::SelfDestruction() {
    // The lists keep their entries, so code that walks them later tests each marker first.
    for (const auto& [objective, areas] : m_ObjectiveZones) {
        for (const Ref<SceneObject>& area : areas) ebrin::Destroy(area);
    }
}

void UIMapPanelQuestSlot::OnDestroy() {
    for (const Ref<SceneObject>& marker : m_EndQuestLocations) ebrin::Destroy(marker);
}

}  // namespace ebrin
