/*
 * Turns a bound control into the words a player reads. ReadableControl parses the control's stored
 * name according to its device, ControlWords picks the English words for it, and those words then
 * go to Translate. Keys without words of their own get them from their enum name, split by Spaced.
 */
#include "game/input/control_names.h"

#include <cctype>

#include "engine/base/enum_names.h"
#include "engine/localization/localization.h"

namespace Vantor::CrossPlatform::Input {
namespace {

struct PadNames {
    std::string_view ps4, xbox;
};

/// By `CrossGamepadControl`.
constexpr PadNames padNames[] = {{"L2", "LT"},
                                 {"L1", "LB"},
                                 {"SHARE", "View"},
                                 {"D-Pad Up", "D-Pad Up"},
                                 {"D-Pad Right", "D-Pad Right"},
                                 {"D-Pad Down", "D-Pad Down"},
                                 {"D-Pad Left", "D-Pad Left"},
                                 {"Left Stick", "Left Stick"},
                                 {"R2", "RT"},
                                 {"R1", "RB"},
                                 {"OPTIONS", "Menu"},
                                 {"Triangle", "Y"},
                                 {"Circle", "B"},
                                 {"Cross", "A"},
                                 {"Square", "X"},
                                 {"Right Stick", "Right Stick"},
                                 {"Touchpad", "Touchpad"}};

/// "PageDown" as "Page Down", and "IMESelected" as "IME Selected".
std::string Spaced(std::string_view name) {
    // The character functions are undefined for a negative char, hence the cast.
    const auto upper = [](char letter) { return std::isupper(static_cast<unsigned char>(letter)) != 0; };
    const auto lower = [](char letter) { return std::islower(static_cast<unsigned char>(letter)) != 0; };
    std::string words;
    for (size_t i = 0; i < name.size(); ++i) {
        // A capital starts a word after a small letter, or after another capital if a small letter
        // follows. In "IMESelected" the M and the E have a capital next, so they stay joined,
        // while the S is followed by "e" and gets the space. Digits are neither case, so "F10"
        // stays whole.
        const bool wordStarts =
            i > 0 && upper(name[i]) &&
            (lower(name[i - 1]) || (i + 1 < name.size() && upper(name[i - 1]) && lower(name[i + 1])));
        if (wordStarts) words += ' ';
        words += name[i];
    }
    return words;
}

}  // namespace

std::string ControlWords(KeyMouse key) {
    using enum engine::Key;
    // The range relies on the enum keeping the digits in one run, from Digit1 up to Digit0 at the
    // end. The last character of the name is the digit: Digit7 gives "7".
    if (key >= Digit1 && key <= Digit0) return std::string(1, EnumName(key).back());
    if (key >= Numpad0 && key <= Numpad9) return fmt::format("Numpad {}", EnumName(key).back());
    switch (key) {
        case MouseLeft: return "Left Mouse Button";
        case MouseMiddle: return "Middle Mouse Button";
        case MouseRight: return "Right Mouse Button";
        // Not "Enter", "Delete" and "Insert", whose phrases are the verbs.
        case Enter: return "Enter Key";
        case Delete: return "Del";
        case Insert: return "Ins";
        case Backquote: return "`";
        case Quote: return "'";
        case Semicolon: return ";";
        case Comma: return ",";
        case Period: return ".";
        case Slash: return "/";
        case Backslash: return "\\";
        case LeftBracket: return "[";
        case RightBracket: return "]";
        case Minus: return "-";
        case Equals: return "=";
        default: return Spaced(EnumName(key));
    }
}

std::string ControlWords(CrossGamepadControl button, Platform platform) {
    // The enum value is the row number, with no range check, so a new CrossGamepadControl needs
    // its row in padNames at the same position.
    const PadNames& names = padNames[static_cast<size_t>(button)];
    // Any platform other than PS4 gets the Xbox names.
    return std::string(platform == Platform::PS4 ? names.ps4 : names.xbox);
}

std::string ReadableControl(const CrossPlatformControl& control, Platform platform) {
    std::optional<std::string> words;
    if (control.DeviceType == ControlDevice::Gamepad) {
        const std::optional<CrossGamepadControl> button = EnumFromName<CrossGamepadControl>(control.Control);
        if (button) words = ControlWords(*button, platform);
    } else if (const std::optional<KeyMouse> key = ParseKey(control.Control); key && *key != KeyMouse::None) {
        words = ControlWords(*key);
    }
    // A name that does not parse leaves `words` unset, just as None does, and both give an empty
    // text.
    return words ? Translate(*words, *words) : "";
}

}  // namespace Vantor::CrossPlatform::Input
