#pragma once

#include <deque>

#include "engine/core/Bytes.h"
#include "sandbox/Sandbox.h"

namespace ebrin::sandbox {

/// The record of the packets, commands and requests that clients have sent, oldest first.
class Journal : public Topic {
public:
    struct Entry {
        std::string m_Name;
        Bytes m_Arguments;
        /// As texts, for what has named fields. Secrets are left out.
        std::map<std::string, std::string> m_Fields;
    };

    explicit Journal(Sandbox& sandbox);

    void Record(Entry entry);

    /// What came after the last entry that `sent` has found.
    const std::deque<Entry>& Entries() const { return m_Entries; }

private:
    void TakeUpTo(Arguments& arguments);

    std::deque<Entry> m_Entries;
};

}  // namespace ebrin::sandbox
