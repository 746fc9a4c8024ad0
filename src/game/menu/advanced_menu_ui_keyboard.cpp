/*
 * Builds the keyboard page and runs the rebinding of its rows. A click starts a rebind and locks
 * the menu; the pressed key then either goes straight to the row or, if a row already has it,
 * waits behind a replace prompt. Confirming and cancelling share currentRebind and pressedKey,
 * which OnRebined clears. The lock is lifted last, once no control is held.
 */
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/input/cross_platform_input.h"
#include "game/menu/advanced_menu_ui.h"
#include "game/menu/keybind_ui.h"

namespace Vantor::Game::Options {
namespace {

using Vector2Binding = CrossPlatformControlScheme::Vector2Binding;

// The order here is the order of a vector action's rows. The member pointer both reads the key
// and, kept in the row, tells RebindButton which of the four to change.
constexpr std::pair<const char*, Vector2Binding::Direction> directions[] = {{" Up", &Vector2Binding::UpKey},
                                                                            {" Down", &Vector2Binding::DownKey},
                                                                            {" Left", &Vector2Binding::LeftKey},
                                                                            {" Right", &Vector2Binding::RightKey}};

}  // namespace

Routine AdvancedMenuUI::BuildKeyboardPage() {
    if (!SingleControl) co_return;
    co_await Until([this] { return crossPlatformInput->inputsLoaded; });
    for (const auto& control : *crossPlatformInput->KeyboardAll()) {
        if (control.Output == CrossPlatformControlScheme::OutputButtonType::Bool) {
            AddKeyboardRow(control.ButtonBinding.KeyMouseKey, control.ActionName, "");
            continue;
        }
        // A vector action "Move" becomes four rows, "Move Up" to "Move Right", which all keep
        // "Move" as their action.
        for (const auto& [suffix, direction] : directions) {
            AddKeyboardRow(control.VectorBinding.*direction, control.ActionName, control.ActionName + suffix)
                .direction = direction;
        }
    }
    // A first option that is already set is kept.
    if (!ControlsTab.FirstOption && !KeyboardControls.empty())
        ControlsTab.FirstOption = KeyboardControls.front()->KeybindButton;
}

KeybindUI& AdvancedMenuUI::AddKeyboardRow(KeyMouse key, const std::string& action, const std::string& name) {
    KeybindUI& row = *Instantiate(SingleControl, {.parent = KeyboardParent}).Find<KeybindUI>();
    row.Object().name = name.empty() ? action : name;
    row.Initialize(key, action, name);
    // The row is captured by reference and its direction is read at the click, so it may be set
    // after this call.
    row.KeybindButton->onClick.Subscribe(*this, [this, &row] { RebindButton(row); });
    KeyboardControls.emplace_back(row);
    return row;
}

void AdvancedMenuUI::RebindButton(KeybindUI& row) {
    if (row.direction) {
        crossPlatformInput->StartDirectionRebind(row.ActionName, row.direction);
    } else {
        crossPlatformInput->StartKeyRebind(row.ActionName, row.KeyBind);
    }
    currentRebind = row;
    row.KeyText("Press Key");
    LockForRebind(true);
}

void AdvancedMenuUI::OnKeyBindPressed(KeyMouse key) {
    if (!currentRebind) return;
    // Kept because ForceRebind takes no key: it may run at once or only after the prompt is
    // answered.
    pressedKey = key;
    const auto holder =
        std::ranges::find_if(KeyboardControls, [key](Ref<KeybindUI> row) { return row->KeyBind == key; });
    if (holder == KeyboardControls.end()) return ForceRebind();

    ReplacePrompt->SetActive(true);
    ReplaceText->text = ReplaceAll(Translate(ReplaceFormat, ReplaceFormat), "{0}", (*holder)->ActionNameText->text);
}

void AdvancedMenuUI::ForceRebind() {
    if (!currentRebind || pressedKey == KeyMouse::None) return;
    ReplacePrompt->SetActive(false);
    // Old holders are cleared before the new key is given, or the loop would clear the current row
    // too. If one row has E and another is being bound to E, the first ends at None and the second
    // at E.
    for (const Ref<KeybindUI> row : KeyboardControls) {
        if (row->KeyBind == pressedKey) row->RebindKey(KeyMouse::None);
    }
    currentRebind->RebindKey(pressedKey);
    crossPlatformInput->AcceptRebind(pressedKey);
}

void AdvancedMenuUI::CancelRebind() {
    crossPlatformInput->CancelRebindManually();
    OnRebindCancel();
}

void AdvancedMenuUI::OnRebindCancel() {
    if (ReplacePrompt) ReplacePrompt->SetActive(false);
    // Puts the bound key back in place of "Press Key"; KeyBind itself did not change while
    // waiting.
    if (currentRebind) currentRebind->ResetKey();
    OnRebined();
}

void AdvancedMenuUI::OnRebined() {
    currentRebind = nullptr;
    pressedKey = KeyMouse::None;
    rebindUnsaved = true;
    Start(UnlockWhenReleased());
}

/// Or the press just bound would act at once: close the menu as the new pause key, or click a row as a mouse button.
Routine AdvancedMenuUI::UnlockWhenReleased() {
    co_await Until([this] { return !crossPlatformInput->AnyControlPressed(); });
    LockForRebind(false);
}

// Either argument sets both flags and every listed control, so it can be called again with the
// same value. Controls that are missing are skipped.
void AdvancedMenuUI::LockForRebind(bool locked) {
    IsRebinding = IsLocked = locked;
    const auto lock = [locked](Ref<UiControl> control) {
        if (control) control->interactable = !locked;
    };
    for (const Ref<KeybindUI> row : KeyboardControls) {
        lock(row->KeybindButton);
        lock(row->Find<UiControl>());
    }
    lock(ApplySettingsBTN);
    lock(BackSettingsBTN);
}

}  // namespace Vantor::Game::Options
