/*
 * Picks one language out of a text's translations, and builds such a list from four texts.
 */
#include "foundation/text/GossipText.h"

#include <algorithm>

#include "foundation/text/Language.h"

namespace ebrin {

// The result may refer into the list, so it must not be kept longer than the list itself.
const std::string& GetStringForLocal(std::span<const GossipTextStruct> texts, Local language) {
    // Static, because the function returns a reference to it.
    static const std::string kNone;
    const auto found = std::ranges::find(texts, language, &GossipTextStruct::m_Language);
    if (found == texts.end()) return kNone;
    return found->m_Text;
}

GossipTextStructList GossipTextStructList::Of(std::string french, std::string english, std::string spanish,
                                              std::string portuguese) {
    return {{{Local::FR, std::move(french)},
             {Local::EN, std::move(english)},
             {Local::ES, std::move(spanish)},
             {Local::PT, std::move(portuguese)}}};
}

const std::string& GossipTextStructList::Localised() const {
    // Reads the language at each call, so a later call follows a change of it.
    return GetStringForLocal(Utils::m_LanguageClient);
}

}  // namespace ebrin
