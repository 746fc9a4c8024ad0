#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/menu/advanced_menu_ui.h"

/// Opens a tab of the options, and stays held for as long as that is open.
class TabButton : public Component, public PressListener, public HoverListener {
public:
    AdvancedMenuUI::OptionTab tab = AdvancedMenuUI::OptionTab::General;
    bool holdColor = false;
    Ref<UiImage> ButtonImage;
    Color NormalColor, HoverColor, PressedColor, HoldColor;
    bool useTextColor = false;  ///< The text on the first child changes along with the image.
    Color TextNormalColor, TextHoverColor, TextPressedColor, TextHoldColor;

    static void Describe(Type<TabButton>& type);

    void Select();
    void Unhold();

    void OnPointerDown(const PointerEvent&) override { PaintUnlessHeld(PressedColor, TextPressedColor); }
    void OnPointerEnter(const PointerEvent&) override { PaintUnlessHeld(HoverColor, TextHoverColor); }
    void OnPointerExit(const PointerEvent&) override { PaintUnlessHeld(NormalColor, TextNormalColor); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override;
    void Paint(Color image, Color text) const;
    void PaintUnlessHeld(Color image, Color text) const;

    Ref<UiText> ButtonText;
};
