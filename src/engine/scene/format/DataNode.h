#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ebrin {

/// Content that cannot be what it claims to be.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value as content writes it, whether in XML or in JSON: a text, or named fields, or a list.
struct DataNode {
    std::string m_Name;
    std::string m_Text;
    std::vector<DataNode> m_Children;

    /// Keeps the order of an object's members. A null is left out. Throws ContentError.
    static DataNode FromJson(std::string_view json);

    /// Null when there is no child of that name.
    const DataNode* Find(std::string_view name) const;
};

}  // namespace ebrin
