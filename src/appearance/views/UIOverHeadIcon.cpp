/*
 * Chooses the sprites over a character from its preset. ChangeState decides whether a new preset
 * is accepted and stores it, then SetRightIcon draws the stored one.
 */
#include "appearance/views/UIOverHeadIcon.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace ebrin {

REGISTER_COMPONENT(UIOverHeadIcon);

void UIOverHeadIcon::ChangeState(OverHeadIconPreset preset) {
    using enum OverHeadIconPreset;
    // Only the same stage is guarded: QuestFinisher still replaces MainQuestGiver. After None has
    // been set, a plain quest is accepted again.
    if (preset == QuestGiver && m_CurrentPreset == MainQuestGiver) return;
    if (preset == QuestFinisher && m_CurrentPreset == MainQuestFinisher) return;
    m_CurrentPreset = preset;
    SetRightIcon();
}

void UIOverHeadIcon::SetRightIcon() {
    // The marker defaults to null, so a preset without one also clears what an earlier preset
    // left, such as the silver marker of Shop.
    const auto show = [this](const AssetRef<Sprite>& icon, const AssetRef<Sprite>& marker = nullptr) {
        m_Icon->SetSprite(icon);
        m_SmallArrow->SetSprite(marker);
    };
    using enum OverHeadIconPreset;
    switch (m_CurrentPreset) {
        case None: return show(nullptr);
        case QuestGiver: return show(m_IconExclamationPoint);
        case QuestFinisher: return show(m_IconQuestionMark);
        case MainQuestGiver: return show(m_IconMainExclamationMark);
        case MainQuestFinisher: return show(m_IconMainQuestionMark);
        case Recoltable: return show(m_Bag, m_SilverSmall);
        case LFGSubscriptionPVE: return show(m_Dungeon, m_SilverSmall);
        case LFGSubscriptionPVP: return show(m_Battleground, m_SilverSmall);
        case Shop: return show(m_IconVendor, m_SilverSmall);
        case Repair: return show(m_IconRepair, m_SilverSmall);
        case Transmo: return show(m_TransmoIcon, m_SilverSmall);
        // Draws nothing, so the sprites of the preceding preset stay in place.
        case Respawn: return;
    }
}

}  // namespace ebrin
