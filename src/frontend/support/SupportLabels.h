#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

class UIVersion : public Component {
public:
    COMPONENT(UIVersion, Component, m_Version)

    void OnStart() override;

private:
    Ref<Text> m_Version;
};

/// Lets a button of a layout open a web page.
class UILinkToOut : public Component {
public:
    COMPONENT(UILinkToOut, Component)
    HANDLERS(LinkTo)

    void LinkTo(const std::string& url);
};

}  // namespace ebrin
