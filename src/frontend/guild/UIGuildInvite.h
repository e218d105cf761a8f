/*
 * Declares an invitation panel whose accept and decline handlers both go through Answer, so
 * sending and closing stay in one place.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ebrin {

class Text;

/// A guild's invitation. An answer closes it.
class UIGuildInvite : public Component {
public:
    COMPONENT(UIGuildInvite, Component, m_Panel, m_NameText)
    HANDLERS(AcceptInvite, DeclineInvite, Hide)

    void Show(const std::string& guildName);
    // Only closes the panel: no answer is sent.
    void Hide() { m_Panel->SetActive(false); }
    void AcceptInvite() { Answer(true); }
    void DeclineInvite() { Answer(false); }

    void OnCreate() override;

private:
    void Answer(bool accepts);

    Ref<SceneObject> m_Panel;
    Ref<Text> m_NameText;
};

}  // namespace ebrin
