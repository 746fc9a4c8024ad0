#pragma once

#include <string_view>

#include "engine/input/pad.h"
#include "engine/scene/scene_object.h"

/// What the commands press and point at. All throw `BadScript` or `Unmet`.
namespace playtest {

/// Clear of the numbers that scripts give their own fingers.
inline constexpr int clickingFinger = 99;
inline constexpr int lookingFinger = 98;
inline constexpr int walkingFinger = 97;

engine::Pad& ThePad();
/// A key, a mouse button, or "pad." and a pad's button.
void SetControl(std::string_view name, bool down);

/// By its full path; it must be active.
engine::SceneObject& ShownObject(const std::string& path);
/// Where a player would aim: the middle of the element, provided that nothing else lies over it there.
engine::Vec2 AimAt(const engine::SceneObject& element);

}  // namespace playtest
