#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

/// A banner that stays until the server takes it down or another map loads.
class UITopIndicatorGeneric : public Component {
public:
    COMPONENT(UITopIndicatorGeneric, Component, m_Panel, m_Text)

    void SetText(const std::string& text);
    void Hide() { m_Panel->SetActive(false); }

    void OnCreate() override;

private:
    Ref<SceneObject> m_Panel;
    Ref<Text> m_Text;
};

}  // namespace ebrin
