#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Button;
class UISkillbar;

/// Borrows the play screen's skill bar for a menu, where spells can be dragged onto it and off it.
class UIOpenSkillBar : public Component {
public:
    COMPONENT(UIOpenSkillBar, Component, m_ButtonSkillBar, m_SkillBar, m_Parent)
    HANDLERS(OpenSkillBar, CloseSkillBar)

    bool IsOpen() const;
    bool IsOverButton(Vec2 screenPoint) const;

    void SetParentMenu();
    void SetParentCamera();
    void OpenSkillBar() { SetParentMenu(); }
    void CloseSkillBar() { SetParentCamera(); }

    void OnCreate() override;

    /// Opens and closes it.
    OptionalRef<Button> m_ButtonSkillBar;
    Ref<UISkillbar> m_SkillBar;
    /// The bar's dock on the play screen.
    Ref<SceneObject> m_Parent;
};

}  // namespace ebrin
