#include "engine/scene/format/DataNode.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace ebrin {
namespace {

constexpr int kDeepestJson = 64;

DataNode ConvertJson(const nlohmann::ordered_json& value, std::string name, int depth) {
    if (depth > kDeepestJson) throw ContentError("the JSON is nested too deeply");

    DataNode node{std::move(name)};
    if (value.is_structured()) {
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (item->is_null() && value.is_object()) continue;
            node.m_Children.push_back(ConvertJson(*item, value.is_object() ? item.key() : "", depth + 1));
        }
    } else if (!value.is_null()) {
        node.m_Text = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return node;
}

}  // namespace

DataNode DataNode::FromJson(std::string_view json) {
    try {
        return ConvertJson(nlohmann::ordered_json::parse(json, nullptr, true, /*ignore_comments=*/true), "", 0);
    } catch (const nlohmann::json::exception& fault) {
        throw ContentError(fault.what());
    }
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Children, name, &DataNode::m_Name);
    return found == m_Children.end() ? nullptr : &*found;
}

}  // namespace ebrin
