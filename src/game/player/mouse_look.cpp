/*
 * Turns mouse or gamepad input into a yaw and a pitch, and those into rotations of the player's
 * root and the camera holder. Each frame either reads input or, while the look is locked, follows
 * a scripted turn; both paths end in the same two angles, which are then clamped and applied. The
 * angles are absolute, counted from the rotations recorded in OnStart, so nothing drifts by adding
 * rotation to rotation. Settings arrive separately through OnJsonChanged and change the
 * sensitivities and the inversion.
 */
#include "game/player/mouse_look.h"

#include "engine/input/devices.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/core/parser.h"
#include "game/core/tools.h"
#include "game/input/cross_platform_input.h"
#include "game/storage/json_handler.h"

namespace {

/// A unit of input at sensitivity 1 turns by the field of view over this.
constexpr float twoAxisDivisor = 30;
// With a sensitivity of 15 and a field of view of 60, a unit of input turns 15 * 60 / 60 = 15
// degrees here, against 30 when both axes are on.
constexpr float oneAxisDivisor = 60;
constexpr float lerpYawFactor = 1.5f;

/// Options are stored as texts.
template <class T>
std::optional<T> ReadOption(const Json& settings, std::string_view key) {
    const Json& value = settings["general"][key];
    const std::optional<std::string_view> text = value.AsText();
    return text ? Parser::ConvertType<T>(*text) : Parser::ConvertType<T>(value.Print());
}

}  // namespace

void MouseLook::Describe(Type<MouseLook>& type) {
    type.Field("axes", &MouseLook::axes);
    type.Field("isLocalCamera", &MouseLook::isLocalCamera);
    type.Field("smoothLook", &MouseLook::smoothLook);
    type.Field("smoothTime", &MouseLook::smoothTime);
    type.Field("sensitivityX", &MouseLook::sensitivityX);
    type.Field("sensitivityY", &MouseLook::sensitivityY);
    type.Field("minimumX", &MouseLook::minimumX);
    type.Field("maximumX", &MouseLook::maximumX);
    type.Field("minimumY", &MouseLook::minimumY);
    type.Field("maximumY", &MouseLook::maximumY);
    type.Field("bodyClamp", &MouseLook::bodyClamp);
    type.Field("mousePrefix", &MouseLook::mousePrefix);
    type.Field("stickVPrefix", &MouseLook::stickVPrefix);
    type.Field("stickHPrefix", &MouseLook::stickHPrefix);
    type.Field("invertlookPrefix", &MouseLook::invertlookPrefix);
    type.State("rotationX", &MouseLook::rotationX);
    type.State("rotationY", &MouseLook::rotationY);
    type.State("offsetX", &MouseLook::offsetX);
    type.State("offsetY", &MouseLook::offsetY);
    type.State("lockLook", &MouseLook::lockLook);
    type.State("invertLook", &MouseLook::invertLook);
    type.Operation("GetRotation", &MouseLook::GetRotation);
    type.Operation("SetRotation", &MouseLook::SetRotation);
    type.Operation("GetInputDelta", &MouseLook::GetInputDelta);
    type.Operation("LerpLook", &MouseLook::LerpLook);
    type.Operation("LockLook", &MouseLook::LockLook);
    type.Operation("SetClampRange", &MouseLook::SetClampRange);
    type.Operation("ClampAngle", &MouseLook::ClampAngle);
    type.Operation("ClampBodyAngle", &MouseLook::ClampBodyAngle);
}

void MouseLook::OnCreate() {
    // Without a game manager the options stay null, and OnJsonChanged leaves the sensitivities as
    // they are.
    if (const auto gameManager = Duskard_GameManager::Instance()) options = gameManager->Find<JsonHandler>();
    input = CrossPlatformInput::Instance();
    player = Object().Root();
}

void MouseLook::OnStart() {
    camera = isLocalCamera ? Find<Camera>() : Tools::MainCamera();
    if (isLocalCamera && !input->mobileInput) {
        Devices::Get().cursorVisible = false;
        Devices::Get().cursorLocked = true;
    }
    if (const Ref<Body> body = Find<Body>()) body->SetRotationFrozen(true);
    originalRotation = Object().LocalRotation();
    playerOriginalRotation = player->LocalRotation();
}

void MouseLook::OnJsonChanged() {
    if (!options) return;
    const Result<Json> document = options->Json();
    if (!document) return;
    if (const Json* pc = document->Find("settings_pc")) {
        // A text that does not convert becomes 0, which the next test rejects, so both present
        // sensitivities survive.
        const float sensitivity = ReadOption<float>(*pc, mousePrefix).value_or(0);
        if (sensitivity > 0) sensitivityX = sensitivityY = sensitivity;
    } else if (const Json* console = document->Find("settings_console")) {
        sensitivityX = ReadOption<float>(*console, stickVPrefix).value_or(sensitivityX);
        sensitivityY = ReadOption<float>(*console, stickHPrefix).value_or(sensitivityY);
        invertLook = ReadOption<bool>(*console, invertlookPrefix).value_or(invertLook);
    }
}

