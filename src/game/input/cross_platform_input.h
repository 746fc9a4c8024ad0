#pragma once

#include <span>

#include "engine/input/pad.h"
#include "engine/ui/ui_listeners.h"
#include "game/core/singleton.h"
#include "game/input/binding_file.h"

class ButtonState;
class FixedTouchField;
class InventoryAnim;
struct CrossPlatformSprites;

namespace engine {
class UiFullInput;
class UiJoystick;
class UiPointerInput;
}  // namespace engine

namespace Vantor::CrossPlatform::Input {

/// A press that its sender has already been told of.
struct ControlInstance {
    Ref<Component> Sender;
    std::string Control;
};

struct ControlDirection {
    bool Up, Down, Left, Right;
};

struct RebindControl {
    CrossPlatformControlScheme::OutputButtonType output = CrossPlatformControlScheme::OutputButtonType::Bool;
    std::string action;
    KeyMouse control = KeyMouse::None;                                          ///< The key being replaced.
    CrossPlatformControlScheme::Vector2Binding::Direction direction = nullptr;  ///< Where it is, if that is known.
};

/// The one place where the game reads its player: by the name of an action, from keyboard and mouse, a pad or the
/// on-screen controls. The device is chosen once, when the scene starts. Every query reads the devices on the spot.
class CrossPlatformInput : public Singleton<CrossPlatformInput>, public PressListener {
public:
    using SchemeType = CrossPlatformControlScheme::SchemeType;
    using OutputButtonType = CrossPlatformControlScheme::OutputButtonType;
    using KeyboardControl = CrossPlatformControlScheme::KeyboardControl;
    using GamepadControl = CrossPlatformControlScheme::GamepadControl;
    using NestedGamepadControls = CrossPlatformControlScheme::NestedGamepadControls;

    static constexpr std::string_view KB_INPUTS_FILENAME = "KeyboardInputs.xml";
    static constexpr std::string_view GP_INPUTS_FILENAME = "GamepadInputs.xml";

    Asset<CrossPlatformControlScheme> controlScheme;
    Asset<CrossPlatformSprites> crossPlatformSprites;
    KeyMouse RebindCancelKey = KeyMouse::Escape;
    bool debugMode = false;

    bool mobileInput = false;  ///< Play with the on-screen controls. Always on when the game is started for touch.
    Ref<ButtonState> Fire, Zoom, Reload, Jump, Prone, Use, Examine, CloseExamine, Pause, Inventory;
    Ref<ButtonState> UseItem1, UseItem2, UseItem3, UseItem4;
    Ref<UiJoystick> joystick;
    Ref<FixedTouchField> touchField;
    Ref<::InventoryAnim> InventoryAnim;
    float examineSensitivity = 2;
    float lookSensitivity = 10;
    float MoveSpeedMultiplier = 1.4f;
    Ref<UiPointerInput> standalone;
    Ref<UiFullInput> inputModule;

    Device deviceType = Device::Null;
    SchemeType schemeType = SchemeType::Keyboard;
    std::string activeGamepadSchemeName = "Default";
    bool inputsLoaded = false;
    bool inputSuspended = false;
    bool rebindActive = false;
    bool unsavedChanges = false;

    /// Once, and never with the on-screen controls. After an unusable binding file it comes before the defaults do.
    Signal<Device> OnInputsInitialized;
    Signal<KeyMouse> OnKeyBindPressed;  ///< Answer with `AcceptRebind` or `CancelRebindManually`.
    Signal<bool> OnRebindStatusChange;
    Event OnRebined;
    Event OnRebindCancelled;

    static void Describe(Type<CrossPlatformInput>& type);

    /// `T` is bool or Vec2. False or zero while unloaded or suspended, and for an action of the other type.
    template <class T>
    T GetInput(std::string_view actionName) const;
    /// True once a press for each sender, who must see it released before it is true again.
    bool GetActionPressedOnce(Component& sender, std::string_view actionName);
    /// The first of these that is held.
    std::optional<std::string> SelectActionSpecific(std::span<const std::string> specificActions) const;

    /// A keyboard key or pad button by its own name. While suspended, only one that serves an excepted action.
    bool GetControlDown(std::string_view control) const;
    bool GetControlPressedOnce(Component& sender, std::string_view control);
    bool AnyControlPressed() const;

    /// Whether some sender has been told of a press and not yet seen it released.
    bool IsActionPressed(std::string_view actionName) const;
    bool IsControlPressed(std::string_view control) const;
    std::vector<ControlInstance> GetPressedActions() const { return pressedActions; }
    std::vector<ControlInstance> GetPressedControls() const { return pressedControls; }

    Vec2 GetMouseDelta() const;
    Vec2 GetMouseScroll() const;
    Vec2 GetMousePosition() const;
    bool GetMouseInput(KeyMouse button) const;
    static bool IsMouseControl(KeyMouse key) { return IsMouseButton(key); }

