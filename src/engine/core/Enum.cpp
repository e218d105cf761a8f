#include "engine/core/Enum.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace ebrin::detail {

std::vector<Enumerator> ParseEnumerators(std::string_view signature, const std::vector<std::int64_t>& values) {
    // "... Values = {ebrin::Local::FR, (ebrin::Local)7}]" from GCC; Clang writes angle brackets and bare numbers.
    constexpr std::string_view kLead = "Values = ";
    signature.remove_prefix(signature.find(kLead) + kLead.size() + 1);
    signature.remove_suffix(2);

    std::vector<Enumerator> enumerators;
    const std::vector<std::string_view> entries = Split(signature, ',');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view name = entries[i].substr(entries[i].find_last_of(":) ") + 1);
        const bool isNumber = name.front() == '-' || (name.front() >= '0' && name.front() <= '9');
        if (!isNumber) enumerators.push_back({name, values.at(i)});
    }
    std::ranges::stable_sort(enumerators, {}, &Enumerator::m_Value);
    // Clang 14, which builds the fuzzers, cannot compile the range that std::ranges::unique returns.
    const auto sameValue = [](const Enumerator& a, const Enumerator& b) { return a.m_Value == b.m_Value; };
    enumerators.erase(std::unique(enumerators.begin(), enumerators.end(), sameValue), enumerators.end());
    return enumerators;
}

}  // namespace ebrin::detail
