/*
 * Keeps one slot for each listed quest, keyed by quest id, and has the map create the indicators
 * that the slot then holds. AddQuest fills a slot before anything can select it, and the slot
 * itself writes m_SelectedSlot when it is selected.
 */
#include "hud/map/UIMapPanelQuestList.h"

#include "appearance/cameras/CameraMMO2DMap.h"
#include "engine/scene/Register.h"
#include "hud/map/UIMap.h"
#include "hud/map/UIMapPanelQuestSlot.h"

namespace ebrin {

REGISTER_COMPONENT(UIMapPanelQuestList);

void UIMapPanelQuestList::AddQuest(const Quest& quest) {
    // A second call with the same id changes nothing; the slot keeps the first copy of the quest.
    if (m_Quests.contains(quest.m_Id)) return;
    const Ref<UIMapPanelQuestSlot> slot = Instantiate(m_SlotQuestPrefab, m_SlotQuestList);
    m_Quests[quest.m_Id] = slot;
    slot->m_QuestList = this;
    slot->m_Quest = quest;
    slot->SetText(quest.m_Title.Localised());

    for (const QuestObjectivePosition& place : quest.m_QuestObjectivePositions) {
        // Places that share an objective share a list: objectives 4, 4 and 7 give two areas under
        // 4 and one under 7.
        slot->m_ObjectiveZones[static_cast<std::uint16_t>(place.m_ObjectiveId)].push_back(
            m_MapPanel->AddQuestIndicatorToMap(Vec2(place.m_X, place.m_Y), place.m_Radius));
    }
    for (const Vec2& finisher : quest.m_QuestFinisherLocations) {
        slot->m_EndQuestLocations.push_back(m_MapPanel->AddQuestFinisherIndicatorToMap(finisher));
    }
}

void UIMapPanelQuestList::RemoveQuest(std::uint16_t questId) {
    if (const auto entry = m_Quests.extract(questId)) entry.mapped()->SelfDestruction();
}

void UIMapPanelQuestList::RemoveAllQuests() {
    for (const auto& [id, slot] : m_Quests) {
        // SelfDestruction takes only the areas; the finisher markers go in the slot's OnDestroy.
        slot->SelfDestruction();
        slot->Object().Destroy();
    }
    m_Quests.clear();
    m_SelectedSlot = nullptr;
}

void UIMapPanelQuestList::Select(std::uint16_t questId) {
    if (const auto entry = m_Quests.find(questId); entry != m_Quests.end()) entry->second->SelectSlot();
}

void UIMapPanelQuestList::AutoSelectFirstSlot() {
    if (m_SelectedSlot) return;
    for (const auto& entry : m_SlotQuestList->Children()) {
        // Children already due for destruction can still be listed, so they are passed over.
        if (!entry->IsDoomed()) return entry->GetComponent<UIMapPanelQuestSlot>()->SelectSlot();
    }
}

}  // namespace ebrin
