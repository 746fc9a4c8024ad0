/*
 * Changes bindings at run time. A key rebind is recorded in rebindControl, and the ControlUpdate
 * routine then waits for a key and either cancels or reports it through OnKeyBindPressed.
 * AcceptRebind writes the chosen key into keyboardScheme, while gamepad schemes are only switched
 * between whole presets.
 */
#include "engine/base/enum_names.h"
#include "game/input/cross_platform_input.h"

namespace Vantor::CrossPlatform::Input {

void CrossPlatformInput::StartKeyRebind(std::string_view actionName, KeyMouse toRebind) {
    if (deviceType != Device::Keyboard || mobileInput) {
        return LogError("[Control Rebind] Cannot perform interactive rebind while, Keyboard is disconnected!");
    }
    const KeyboardControl* control = FindKeyboardAction(actionName);
    if (!control) return LogError("[Keyboard Rebind] \"{}\" Action does not exist!", actionName);

    if (IsControlExist(actionName, toRebind)) {
        // Filled in before the routine starts, because ControlUpdate compares the pressed key with
        // rebindControl.control.
        rebindControl = {control->Output, control->ActionName, toRebind};
        Start(ControlUpdate());
        OnRebindStatusChange(true);
        rebindActive = true;
    } else if (!rebindActive) {
        LogError("[Control Rebind] Could not parse control \"{}\" by {} scheme!", EnumName(toRebind),
                 EnumName(schemeType));
        return LogError("[Control Rebind] Given Action or Control does not belongs to any stored Action!");
    }
    LogInfo("[Control Rebind] Press button to rebind.");
}

void CrossPlatformInput::StartDirectionRebind(std::string_view actionName,
                                              CrossPlatformControlScheme::Vector2Binding::Direction direction) {
    const KeyboardControl* control = FindKeyboardAction(actionName);
    StartKeyRebind(actionName, control ? control->VectorBinding.*direction : KeyMouse::None);
    // Must follow StartKeyRebind, which assigns the whole of rebindControl and would overwrite a
    // direction set earlier.
    rebindControl.direction = direction;
}

Routine CrossPlatformInput::ControlUpdate() {
    const auto allReleased = [this] { return !AnyControlPressed(); };
    // Waits for release first, so the key or click that began the rebind is not taken as the new
    // binding.
    co_await Until(allReleased);
    co_await Until([this] { return GetPressedKey() != KeyMouse::None; });

    const KeyMouse key = GetPressedKey();
    if (key == RebindCancelKey || key == rebindControl.control) {
        co_await Until(allReleased);
        CancelRebindManually();
        OnRebindCancelled();
    } else {
        if (debugMode) LogInfo("[Control Rebind] Key {} pressed, waiting to accept.", EnumName(key));
        OnKeyBindPressed(key);
    }
}

void CrossPlatformInput::AcceptRebind(KeyMouse key) {
    for (KeyboardControl& control : keyboardScheme) {
        // Clearing the key everywhere before assigning it keeps it on one binding. If Jump is on
        // Space and Use on E, moving Jump to E leaves Use on None.
        control.Replace(key, KeyMouse::None);
        if (control.ActionName != rebindControl.action) continue;
        if (rebindControl.direction) {
            // Writes only the chosen direction, even if another one holds the same old key, such
            // as None.
            control.VectorBinding.*rebindControl.direction = key;
        } else {
            control.Replace(rebindControl.control, key);
        }
    }
    unsavedChanges = true;
    if (debugMode) LogInfo("[Control Rebind] New Control Registered: {} for {}", EnumName(key), rebindControl.action);
    OnRebined();
}

void CrossPlatformInput::CancelRebindManually() {
    OnRebindStatusChange(false);
    rebindActive = false;
    if (debugMode) LogInfo("[Control Rebind] Cancelled!");
}

void CrossPlatformInput::CycleGamepadScheme(bool increase) {
    const int count = static_cast<int>(controlScheme->gamepadScheme.size());
    // Adding count - 1 steps back without going negative: with 3 presets, back from 0 is (0 + 2) %
    // 3 = 2.
    if (count > 0) cycleSchemeID = (cycleSchemeID + (increase ? 1 : count - 1)) % count;
    unsavedChanges = cycleSchemeID != activeGamepadScheme;
}

const std::vector<CrossPlatformInput::KeyboardControl>* CrossPlatformInput::KeyboardAll() const {
    return deviceType == Device::Keyboard ? &keyboardScheme : nullptr;
}

const CrossPlatformInput::NestedGamepadControls* CrossPlatformInput::GamepadAll() const {
    // Gives the preset being browsed, which may differ from activeGamepadScheme.
    return deviceType == Device::Gamepad ? controlScheme->Preset(cycleSchemeID) : nullptr;
}

}  // namespace Vantor::CrossPlatform::Input
