#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class Image;
class Sprite;
class Text;
struct DungeonItemReward;

/// The card of one offered item.
class UIDungeonRewardItemContainer : public Component {
public:
    COMPONENT(UIDungeonRewardItemContainer, Component, m_Title, m_Icon, m_TextAttack, m_TextDefense, m_TextCrit,
              m_TextAttackBonus, m_TextDefenseBonus, m_TextCritBonus, m_Button, m_ColorBonus, m_ColorMalus)

    /// Null when its visual is unknown.
    static AssetRef<Sprite> IconOf(const DungeonItemReward& item);

    void Show(const DungeonItemReward& item);
    /// An empty card cannot be chosen.
    void Clear();

    Ref<Button> m_Button;

private:
    void ShowBonus(Text& text, int bonus) const;

    Ref<Text> m_Title;
    Ref<Image> m_Icon;
    Ref<Text> m_TextAttack, m_TextDefense, m_TextCrit;
    Ref<Text> m_TextAttackBonus, m_TextDefenseBonus, m_TextCritBonus;
    Color m_ColorBonus, m_ColorMalus;
};

}  // namespace ebrin
