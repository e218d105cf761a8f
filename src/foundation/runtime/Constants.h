#pragma once

#include <cstdint>
#include <string_view>

namespace ebrin {

namespace Constants {

/// The stems of each character's preference keys.
constexpr std::string_view DISPLAY_CLOAK = "DisplayCloak";
constexpr std::string_view DISPLAY_HELMET = "DisplayHelmet";

}  // namespace Constants

namespace Utils {

/// By class index.
constexpr std::string_view m_ClassesDefine[] = {"DefaultPlayer"};

/// An unknown index gives the first class.
constexpr std::string_view GetClassNameForIndex(std::uint8_t index) {
    return m_ClassesDefine[index < std::size(m_ClassesDefine) ? index : 0];
}

}  // namespace Utils

}  // namespace ebrin
