/*
 * Tints a graphic from the state of a control. The control's interactable flag is copied on
 * enabling and on every frame, and the selection and pointer handlers act only while that copy is
 * true.
 */
#include "game/menu/graphic_fader.h"

#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_control.h"
#include "engine/ui/ui_graphic.h"

void GraphicFader::Describe(Type<GraphicFader>& type) {
    type.Field("ParentSelectable", &GraphicFader::ParentSelectable);
    type.Field("FadeObject", &GraphicFader::FadeObject);
    type.Field("fadeDuration", &GraphicFader::fadeDuration);
    type.Field("Normal", &GraphicFader::Normal);
    type.Field("Selected", &GraphicFader::Selected);
    type.Field("Disabled", &GraphicFader::Disabled);
    type.State("isInteractable", &GraphicFader::isInteractable);
    type.State("isSelected", &GraphicFader::isSelected);
    type.Operation("Select", &GraphicFader::Select);
}

void GraphicFader::FollowControl() {
    // With no control the flag keeps its value, which starts as false, so the handlers stay idle;
    // a direct call to Select still tints.
    if (!ParentSelectable) return;
    isInteractable = ParentSelectable->interactable;
    if (!isInteractable) FadeTo(Disabled);
}

void GraphicFader::Select() {
    isSelected = true;
    FadeTo(Selected);
}

void GraphicFader::OnSelected() {
    if (isInteractable) Select();
}

void GraphicFader::OnDeselected() {
    if (!isInteractable) return;
    isSelected = false;
    FadeTo(colors::white);
}

void GraphicFader::OnPointerEnter(const PointerEvent&) {
    if (isInteractable) FadeTo(Selected);
}

void GraphicFader::OnPointerExit(const PointerEvent&) {
    // A selected control keeps its tint when the pointer leaves.
    if (isInteractable) FadeTo(isSelected ? Selected : colors::white);
}

void GraphicFader::OnDisable() {
    // Drops the selection of the whole UI, not just this control's. It comes before the Normal
    // tint, which therefore has the last word.
    Ui::Get().Select(nullptr);
    isSelected = false;
    if (FadeObject) FadeObject->FadeTint(Normal, 0);
}

void GraphicFader::FadeTo(Color tint) const {
    FadeObject->FadeTint(tint, fadeDuration);
}
