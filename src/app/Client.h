#pragma once

#include "app/ClientOptions.h"
#include "engine/platform/Application.h"

namespace ebrin {

/// The game, wired together. Its first frame loads the loader scene, from which everything else follows.
class Client : public Application {
public:
    /// Throws when there is no way to draw, or the built-in content is not beside the program.
    explicit Client(const ClientOptions& options);
};

}  // namespace ebrin
