#pragma once

#include "engine/scene/Component.h"

namespace ebrin {

class InputField;

/// Invites the character whose name is typed in a field.
class ClientGuildManager : public Component {
public:
    COMPONENT(ClientGuildManager, Component, l_Input)
    HANDLERS(InviteToGuild)

    void InviteToGuild();

    Ref<InputField> l_Input;
};

}  // namespace ebrin
