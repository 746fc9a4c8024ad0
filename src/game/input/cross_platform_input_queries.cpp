/*
 * Answers polled questions about input: whether an action or a raw control is held, what a stick
 * or pointer reads, and which control an action is bound to. Action queries pass IsListening
 * first, then take their value from the touch controls, the pad or the keyboard, as mobileInput
 * and deviceType decide. Raw control queries parse a control name instead and consult the schemes
 * only while input is suspended. The pressed-once queries turn held states into single presses
 * through Latch, whose entries stay in pressedActions and pressedControls between calls.
 * IsActionPressed and IsControlPressed read those same lists, not the devices.
 */
#include "engine/base/enum_names.h"
#include "engine/input/devices.h"
#include "engine/ui/ui_actions.h"
#include "engine/ui/ui_joystick.h"
#include "game/input/control_names.h"
#include "game/input/cross_platform_input.h"
#include "game/input/touch_controls.h"

namespace Vantor::CrossPlatform::Input {
namespace {

bool IsHeld(KeyMouse key) {
    return key != KeyMouse::None && Devices::Get().Held(key);
}

// Right wins over Left and Up over Down when both are held. Diagonals are not normalised: Up with
// Right gives (1, 1), which is longer than a single direction.
Vec2 ToVector(ControlDirection held) {
    return {held.Right ? 1 : held.Left ? -1 : 0, held.Up ? 1 : held.Down ? -1 : 0};
}

/// Whether the sender sees this press for the first time.
bool Latch(std::vector<ControlInstance>& latches, Component& sender, std::string_view name, bool pressed) {
    // Latches are kept per sender and name, so two components polling the same action each get
    // their own first press. Polled with up, down, down, up, down, one sender gets false, true,
    // false, false, true. The entry goes only when that sender polls again and finds the control
    // released.
    const auto latch = std::ranges::find_if(
        latches, [&](const ControlInstance& each) { return each.Sender.Get() == &sender && each.Control == name; });
    if (latch == latches.end()) {
        if (pressed) latches.push_back({sender, std::string(name)});
        return pressed;
    }
    if (!pressed) latches.erase(latch);
    return false;
}

// An entry whose Sender no longer resolves is ignored here but stays in the list.
bool IsLatched(const std::vector<ControlInstance>& latches, std::string_view name) {
    return std::ranges::any_of(latches,
                               [name](const ControlInstance& each) { return each.Sender && each.Control == name; });
}

// Returns the first entry with that name. The pointer leads into the vector itself, so it must not
// outlive a change to the vector's contents.
template <class Control>
const Control* FindAction(const std::vector<Control>& controls, std::string_view actionName) {
    const auto found = std::ranges::find(controls, actionName, &Control::ActionName);
    return found == controls.end() ? nullptr : &*found;
}

/// An action that is missing from bindings that are not empty is a mistake.
template <class Control>
const Control* RequireAction(const std::vector<Control>& controls, std::string_view actionName) {
    const Control* control = FindAction(controls, actionName);
    if (!control && !controls.empty()) LogError("[Input] \"{}\" Action does not exist!", actionName);
    return control;
}

}  // namespace

template <>
bool CrossPlatformInput::GetInput<bool>(std::string_view actionName) const {
    if (!IsListening(actionName)) return false;
    // On mobile, an action without an on-screen button falls through. A pad may still answer it,
    // but the keyboard cannot, because ReadableKeys returns null while mobileInput is set.
    if (const Ref<ButtonState> button = mobileInput ? MobileButtonOf(actionName) : nullptr)
        return button->buttonPressed;
    if (deviceType != Device::Keyboard) return ReadPadButton(actionName);
    const KeyboardControl* control = ReadableKeys(actionName, OutputButtonType::Bool);
    return control && IsHeld(control->ButtonBinding.KeyMouseKey);
}

template <>
Vec2 CrossPlatformInput::GetInput<Vec2>(std::string_view actionName) const {
    if (!IsListening(actionName)) return {};
    // On mobile these two names are served by the touch field and the joystick without any scheme
    // lookup, and read as zero when that widget is absent.
    if (mobileInput && actionName == "Look") return touchField ? touchField->TouchDist * lookSensitivity : Vec2{};
    if (mobileInput && actionName == "Movement") return joystick ? joystick->Value() * MoveSpeedMultiplier : Vec2{};
    if (deviceType != Device::Keyboard) return ReadPadStick(actionName);
    const KeyboardControl* control = ReadableKeys(actionName, OutputButtonType::Vector2);
    if (!control) return {};
    const auto& keys = control->VectorBinding;
    // The four values are passed by position, so they must stay in the order of ControlDirection's
    // members.
    return ToVector({IsHeld(keys.UpKey), IsHeld(keys.DownKey), IsHeld(keys.LeftKey), IsHeld(keys.RightKey)});
}

bool CrossPlatformInput::IsListening(std::string_view actionName) const {
    // Nothing is heard before the inputs are loaded, not even the actions in exceptSuspend, which
    // are otherwise exempt from suspension.
    return inputsLoaded && (!inputSuspended || std::ranges::count(exceptSuspend, actionName) > 0);
}

const CrossPlatformInput::KeyboardControl* CrossPlatformInput::ReadableKeys(std::string_view actionName,
                                                                            OutputButtonType output) const {
    const KeyboardControl* control = RequireAction(keyboardScheme, actionName);
    // The Output check keeps callers from reading ButtonBinding on a vector action or
    // VectorBinding on a button action. A mismatch gives null without a log, unlike a missing
    // action.
    return control && control->Output == output && !mobileInput ? control : nullptr;
}

const Pad* CrossPlatformInput::ReadablePad(std::string_view actionName) const {
    // The action is looked up before the pad, so a missing binding is logged even when no pad is
    // connected.
    return RequireAction(gamepadScheme.gamepadControls, actionName) ? Devices::Get().CurrentPad() : nullptr;
}

bool CrossPlatformInput::ReadPadButton(std::string_view actionName) const {
    const Pad* pad = ReadablePad(actionName);
    if (!pad) return false;
    // Walks all entries instead of using FindAction, since an entry with the right name but
    // another Output has to be passed over in favour of a later one.
    for (const GamepadControl& control : gamepadScheme.gamepadControls) {
        if (control.ActionName != actionName || control.Output != OutputButtonType::Bool) continue;
        // The table in ToDefaultButton has no touchpad entry, so that control has to be handled
        // before the conversion. On a pad of another kind the loop logs and goes on, and a later
        // entry for the same action can still answer.
        if (control.GamepadButton != CrossGamepadControl::PS4TouchpadButton)
            return pad->Held(ToDefaultButton(control.GamepadButton));
        if (pad->Kind() == PadKind::DualShock) return pad->Held(PadButton::Touchpad);
        LogError("[Device Init] DualShock Gamepad is not connected!");
    }
    return false;
}

Vec2 CrossPlatformInput::ReadPadStick(std::string_view actionName) const {
    const Pad* pad = ReadablePad(actionName);
    if (!pad) return {};
    for (const GamepadControl& control : gamepadScheme.gamepadControls) {
        if (control.ActionName != actionName || control.Output != OutputButtonType::Vector2) continue;
        // A factor of zero counts as unset and becomes 1, so it cannot silence a stick. With 0.5,
        // a stick at (0.8, 0) reads (0.4, 0).
        const float scale = control.ScaleFactor == 0 ? 1 : control.ScaleFactor;
        if (control.GamepadButton == CrossGamepadControl::LeftStick) return pad->leftStick * scale;
        if (control.GamepadButton == CrossGamepadControl::RightStick) return pad->rightStick * scale;
        LogError("[Input] Action \"{}\" has wrong Output Type for button {}", actionName,
                 EnumName(control.GamepadButton));
    }
    return {};
}

// While input is suspended GetInput reports false for actions that are not exempt, so polling then
// drops the latch. A button still held when input resumes counts as a new press.
bool CrossPlatformInput::GetActionPressedOnce(Component& sender, std::string_view actionName) {
    return Latch(pressedActions, sender, actionName, GetInput<bool>(actionName));
}

std::optional<std::string> CrossPlatformInput::SelectActionSpecific(
    std::span<const std::string> specificActions) const {
    // The order of the list is the priority: when several actions are held, the earliest is
    // returned.
    for (const std::string& action : specificActions) {
        if (GetInput<bool>(action)) return action;
    }
    return std::nullopt;
}

// Needs no binding and does not check inputsLoaded. Names that do not parse give false without a
// log. Mouse controls are refused on the keyboard path; GetMouseInput reads those.
bool CrossPlatformInput::GetControlDown(std::string_view control) const {
    if (mobileInput) return false;
    if (deviceType == Device::Keyboard) {
        const std::optional<KeyMouse> key = ParseKey(control);
        return key && !IsMouseControl(*key) && (!inputSuspended || ServesException(*key)) && IsHeld(*key);
    }
    const Pad* pad = Devices::Get().CurrentPad();
    const std::optional<PadButton> button = ParsePadButton(control);
    return deviceType == Device::Gamepad && pad && button && (!inputSuspended || ServesException(*button)) &&
           pad->Held(*button);
}

/// The inventory's shortcuts are raw controls, and they go on working while its panel holds input suspended, unless
/// the panel is steered with them: on a pad that is the cross.
bool CrossPlatformInput::ServesException(KeyMouse key) const {
    return !UiActions::Reads(key) && std::ranges::any_of(exceptSuspend, [&](const std::string& action) {
        // FindAction is used because it stays silent, so an exempt action absent from the scheme
        // simply does not match. Output is checked before ButtonBinding is read, so vector actions
        // never exempt a key.
        const KeyboardControl* control = FindAction(keyboardScheme, action);
        return control && control->Output == OutputButtonType::Bool && control->ButtonBinding.KeyMouseKey == key;
    });
}

bool CrossPlatformInput::ServesException(PadButton button) const {
    return !UiActions::Reads(button) && std::ranges::any_of(exceptSuspend, [&](const std::string& action) {
        const GamepadControl* control = FindAction(gamepadScheme.gamepadControls, action);
        return control && control->Output == OutputButtonType::Bool &&
               ToDefaultButton(control->GamepadButton) == button;
    });
}

bool CrossPlatformInput::GetControlPressedOnce(Component& sender, std::string_view control) {
    // If a shortcut has no on-screen button, GetControlDown is asked, and on mobile that is false,
    // which also clears any latch left for this sender.
    const Ref<ButtonState> button = mobileInput ? ShortcutButton(control) : nullptr;
    return Latch(pressedControls, sender, control, button ? button->buttonPressed : GetControlDown(control));
}

bool CrossPlatformInput::AnyControlPressed() const {
    // With no device at all this is false, because the pad branch requires Device::Gamepad as well
    // as a connected pad.
    if (deviceType == Device::Keyboard) return mobileInput ? touchOnScreen : GetPressedKey() != KeyMouse::None;
    const Pad* pad = Devices::Get().CurrentPad();
    return deviceType == Device::Gamepad && pad && pad->AnyHeld();
}

KeyMouse CrossPlatformInput::GetPressedKey() const {
    return Devices::Get().FirstHeldKey();
}

// True only for actions polled through GetActionPressedOnce, and it stays true until the sender
// that holds the latch polls again after release.
bool CrossPlatformInput::IsActionPressed(std::string_view actionName) const {
    return IsLatched(pressedActions, actionName);
}

bool CrossPlatformInput::IsControlPressed(std::string_view control) const {
    return IsLatched(pressedControls, control);
}

Vec2 CrossPlatformInput::GetMouseDelta() const {
    constexpr float perTouchPixel = 0.01f;
    constexpr float perMousePixel = 0.05f;
    // Only the touch path applies lookSensitivity. A move of 100 pixels gives 5 with the mouse,
    // and 1 times lookSensitivity by touch.
    if (!mobileInput) return Devices::Get().MouseDelta() * perMousePixel;
    return touchField ? touchField->TouchDist * perTouchPixel * lookSensitivity : Vec2{};
}

Vec2 CrossPlatformInput::GetMouseScroll() const {
    constexpr float perWheelUnit = 0.001f;
    return mobileInput ? Vec2{} : Devices::Get().MouseScroll() * perWheelUnit;
}

Vec2 CrossPlatformInput::GetMousePosition() const {
    const Devices& devices = Devices::Get();
    // With several touches the last in the list is used; the mouse counts only when there are
    // none.
    return devices.Touches().empty() ? devices.MousePosition() : devices.Touches().back().position;
}

bool CrossPlatformInput::GetMouseInput(KeyMouse button) const {
    return IsMouseControl(button) && IsHeld(button);
}

const CrossPlatformInput::KeyboardControl* CrossPlatformInput::FindKeyboardAction(std::string_view actionName) const {
    // This and FindGamepadAction each demand their own deviceType, so at most one of them finds an
    // action at a time. ControlOf and ActionExist rely on that when they try both.
    return deviceType == Device::Keyboard ? FindAction(keyboardScheme, actionName) : nullptr;
}

const CrossPlatformInput::GamepadControl* CrossPlatformInput::FindGamepadAction(std::string_view actionName) const {
    return deviceType == Device::Gamepad ? FindAction(gamepadScheme.gamepadControls, actionName) : nullptr;
}

bool CrossPlatformInput::ActionExist(std::string_view actionName) const {
    return inputsLoaded && (FindKeyboardAction(actionName) || FindGamepadAction(actionName));
}

bool CrossPlatformInput::IsControlsSame(std::string_view leftAction, std::string_view rightAction) const {
    // Checking existence first means ControlOf does not log a failed lookup of its own here.
    if (ActionExist(leftAction) && ActionExist(rightAction))
        return ControlOf(leftAction).Control == ControlOf(rightAction).Control;
    LogError("[Comparsion] Any of given actions for comparsion does not exist!");
    return false;
}

CrossPlatformControl CrossPlatformInput::ControlOf(std::string_view actionName) const {
    if (const GamepadControl* control = FindGamepadAction(actionName)) {
        return {ControlDevice::Gamepad, std::string(EnumName(control->GamepadButton))};
    }
    const KeyboardControl* control = FindKeyboardAction(actionName);
    if (control && control->Output == OutputButtonType::Bool) {
        const KeyMouse key = control->ButtonBinding.KeyMouseKey;
        return {IsMouseControl(key) ? ControlDevice::Mouse : ControlDevice::Keyboard, std::string(EnumName(key))};
    }
    // A vector action has four keys and so no single control to name; it gives an empty result, as
    // does a missing action. With Device::Null the result is empty too, but nothing is logged.
    if (control) {
        LogError("Vector2 Keyboard Control is not supported.");
    } else if (deviceType != Device::Null) {
        LogError("[Control Of] Could not get action \"{}\"!", actionName);
    }
    return {};
}

std::string CrossPlatformInput::ReadableControlOf(std::string_view actionName) const {
    return ReadableControl(ControlOf(actionName), GetCurrentPlatform());
}

const CrossPlatformInput::KeyboardControl* CrossPlatformInput::KBControlOf(std::string_view actionName) const {
    if (!HasKeyboardBindings()) return nullptr;
    const KeyboardControl* control = FindKeyboardAction(actionName);
    if (!control) LogError("[Keyboard Control] Could not get action \"{}\"!", actionName);
    return control;
}

bool CrossPlatformInput::IsControlExist(KeyMouse key) const {
    return HasKeyboardBindings() &&
           std::ranges::any_of(keyboardScheme, [key](const KeyboardControl& each) { return each.Equals(key); });
}

bool CrossPlatformInput::IsControlExist(std::string_view actionName, KeyMouse key) const {
    const KeyboardControl* control = FindKeyboardAction(actionName);
    return inputsLoaded && control && control->Equals(key);
}

Platform CrossPlatformInput::GetCurrentPlatform() const {
    if (deviceType == Device::Keyboard) return Platform::PC;
    const Pad* pad = Devices::Get().CurrentPad();
    if (deviceType != Device::Gamepad || !pad || pad->Kind() == PadKind::Other) return Platform::None;
    // PadKind::Other has already been turned away, so every remaining kind that is not DualShock
    // is reported as XboxOne.
    return pad->Kind() == PadKind::DualShock ? Platform::PS4 : Platform::XboxOne;
}

PadButton CrossPlatformInput::ToDefaultButton(CrossGamepadControl control) {
    using enum PadButton;
    // Indexed by the numeric value of CrossGamepadControl, so the order must follow that enum: 0
    // gives LeftTrigger and 15 gives RightStick. Values of 16 and above fall back to DpadUp.
    constexpr PadButton buttons[] = {LeftTrigger, LeftShoulder, Select,       DpadUp,        DpadRight, DpadDown,
                                     DpadLeft,    LeftStick,    RightTrigger, RightShoulder, Start,     North,
                                     East,        South,        West,         RightStick};
    const auto index = static_cast<size_t>(control);
    return index < std::size(buttons) ? buttons[index] : DpadUp;
}

}  // namespace Vantor::CrossPlatform::Input
