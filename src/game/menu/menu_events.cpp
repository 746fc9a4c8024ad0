/*
 * Recolours a button's image and label as authored events report hovering, pressing and holding.
 * The starting colours are remembered first and restored when a hold or a plain hover ends. The
 * hover and pressed flags decide whether leaving the button may restore them. Two further
 * operations colour this object's own text or image from a colour string.
 */
#include "game/menu/menu_events.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

void MenuEvents::Describe(Type<MenuEvents>& type) {
    type.Field("HoverColor", &MenuEvents::HoverColor);
    type.Field("PressedColor", &MenuEvents::PressedColor);
    type.Field("HoldColor", &MenuEvents::HoldColor);
    type.Field("ButtonHover", &MenuEvents::ButtonHover);
    type.Field("ButtonPressed", &MenuEvents::ButtonPressed);
    type.Field("ButtonHold", &MenuEvents::ButtonHold);
    type.Field("isPressed", &MenuEvents::isPressed);
    type.State("hover", &MenuEvents::hover);
    type.State("pressed", &MenuEvents::pressed);
    type.Operation("ButtonHoverEvent", &MenuEvents::ButtonHoverEvent);
    type.Operation("ButtonPressedEvent", &MenuEvents::ButtonPressedEvent);
    type.Operation("ButtonNormalEvent", &MenuEvents::ButtonNormalEvent);
    type.Operation("ButtonHoldEvent", &MenuEvents::ButtonHoldEvent);
    type.Operation("ChangeTextColor", &MenuEvents::ChangeTextColor);
    type.Operation("ChangeImageColor", &MenuEvents::ChangeImageColor);
}

void MenuEvents::OnStart() {
    if (const Ref<SceneObject> parent = Object().Parent()) btn = parent->Find<UiButton>();
    if (const Ref<SceneObject> child = Object().Child(0)) label = child->Find<UiText>();
    image = Find<UiImage>();
    if (label) TxtNormalColor = label->color;
    if (image) BtnNormalColor = image->color;
    // Must follow the reading of the normal colours, or the held colours would be remembered as
    // normal.
    if (isPressed) ButtonHoldEvent(true);
}

void MenuEvents::ButtonHoverEvent() {
    hover = true;
    Paint(ButtonHover, HoverColor);
}

void MenuEvents::ButtonPressedEvent() {
    pressed = true;
    Paint(ButtonPressed, PressedColor);
}

void MenuEvents::ButtonNormalEvent() {
    // After a press this does nothing, so the pressed colours stay when the pointer leaves, until
    // ButtonHoldEvent sets the state anew.
    if (hover && !pressed) ButtonHoldEvent(false);
}

// False is the way back to normal: it clears both flags and paints the remembered colours.
void MenuEvents::ButtonHoldEvent(bool hold) {
    hover = false;
    pressed = hold;
    Paint(hold ? ButtonHold : BtnNormalColor, hold ? HoldColor : TxtNormalColor);
}

void MenuEvents::ChangeTextColor(std::string_view html) const {
    Recolor(Find<UiText>()->color, html);
}

void MenuEvents::ChangeImageColor(std::string_view html) const {
    Recolor(Find<UiImage>()->color, html);
}

void MenuEvents::Paint(Color imageColor, Color labelColor) const {
    if (image) image->color = imageColor;
    if (label) label->color = labelColor;
}

void MenuEvents::Recolor(Color& color, std::string_view html) const {
    // With no button on the parent the colour always applies. The black of an unusable button
    // comes before parsing, so there even an unreadable text turns the graphic black.
    color = !btn || btn->interactable ? ParseColor(html).value_or(color) : colors::black;
}
