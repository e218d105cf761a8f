#pragma once

#include <string>

/// The desktop's clipboard, or one of the process's own while there is no window.
namespace ebrin::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace ebrin::Clipboard
