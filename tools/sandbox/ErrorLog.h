#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace ebrin::sandbox {

/// While it lives, the console goes to the standard error stream under a label, and its errors are also kept.
class ErrorLog {
public:
    explicit ErrorLog(std::string label);
    ~ErrorLog();

    /// The errors since the last call.
    std::vector<std::string> Take();

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Errors;
};

}  // namespace ebrin::sandbox
