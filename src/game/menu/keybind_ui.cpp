/*
 * Fills one keybinding row with its action's label and its key. Initialize, RebindKey and ResetKey
 * each end in KeyText, which changes only the words on the button, so a temporary prompt can be
 * undone from KeyBind.
 */
#include "game/menu/keybind_ui.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_button.h"
#include "game/input/control_names.h"
#include "game/menu/phrases.h"

void KeybindUI::Describe(Type<KeybindUI>& type) {
    type.Field("KeybindButton", &KeybindUI::KeybindButton);
    type.Field("ActionNameText", &KeybindUI::ActionNameText);
    type.State("KeyBind", &KeybindUI::KeyBind);
    type.State("ActionName", &KeybindUI::ActionName);
    type.Operation("Initialize", &KeybindUI::Initialize);
    type.Operation("RebindKey", &KeybindUI::RebindKey);
    type.Operation("ResetKey", &KeybindUI::ResetKey);
    type.Operation("KeyText", &KeybindUI::KeyText);
}

void KeybindUI::Initialize(KeyMouse key, const std::string& action, const std::string& name) {
    ShowPhrase(*ActionNameText, name.empty() ? action : name);
    ActionName = action;
    RebindKey(key);
}

// Changes this row alone; the menu passes the new key to the input itself.
void KeybindUI::RebindKey(KeyMouse key) {
    KeyBind = key;
    ResetKey();
}

void KeybindUI::ResetKey() {
    // None is shown by its enum name, every other key by ControlWords.
    KeyText(KeyBind == KeyMouse::None ? std::string(EnumName(KeyBind)) : ControlWords(KeyBind));
}

void KeybindUI::KeyText(const std::string& text) {
    ShowPhrase(*KeybindButton->Object().FindInChildren<UiText>(), text);
}
