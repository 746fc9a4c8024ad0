/*
 * Turns the frame's actions and axes into the flags and movement values that PlayerController
 * keeps. ReadInput takes the buttons first, then the stance controls, then the axes. Without
 * control the run and the movement are cleared, but the jump, zoom and stance flags are still
 * read.
 */
#include "game/input/cross_platform_input.h"
#include "game/player/player_controller.h"

namespace {

/// A pad's run lasts until its stick falls back this far.
constexpr float leastPadRunInput = 0.7f;

}  // namespace

void PlayerController::ReadInput() {
    const bool onPad = input->deviceType == Device::Gamepad;
    JumpPressed = input->GetActionPressedOnce(*this, "Jump");
    ZoomPressed = input->GetInput<bool>("Zoom");
    // On a pad each press flips the run; on other devices it lasts while the control is held.
    RunPressed = onPad ? RunPressed != input->GetActionPressedOnce(*this, "Run") : input->GetInput<bool>("Run");

    if (input->IsControlsSame("Crouch", "Prone")) {
        ReadSharedStanceControl();
    } else {
        CrouchPressed = input->GetActionPressedOnce(*this, "Crouch");
        PronePressed = input->GetActionPressedOnce(*this, "Prone");
    }

    if (isControllable) {
        ReadAxes();
        // Tests this frame's inputY, so it has to follow ReadAxes: a stick at 0.6 ends the run.
        if (onPad && inputY < leastPadRunInput) RunPressed = false;
    } else {
        RunPressed = false;
        inputX = inputY = 0;
        inputMovement = {};
    }
}

/// A tap crouches and a hold goes prone.
void PlayerController::ReadSharedStanceControl() {
    const bool held = input->GetInput<bool>("Crouch");
    // Reads last frame's proneTimeStart and inProne, so it must come before both are updated. Only
    // letting go of a hold that never went prone counts as a tap.
    CrouchPressed = !held && proneTimeStart && !inProne;
    proneTime = held ? proneTime + FrameTime() : 0;
    PronePressed = held && !inProne && proneTime >= consoleToProneTime;
    inProne = held && (inProne || PronePressed);
    proneTimeStart = held;
}

void PlayerController::ReadAxes() {
    const Vec2 wanted = input->GetInput<Vec2>("Movement");
    // An infinite step takes a pad's stick as it is, while other devices ramp towards the wanted
    // value.
    const float step = input->deviceType == Device::Gamepad ? infinity : FrameTime() * inputSmoothing;
    inputX = MoveTowards(inputX, wanted.x, step);
    inputY = MoveTowards(inputY, wanted.y, step);
    inputMovement = GetMovementValue() * (inputX != 0 && inputY != 0 ? inputModifyFactor : 1);
}
