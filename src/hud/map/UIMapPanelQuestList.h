#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace ebrin {

class CameraMMO2DMap;
class UIMap;
class UIMapPanelQuestSlot;
struct Quest;

/// The player's quests, beside the world map.
class UIMapPanelQuestList : public Component {
public:
    COMPONENT(UIMapPanelQuestList, Component, m_Camera, m_SlotQuestPrefab, m_SlotQuestList, m_MapPanel)
    HANDLERS(AutoSelectFirstSlot)

    void AddQuest(const Quest& quest);
    /// Takes its areas off the map, and leaves its entry.
    void RemoveQuest(std::uint16_t questId);
    void RemoveAllQuests();
    /// Does nothing for a quest that is not listed.
    void Select(std::uint16_t questId);
    void AutoSelectFirstSlot();

    Ref<CameraMMO2DMap> m_Camera;
    Ref<UIMapPanelQuestSlot> m_SelectedSlot;
    std::map<std::uint16_t, Ref<UIMapPanelQuestSlot>> m_Quests;

private:
    Ref<UIMapPanelQuestSlot> m_SlotQuestPrefab;
    Ref<SceneObject> m_SlotQuestList;
    Ref<UIMap> m_MapPanel;
};

}  // namespace ebrin
