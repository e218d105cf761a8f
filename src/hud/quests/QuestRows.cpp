/*
 * Draws quests and objectives as rows whose parts are switched on and off to show their state. The
 * log gets as many objective rows as the quest has objectives, while a tracker row is reused:
 * Clear empties and hides it until Show fills it again. UIQuests puts in no content itself and
 * only runs its hooks while there is a local player.
 */
#include "hud/quests/QuestRows.h"

#include "engine/scene/Register.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/runtime/Objects.h"
#include "hud/quests/QuestLists.h"
#include "hud/registry/BalancePrefabs.h"
#include "world/Lookups.h"

namespace ebrin {

REGISTER_COMPONENT(UIQuestSlot);
REGISTER_COMPONENT(UIQuestSlotObjectif);
REGISTER_COMPONENT(UIObjectifQuestFollow);
REGISTER_COMPONENT(UIQuests);

void UIQuestSlot::SetSelected(bool isSelected) {
    m_SelectedBackground->SetActive(isSelected);
    m_UnselectedBackground->SetActive(!isSelected);
}

void UIQuestSlotObjectif::FillToolTipObjectif(const Quest& quest, const Player& player,
                                              const Ref<UIQuestSlotObjectif>& prefab,
                                              const Ref<SceneObject>& container) {
    // One row is asked for each objective, so that i stands for the same objective in both lists
    // below.
    const auto rows = UIUtils::BalancePrefabs(prefab, static_cast<int>(quest.m_ObjectifsProgress.size()), container);
    for (int i = 0; i < std::ssize(rows); ++i) {
        const bool isOpen = QuestLists::IsObjectiveOpen(quest, player, i);
        rows[i]->m_ObjectifName->SetText(quest.m_ObjectifsProgress[i].m_ObjectiveTitle.Localised());
        // At 3 of 10 the row reads "3/10" beside the unfinished mark; at 10 of 10 the text is
        // emptied and the finished mark shows instead.
        rows[i]->m_Progress->SetText(isOpen ? QuestLists::ProgressText(quest, player, i) : "");
        rows[i]->m_FinishUnCheck->SetActive(isOpen);
        rows[i]->m_FinishCheck->SetActive(!isOpen);
    }
}

void UIObjectifQuestFollow::Show(const std::string& name, const std::string& progress) {
    Object().SetActive(true);
    m_ObjectifName->SetText(name);
    m_ObjectifProgress->SetText(progress);
    m_ObjectifProgressGob->SetActive(true);
    m_ObjectifDoneGob->SetActive(false);
}

void UIObjectifQuestFollow::Clear() {
    Object().SetActive(false);
    m_ObjectifName->SetText("");
    m_ObjectifProgress->SetText("");
    m_ObjectifProgressGob->SetActive(false);
    m_ObjectifDoneGob->SetActive(false);
}

void UIQuests::OnUpdate() {
    if (Utils::ClientLocalPlayer()) Utils::InvokeMany<UIQuests>(*this, "Update_");
}

}  // namespace ebrin
