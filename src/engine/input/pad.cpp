/*
 * Looks up pad buttons by label or place, and moves a pad's buttons from frame to frame.
 */
#include "engine/input/pad.h"

#include <algorithm>
#include <utility>

#include "engine/base/enum_names.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, PadButton> labels[] = {
    {"A", PadButton::South},     {"B", PadButton::East},         {"X", PadButton::West},
    {"Y", PadButton::North},     {"Cross", PadButton::South},    {"Circle", PadButton::East},
    {"Square", PadButton::West}, {"Triangle", PadButton::North},
};

}  // namespace

std::optional<PadButton> ParsePadButton(std::string_view name) {
    for (const auto& [label, button] : labels) {
        if (label == name) return button;
    }
    return EnumFromName<PadButton>(name);
}

bool Pad::AnyHeld() const {
    return std::ranges::any_of(buttons, &Button::Held);
}

void Pad::ReleaseAll() {
    for (Button& button : buttons) button.Set(false);
    // The sticks drop to rest at once, whereas the buttons show their release from the next
    // BeginFrame.
    leftStick = rightStick = Vec2{0};
}

bool Pad::BeginFrame() {
    // Every button must advance before the search, which stops at the first one that went down.
    for (Button& button : buttons) button.BeginFrame();
    return std::ranges::any_of(buttons, &Button::WentDown);
}

}  // namespace engine
