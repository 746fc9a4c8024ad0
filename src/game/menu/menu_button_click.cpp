/*
 * Opens one panel of a row and closes the others, painting each button to match.
 */
#include "game/menu/menu_button_click.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"

void ButtonsPanels::Describe(Type<ButtonsPanels>& type) {
    type.Field("ButtonImage", &ButtonsPanels::ButtonImage);
    type.Field("ButtonPanel", &ButtonsPanels::ButtonPanel);
}

void MenuButtonClick::Describe(Type<MenuButtonClick>& type) {
    type.Field("buttons", &MenuButtonClick::buttons);
    type.Field("holdColor", &MenuButtonClick::holdColor);
    type.Field("normalColor", &MenuButtonClick::normalColor);
    type.Operation("ClickButton", &MenuButtonClick::ClickButton);
}

// Every entry is visited, so no record of the open panel is needed. An index outside the list,
// such as -1, closes them all. Each entry needs both its references.
void MenuButtonClick::ClickButton(int buttonIndex) {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i].ButtonImage->color = i == buttonIndex ? holdColor : normalColor;
        buttons[i].ButtonPanel->SetActive(i == buttonIndex);
    }
}
