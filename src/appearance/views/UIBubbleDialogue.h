#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class SpriteRenderer;
class UIOverHeadIcon;
class WorldText;

/// A speech bubble. While it is shown it takes the place of the over-head icon.
class UIBubbleDialogue : public Component {
public:
    COMPONENT(UIBubbleDialogue, Component, m_Panel, m_Text, m_Bubble, m_OverHeadIcon)

    Ref<SceneObject> m_Panel;
    Ref<WorldText> m_Text;
    /// Sliced, with its pivot at the bottom; a sibling of the text.
    Ref<SpriteRenderer> m_Bubble;
    OptionalRef<UIOverHeadIcon> m_OverHeadIcon;

    /// An empty text hides it.
    void Show(const std::string& text, float seconds);
    void Hide() { SetShown(false); }
    void UpdateText(const std::string& text);
    void StartTimer(float seconds);

private:
    void SetShown(bool shown);

    RoutineHandle m_Timer;
};

}  // namespace ebrin
