/*
 * Holds the client's language, which others read through a constant reference, and refreshes the
 * phrases when it changes.
 */
#include "foundation/text/Language.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/ui/Phrases.h"

namespace ebrin::Utils {

namespace {

constexpr Local kFirstLanguage = Local::EN;
Local currentLanguage = kFirstLanguage;
ON_PROCESS_RESET(currentLanguage = kFirstLanguage);

}  // namespace

const Local& m_LanguageClient = currentLanguage;

void SetLanguage(Local language) {
    // Stores the new language first, so that the refresh already reads it.
    if (std::exchange(currentLanguage, language) == language) return;
    Phrases::Refresh();
}

}  // namespace ebrin::Utils
