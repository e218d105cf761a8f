#pragma once

#include <optional>

#include "engine/net/nrbf/TypeOf.h"
#include "foundation/records/Account.h"

/// Small records kept from one run to the next: one MS-NRBF object in `<data folder>/<name>.gd`.
/// T is a record with a field list, or a vector of them. A failure is logged, and changes neither file nor value.
namespace ebrin::UIUtils {

constexpr std::string_view kLoginCache = "login";

namespace detail {

void SaveCacheObject(const nrbf::Type& type, const void* object, std::string_view fileName);
bool LoadCacheObject(const nrbf::Type& type, void* blankObject, std::string_view fileName);

}  // namespace detail

template <class T>
void SaveCacheFile(const T& value, std::string_view fileName) {
    detail::SaveCacheObject(nrbf::TypeOf<T>(), &value, fileName);
}

/// False when nothing was read. A missing or empty file is no failure.
template <class T>
bool LoadCacheFile(T& value, std::string_view fileName) {
    T loaded{};
    if (!detail::LoadCacheObject(nrbf::TypeOf<T>(), &loaded, fileName)) return false;
    value = std::move(loaded);
    return true;
}

/// The password and the guest hash go to the credential store, not into the file.
template <>
void SaveCacheFile(const LoginDatas& value, std::string_view fileName);
template <>
bool LoadCacheFile(LoginDatas& value, std::string_view fileName);

}  // namespace ebrin::UIUtils
