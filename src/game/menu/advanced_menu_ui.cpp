/*
 * Drives the menu's panels, option tabs and button selection, and saves what the player applies.
 * Most of the setting-up waits until the input system reports its device, which decides the
 * content shown and the page of bindings built. SelectedPanel names the open panel and steers
 * Apply and Cancel, while OptionsShown and currentTab limit the sideways and tab navigation.
 * IsLocked and IsRebinding hold input back during a rebind. Changed bindings are marked in
 * rebindUnsaved and written on the next Apply.
 */
#include "game/menu/advanced_menu_ui.h"

#include "engine/base/preferences.h"
#include "engine/input/devices.h"
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/menu/keybind_ui.h"
#include "game/menu/option_widgets.h"
#include "game/menu/options_controller.h"
#include "game/menu/tab_button.h"
#include "game/menu/tab_panel_events.h"

namespace Vantor::Game::Options {
namespace {

// Must equal the number of OptionTab values, since it sizes the table in SelectTab and wraps the
// index in OnNavigateTab.
constexpr int tabCount = 3;

// Accepts an empty reference, so scene objects that a menu lacks can be left unset.
void Show(Ref<SceneObject> object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void AdvancedMenuUI::TabObject::Describe(Type<TabObject>& type) {
    type.Field("Tab", &TabObject::Tab);
    type.Field("Button", &TabObject::Button);
    type.Field("FirstOption", &TabObject::FirstOption);
    type.Field("FirstOptionAlt", &TabObject::FirstOptionAlt);
}

void AdvancedMenuUI::TabPanelContent::Describe(Type<TabPanelContent>& type) {
    type.Field("Name", &TabPanelContent::Name);
    type.Field("PanelObj", &TabPanelContent::PanelObj);
    type.Field("PCContent", &TabPanelContent::PCContent);
    type.Field("ConsoleContent", &TabPanelContent::ConsoleContent);
    type.Field("Events", &TabPanelContent::Events);
    type.Field("isOptions", &TabPanelContent::isOptions);
}

void AdvancedMenuUI::Describe(Type<AdvancedMenuUI>& type) {
    type.Field("currentTab", &AdvancedMenuUI::currentTab);
    type.Field("isMainMenu", &AdvancedMenuUI::isMainMenu);
    type.Field("GamepadHelpersParent", &AdvancedMenuUI::GamepadHelpersParent);
    type.Field("PausePanel", &AdvancedMenuUI::PausePanel);
    type.Field("tabContents", &AdvancedMenuUI::tabContents);
    type.Field("GamepadType", &AdvancedMenuUI::GamepadType);
    type.Field("LeftControlPrefab", &AdvancedMenuUI::LeftControlPrefab);
    type.Field("RightControlPrefab", &AdvancedMenuUI::RightControlPrefab);
    type.Field("LeftGPControls", &AdvancedMenuUI::LeftGPControls);
    type.Field("RightGPControls", &AdvancedMenuUI::RightGPControls);
    type.Field("GamepadScheme", &AdvancedMenuUI::GamepadScheme);
    type.Field("KeyboardParent", &AdvancedMenuUI::KeyboardParent);
    type.Field("SingleControl", &AdvancedMenuUI::SingleControl);
    type.Field("ReplacePrompt", &AdvancedMenuUI::ReplacePrompt);
    type.Field("BackSettingsBTN", &AdvancedMenuUI::BackSettingsBTN);
    type.Field("ApplySettingsBTN", &AdvancedMenuUI::ApplySettingsBTN);
    type.Field("ReplaceText", &AdvancedMenuUI::ReplaceText);
    type.Field("WriteNotice", &AdvancedMenuUI::WriteNotice);
    type.Field("ReplaceFormat", &AdvancedMenuUI::ReplaceFormat);
    type.Field("manualSelect", &AdvancedMenuUI::manualSelect);
    type.Field("allowSelectOnPC", &AdvancedMenuUI::allowSelectOnPC);
    type.Field("FirstButton", &AdvancedMenuUI::FirstButton);
    type.Field("FirstAltButton", &AdvancedMenuUI::FirstAltButton);
    type.Field("GeneralTab", &AdvancedMenuUI::GeneralTab);
    type.Field("GraphicTab", &AdvancedMenuUI::GraphicTab);
    type.Field("ControlsTab", &AdvancedMenuUI::ControlsTab);
    type.State("device", &AdvancedMenuUI::device);
    type.State("SelectedPanel", &AdvancedMenuUI::SelectedPanel);
    type.State("IsLocked", &AdvancedMenuUI::IsLocked);
    type.State("OptionsShown", &AdvancedMenuUI::OptionsShown);
    type.State("Navigation", &AdvancedMenuUI::Navigation);
    type.State("IsRebinding", &AdvancedMenuUI::IsRebinding);
    type.State("rebindUnsaved", &AdvancedMenuUI::rebindUnsaved);
    type.State("pressedKey", &AdvancedMenuUI::pressedKey);
    type.State("KeyboardControls", &AdvancedMenuUI::KeyboardControls);
    type.State("GPCache", &AdvancedMenuUI::GPCache);
    type.Operation("ShowTabPanel", &AdvancedMenuUI::ShowTabPanel);
    type.Operation("DeselectPanel", &AdvancedMenuUI::DeselectPanel);
    type.Operation("ResetPanels", &AdvancedMenuUI::ResetPanels);
    type.Operation("SelectTab", &AdvancedMenuUI::SelectTab);
    type.Operation("SelectFirstOption", &AdvancedMenuUI::SelectFirstOption);
    type.Operation("OnShowMenu", &AdvancedMenuUI::OnShowMenu);
    type.Operation("ApplyOptions", &AdvancedMenuUI::ApplyOptions);
    type.Operation("ForceRebind", &AdvancedMenuUI::ForceRebind);
    type.Operation("CancelRebind", &AdvancedMenuUI::CancelRebind);
    type.Operation("OnNavigate", &AdvancedMenuUI::OnNavigate);
    type.Operation("OnNavigateTab", &AdvancedMenuUI::OnNavigateTab);
    type.Operation("OnApply", &AdvancedMenuUI::OnApply);
    type.Operation("OnCancel", &AdvancedMenuUI::OnCancel);
}

void AdvancedMenuUI::OnCreate() {
    crossPlatformInput = CrossPlatformInput::Instance();
    gameManager = Find<Duskard_GameManager>();
    optionsController = Find<OptionsController>();
    // A copy, which gives the first SelectTab a tab to release and hide.
    SelectedTab = GeneralTab;
}

// Until OnInputsInitialized arrives, device keeps its initial value of Keyboard, and no page of
// bindings is built.
void AdvancedMenuUI::OnStart() {
    crossPlatformInput->OnInputsInitialized.Subscribe(*this, &AdvancedMenuUI::OnInputsInitialized);
    crossPlatformInput->OnKeyBindPressed.Subscribe(*this, &AdvancedMenuUI::OnKeyBindPressed);
    crossPlatformInput->OnRebindCancelled.Subscribe(*this, &AdvancedMenuUI::OnRebindCancel);
    crossPlatformInput->OnRebined.Subscribe(*this, &AdvancedMenuUI::OnRebined);
    Start(TellOfFailedPreferences());
}

// Loops without end, so that failures after the first are reported too.
Routine AdvancedMenuUI::TellOfFailedPreferences() {
    while (true) {
        co_await Until([] { return Preferences::TakeFailedWrite(); });
        ShowFailedWrite("The settings could not be saved");
    }
}

void AdvancedMenuUI::OnInputsInitialized(Device newDevice) {
    device = newDevice;
    const bool onPad = device == Device::Gamepad;
    // Another device is remembered, but gets no selection, content or bindings page here.
    if (!onPad && device != Device::Keyboard) return;

    // The main menu has no game manager to free a cursor that the last scene captured.
    if (onPad || isMainMenu) {
        Devices::Get().cursorVisible = !onPad;
        Devices::Get().cursorLocked = onPad;
    }
    // A pad cannot point, so it needs a selected button to start from. With a keyboard this is
    // left to allowSelectOnPC.
    if (!manualSelect && (onPad || allowSelectOnPC)) SelectFirstButton();
    ShowDeviceContent();
    if (onPad) {
        ShowHelperGlyphs();
        Start(BuildGamepadPage());
        Localization::Get().changed.Subscribe(*this, [this] { Start(BuildGamepadPage()); });
    } else {
        Start(BuildKeyboardPage());
    }
}

/// An object in both lists is shown on both devices.
void AdvancedMenuUI::ShowDeviceContent() {
    const bool onPad = device == Device::Gamepad;
    for (const TabPanelContent& panel : tabContents) {
        // Hiding comes first: in the other order, an object in both lists of a panel would end up
        // hidden.
        for (const Ref<SceneObject> object : onPad ? panel.PCContent : panel.ConsoleContent) Show(object, false);
        for (const Ref<SceneObject> object : onPad ? panel.ConsoleContent : panel.PCContent) Show(object, true);
    }
    Show(GamepadHelpersParent, onPad);
    ShowOptionsHelpers();
}

/// Apply and the next tab act in the options alone, so their hints show there alone.
void AdvancedMenuUI::ShowOptionsHelpers() const {
    constexpr std::string_view optionsOnly[] = {"FaceLeft", "RightShoulder"};
    if (!GamepadHelpersParent) return;
    for (SceneObject* helper : GamepadHelpersParent->Children()) {
        // Goes by the child's name, so renaming a helper in the scene changes whether it is
        // handled here. Other helpers are left as they are.
        if (std::ranges::count(optionsOnly, helper->name) > 0) helper->SetActive(OptionsShown);
    }
}

void AdvancedMenuUI::OnPhysicsStep() {
    // Gives a pad its selection back when it has been lost, for instance after a click elsewhere
    // or when neither button could be used earlier. With a panel open, the selection is left
    // alone.
    if (device == Device::Gamepad && !manualSelect && SelectedPanel.empty() && !Ui::Get().Selected())
        SelectFirstButton();
    if (fellBackToAlt) ReturnToFirstButton();
}

/// Continue comes to life once the saves are listed, which may be after the menu has given New Game the selection.
void AdvancedMenuUI::ReturnToFirstButton() {
    // The player has moved on from the other button, so the selection must not be pulled away any
    // more.
    if (!FirstAltButton || Ui::Get().Selected() != &FirstAltButton->Object()) {
        fellBackToAlt = false;
    } else if (FirstButton && FirstButton->interactable && FirstButton->Object().IsActive()) {
        // This also ends the waiting, since SelectFirstOption clears fellBackToAlt when the first
        // button takes the selection.
        SelectFirstButton();
    }
}

void AdvancedMenuUI::SelectFirstButton() {
    SelectFirstOption(FirstButton, FirstAltButton, /*sendMessage=*/false, /*activeCheck=*/true);
}

void AdvancedMenuUI::SelectFirstOption(Ref<UiControl> first, Ref<UiControl> alt, bool sendMessage, bool activeCheck) {
    // Cleared before the search, so that nothing stays selected if neither control can be used.
    Ui::Get().Select(nullptr);
    fellBackToAlt = false;
    for (const Ref<UiControl> control : {first, alt}) {
        if (!control || !control->interactable || (activeCheck && !control->Object().IsActive())) continue;
        control->Select();
        if (sendMessage) control->Object().Send("Select");
        // Set for the menu's own pair of buttons alone. A tab that falls back to its second option
        // must not make OnPhysicsStep move the selection to FirstButton.
        fellBackToAlt = control == alt && first == FirstButton && alt == FirstAltButton;
        return;
    }
}

// Unlike SelectFirstButton, this selects on a pad even with manualSelect set, and accepts a button
// that is not active. Hiding the menu just forgets the open panel's name.
void AdvancedMenuUI::OnShowMenu(bool show) {
    if (!show) {
        SelectedPanel.clear();
    } else if ((!manualSelect && allowSelectOnPC) || device == Device::Gamepad) {
        SelectFirstOption(FirstButton, FirstAltButton, /*sendMessage=*/!isMainMenu, /*activeCheck=*/false);
    }
}

// Gives the first panel of that name, or null. The pointer leads into tabContents, so it must not
// be kept across a change to that list.
const AdvancedMenuUI::TabPanelContent* AdvancedMenuUI::FindPanel(std::string_view name) const {
    const auto found = std::ranges::find(tabContents, name, &TabPanelContent::Name);
    return found == tabContents.end() ? nullptr : &*found;
}

// An unknown name changes nothing. Panels shown earlier are not hidden here.
void AdvancedMenuUI::ShowTabPanel(const std::string& name) {
    const TabPanelContent* panel = FindPanel(name);
    if (!panel) return;
    SelectedPanel = name;
    OptionsShown = panel->isOptions;
    Show(panel->PanelObj, true);
    ShowOptionsHelpers();
}

// Once the name is empty, OnCancel turns to unpausing and OnPhysicsStep may select the first
// button again.
void AdvancedMenuUI::DeselectPanel() {
    OptionsShown = false;
    SelectedPanel.clear();
    ShowOptionsHelpers();
}

void AdvancedMenuUI::ResetPanels() {
    SelectTab(OptionTab::General);
    for (const TabPanelContent& panel : tabContents) Show(panel.PanelObj, false);
    // Comes after the loop, so the pause panel stays visible even if it is also listed in
    // tabContents.
    Show(PausePanel, true);
    DeselectPanel();
}

void AdvancedMenuUI::SelectTab(OptionTab tab) {
    if (SelectedTab.Button) SelectedTab.Button->Unhold();
    Show(SelectedTab.Tab, false);
    currentTab = tab;

    const TabObject* tabs[tabCount] = {&GeneralTab, &GraphicTab, &ControlsTab};
    // A negative value becomes a huge index, so the single test below catches both ends of the
    // range.
    const auto index = static_cast<size_t>(tab);
    if (index >= tabCount) return;
    SelectedTab = *tabs[index];
    if (SelectedTab.Button) SelectedTab.Button->Select();
    // Must come before the selection below, whose active check would pass over an option on a tab
    // that is still hidden.
    for (const TabObject* each : tabs) Show(each->Tab, each == tabs[index]);
    SelectFirstOption(SelectedTab.FirstOption, SelectedTab.FirstOptionAlt, /*sendMessage=*/false, /*activeCheck=*/true);
}

// Reacts to a change of push, so holding the stick to one side moves one scheme. Pushes of 0, 1,
// 1, 0, 1 make two changes. The value is stored ahead of the checks, so the comparison stays
// current even while the page is closed or locked.
void AdvancedMenuUI::OnNavigate(Vec2 value) {
    const int before = SidewaysPush(std::exchange(Navigation, value));
    const int push = SidewaysPush(value);
    const bool onPadPage = device == Device::Gamepad && OptionsShown && currentTab == OptionTab::Controls;
    if (!onPadPage || !GamepadScheme || IsLocked || push == 0 || push == before) return;

    crossPlatformInput->CycleGamepadScheme(push > 0);
    Start(BuildGamepadPage());
    // The new scheme is already chosen in the input system, but it is saved on the next
    // ApplyOptions.
    rebindUnsaved = true;
}

void AdvancedMenuUI::OnNavigateTab(int value) {
    if (IsLocked || !OptionsShown || value == 0) return;
    // Going back adds 2 instead of subtracting 1, because % of a negative number is negative in
    // C++. From General, (0 + 2) % 3 gives 2, Controls; forward from Controls, (2 + 1) % 3 gives
    // 0, General. Only the sign of the value counts.
    SelectTab(static_cast<OptionTab>((static_cast<int>(currentTab) + (value > 0 ? 1 : tabCount - 1)) % tabCount));
}

// Null when no panel is open, when the name is unknown, or when the panel has no events, so
// callers must check it.
Ref<TabPanelEvents> AdvancedMenuUI::OpenPanelEvents() const {
    const TabPanelContent* panel = SelectedPanel.empty() ? nullptr : FindPanel(SelectedPanel);
    return panel ? panel->Events : nullptr;
}

void AdvancedMenuUI::OnApply() {
    if (!IsRebinding && OpenPanelEvents()) OpenPanelEvents()->Apply();
}

void AdvancedMenuUI::OnCancel() {
    // During a rebind, Cancel must not also close the panel or resume the game.
    if (IsRebinding) return;
    if (const Ref<TabPanelEvents> events = OpenPanelEvents()) {
        events->Cancel();
    } else if (SelectedPanel.empty() && gameManager && gameManager->isPaused) {
        gameManager->Unpause();
    }
}

void AdvancedMenuUI::ApplyOptions() {
    // Takes down the notice of an earlier attempt, so that one seen afterwards belongs to this
    // attempt.
    if (WriteNotice) WriteNotice->Object().SetActive(false);
    if (!optionsController->ApplyOptions(device == Device::Keyboard)) ShowFailedWrite("The options could not be saved");
    // Runs even if the options failed, as the bindings are saved separately. If both fail, the
    // later message replaces the earlier one in WriteNotice.
    if (rebindUnsaved) Start(SaveBindings());
}

Routine AdvancedMenuUI::SaveBindings() {
    // The flag below is read after this wait, when the attempt to save has finished.
    co_await crossPlatformInput->SerializeNewControls();
    // Still set after a failed write, so that the next Apply tries again.
    rebindUnsaved = crossPlatformInput->unsavedChanges;
    if (rebindUnsaved) ShowFailedWrite("The controls could not be saved");
}

void AdvancedMenuUI::ShowFailedWrite(std::string_view phrase) {
    // The phrase is passed both as the id and as the second argument, the text to fall back on.
    const std::string text = Translate(phrase, phrase);
    if (gameManager) gameManager->WarningMessage(text);
    // The HUD warning above does not depend on the notice, so a menu without one still warns in a
    // level.
    if (!WriteNotice) return;
    WriteNotice->text = text;
    WriteNotice->Object().SetActive(true);
}

}  // namespace Vantor::Game::Options
