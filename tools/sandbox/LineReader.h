#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace ebrin::sandbox {

/// Lines from a pipe or a terminal, without ever waiting longer than asked.
class LineReader {
public:
    explicit LineReader(int descriptor) : m_Descriptor(descriptor) {}

    /// Nothing when no whole line has come in that time.
    std::optional<std::string> Next(std::chrono::milliseconds patience);

    bool HasEnded() const { return m_Closed && m_Pending.empty(); }

private:
    void Receive(std::chrono::milliseconds patience);

    int m_Descriptor;
    std::string m_Pending;
    bool m_Closed = false;
};

}  // namespace ebrin::sandbox
