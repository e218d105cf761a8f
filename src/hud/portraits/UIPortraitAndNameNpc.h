#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Image;
class Text;

/// A face from the portrait catalogue, with a name.
class UIPortraitAndNameNpc : public Component {
public:
    COMPONENT(UIPortraitAndNameNpc, Component, m_Panel, m_Sprite, m_NameText)

    /// A negative id hides it.
    void UpdateMonster(std::int16_t portraitId, const std::string& name);
    void Show() { m_Panel->SetActive(true); }
    void Hide() { m_Panel->SetActive(false); }

private:
    Ref<SceneObject> m_Panel;
    Ref<Image> m_Sprite;
    Ref<Text> m_NameText;
};

}  // namespace ebrin
