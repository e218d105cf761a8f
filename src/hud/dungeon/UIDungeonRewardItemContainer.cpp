/*
 * Fills or empties the card of one offered item. Show and Clear write the same widgets, so a card
 * can go from one item to the next without being cleared in between.
 */
#include "hud/dungeon/UIDungeonRewardItemContainer.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/catalogues/ClientScriptableItem.h"
#include "foundation/records/Dungeon.h"

namespace ebrin {

REGISTER_COMPONENT(UIDungeonRewardItemContainer);

AssetRef<Sprite> UIDungeonRewardItemContainer::IconOf(const DungeonItemReward& item) {
    // An item without a visual still gets its card with all texts, just without an icon.
    if (!ClientScriptableItem::HasClientScriptableItem(item.m_Id)) return nullptr;
    return ClientScriptableItem::GetClientScriptableItem(item.m_Id)->m_Icon;
}

void UIDungeonRewardItemContainer::Show(const DungeonItemReward& item) {
    m_Button->SetInteractable(true);
    m_Title->SetText(item.m_Name);
    m_Icon->SetSprite(IconOf(item));
    m_TextAttack->SetText(std::to_string(item.m_Attack));
    m_TextDefense->SetText(std::to_string(item.m_Defense));
    m_TextCrit->SetText(std::to_string(item.m_Crit));
    ShowBonus(*m_TextAttackBonus, item.m_AttackBonus);
    ShowBonus(*m_TextDefenseBonus, item.m_DefenseBonus);
    ShowBonus(*m_TextCritBonus, item.m_CritBonus);
}

void UIDungeonRewardItemContainer::ShowBonus(Text& text, int bonus) const {
    // The sign is written for gains too: 5 gives "+5" and -3 gives "-3". Zero gives no text, so
    // the colour it gets below is not seen.
    text.SetText(bonus == 0 ? "" : fmt::format("{:+}", bonus));
    text.SetColor(bonus > 0 ? m_ColorBonus : m_ColorMalus);
}

void UIDungeonRewardItemContainer::Clear() {
    m_Button->SetInteractable(false);
    m_Icon->SetSprite(nullptr);
    // These are all the texts that Show fills. One that is added there must be added here too, or
    // a cleared card would keep its old value.
    for (const Ref<Text>& text :
         {m_Title, m_TextAttack, m_TextDefense, m_TextCrit, m_TextAttackBonus, m_TextDefenseBonus, m_TextCritBonus}) {
        text->SetText("");
    }
}

}  // namespace ebrin
