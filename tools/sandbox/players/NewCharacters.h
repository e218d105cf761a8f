#pragma once

#include "sandbox/Sandbox.h"

namespace ebrin {
class Player;
}

namespace ebrin::sandbox {

struct Character;

/// What a character has when it first enters the world. A topic that adds to it gets this one first.
class NewCharacters : public Topic {
public:
    explicit NewCharacters(Sandbox& sandbox);

    static void Outfit(Player& player, const Character& character);
};

}  // namespace ebrin::sandbox
