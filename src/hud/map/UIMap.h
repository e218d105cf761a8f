#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/records/Look.h"
#include "foundation/records/Notices.h"
#include "foundation/records/Party.h"
#include "hud/menu/IFullMenuInterface.h"

namespace ebrin {

class Camera;
class CameraMMO2DMap;
class Player;
class UIMapPanelQuestList;

/// The picture of a map, laid out in that map's own coordinates.
struct MapObject {
    std::uint16_t m_MapID = 0;
    Ref<SceneObject> m_MapTexture;
    FIELDS(MapObject, m_MapID, m_MapTexture)
};

struct IconSet {
    OverHeadIconPreset m_Type = OverHeadIconPreset::None;
    Ref<SceneObject> m_IconGob;
    FIELDS(IconSet, m_Type, m_IconGob)
};

struct IconRaceSet {
    eRace m_Race = eRace::Fox;
    Ref<SceneObject> m_IconGob;
    FIELDS(IconRaceSet, m_Race, m_IconGob)
};

/// A member of the party. One of an unknown race has a row but no marker.
struct UIMapPlayerStruct {
    Ref<SceneObject> m_Arrow;
    Ref<SceneObject> m_RowInList;
    PartyMember m_MemberInfo;
};

/// The world map: a picture with markers, seen through a camera of its own. It is open while its object is active;
/// UIMapFeed keeps it up to date in between.
class UIMap : public Component, public IFullMenuInterface {
public:
    COMPONENT(UIMap, Component, m_CameraMap, m_MapsTextures, m_IconSets, m_IconAnchor, m_QuestIndicatorAnchor,
              m_CloudsAnchor, m_Races, m_QuestIndicatorPrefab, m_UIPartyMemberList, m_UIPartyMemberPrefab, m_QuestList)
    HANDLERS(Show, Hide, ShowOrHide, FilterOnQuestFinisher, FilterOnShop, FilterOnDungeon, FilterOnRepair, FilterOnPVP,
             FilterOnRespawn, OnPointerDown, OnPointerUp, OnScroll, ZoomMapIn, ZoomMapOut, Recenter, ArrowDownPressed,
             ArrowDownUnPressed, ArrowLeftPressed, ArrowLeftUnPressed, ArrowRightPressed, ArrowRightUnPressed,
             ArrowUpPressed, ArrowUpUnPressed, ClearClouds)

    void Show() override;
    void Hide() override;
    bool IsShown() const override { return Object().IsActive(); }
    void ShowOrHide();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // The picture and its markers (UIMap.cpp)
    void SetMapID(std::uint16_t mapId);
    void ClearCurrentMap();
    void ClearClouds();
    void UpdateCurrentPlayerPosition(const Ref<Player>& player);
    /// Dropped while no picture is shown.
    void UpdateIconsOnMap(const std::vector<IconPosition>& icons);
    void ClearCurrentMapIcons();
    /// Hides the markers of a kind, or shows them again.
    void FilterOn(OverHeadIconPreset kind);
    void FilterOnQuestFinisher() { FilterOn(OverHeadIconPreset::QuestFinisher); }
    void FilterOnShop() { FilterOn(OverHeadIconPreset::Shop); }
    void FilterOnDungeon() { FilterOn(OverHeadIconPreset::LFGSubscriptionPVE); }
    void FilterOnRepair() { FilterOn(OverHeadIconPreset::Repair); }
    void FilterOnPVP() { FilterOn(OverHeadIconPreset::LFGSubscriptionPVP); }
    void FilterOnRespawn() { FilterOn(OverHeadIconPreset::Respawn); }

    // Quests (UIMap.cpp). Areas and markers are made hidden.
    void UpdateQuestInProgress();
    void ClearQuestIndicator();
    Ref<SceneObject> AddQuestIndicatorToMap(Vec2 position, float radius);
    Ref<SceneObject> AddQuestFinisherIndicatorToMap(Vec2 position);

    // The party (MapParty.cpp)
    /// Replaces the entry of a member who is listed already.
    void AddPartyMember(const PartyMember& member);
    bool RemovePartyMember(std::uint32_t memberId);
    void MovePartyMember(std::uint32_t memberId, Vec2 position);

    // Panning and zooming (MapControls.cpp)
    void OnPointerDown();
    void OnPointerUp();
    void OnScroll();
    void ZoomMapIn();
    void ZoomMapOut();
    void Recenter();
    void ArrowDownPressed() { PressArrow({0, -1}); }
    void ArrowDownUnPressed() { ReleaseArrow({0, -1}); }
    void ArrowLeftPressed() { PressArrow({-1, 0}); }
    void ArrowLeftUnPressed() { ReleaseArrow({-1, 0}); }
    void ArrowRightPressed() { PressArrow({1, 0}); }
    void ArrowRightUnPressed() { ReleaseArrow({1, 0}); }
    void ArrowUpPressed() { PressArrow({0, 1}); }
    void ArrowUpUnPressed() { ReleaseArrow({0, 1}); }
    CameraMMO2DMap& CameraMotion() const;

    Ref<Camera> m_CameraMap;
    Ref<SceneObject> m_IconAnchor;
    Ref<SceneObject> m_QuestIndicatorAnchor;
    Ref<UIMapPanelQuestList> m_QuestList;
    std::vector<UIMapPlayerStruct> m_PartyMembers;

private:
    // Each gives a template, or none.
    Ref<SceneObject> GetGobFromRace(eRace race) const;
    Ref<SceneObject> GetGobFromIcon(OverHeadIconPreset kind) const;

    void ShowPartyList();
    void PressArrow(Vec2 direction);
    void ReleaseArrow(Vec2 direction);
    void Pinch();

    std::vector<MapObject> m_MapsTextures;
    std::vector<IconSet> m_IconSets;
    Ref<SceneObject> m_CloudsAnchor;
    std::vector<IconRaceSet> m_Races;
    Ref<SceneObject> m_QuestIndicatorPrefab;
    /// Its parent is the panel that shows while there is a party.
    Ref<SceneObject> m_UIPartyMemberList;
    Ref<SceneObject> m_UIPartyMemberPrefab;

    Ref<SceneObject> m_CurrentMapTexture;
    Ref<SceneObject> m_CurrentPlayer;
    /// The one who has opened the map.
    Ref<Player> m_Player;
    /// How far the camera is sent in each frame.
    Vec2 m_MovementJoystick{};
    bool m_MousIsDown = false;
    Vec2 m_MousePositionOnDown{};
};

}  // namespace ebrin
