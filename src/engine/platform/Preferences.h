#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small values kept from one run to the next, in the data folder. A change is saved at once. A key holds one value:
/// asking for it as another type gives the fallback.
namespace ebrin::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, std::int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

}  // namespace ebrin::Preferences
