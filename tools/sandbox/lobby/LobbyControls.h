#pragma once

#include "sandbox/Sandbox.h"

namespace ebrin::sandbox {

/// The commands that make the lobby speak out of turn, or misbehave.
class LobbyControls : public Topic {
public:
    explicit LobbyControls(Sandbox& sandbox);
};

}  // namespace ebrin::sandbox
