/*
 * Collects bytes from a descriptor and hands them out line by line. Next reads at most once, and
 * only if no whole line is pending.
 */
#include "sandbox/LineReader.h"

#include <array>
#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace ebrin::sandbox {

std::optional<std::string> LineReader::Next(std::chrono::milliseconds patience) {
    if (!m_Closed && m_Pending.find('\n') == std::string::npos) Receive(patience);
    const std::size_t end = m_Pending.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = m_Pending.substr(0, end);
    m_Pending.erase(0, end + 1);
    return line;
}

void LineReader::Receive(std::chrono::milliseconds patience) {
    pollfd request{m_Descriptor, POLLIN};
    if (poll(&request, 1, static_cast<int>(patience.count())) <= 0) return;
    std::array<char, 4096> buffer;
    if (const ssize_t count = read(m_Descriptor, buffer.data(), buffer.size()); count > 0) {
        m_Pending.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
        // An interrupted read is no end. At a real one, an unfinished last line gets its line
        // break, so that Next still delivers it before HasEnded turns true.
        m_Closed = true;
        if (!m_Pending.empty()) m_Pending += '\n';
    }
}

}  // namespace ebrin::sandbox