void MouseLook::OnFrame() {
    // Comes first, since both the scripted turn and the smoothing take their time step from it.
    timekeeper.UpdateTime();
    lockLook ? FollowLerp() : ReadInput();
    switch (axes) {
        case RotationAxes::MouseXAndY: TurnBothWays(); break;
        case RotationAxes::MouseX:
            AddYaw();
            Object().SetLocalRotation(originalRotation * AngleAxis(rotationX, axis::up));
            break;
        case RotationAxes::MouseY:
            AddPitch();
            Object().SetLocalRotation(originalRotation * AngleAxis(rotationY, -axis::right));
            break;
    }
    // Offsets last one frame. They are dropped even when the chosen axes did not use them.
    offsetX = offsetY = 0;
}

void MouseLook::ReadInput() {
    // Taking input again cancels a scripted turn, so locking the look later does not resume it.
    doLerpLook = false;
    deltaInput = input->deviceType == Device::Gamepad ? input->GetInput<Vec2>("Look") : input->GetMouseDelta();
    if (invertLook) deltaInput.y = -deltaInput.y;
}

Vec2 MouseLook::DegreesPerInput() const {
    const float divisor = axes == RotationAxes::MouseXAndY ? twoAxisDivisor : oneAxisDivisor;
    return Vec2(sensitivityX, sensitivityY) * (camera->fieldOfView / divisor);
}

void MouseLook::FollowLerp() {
    // Or a view locked in mid-turn would spin on.
    deltaInput = {};
    if (!doLerpLook) return;
    // A share of the remaining gap, so the turn slows as it nears its goal. At 0.02 s and a speed
    // of 3 the pitch closes 6% of its gap and the yaw 9%.
    const float fraction = timekeeper.deltaTime() * lerpSpeed;
    rotationX = LerpAngle(rotationX, lerpRotation.x, fraction * lerpYawFactor);
    rotationY = LerpAngle(rotationY, lerpRotation.y, fraction);
}

void MouseLook::AddYaw() {
    // The offset is in degrees already, and so bypasses sensitivity and zoom.
    const float turn = deltaInput.x * DegreesPerInput().x + offsetX;
    rotationX = ClampAngle(rotationX + turn, minimumX, maximumX);
}

void MouseLook::AddPitch() {
    const float turn = deltaInput.y * DegreesPerInput().y + offsetY;
    rotationY = ClampAngle(rotationY + turn, minimumY, maximumY);
}

void MouseLook::TurnBothWays() {
    AddYaw();
    // Runs after the ordinary limits, so the dead zone has the last word. The single-axis modes do
    // not apply it.
    if (bodyClamp) rotationX = ClampBodyAngle(rotationX);
    AddPitch();
    TurnTowards(*player, playerOriginalRotation * AngleAxis(rotationX, axis::up));
    TurnTowards(Object(), originalRotation * AngleAxis(rotationY, -axis::right));
}

void MouseLook::TurnTowards(SceneObject& turned, Quat rotation) const {
    // With a rate of 5 and a frame of 0.02 s, a tenth of the remaining arc is covered. rotationX
    // and rotationY hold the goal, so the visible rotation trails them.
    turned.SetLocalRotation(smoothLook ? Slerp(turned.LocalRotation(), rotation, smoothTime * timekeeper.deltaTime())
                                       : rotation);
}

void MouseLook::SetRotation(Vec2 rotation) {
    rotationX = rotation.x;
    rotationY = rotation.y;
}

void MouseLook::LerpLook(Vec2 rotation, float speed, bool lock) {
    lerpRotation = rotation;
    lerpSpeed = speed;
    lockLook = lock;
    deltaInput = {};
    Start(BeginLerp());
}

Routine MouseLook::BeginLerp() {
    // Unless a turn is already under way, the new one begins with the frame after the call. With
    // no lock, ReadInput clears the flag in that frame and no turn happens.
    co_await EndOfFrame{};
    doLerpLook = true;
}

void MouseLook::SetClampRange(float min, float max) {
    // Measured once from the yaw at the time of the call: at a yaw of 30, limits of -20 and 20
    // give 10 and 50 before FixAngle. Later turns do not move the range.
    clampRange = {Tools::FixAngle(rotationX + min), Tools::FixAngle(rotationX + max)};
}

float MouseLook::ClampAngle(float angle, float min, float max) const {
    return Clamp(Tools::FixAngle(angle), min, max);
}
