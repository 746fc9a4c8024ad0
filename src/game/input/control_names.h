#pragma once

#include "game/input/controls.h"

namespace Vantor::CrossPlatform::Input {

/// A key or mouse button in the words that a player reads in a text, in English: "E", "Left Shift", "Left Mouse
/// Button". The words are the phrase id of their translation.
std::string ControlWords(KeyMouse key);
/// A pad's button by the name that the pad itself gives it: "Square" on one, "X" on another.
std::string ControlWords(CrossGamepadControl button, Platform platform);
/// A bound control in the current language; empty when there is none.
std::string ReadableControl(const CrossPlatformControl& control, Platform platform);

}  // namespace Vantor::CrossPlatform::Input
