#pragma once

#include "game/input/controls.h"
#include "game/prelude.h"

/// Saves the picture under "Assets/Screenshots/", in the working folder, at the press of a key.
class Screenshot : public Component {
public:
    KeyMouse screesnhotKey = KeyMouse::None;
    bool crossPlatformInput = false;  ///< Read the key through the input service.

    static void Describe(Type<Screenshot>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void TakeScreenshot();

    Ref<CrossPlatformInput> input;
    bool isTaken = false;
    int count = 0;
};
