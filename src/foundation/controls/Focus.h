#pragma once

namespace ebrin::UIUtils {

/// The player is typing in a plain text field, so keys are not commands. Rich fields do not count.
bool AnyInputActive();

/// Clears the interface's selection, unless a mouse button is held.
void DeselectCarefully();

}  // namespace ebrin::UIUtils
