#pragma once

#include "game/core/singleton.h"
#include "game/input/control_scheme.h"

class Duskard_GameManager;
class KeybindUI;
class TabButton;
class TabPanelEvents;

namespace Vantor::Game::Options {

class OptionsController;

/// Runs the main menu and the pause menu: their named panels, the option tabs, the selection that a pad needs, and the
/// pages of bindings.
class AdvancedMenuUI : public Singleton<AdvancedMenuUI> {
public:
    enum class OptionTab { General, Graphic, Controls };

    struct TabObject {
        Ref<SceneObject> Tab;
        Ref<TabButton> Button;
        Ref<UiControl> FirstOption, FirstOptionAlt;

        static void Describe(Type<TabObject>& type);
    };

    struct TabPanelContent {
        std::string Name;
        Ref<SceneObject> PanelObj;
        std::vector<Ref<SceneObject>> PCContent;       ///< Shown with keyboard and mouse.
        std::vector<Ref<SceneObject>> ConsoleContent;  ///< Shown with a pad.
        Ref<TabPanelEvents> Events;
        bool isOptions = false;

        static void Describe(Type<TabPanelContent>& type);
    };

    /// A row of the pad page.
    struct GPStruct {
        std::string Name;  ///< The actions on the control, joined by "/".
        CrossGamepadControl Control;
        CrossPlatformControlScheme::OutputButtonType Output;
    };

    OptionTab currentTab = OptionTab::General;
    bool isMainMenu = false;
    /// Shown with a pad. Each child is named after a pad control, whose glyph goes on its first child.
    Ref<SceneObject> GamepadHelpersParent;
    Ref<SceneObject> PausePanel;
    std::vector<TabPanelContent> tabContents;

    Ref<UiImage> GamepadType;
    Asset<Template> LeftControlPrefab, RightControlPrefab;  ///< A glyph on the first child, a text on the second.
    Ref<SceneObject> LeftGPControls, RightGPControls;
    Ref<UiControl> GamepadScheme;

    Ref<SceneObject> KeyboardParent;
    Asset<Template> SingleControl;
    Ref<SceneObject> ReplacePrompt;
    Ref<UiButton> BackSettingsBTN, ApplySettingsBTN;
    Ref<UiText> ReplaceText;
    Ref<UiText> WriteNotice;  ///< Says what could not be kept.
    /// A phrase id or a plain text, in which {0} stands for the row that has the key.
    std::string ReplaceFormat = "The control binded to a following action \"{0}\", will be removed!";

    bool manualSelect = false;
    bool allowSelectOnPC = false;
    Ref<UiControl> FirstButton, FirstAltButton;
    TabObject GeneralTab, GraphicTab, ControlsTab;

    bool IsLocked = false;  ///< During a rebind.
    bool OptionsShown = false;
    Vec2 Navigation;

    static void Describe(Type<AdvancedMenuUI>& type);

    void ShowTabPanel(const std::string& name);
    /// Forgets the open panel without hiding it.
    void DeselectPanel();
    void ResetPanels();
    void SelectTab(OptionTab tab);
    /// Selects the first of the two that can be used, or nothing. `sendMessage` also sends it "Select", and
    /// `activeCheck` passes over one that is hidden.
    void SelectFirstOption(Ref<UiControl> first, Ref<UiControl> alt, bool sendMessage, bool activeCheck);
    void OnShowMenu(bool show);

    /// Applies and saves the options and then the bindings.
    void ApplyOptions();
    /// In the menu, and in a level on the HUD as well, as a failed save is.
    void ShowFailedWrite(std::string_view phrase);
    /// The two answers to the prompt about a key that another row has.
    void ForceRebind();
    void CancelRebind();

    void OnNavigate(Vec2 value);
    void OnNavigateTab(int value);
    void OnApply();
    void OnCancel();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnInputsInitialized(Device newDevice);
    void ShowDeviceContent();
    void SelectFirstButton();
    void ReturnToFirstButton();
    const TabPanelContent* FindPanel(std::string_view name) const;
    Ref<TabPanelEvents> OpenPanelEvents() const;
    Routine SaveBindings();
    Routine TellOfFailedPreferences();

    Routine BuildKeyboardPage();
    KeybindUI& AddKeyboardRow(KeyMouse key, const std::string& action, const std::string& name);
    void RebindButton(KeybindUI& row);
    void OnKeyBindPressed(KeyMouse key);
    void OnRebindCancel();
    void OnRebined();
    Routine UnlockWhenReleased();
    void LockForRebind(bool locked);

    Routine BuildGamepadPage();
    void AddGamepadRow(const GPStruct& entry, Platform platform);
    void ClearGamepadPage();
    void ShowHelperGlyphs() const;
    void ShowOptionsHelpers() const;

    Ref<CrossPlatformInput> crossPlatformInput;
    Ref<OptionsController> optionsController;
    Ref<Duskard_GameManager> gameManager;  ///< Empty in the main menu.
    Device device = Device::Keyboard;
    TabObject SelectedTab;
    std::string SelectedPanel;

    bool fellBackToAlt = false;  ///< The first button could not take the selection, so the other one took it.
    bool IsRebinding = false;
    bool rebindUnsaved = false;
    KeyMouse pressedKey = KeyMouse::None;
    Ref<KeybindUI> currentRebind;
    std::vector<Ref<KeybindUI>> KeyboardControls;
    std::vector<Ref<SceneObject>> GPCache;
};

}  // namespace Vantor::Game::Options

using Vantor::Game::Options::AdvancedMenuUI;