    bool ActionExist(std::string_view actionName) const;
    bool IsControlsSame(std::string_view leftAction, std::string_view rightAction) const;
    CrossPlatformControl ControlOf(std::string_view actionName) const;
    /// That control as a text names it for the player, in the current language; empty when there is none.
    std::string ReadableControlOf(std::string_view actionName) const;
    const KeyboardControl* KBControlOf(std::string_view actionName) const;
    bool IsControlExist(KeyMouse key) const;
    bool IsControlExist(std::string_view actionName, KeyMouse key) const;
    Platform GetCurrentPlatform() const;
    static PadButton ToDefaultButton(CrossGamepadControl control);

    /// Resuming is ignored while anything is held, so a key that closes a menu does not also act in the game.
    void SuspendInput(bool suspend, std::span<const std::string> except = {});
    void ChangeSensetivity(float sensetivity) { lookSensitivity = sensetivity; }

    void OnPointerDown(const PointerEvent&) override { touchOnScreen = true; }
    void OnPointerUp(const PointerEvent&) override { touchOnScreen = false; }
    /// The on-screen button that serves an action, if any does.
    Ref<ButtonState> MobileButtonOf(std::string_view actionName) const;
    void HideMobileButtonsAndSetInputSystem();
    void HideRightMobileButtons() const;
    void ShowRightMobileButtons() const;
    /// The on-screen button that stands for that control.
    void HideMobileShortcutButtons(std::string_view control) const;
    void ShowMobileShortcutButtons(std::string_view control) const;

    /// Listens for the key that is to take the place of `toRebind` in a keyboard action.
    void StartKeyRebind(std::string_view actionName, KeyMouse toRebind);
    /// The same for one key of a vector action, several of which may be unbound.
    void StartDirectionRebind(std::string_view actionName,
                              CrossPlatformControlScheme::Vector2Binding::Direction direction);
    /// Takes the key from every action that has it. Nothing is saved yet.
    void AcceptRebind(KeyMouse key);
    void CancelRebindManually();
    KeyMouse GetPressedKey() const;
    /// Previews the next or the previous pad preset.
    void CycleGamepadScheme(bool increase);
    /// Applies and saves what is pending; when that fails it stays pending and the running bindings stay in force.
    RoutineHandle SerializeNewControls() { return Start(SaveBindings()); }
    /// Each is null on the other device.
    const std::vector<KeyboardControl>* KeyboardAll() const;
    const NestedGamepadControls* GamepadAll() const;

private:
    static void DescribeOperations(Type<CrossPlatformInput>& type);
    void FollowPlatform();
    void OnStart() override;
    Routine StartUp();
    Task<bool> InitializeInputs();
    Task<bool> CreateBindingFile();
    Task<bool> ReadBindingFile();
    void Adopt(BindingFile file);
    void UseDefaultBindings();
    void UsePreset(int index);
    Result<std::string> UpdateLoadedInputXML(int presetIndex) const;
    Task<Result<>> WriteXmlInputs(std::string xml);
    Routine SaveBindings();
    void SaveWithoutWaiting() { SerializeNewControls(); }
    Routine ControlUpdate();

    bool IsListening(std::string_view actionName) const;
    /// Whether a control serves an action that suspension leaves alone.
    bool ServesException(KeyMouse key) const;
    bool ServesException(PadButton button) const;
    bool HasKeyboardBindings() const { return inputsLoaded && deviceType == Device::Keyboard; }
    const KeyboardControl* FindKeyboardAction(std::string_view actionName) const;
    const GamepadControl* FindGamepadAction(std::string_view actionName) const;
    const KeyboardControl* ReadableKeys(std::string_view actionName, OutputButtonType output) const;
    const Pad* ReadablePad(std::string_view actionName) const;
    bool ReadPadButton(std::string_view actionName) const;
    Vec2 ReadPadStick(std::string_view actionName) const;
    Ref<ButtonState> ShortcutButton(std::string_view control) const;

    std::string folder_path, full_filepath;
    std::vector<KeyboardControl> keyboardScheme;
    NestedGamepadControls gamepadScheme;
    int activeGamepadScheme = 0;
    int cycleSchemeID = 0;  ///< The preset that the menu previews.
    std::vector<std::string> exceptSuspend;
    std::vector<ControlInstance> pressedActions, pressedControls;
    RebindControl rebindControl;
    bool error = false;
    bool touchOnScreen = false;
};

template <>
bool CrossPlatformInput::GetInput<bool>(std::string_view actionName) const;
template <>
Vec2 CrossPlatformInput::GetInput<Vec2>(std::string_view actionName) const;

}  // namespace Vantor::CrossPlatform::Input
