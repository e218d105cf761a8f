/*
 * Takes a command line apart from the front: the readers consume what they return from one shared
 * remainder, and input that does not fit throws a Refusal.
 */
#include "sandbox/Arguments.h"

#include <utility>

namespace ebrin::sandbox {

std::string Arguments::Word() {
    if (Empty()) throw Refusal("an argument is missing");
    std::string word;
    bool quoted = false;
    std::size_t at = 0;
    for (; at < m_Rest.size() && (quoted || (m_Rest[at] != ' ' && m_Rest[at] != '\t')); ++at) {
        if (m_Rest[at] == '"') {
            quoted = !quoted;
        } else {
            // A backslash escapes only inside quotes; elsewhere it is an ordinary character.
            if (quoted && m_Rest[at] == '\\' && at + 1 < m_Rest.size()) ++at;
            word += m_Rest[at];
        }
    }
    if (quoted) throw Refusal("a quote is not closed");
    // Reached only on success, so a refused word is not consumed.
    m_Rest = Trim(m_Rest.substr(at));
    return word;
}

bool Arguments::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw Refusal("'{}' is neither on nor off", word);
    return word == "on";
}

std::string Arguments::Text() {
    // Quotes are dropped and runs of blanks become one space here, whereas Rest gives the
    // remainder as it stands.
    std::string text = Word("");
    while (!Empty()) text += ' ' + Word();
    return text;
}

std::string Arguments::Rest() {
    return std::string(std::exchange(m_Rest, {}));
}

void Arguments::ExpectEnd() const {
    if (!Empty()) throw Refusal("'{}' is one argument too many", m_Rest);
}

}  // namespace ebrin::sandbox
