/*
 * Sets up the player's input when the scene starts and manages the on-screen buttons.
 * `FollowPlatform` settles `mobileInput` while the component loads; `OnStart` then picks the
 * pointer module and the device, and either takes the default bindings at once or hands over to
 * the `StartUp` routine, which works with the binding file. `mobileInput` and `deviceType` steer
 * nearly everything afterwards, so they have to be settled before any bindings are chosen. The
 * remaining methods suspend and resume input and show or hide the touch buttons by action or
 * control name.
 */
#include "game/input/cross_platform_input.h"

#include "engine/input/devices.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_joystick.h"
#include "game/core/game_manager.h"
#include "game/input/control_sprites.h"
#include "game/input/touch_controls.h"
#include "game/inventory/inventory_anim.h"

namespace Vantor::CrossPlatform::Input {
namespace {

// Null references are skipped, so a scene may leave some controls unassigned and callers may pass
// the result of a failed look-up.
void Hide(std::initializer_list<Ref<Component>> controls) {
    for (const Ref<Component> control : controls) {
        if (control) control->Object().SetActive(false);
    }
}

}  // namespace

void CrossPlatformInput::Describe(Type<CrossPlatformInput>& type) {
    type.Field("controlScheme", &CrossPlatformInput::controlScheme);
    type.Field("crossPlatformSprites", &CrossPlatformInput::crossPlatformSprites);
    type.Field("RebindCancelKey", &CrossPlatformInput::RebindCancelKey);
    type.Field("debugMode", &CrossPlatformInput::debugMode);
    type.Field("mobileInput", &CrossPlatformInput::mobileInput);
    type.Field("Fire", &CrossPlatformInput::Fire);
    type.Field("Zoom", &CrossPlatformInput::Zoom);
    type.Field("Reload", &CrossPlatformInput::Reload);
    type.Field("Jump", &CrossPlatformInput::Jump);
    type.Field("Prone", &CrossPlatformInput::Prone);
    type.Field("Use", &CrossPlatformInput::Use);
    type.Field("Examine", &CrossPlatformInput::Examine);
    type.Field("CloseExamine", &CrossPlatformInput::CloseExamine);
    type.Field("Pause", &CrossPlatformInput::Pause);
    type.Field("Inventory", &CrossPlatformInput::Inventory);
    type.Field("UseItem1", &CrossPlatformInput::UseItem1);
    type.Field("UseItem2", &CrossPlatformInput::UseItem2);
    type.Field("UseItem3", &CrossPlatformInput::UseItem3);
    type.Field("UseItem4", &CrossPlatformInput::UseItem4);
    type.Field("joystick", &CrossPlatformInput::joystick);
    type.Field("touchField", &CrossPlatformInput::touchField);
    type.Field("InventoryAnim", &CrossPlatformInput::InventoryAnim);
    type.Field("examineSensitivity", &CrossPlatformInput::examineSensitivity);
    type.Field("lookSensitivity", &CrossPlatformInput::lookSensitivity);
    type.Field("MoveSpeedMultiplier", &CrossPlatformInput::MoveSpeedMultiplier);
    type.Field("standalone", &CrossPlatformInput::standalone);
    type.Field("inputModule", &CrossPlatformInput::inputModule);
    // From here on come the members that change in play, through starting, suspending, rebinding
    // and saving.
    type.State("deviceType", &CrossPlatformInput::deviceType);
    type.State("schemeType", &CrossPlatformInput::schemeType);
    type.State("activeGamepadSchemeName", &CrossPlatformInput::activeGamepadSchemeName);
    type.State("activeGamepadScheme", &CrossPlatformInput::activeGamepadScheme);
    type.State("cycleSchemeID", &CrossPlatformInput::cycleSchemeID);
    type.State("keyboardScheme", &CrossPlatformInput::keyboardScheme);
    type.State("gamepadScheme", &CrossPlatformInput::gamepadScheme);
    type.State("inputsLoaded", &CrossPlatformInput::inputsLoaded);
    type.State("inputSuspended", &CrossPlatformInput::inputSuspended);
    type.State("rebindActive", &CrossPlatformInput::rebindActive);
    type.State("unsavedChanges", &CrossPlatformInput::unsavedChanges);
    type.State("error", &CrossPlatformInput::error);
    type.State("touchOnScreen", &CrossPlatformInput::touchOnScreen);
    DescribeOperations(type);
    type.AfterRead(&CrossPlatformInput::FollowPlatform);
}

void CrossPlatformInput::DescribeOperations(Type<CrossPlatformInput>& type) {
    type.Operation("GetInput", &CrossPlatformInput::GetInput<bool>);
    // `IsControlExist` is overloaded, so the cast has to say which version is meant. `GetInput`
    // above needs its template argument for a similar reason, and is offered for bool alone.
    type.Operation("IsControlExist",
                   static_cast<bool (CrossPlatformInput::*)(KeyMouse) const>(&CrossPlatformInput::IsControlExist));
    type.Operation("ControlOf", &CrossPlatformInput::ControlOf);
    type.Operation("IsControlPressed", &CrossPlatformInput::IsControlPressed);
    type.Operation("GetPressedKey", &CrossPlatformInput::GetPressedKey);
    type.Operation("GetMouseDelta", &CrossPlatformInput::GetMouseDelta);
    type.Operation("GetMouseScroll", &CrossPlatformInput::GetMouseScroll);
    type.Operation("GetMousePosition", &CrossPlatformInput::GetMousePosition);
    type.Operation("GetMouseInput", &CrossPlatformInput::GetMouseInput);
    type.Operation("ActionExist", &CrossPlatformInput::ActionExist);
    type.Operation("AnyControlPressed", &CrossPlatformInput::AnyControlPressed);
    type.Operation("GetCurrentPlatform", &CrossPlatformInput::GetCurrentPlatform);
    type.Operation("GetControlDown", &CrossPlatformInput::GetControlDown);
    type.Operation("IsActionPressed", &CrossPlatformInput::IsActionPressed);
    type.Operation("IsControlsSame", &CrossPlatformInput::IsControlsSame);
    type.Operation("ChangeSensetivity", &CrossPlatformInput::ChangeSensetivity);
    type.Operation("StartKeyRebind", &CrossPlatformInput::StartKeyRebind);
    type.Operation("AcceptRebind", &CrossPlatformInput::AcceptRebind);
    type.Operation("CancelRebindManually", &CrossPlatformInput::CancelRebindManually);
    type.Operation("CycleGamepadScheme", &CrossPlatformInput::CycleGamepadScheme);
    // Goes through the wrapper that returns nothing, because the method of that name hands back a
    // routine handle. The caller therefore gets no sign of when the save ends.
    type.Operation("SerializeNewControls", &CrossPlatformInput::SaveWithoutWaiting);
    type.Operation("HideMobileButtonsAndSetInputSystem", &CrossPlatformInput::HideMobileButtonsAndSetInputSystem);
    type.Operation("HideRightMobileButtons", &CrossPlatformInput::HideRightMobileButtons);
    type.Operation("ShowRightMobileButtons", &CrossPlatformInput::ShowRightMobileButtons);
}

/// While loading, because other components ask from their creation hooks.
void CrossPlatformInput::FollowPlatform() {
    // Or-ing keeps a flag that was set in the scene, so touch play can be tried on a machine
    // without a touch screen, while a touch screen turns it on regardless.
    mobileInput |= Devices::Get().touchScreen;
}

void CrossPlatformInput::OnStart() {
    if (mobileInput) {
        // The two modules are switched as a pair: `standalone` serves the on-screen controls and
        // `inputModule` everything else. `HideMobileButtonsAndSetInputSystem` makes the opposite
        // switch.
        if (inputModule) inputModule->SetEnabled(false);
        if (standalone) standalone->SetEnabled(true);
    } else {
        HideMobileButtonsAndSetInputSystem();
    }
    // Leaving here keeps `deviceType` at `Null` and `inputsLoaded` false, so `GetInput` goes on
    // returning false or zero. The code below relies on the scheme being set and doesn't test it
    // again.
    if (!controlScheme) return LogError("[Cross-Platform Input] Control Scheme is not assigned!");

    // Must precede both branches, since the choice of bindings and of the file name depends on it.
    // Touch play counts as `Keyboard` even with a pad connected.
    deviceType = !mobileInput && Devices::Get().CurrentPad() ? Device::Gamepad : Device::Keyboard;
    if (mobileInput) {
        // Touch play neither reads nor writes a binding file, so the bindings are ready before
        // this hook returns and no routine is needed.
        UseDefaultBindings();
        inputsLoaded = true;
    } else {
        Start(StartUp());
    }
}

void CrossPlatformInput::SuspendInput(bool suspend, std::span<const std::string> except) {
    // A refused resume leaves the suspension and its exceptions as they were, and nothing here
    // tries again, so the caller has to repeat the request once the controls are released.
    if (!suspend && AnyControlPressed()) return;
    inputSuspended = suspend;
    // Resuming assigns an empty range, which clears the list whatever was passed. Suspending with
    // {"Pause"} stores that one name; resuming with the same argument stores none.
    exceptSuspend.assign(except.begin(), suspend ? except.end() : except.begin());
}

Ref<ButtonState> CrossPlatformInput::MobileButtonOf(std::string_view actionName) const {
    // The table is built on each call, so it reflects the references as they are now. Names must
    // match exactly, and an action without a row gives a null reference.
    const std::pair<std::string_view, Ref<ButtonState>> buttons[] = {{"Fire", Fire},
                                                                     {"Zoom", Zoom},
                                                                     {"Use", Use},
                                                                     {"Examine", Examine},
                                                                     {"CloseExamine", CloseExamine},
                                                                     {"Prone", Prone},
                                                                     {"Pause", Pause},
                                                                     {"Inventory", Inventory},
                                                                     {"Jump", Jump},
                                                                     {"Digit1", UseItem1}};
    for (const auto& [name, button] : buttons) {
        if (name == actionName) return button;
    }
    return {};
}

// Goes by the name of the key that a shortcut is bound to, not by an action: "Digit3" gives
// `UseItem3`, while "Digit5" gives nothing.
Ref<ButtonState> CrossPlatformInput::ShortcutButton(std::string_view control) const {
    if (control == "Digit1") return UseItem1;
    if (control == "Digit2") return UseItem2;
    if (control == "Digit3") return UseItem3;
    if (control == "Digit4") return UseItem4;
    return {};
}

void CrossPlatformInput::HideMobileButtonsAndSetInputSystem() {
    // `Fire` stands for the whole set of on-screen controls: a scene without it is taken to have
    // none, and then the modules are left as they are too.
    if (!Fire) return;
    Hide({Fire, Zoom, Jump, Prone, Use, Examine, Pause, Inventory, joystick, touchField, UseItem1, UseItem2, UseItem3,
          UseItem4});
    if (inputModule) inputModule->SetEnabled(true);
    if (standalone) standalone->SetEnabled(false);
}

void CrossPlatformInput::HideRightMobileButtons() const {
    Hide({Use, Examine, Fire, Zoom});
}

void CrossPlatformInput::ShowRightMobileButtons() const {
    // Without this test a keyboard or pad player would get back buttons that were hidden at the
    // start.
    if (!mobileInput) return;
    // The prompts bring back Use and Examine and a firearm its Fire, but nothing else would bring back Zoom.
    if (Zoom) Zoom->Object().SetActive(true);
    // A melee weapon doesn't bring back the button itself, so it is done here. The game manager
    // must already exist when `Fire` is assigned.
    if (Fire && Duskard_GameManager::Instance()->MeleeInArms) Fire->Object().SetActive(true);
}

void CrossPlatformInput::HideMobileShortcutButtons(std::string_view control) const {
    // A control without a shortcut button yields a null reference, which `Hide` passes over.
    if (mobileInput) Hide({ShortcutButton(control)});
}

void CrossPlatformInput::ShowMobileShortcutButtons(std::string_view control) const {
    // Outside touch play the look-up is skipped and the null reference ends the call.
    if (const Ref<ButtonState> button = mobileInput ? ShortcutButton(control) : nullptr)
        button->Object().SetActive(true);
}

}  // namespace Vantor::CrossPlatform::Input
