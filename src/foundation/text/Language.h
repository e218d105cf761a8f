#pragma once

#include <string_view>

#include "foundation/text/GossipText.h"

namespace ebrin::Utils {

/// The client's language. It changes through SetLanguage, so that what is on screen follows.
extern const Local& m_LanguageClient;

void SetLanguage(Local language);

/// The local preference that keeps the player's choice of it.
constexpr std::string_view kLanguagePreference = "Language";

}  // namespace ebrin::Utils
