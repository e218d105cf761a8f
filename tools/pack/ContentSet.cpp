/*
 * Gathers mistakes into a single exception and compares names with their numbers in mind.
 */
#include "pack/ContentSet.h"

#include <cstring>
#include <stdexcept>

namespace ebrin::pack {

void ThrowIfAny(const std::vector<std::string>& errors) {
    std::string report;
    // The set sorts the messages and drops repeats.
    for (const std::string& error : std::set(errors.begin(), errors.end())) {
        report += (report.empty() ? "" : "\n") + error;
    }
    if (!errors.empty()) throw std::runtime_error(report);
}

bool NaturalLess(std::string_view a, std::string_view b) {
    // The copies supply the terminating zero that a string_view may lack.
    return strverscmp(std::string(a).c_str(), std::string(b).c_str()) < 0;
}

}  // namespace ebrin::pack
