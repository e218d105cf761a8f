#pragma once

#include <span>

#include "engine/input/KeyCode.h"

namespace ebrin::Utils {

bool AnyKeyUp(std::span<const KeyCode> keys);
bool AnyKeyDown(std::span<const KeyCode> keys);
bool AnyKeyPressed(std::span<const KeyCode> keys);

/// -1, 0 or 1.
float GetAxisRawScrollUniversal();

/// How far two fingers moved apart in this frame, in pixels. 0 for any other number of fingers.
float GetPinch();

/// The wheel, or the pinch on a device without a mouse.
float GetZoomUniversal();

/// The mouse or any finger.
bool IsCursorOverUserInterface();

}  // namespace ebrin::Utils
