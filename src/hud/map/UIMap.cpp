/*
 * Opens and closes the world map and manages its picture, markers and quest areas. SetMapID has to
 * find a picture first, since player and icon updates return while m_CurrentMapTexture is null.
 * Icons, quest areas and clouds hang under separate anchors, so a set is cleared by destroying the
 * children of its anchor. Prefabs are looked up by race or icon kind, and a missing one gives no
 * marker. Opening and closing are reported to the server unless this process is the server.
 */
#include "hud/map/UIMap.h"

#include <algorithm>

#include "appearance/cameras/CameraMMO2DMap.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "foundation/runtime/Role.h"
#include "hud/map/UIMapPanelQuestList.h"
#include "hud/quests/QuestLists.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

/// Its picture stands for every map that has none.
constexpr std::uint16_t kFallbackMapId = 10;
/// An area's template is 25 units across.
constexpr float kAreaScalePerRadius = 0.08f;

void DestroyMarkers(const SceneObject& anchor) {
    // Runs from the last child to the first, so the indexes still to come stay valid even if a
    // destroyed child leaves the list at once.
    for (int i = anchor.ChildCount() - 1; i >= 0; --i) anchor.Child(i)->Destroy();
}

Ref<SceneObject> PlaceMarker(const Ref<SceneObject>& prefab, Vec2 position, const Ref<SceneObject>& parent) {
    return prefab ? Instantiate(prefab, Pose{Vec3(position, 0)}, parent) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIMap);

void UIMap::Show() {
    Object().SetActive(true);
    m_Player = Utils::ClientLocalPlayer();
    // Without a local player the map still opens, but quests and party panel are not refreshed and
    // the server is not told.
    if (!m_Player) return;
    UpdateQuestInProgress();
    ShowPartyList();
    if (!Utils::IsServer()) m_Player->CmdMapIsOpen(true);
}

void UIMap::Hide() {
    Object().SetActive(false);
    if (m_Player && !Utils::IsServer()) m_Player->CmdMapIsOpen(false);
}

void UIMap::ShowOrHide() {
    IsShown() ? Hide() : Show();
}

void UIMap::OnEnable() {
    m_CloudsAnchor->SetActive(true);
}

void UIMap::OnDisable() {
    if (m_CloudsAnchor) m_CloudsAnchor->SetActive(false);
    // A hidden window hears no release.
    OnPointerUp();
}

void UIMap::SetMapID(std::uint16_t mapId) {
    auto map = std::ranges::find(m_MapsTextures, mapId, &MapObject::m_MapID);
    if (map == m_MapsTextures.end()) map = std::ranges::find(m_MapsTextures, kFallbackMapId, &MapObject::m_MapID);
    // With neither the map's own picture nor the fallback, the picture on show stays as it is.
    if (map == m_MapsTextures.end()) return;

    // Has to run before m_CurrentMapTexture changes, as it hides the old picture and removes the
    // player's marker from it.
    ClearCurrentMap();
    m_CurrentMapTexture = map->m_MapTexture;
    m_CurrentMapTexture->SetActive(true);
    CameraMotion().SetMapRenderer(m_CurrentMapTexture->GetComponent<SpriteRenderer>());
    // Party markers are kept across maps, so they move to the new picture; under the old one they
    // would be hidden with it.
    for (const UIMapPlayerStruct& member : m_PartyMembers) {
        if (member.m_Arrow) member.m_Arrow->SetParent(m_CurrentMapTexture);
    }
}

void UIMap::ClearCurrentMap() {
    if (!m_CurrentMapTexture) return;
    ebrin::Destroy(std::exchange(m_CurrentPlayer, nullptr));
    ClearCurrentMapIcons();
    m_CurrentMapTexture->SetActive(false);
}

void UIMap::ClearClouds() {
    DestroyMarkers(*m_CloudsAnchor);
}

void UIMap::UpdateCurrentPlayerPosition(const Ref<Player>& player) {
    if (!player || !m_CurrentMapTexture) return;
    // The marker is made once and then just moved, until ClearCurrentMap drops it.
    if (m_CurrentPlayer) return m_CurrentPlayer->SetPosition(player->Position());
    const auto race = static_cast<eRace>(player->m_Characteristic.m_Race);
    m_CurrentPlayer = PlaceMarker(GetGobFromRace(race), player->Position(), m_CurrentMapTexture);
}

Ref<SceneObject> UIMap::GetGobFromRace(eRace race) const {
    const auto set = std::ranges::find(m_Races, race, &IconRaceSet::m_Race);
    return set == m_Races.end() ? nullptr : set->m_IconGob;
}

Ref<SceneObject> UIMap::GetGobFromIcon(OverHeadIconPreset kind) const {
    const auto set = std::ranges::find(m_IconSets, kind, &IconSet::m_Type);
    return set == m_IconSets.end() ? nullptr : set->m_IconGob;
}

void UIMap::UpdateIconsOnMap(const std::vector<IconPosition>& icons) {
    if (!m_CurrentMapTexture) return;
    // The old markers go together with whatever FilterOn had hidden, so a filter does not carry
    // over to the new ones.
    ClearCurrentMapIcons();
    for (const IconPosition& icon : icons) PlaceMarker(GetGobFromIcon(icon.m_TypeIcon), icon.m_Position, m_IconAnchor);
}

void UIMap::ClearCurrentMapIcons() {
    DestroyMarkers(*m_IconAnchor);
}

void UIMap::FilterOn(OverHeadIconPreset kind) {
    const Ref<SceneObject> prefab = GetGobFromIcon(kind);
    if (!prefab) return;
    const auto spriteOf = [](const SceneObject& marker) { return marker.GetComponent<SpriteRenderer>()->GetSprite(); };
    for (const auto& marker : m_IconAnchor->Children()) {
        // A marker does not record its kind, so it is recognised by its sprite; kinds that share a
        // sprite are switched together.
        if (spriteOf(*marker) == spriteOf(*prefab)) marker->SetActive(!marker->IsActive());
    }
}

void UIMap::UpdateQuestInProgress() {
    m_Player = Utils::ClientLocalPlayer();
    if (!m_Player) return;
    ClearQuestIndicator();
    m_QuestList->RemoveAllQuests();
    for (const Quest& quest : QuestLists::Regular(*m_Player)) m_QuestList->AddQuest(quest);
}

void UIMap::ClearQuestIndicator() {
    DestroyMarkers(*m_QuestIndicatorAnchor);
}

Ref<SceneObject> UIMap::AddQuestIndicatorToMap(Vec2 position, float radius) {
    const Ref<SceneObject> area = PlaceMarker(m_QuestIndicatorPrefab, position, m_QuestIndicatorAnchor);
    // A radius of 50 gives a scale of 4, which makes the 25-unit template 100 units across, the
    // full diameter.
    area->SetLocalScale(Vec3(Vec2(kAreaScalePerRadius * radius), 0));
    area->SetActive(false);
    return area;
}

Ref<SceneObject> UIMap::AddQuestFinisherIndicatorToMap(Vec2 position) {
    const Ref<SceneObject> marker =
        PlaceMarker(GetGobFromIcon(OverHeadIconPreset::QuestFinisher), position, m_QuestIndicatorAnchor);
    // Null when no icon set has the finisher kind, so callers have to allow for that.
    if (marker) marker->SetActive(false);
    return marker;
}

}  // namespace ebrin
