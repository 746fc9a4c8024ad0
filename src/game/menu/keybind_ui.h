#pragma once

#include "game/input/control_scheme.h"

/// A row of the keyboard page: an action, and a button that shows its key.
class KeybindUI : public Component {
public:
    Ref<UiButton> KeybindButton;
    Ref<UiText> ActionNameText;
    KeyMouse KeyBind = KeyMouse::None;
    std::string ActionName;
    /// Which of a vector action's four keys the row stands for; null for a button action.
    CrossPlatformControlScheme::Vector2Binding::Direction direction = nullptr;

    static void Describe(Type<KeybindUI>& type);

    /// Without a name the row is called after its action.
    void Initialize(KeyMouse key, const std::string& action, const std::string& name);
    void RebindKey(KeyMouse key);
    /// Shows the bound key again.
    void ResetKey();
    void KeyText(const std::string& text);
};
