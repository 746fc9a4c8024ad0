/*
 * Finds the picture for a key, a mouse button or a pad button in the name-to-texture maps of
 * `CrossPlatformSprites`. A look-up first turns the control into a picture name, through
 * `KeySpriteName` for keys, the enum name for mouse buttons and `padSpriteNames` for pads, and
 * then searches the matching map. `Validate` runs after the asset is read and checks the maps
 * against those same sources of names, so a misspelt entry is refused on loading instead of
 * quietly giving no sprite later.
 */
#include "game/input/control_sprites.h"

#include "engine/render/texture.h"
#include "engine/scene/type.h"

namespace {

// Rows are indexed by the enum's value, so a new control needs its row at the same position, ahead
// of the last one. `FaceUp` is 11, for example, and row 11 holds "Triangle" and "Y"; the controls
// fill rows 0 to 16 and row 17 is the whole pad.
struct PadSpriteNames {
    std::string_view ps4, xboxOne;
};

/// By `CrossGamepadControl`, and last the whole pad.
constexpr PadSpriteNames padSpriteNames[] = {{"L2", "LT"},
                                             {"L1", "LB"},
                                             {"Share", "ChangeView"},
                                             {"DpadUp", "DpadUp"},
                                             {"DpadRight", "DpadRight"},
                                             {"DpadDown", "DpadDown"},
                                             {"DpadLeft", "DpadLeft"},
                                             {"LeftStick", "LeftStick"},
                                             {"R2", "RT"},
                                             {"R1", "RB"},
                                             {"Options", "Menu"},
                                             {"Triangle", "Y"},
                                             {"Circle", "B"},
                                             {"Cross", "A"},
                                             {"Square", "X"},
                                             {"RightStick", "RightStick"},
                                             {"Touchpad", ""},
                                             {"PS4Gamepad", "XboxGamepad"}};

// `Validate` accepts just the names that this returns, so changing one here makes assets that
// still use the old name fail to load.
std::string KeySpriteName(KeyMouse key) {
    using enum engine::Key;
    // The first range works only while `Digit0` is declared after `Digit9`. The last character of
    // the name is the digit itself, so `Digit7` and `Numpad7` share "Key7".
    const bool isDigit = (key >= Digit1 && key <= Digit0) || (key >= Numpad0 && key <= Numpad9);
    if (isDigit) return fmt::format("Key{}", EnumName(key).back());
    switch (key) {
        case Slash:
        case NumpadDivide: return "NumpadSlash";
        case Minus: return "NumpadMinus";
        case Equals:
        case NumpadEquals: return "EqualsKey";
        case LeftBracket: return "Bracket_L";
        case RightBracket: return "Bracket_R";
        case LeftShift:
        case RightShift: return "Shift";
        case LeftAlt:
        case RightAlt: return "Alt";
        case LeftCtrl:
        case RightCtrl: return "Ctrl";
        case ContextMenu: return "Context";
        case Escape: return "Esc";
        case LeftArrow: return "Arrow_LEFT";
        case RightArrow: return "Arrow_RIGHT";
        case UpArrow: return "Arrow_UP";
        case DownArrow: return "Arrow_DOWN";
        case PageDown: return "PGDN";
        case PageUp: return "PGUP";
        case NumpadMultiply: return "Asterisk";
        // "None" is looked up like any other name, so an asset may hold a picture under it for
        // these keys.
        case LeftMeta:
        case RightMeta:
        case NumLock:
        case PrintScreen:
        case ScrollLock:
        case Pause: return "None";
        default: return key >= OEM1 ? "None" : std::string(EnumName(key));
    }
}

Asset<Texture> Named(const CrossPlatformSprites::Sprites& sprites, std::string_view name) {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

Asset<Texture> PadSprite(const CrossPlatformSprites& sprites, const PadSpriteNames& names, Platform platform) {
    if (platform != Platform::PS4 && platform != Platform::XboxOne) return {};
    // The touchpad has no Xbox name, so on Xbox it shows the PS4 picture "Touchpad".
    const bool borrowed = platform == Platform::PS4 || names.xboxOne.empty();
    return borrowed ? Named(sprites.PS4, names.ps4) : Named(sprites.XboxOne, names.xboxOne);
}

// `nameOf` turns an element of `known` into the picture name to compare with; one match is enough,
// since several keys may share a name.
void RefuseUnknown(const CrossPlatformSprites::Sprites& sprites, const auto& known, auto nameOf) {
    for (const auto& [name, sprite] : sprites) {
        if (std::ranges::count(known, name, nameOf) == 0)
            throw ContentError(fmt::format("no control has a sprite \"{}\"", name));
    }
}

}  // namespace

void CrossPlatformSprites::Describe(Type<CrossPlatformSprites>& type) {
    type.Field("Keyboard", &CrossPlatformSprites::Keyboard);
    type.Field("Mouse", &CrossPlatformSprites::Mouse);
    type.Field("PS4", &CrossPlatformSprites::PS4);
    type.Field("XboxOne", &CrossPlatformSprites::XboxOne);
    type.AfterRead(&CrossPlatformSprites::Validate);
}

void CrossPlatformSprites::Validate() {
    const std::span<const std::string_view> keys = EnumNames<KeyMouse>().first(keyCount);
    // The key's value is recovered from where its name lies in the array, so the parameter must
    // stay a reference: a copy would have an unrelated address.
    RefuseUnknown(Keyboard, keys, [&keys](const std::string_view& name) {
        return KeySpriteName(static_cast<KeyMouse>(&name - keys.data()));
    });
    // Mouse pictures go by plain enum names, and only those from `MouseLeft` on are accepted.
    RefuseUnknown(Mouse, keys.subspan(static_cast<size_t>(KeyMouse::MouseLeft)), std::identity{});
    RefuseUnknown(PS4, padSpriteNames, &PadSpriteNames::ps4);
    RefuseUnknown(XboxOne, padSpriteNames, &PadSpriteNames::xboxOne);
}

Asset<Texture> CrossPlatformSprites::GetSprite(std::string_view control, Platform platform) const {
    if (platform == Platform::PC) {
        const std::optional<KeyMouse> key = ParseKey(control);
        // On the PC this searches the `Keyboard` map alone; the `Mouse` map is reached through
        // `GetMouseSprite`.
        return key ? GetKeyboardSprite(*key) : nullptr;
    }
    const std::optional<CrossGamepadControl> button = EnumFromName<CrossGamepadControl>(control);
    return button ? GetSprite(*button, platform) : nullptr;
}

Asset<Texture> CrossPlatformSprites::GetSprite(CrossGamepadControl control, Platform platform) const {
    return PadSprite(*this, padSpriteNames[static_cast<size_t>(control)], platform);
}

Asset<Texture> CrossPlatformSprites::GetGamepadSprite(Platform platform) const {
    return PadSprite(*this, std::span(padSpriteNames).back(), platform);
}

Asset<Texture> CrossPlatformSprites::GetKeyboardSprite(KeyMouse key) const {
    return Named(Keyboard, KeySpriteName(key));
}

Asset<Texture> CrossPlatformSprites::GetMouseSprite(KeyMouse button) const {
    return GetMouseSprite(EnumName(button));
}

Asset<Texture> CrossPlatformSprites::GetMouseSprite(std::string_view control) const {
    return Named(Mouse, control);
}
