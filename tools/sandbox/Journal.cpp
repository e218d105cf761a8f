/*
 * Keeps what clients have sent in a bounded queue, and gives commands to check it. The words of a
 * command become a Pattern, which is matched against the entries from the oldest on. A successful
 * 'sent' also drops what it has passed, so a row of them checks the order of arrival.
 */
#include "sandbox/Journal.h"

#include <algorithm>

namespace ebrin::sandbox {
namespace {

constexpr std::size_t kMaxEntries = 50000;

/// `NAME [HEX] [field=value]...`
struct Pattern {
    std::string m_Name;
    std::optional<Bytes> m_Arguments;
    std::map<std::string, std::string> m_Fields;

    // "NAME 01 02 slot=3" gives the bytes 01 02 and one field. A word is split at its first '=',
    // so a value may contain others, and a repeated field keeps its last value.
    explicit Pattern(Arguments& arguments) : m_Name(arguments.Word()) {
        while (!arguments.Empty()) {
            const std::string word = arguments.Word();
            if (const std::size_t equals = word.find('='); equals != std::string::npos) {
                m_Fields[word.substr(0, equals)] = word.substr(equals + 1);
            } else if (const std::optional<Bytes> bytes = FromHex(word)) {
                if (!m_Arguments) m_Arguments.emplace();
                m_Arguments->insert(m_Arguments->end(), bytes->begin(), bytes->end());
            } else {
                throw Refusal("'{}' is neither hexadecimal bytes nor field=value", word);
            }
        }
    }

    // Bytes must be equal in full, but are ignored when the pattern has none. Fields need only be
    // a subset of the entry's; both maps are sorted, as includes requires.
    bool operator()(const Journal::Entry& entry) const {
        return entry.m_Name == m_Name && (!m_Arguments || entry.m_Arguments == *m_Arguments) &&
               std::ranges::includes(entry.m_Fields, m_Fields);
    }
};

std::string LineFor(const Journal::Entry& entry) {
    if (entry.m_Fields.empty()) return entry.m_Name + ' ' + ToHex(entry.m_Arguments);
    std::string line = entry.m_Name;
    // Line breaks in a value become blanks, so that an entry stays on one line.
    for (const auto& [field, value] : entry.m_Fields)
        line += fmt::format(" {}={}", field, ReplaceAll(value, "\n", " "));
    return line;
}

}  // namespace

Journal::Journal(Sandbox& sandbox) {
    sandbox.AddCommand("sent NAME [HEX] [field=value]...",
                       "fails unless that was received; forgets it and all before it",
                       [this](Arguments& arguments) { TakeUpTo(arguments); });
    sandbox.AddCommand("unsent NAME [HEX] [field=value]...", "fails if that was received since the last 'sent'",
                       [this](Arguments& arguments) {
                           const auto found = std::ranges::find_if(m_Entries, Pattern(arguments));
                           if (found != m_Entries.end()) throw Refusal("received {}", LineFor(*found));
                       });
    sandbox.AddCommand("received", "lists what was received since the last 'sent'", [this, &sandbox](Arguments&) {
        for (const Entry& entry : m_Entries) sandbox.Print(LineFor(entry));
    });
}

void Journal::Record(Entry entry) {
    // When full, the oldest entry makes room. Entries are added only here, one at a time, so the
    // size cannot skip past the limit.
    if (m_Entries.size() == kMaxEntries) m_Entries.pop_front();
    m_Entries.push_back(std::move(entry));
}

void Journal::TakeUpTo(Arguments& arguments) {
    const Pattern pattern(arguments);
    if (const auto found = std::ranges::find_if(m_Entries, pattern); found != m_Entries.end()) {
        // From A, B, A, C, a 'sent B' leaves A, C.
        m_Entries.erase(m_Entries.begin(), found + 1);
        return;
    }
    // The latest entry of that name is shown, as a hint at which bytes or fields differ.
    const auto namesake = std::ranges::find(m_Entries.rbegin(), m_Entries.rend(), pattern.m_Name, &Entry::m_Name);
    if (namesake != m_Entries.rend()) throw Refusal("received only {}", LineFor(*namesake));
    throw Refusal("received no {}", pattern.m_Name);
}

REGISTER_TOPIC(Journal);

}  // namespace ebrin::sandbox
