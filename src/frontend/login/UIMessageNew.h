#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

/// One item of the login screen's news.
class UIMessageNew : public Component {
public:
    COMPONENT(UIMessageNew, Component, m_Date, m_Title, m_Description)

    Ref<Text> m_Date;
    Ref<Text> m_Title;
    Ref<Text> m_Description;
};

}  // namespace ebrin
