#pragma once

#include "foundation/text/GossipText.h"

namespace ebrin::Utils {

/// The client's language. It changes through SetLanguage, so that what is on screen follows.
extern const Local& m_LanguageClient;

void SetLanguage(Local language);

}  // namespace ebrin::Utils
