#pragma once

#include "game/prelude.h"

/// Colours for a button's image, which is on this object, and its label, which is on the first child. Authored events
/// switch between them.
class MenuEvents : public Component {
public:
    Color HoverColor, PressedColor, HoldColor;     ///< Of the label.
    Color ButtonHover, ButtonPressed, ButtonHold;  ///< Of the image.
    bool isPressed = false;                        ///< Starts out held.

    static void Describe(Type<MenuEvents>& type);

    void ButtonHoverEvent();
    void ButtonPressedEvent();
    /// Ends a hover, unless the button was pressed.
    void ButtonNormalEvent();
    void ButtonHoldEvent(bool hold);

    /// Of the graphic on this object. Black while the button on the parent cannot be used; a text that is no colour
    /// changes nothing.
    void ChangeTextColor(std::string_view html) const;
    void ChangeImageColor(std::string_view html) const;

private:
    void OnStart() override;
    void Paint(Color imageColor, Color labelColor) const;
    void Recolor(Color& color, std::string_view html) const;

    Ref<UiButton> btn;
    Ref<UiImage> image;
    Ref<UiText> label;
    Color TxtNormalColor, BtnNormalColor;
    bool hover = false;
    bool pressed = false;
};
