/*
 * Holds the one function that turns keys into text, and a revision number that goes up when that
 * function or the language changes. A keyed phrase keeps its text together with the revision it
 * was looked up at, so Get calls the function again only after a change.
 */
#include "engine/ui/Phrases.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/format/DataNode.h"

namespace ebrin {
namespace {

constexpr char kKeySign = '@';

std::function<std::string(std::string_view)> phraseLookup;
// Starts above the 0 of a new phrase, so that its first Get looks the key up.
std::uint32_t phraseRevision = 1;
ON_PROCESS_RESET(Phrases::SetLookup({}));

}  // namespace

void Phrases::SetLookup(std::function<std::string(std::string_view)> lookup) {
    phraseLookup = std::move(lookup);
    Refresh();
}

void Phrases::Refresh() {
    ++phraseRevision;
}

Phrase Phrase::FromKey(std::string key) {
    Phrase phrase;
    phrase.m_Key = std::move(key);
    return phrase;
}

const std::string& Phrase::Get() const {
    if (!m_Key.empty() && m_Revision != phraseRevision) {
        m_Revision = phraseRevision;
        m_Text = phraseLookup ? phraseLookup(m_Key) : "";
    }
    return m_Text;
}

void Phrase::Bind(const DataNode& node, BindContext&) {
    // "@Play" becomes the key "Play", and "@@Play" the text "@Play". A lone "@" stays a text, and
    // the size test also keeps `rest` from being empty where its front is read.
    const bool hasSign = node.m_Text.size() > 1 && node.m_Text.front() == kKeySign;
    const std::string rest = node.m_Text.substr(hasSign);
    const bool isKey = hasSign && rest.front() != kKeySign;
    *this = isKey ? FromKey(rest) : Phrase(rest);
}

}  // namespace ebrin
