#pragma once

#include "pack/ContentSet.h"

namespace ebrin::pack {

/// Loads everything as the client would and throws what fails. Notes what each asset refers to, and drops the
/// fragments that nothing refers to.
void CheckContent(ContentSet& content);

}  // namespace ebrin::pack
