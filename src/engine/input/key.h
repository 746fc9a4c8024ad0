#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
/// A keyboard key, by its place on a US layout, or a mouse button. Binding files hold these names and numbers, so
/// neither may change.
enum class Key {
    None, Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash, LeftBracket, RightBracket,
    Minus, Equals, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit1, Digit2,
    Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, LeftShift, RightShift, LeftAlt, RightAlt,
    LeftCtrl, RightCtrl, LeftMeta, RightMeta, ContextMenu, Escape, LeftArrow, RightArrow, UpArrow, DownArrow,
    Backspace, PageDown, PageUp, Home, End, Insert, Delete, CapsLock, NumLock, PrintScreen, ScrollLock, Pause,
    NumpadEnter, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus, NumpadPeriod, NumpadEquals, Numpad0, Numpad1,
    Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    F11, F12, OEM1, OEM2, OEM3, OEM4, OEM5, IMESelected, MouseLeft, MouseMiddle, MouseRight,
};
// clang-format on

constexpr std::size_t keyCount = static_cast<std::size_t>(Key::MouseRight) + 1;

constexpr bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft;
}

/// The key of exactly this name. Also knows the other names of the right Alt and the Meta keys, such as "AltGr".
std::optional<Key> ParseKey(std::string_view name);

}  // namespace engine
