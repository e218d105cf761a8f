#pragma once

namespace ebrin::UIUtils {

/// Whether the keys are going into a plain text field.
bool AnyInputActive();

}  // namespace ebrin::UIUtils
