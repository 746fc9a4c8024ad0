/*
 * Saves a numbered picture when the chosen key goes down, read from the game's input or straight
 * from the devices.
 */
#include "game/save/screenshot.h"

#include "engine/input/devices.h"
#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "game/input/cross_platform_input.h"

void Screenshot::Describe(Type<Screenshot>& type) {
    type.Field("screesnhotKey", &Screenshot::screesnhotKey);
    type.Field("crossPlatformInput", &Screenshot::crossPlatformInput);
    type.State("count", &Screenshot::count);
}

void Screenshot::OnCreate() {
    if (crossPlatformInput) input = CrossPlatformInput::Instance();
}

void Screenshot::OnFrame() {
    if (crossPlatformInput && !input->inputsLoaded) return;
    const bool pressed = crossPlatformInput ? input->GetControlPressedOnce(*this, EnumName(screesnhotKey))
                                            : Devices::Get().WentDown(screesnhotKey);
    // Two presses in consecutive frames give one picture, because the second finds `isTaken` still
    // set.
    isTaken = pressed && !isTaken;
    if (isTaken) TakeScreenshot();
}

void Screenshot::TakeScreenshot() {
    std::string file;
    do {
        // Skips numbers already on disk: with `count` at 0 and files 0 and 1 present, it writes
        // Screenshot_2.png and leaves `count` at 3.
        file = fmt::format("Assets/Screenshots/Screenshot_{}.png", count++);
    } while (FileExists(file));
    Renderer::Get().SaveScreenshot(file);
    LogInfo("Captured: {}", file);
}
