/*
 * Each frame reads the lean and zoom keys, checks for a wall on the side leaned to, and eases the
 * cameras towards the result. ReadInput fills the flags, OpenLeanDirection turns them into a
 * direction, Lean moves and rolls the main camera, and Zoom changes the field of view of both
 * cameras. Until the inputs are loaded, the flags keep their values and the cameras still ease.
 */
#include "game/player/player_functions.h"

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "game/core/script_manager.h"
#include "game/input/cross_platform_input.h"

void PlayerFunctions::Describe(Type<PlayerFunctions>& type) {
    type.Field("LeanMask", &PlayerFunctions::LeanMask);
    type.Field("LeanRay", &PlayerFunctions::LeanRay);
    type.Field("LeanAngle", &PlayerFunctions::LeanAngle);
    type.Field("LeanPos", &PlayerFunctions::LeanPos);
    type.Field("LeanSpeed", &PlayerFunctions::LeanSpeed);
    type.Field("LeanBackSpeed", &PlayerFunctions::LeanBackSpeed);
    type.Field("LeanBackDistance", &PlayerFunctions::LeanBackDistance);
    type.Field("ZoomSmooth", &PlayerFunctions::ZoomSmooth);
    type.Field("UnzoomSmooth", &PlayerFunctions::UnzoomSmooth);
    type.Field("NormalFOV", &PlayerFunctions::NormalFOV);
    type.Field("ZoomFOV", &PlayerFunctions::ZoomFOV);
    type.Field("inventoryDropPos", &PlayerFunctions::inventoryDropPos);
    type.State("zoomEnabled", &PlayerFunctions::zoomEnabled);
    type.State("ZoomKey", &PlayerFunctions::ZoomKey);
    type.State("LeanRight", &PlayerFunctions::LeanRight);
    type.State("LeanLeft", &PlayerFunctions::LeanLeft);
    type.State("wallHit", &PlayerFunctions::wallHit);
    type.Operation("ResetDefaults", &PlayerFunctions::ResetDefaults);
    type.Operation("Lean", &PlayerFunctions::Lean);
}

void PlayerFunctions::OnCreate() {
    input = CrossPlatformInput::Instance();
    // The configured zoom values are copied before play changes them, because ResetDefaults
    // restores from these copies.
    defaultFOV = NormalFOV;
    defaultZoomFOV = ZoomFOV;
    defaultZoomSmooth = ZoomSmooth;
    defaultUnzoomSmooth = UnzoomSmooth;
}

void PlayerFunctions::OnStart() {
    MainCamera = ScriptManager::Instance()->MainCamera;
    WeaponCamera = ScriptManager::Instance()->ArmsCamera;
}

void PlayerFunctions::ResetDefaults() {
    NormalFOV = defaultFOV;
    ZoomFOV = defaultZoomFOV;
    ZoomSmooth = defaultZoomSmooth;
    UnzoomSmooth = defaultUnzoomSmooth;
}

void PlayerFunctions::OnFrame() {
    if (input->inputsLoaded) ReadInput();
    Lean(static_cast<int>(OpenLeanDirection()));
    Zoom();
}

void PlayerFunctions::ReadInput() {
    // An action that does not exist leaves its flag as it was, rather than clearing it.
    if (input->ActionExist("LeanLeft")) LeanLeft = input->GetInput<bool>("LeanLeft");
    if (input->ActionExist("LeanRight")) LeanRight = input->GetInput<bool>("LeanRight");
    // With mobile input this is cleared every frame.
    ZoomKey = !input->mobileInput && input->GetInput<bool>("Zoom");
}

PlayerFunctions::LeanDirections PlayerFunctions::OpenLeanDirection() const {
    if (!LeanRight && !LeanLeft) return LeanDirections::Normal;
    // The ray starts at the camera's parent, because the camera itself is shifted and rolled by
    // the lean and would move the test along with it.
    const SceneObject& upright = *MainCamera->Object().Parent();
    const Ray sideways{upright.Position(), LeanRight ? upright.Right() : -upright.Right()};
    const std::optional<Hit> wall = CastRay(sideways, LeanRay, LeanMask, Triggers::Skip);
    // A wall the ray finds farther off does not stop the lean: with LeanRay at 1 and
    // LeanBackDistance at 0.5, a wall at 0.4 keeps the player upright and one at 0.7 does not.
    if (wall && wall->distance <= LeanBackDistance) return LeanDirections::Normal;
    // Right wins when both keys are held, just as in the choice of the ray.
    return LeanRight ? LeanDirections::Right : LeanDirections::Left;
}

void PlayerFunctions::Lean(int direction) {
    const LeanDirections lean{direction};
    const float side = lean == LeanDirections::Right ? 1 : lean == LeanDirections::Left ? -1 : 0;
    // The speed for returning applies to the roll alone; the sideways shift uses LeanSpeed both
    // ways.
    const float rollRate = side == 0 ? LeanBackSpeed : LeanSpeed;
    SceneObject& eye = MainCamera->Object();
    // A negative roll about z tips to the right: with a LeanAngle of 10, leaning right aims at -10
    // and leaning left at 10.
    eye.SetLocalRotation(Slerp(eye.LocalRotation(), FromEuler({0, 0, -side * LeanAngle}), FrameTime() * rollRate));
    eye.SetLocalPosition(Lerp(eye.LocalPosition(), axis::right * (side * LeanPos), FrameTime() * LeanSpeed));
}

void PlayerFunctions::Zoom() {
    const bool zooming = zoomEnabled && !wallHit && ZoomKey;
    const float target = zooming ? ZoomFOV : NormalFOV;
    // Turns frames into seconds: 10 frames of 0.02 seconds give a smoothing time of 0.2.
    const float smoothTime = (zooming ? ZoomSmooth : UnzoomSmooth) * FrameTime();
    // A reference, so assigning to it changes the main camera itself.
    float& view = MainCamera->fieldOfView;
    view = SmoothDamp(view, target, mainZoomVelocity, smoothTime, FrameTime());
    // Starts from the main camera's new value but carries its own velocity, as SmoothDamp updates
    // the velocity it is given.
    if (WeaponCamera) WeaponCamera->fieldOfView = SmoothDamp(view, target, weaponZoomVelocity, smoothTime, FrameTime());
}
