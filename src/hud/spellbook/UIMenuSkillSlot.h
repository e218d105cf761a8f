#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "hud/slots/SlotRoles.h"

namespace ebrin {

class Animator;
class Button;
class Spell;
class Text;
class UIDragAndDropable;
class UIOpenSkillBar;

/// One cell of the spell book.
class UIMenuSkillSlot : public Component, public IDraggedView {
public:
    COMPONENT(UIMenuSkillSlot, Component, dragAndDropable, m_Icon, m_Button, m_Block, m_BaseLearn, m_BaseUnlearn,
              m_SkillRank1, m_SelectedImg, m_SkillRank, m_SkillRankSelected, m_SkillRankColorUnselect,
              m_SkillRankColorSelect, m_SkillRankText, learnAnimator)

    /// The rank is 0 for a spell that is not learned.
    void ShowSpell(const Spell& spell, int learnedRank);
    void SetSelected(bool selected);

    void OnDragged(Image& ghost) override;

    /// Named after the spell's place in the player's skills.
    Ref<UIDragAndDropable> dragAndDropable;
    Ref<Image> m_Icon;
    Ref<Button> m_Button;
    Ref<SceneObject> m_Block;
    Ref<UIOpenSkillBar> m_OpenSkillBar;
    Ref<SceneObject> m_BaseLearn;
    Ref<SceneObject> m_BaseUnlearn;
    /// Marks the first spell of a speciality.
    Ref<SceneObject> m_SkillRank1;
    Ref<SceneObject> m_SelectedImg;
    Ref<SceneObject> m_SkillRank;
    Ref<SceneObject> m_SkillRankSelected;
    Color m_SkillRankColorUnselect;
    Color m_SkillRankColorSelect;
    Ref<Text> m_SkillRankText;
    Ref<Animator> learnAnimator;
};

/// One rank of the selected spell.
class UISpellRankSlot : public Component {
public:
    COMPONENT(UISpellRankSlot, Component, m_Button, m_SelectedBackground, m_IconLearn, m_RankNumber)

    Ref<Button> m_Button;
    Ref<SceneObject> m_SelectedBackground;
    Ref<SceneObject> m_IconLearn;
    Ref<Text> m_RankNumber;
};

}  // namespace ebrin
