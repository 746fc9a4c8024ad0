#pragma once

#include "game/prelude.h"

struct ButtonsPanels {
    Ref<UiImage> ButtonImage;
    Ref<SceneObject> ButtonPanel;

    static void Describe(Type<ButtonsPanels>& type);
};

/// A row of buttons with a panel each, of which one is open: the first, to begin with.
class MenuButtonClick : public Component {
public:
    std::vector<ButtonsPanels> buttons;
    Color holdColor, normalColor;

    static void Describe(Type<MenuButtonClick>& type);

    void ClickButton(int buttonIndex);

private:
    void OnStart() override { ClickButton(0); }
};
