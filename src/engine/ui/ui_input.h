#pragma once

#include "engine/scene/component.h"

namespace engine {

/// While one is enabled, the interface answers the mouse and fingers.
class UiPointerInput : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// While one is enabled, the interface answers the mouse and fingers, and keys and pad move and use the selection.
class UiFullInput : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sends the interface's actions (see UiActions) to its own object as messages: OnNavigate(Vec2), from keys, pad or a
/// swipe, whenever the direction changes, also back to zero; and, once a press, OnNavigateAlt(Vec2),
/// OnNavigateTab(int), OnSubmit, OnCancel, OnApply and OnInventoryMove.
class UiActionMessages : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
