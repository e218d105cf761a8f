#pragma once

#include "engine/scene/Component.h"
#include "foundation/text/ClientStringKeys.h"

namespace ebrin {

class Text;

/// Writes the title of one of the main windows whenever it opens. Any other key leaves the text alone.
class UIWindowName : public Component {
public:
    COMPONENT(UIWindowName, Component, m_Text, m_NameWindow)

    void OnEnable() override;

private:
    Ref<Text> m_Text;
    eClientStrings m_NameWindow{};
};

}  // namespace ebrin
