/*
 * Translates SDL's codes for keys, mouse buttons, pad buttons and pad types into the engine's
 * enums. Each function is a plain lookup without state, and whatever it does not list comes back
 * as Key::None, an empty optional or PadKind::Other. Keys are looked up in a table of runs first,
 * then in a switch.
 */
#include "engine/input/sdl_controls.h"

namespace engine {
namespace {

/// Neighbouring scancodes that stand for neighbouring keys.
struct KeyRun {
    // Both ends are included. Key must list the same keys in the same order from `firstKey` on, or
    // the offset lands on the wrong one.
    SDL_Scancode first;
    SDL_Scancode last;
    Key firstKey;
};

// The digits run from 1 to 9 and then 0 in both enums, so Digit0 fits the run. On the numpad SDL
// puts 0 after 9 while Key puts it before 1, so Numpad0 has its own case below.
constexpr KeyRun keyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_0, Key::Digit1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Numpad1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
};

}  // namespace

Key KeyOfScancode(SDL_Scancode code) {
    for (const auto& [first, last, firstKey] : keyRuns) {
        // The distance into the run is the distance from its first key: SDL_SCANCODE_C is two past
        // SDL_SCANCODE_A, which gives Key::A + 2, or Key::C.
        if (code >= first && code <= last) return static_cast<Key>(static_cast<int>(firstKey) + code - first);
    }
    // Scancodes name places on the keyboard rather than the letters printed there, so the result
    // does not change with the player's layout.
    switch (code) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_APOSTROPHE: return Key::Quote;
        case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
        case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LGUI: return Key::LeftMeta;
        case SDL_SCANCODE_RGUI: return Key::RightMeta;
        case SDL_SCANCODE_APPLICATION: return Key::ContextMenu;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_CAPSLOCK: return Key::CapsLock;
        case SDL_SCANCODE_NUMLOCKCLEAR: return Key::NumLock;
        case SDL_SCANCODE_PRINTSCREEN: return Key::PrintScreen;
        case SDL_SCANCODE_SCROLLLOCK: return Key::ScrollLock;
        case SDL_SCANCODE_PAUSE: return Key::Pause;
        // Told apart from the main Enter, so the two can be bound separately.
        case SDL_SCANCODE_KP_ENTER: return Key::NumpadEnter;
        case SDL_SCANCODE_KP_DIVIDE: return Key::NumpadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return Key::NumpadMultiply;
        case SDL_SCANCODE_KP_PLUS: return Key::NumpadPlus;
        case SDL_SCANCODE_KP_MINUS: return Key::NumpadMinus;
        case SDL_SCANCODE_KP_PERIOD: return Key::NumpadPeriod;
        case SDL_SCANCODE_KP_EQUALS: return Key::NumpadEquals;
        // Outside the numpad run because the two enums order it differently.
        case SDL_SCANCODE_KP_0: return Key::Numpad0;
        // Keys that a US keyboard lacks take the OEM names.
        case SDL_SCANCODE_NONUSBACKSLASH: return Key::OEM1;
        case SDL_SCANCODE_INTERNATIONAL1: return Key::OEM2;
        case SDL_SCANCODE_INTERNATIONAL2: return Key::OEM3;
        case SDL_SCANCODE_INTERNATIONAL3: return Key::OEM4;
        case SDL_SCANCODE_INTERNATIONAL4: return Key::OEM5;
        // Devices::SetKey ignores Key::None, so callers can pass the result on unchecked.
        default: return Key::None;
    }
}

Key KeyOfMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        // Further buttons, such as the side ones, are ignored in the same way.
        default: return Key::None;
    }
}

// The triggers are absent because SDL reports them as axes; SystemInput turns those into
// LeftTrigger and RightTrigger presses.
std::optional<PadButton> PadButtonOf(int controllerButton) {
    switch (controllerButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        // SDL's letters stand for places here, Y on top and A at the bottom, whatever the pad has
        // printed on them. This relies on SystemInput turning off SDL's hint for button labels.
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Select;
        case SDL_CONTROLLER_BUTTON_TOUCHPAD: return PadButton::Touchpad;
        // Buttons without a counterpart in PadButton, such as the guide button, give nothing.
        default: return std::nullopt;
    }
}

// Only the family matters, so the three PS types share one kind, as do the two Xbox types. Other
// makes and pads that SDL cannot identify are Other.
PadKind KindOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return PadKind::DualShock;
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return PadKind::XInput;
        default: return PadKind::Other;
    }
}

}  // namespace engine
