#pragma once

#include "engine/ui/ui_listeners.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Settings for an element and everything under it.
class UiGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;    ///< Off, the controls are shown but cannot be used.
    bool catchesPointer = true;  ///< Off, the pointer passes through to what lies behind.

    static void Describe(Type<UiGroup>& type);
};

/// Cuts the element's descendants to its rectangle, for drawing and for the pointer.
class UiClip : public UiElement {};

/// While active, the element lies on top of everything in its root, unclipped, and takes all input: a dialog, or the
/// list of a dropdown. When it closes, the selection goes back to where it was.
class UiPopup : public UiElement, public PressListener {
public:
    bool dismissable = false;  ///< A press outside it, or the Cancel action, deactivates its object.

    static void Describe(Type<UiPopup>& type);

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> selectedBefore;
};

}  // namespace engine
