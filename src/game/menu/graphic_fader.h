/*
 * Declares a component that hears selection and pointer events and polls its control for whether
 * to act on them.
 */
#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/prelude.h"

namespace engine {
class UiGraphic;
}

/// Tints a graphic while the control on its object is selected or pointed at.
class GraphicFader : public Component, public SelectionListener, public HoverListener {
public:
    Ref<UiControl> ParentSelectable;
    Ref<UiGraphic> FadeObject;
    float fadeDuration = 0;  ///< Real seconds.
    // Selected also serves for the pointer; Normal is applied on disabling, while deselecting
    // fades to white.
    Color Normal, Selected, Disabled;

    static void Describe(Type<GraphicFader>& type);

    void Select();

    void OnSelected() override;
    void OnDeselected() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnEnable() override { FollowControl(); }
    void OnFrame() override { FollowControl(); }
    void OnDisable() override;
    void FollowControl();
    void FadeTo(Color tint) const;

    // A copy of the control's flag, as of the last FollowControl.
    bool isInteractable = false;
    bool isSelected = false;
};
