#pragma once

namespace ebrin {

/// Gives the current world a navigation mesh without blockers, from -50 to 50 both ways.
void AddOpenGround();

}  // namespace ebrin
