/*
 * Colours a tab's button by pointer state and opens its tab on a click. Pointer events paint
 * through PaintUnlessHeld, so while holdColor is set the hold colours stay until Unhold clears it.
 */
#include "game/menu/tab_button.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

void TabButton::Describe(Type<TabButton>& type) {
    type.Field("tab", &TabButton::tab);
    type.Field("holdColor", &TabButton::holdColor);
    type.Field("ButtonImage", &TabButton::ButtonImage);
    type.Field("NormalColor", &TabButton::NormalColor);
    type.Field("HoverColor", &TabButton::HoverColor);
    type.Field("PressedColor", &TabButton::PressedColor);
    type.Field("HoldColor", &TabButton::HoldColor);
    type.Field("useTextColor", &TabButton::useTextColor);
    type.Field("TextNormalColor", &TabButton::TextNormalColor);
    type.Field("TextHoverColor", &TabButton::TextHoverColor);
    type.Field("TextPressedColor", &TabButton::TextPressedColor);
    type.Field("TextHoldColor", &TabButton::TextHoldColor);
    type.Operation("Select", &TabButton::Select);
    type.Operation("Unhold", &TabButton::Unhold);
}

// The label is looked up only with useTextColor, so otherwise ButtonText stays empty. A button
// marked as held gets its hold colours here, but its tab is not opened.
void TabButton::OnEnable() {
    if (const Ref<SceneObject> label = Object().Child(0); label && useTextColor) ButtonText = label->Find<UiText>();
    if (ButtonText) ButtonText->color = TextNormalColor;
    if (holdColor) Select();
}

void TabButton::Select() {
    holdColor = true;
    Paint(HoldColor, TextHoldColor);
}

void TabButton::Unhold() {
    holdColor = false;
    Paint(NormalColor, TextNormalColor);
}

void TabButton::OnPointerClick(const PointerEvent&) {
    AdvancedMenuUI& menu = *AdvancedMenuUI::Instance();
    // A locked menu drops the click before tab or colours change.
    if (menu.IsLocked) return;
    menu.SelectTab(tab);
    // Comes after SelectTab, so this button ends up held whatever that did to it.
    Select();
}

void TabButton::Paint(Color image, Color text) const {
    if (ButtonImage) ButtonImage->color = image;
    if (useTextColor && ButtonText) ButtonText->color = text;
}

void TabButton::PaintUnlessHeld(Color image, Color text) const {
    if (!holdColor) Paint(image, text);
}
