#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/input/button.h"

namespace engine {

/// The family of a pad, which decides what is printed on its buttons.
enum class PadKind { Other, DualShock, XInput };

/// The face buttons are named by their place; the sticks stand for their presses.
enum class PadButton {
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    North,
    East,
    South,
    West,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Start,
    Select,
    LeftTrigger,
    RightTrigger,
    Touchpad,
};

constexpr std::size_t padButtonCount = static_cast<std::size_t>(PadButton::Touchpad) + 1;

/// The button of exactly this name. Also knows the face buttons by their labels, such as "A" and "Cross".
std::optional<PadButton> ParsePadButton(std::string_view name);

/// One connected pad.
class Pad {
public:
    /// Within the unit circle, +y up, and exactly zero at rest.
    Vec2 leftStick{0};
    Vec2 rightStick{0};

    Pad(int id, PadKind kind) : id(id), kind(kind) {}

    int Id() const { return id; }
    PadKind Kind() const { return kind; }

    bool Held(PadButton button) const { return buttons.at(static_cast<std::size_t>(button)).Held(); }
    bool WentDown(PadButton button) const { return buttons.at(static_cast<std::size_t>(button)).WentDown(); }
    bool AnyHeld() const;

    void Set(PadButton button, bool down) { buttons.at(static_cast<std::size_t>(button)).Set(down); }
    void ReleaseAll();

    /// Returns whether a button went down, which is how a player picks this pad up.
    bool BeginFrame();

private:
    int id;
    PadKind kind;
    std::array<Button, padButtonCount> buttons;
};

}  // namespace engine
