/*
 * Keeps asset classes by name in a map made on first call, so start-up registrations can run in
 * any order.
 */
#include "engine/scene/format/AssetType.h"

#include <unordered_map>

namespace ebrin {
namespace {

std::unordered_map<std::string_view, AssetType>& AssetTypes() {
    static std::unordered_map<std::string_view, AssetType> types;
    return types;
}

}  // namespace

const AssetType* AssetType::Find(std::string_view name) {
    const auto found = AssetTypes().find(name);
    return found == AssetTypes().end() ? nullptr : &found->second;
}

void AssetType::Register(const AssetType& type) {
    // A name's first registration wins.
    AssetTypes().emplace(type.m_Name, type);
}

}  // namespace ebrin
