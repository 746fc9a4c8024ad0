/*
 * Lets the player drag a fixture by holding Use. Each frame works on the gripped fixture or else
 * lets go and casts a ray for the next one, so a fixture is gripped at the earliest in the frame
 * after it was found. Doors and levers are driven through their hinge motor and valves are turned
 * directly, while a drawer only receives a push that DynamicObject applies in its own update.
 * firstPass marks a grip, so that Release runs once after it.
 */
#include "game/interaction/dynamic_object_controller.h"

#include "engine/physics/casts.h"
#include "engine/physics/hinge.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_slider.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/interaction/drag_rigidbody.h"
#include "game/interaction/dynamic_object.h"
#include "game/interaction/handling.h"
#include "game/interaction/interact_manager.h"
#include "game/player/delay_effect.h"
#include "game/player/mouse_look.h"

void DynamicObjectController::Describe(Type<DynamicObjectController>& type) {
    type.Field("CullLayers", &DynamicObjectController::CullLayers);
    type.Field("InteractLayer", &DynamicObjectController::InteractLayer);
    type.Field("MaxHoldDistance", &DynamicObjectController::MaxHoldDistance);
    type.Field("doorMoveSpeed", &DynamicObjectController::doorMoveSpeed);
    type.Field("drawerMoveSpeed", &DynamicObjectController::drawerMoveSpeed);
    type.Field("leverMoveSpeed", &DynamicObjectController::leverMoveSpeed);
    type.Field("valveSliderSpeed", &DynamicObjectController::valveSliderSpeed);
    type.Field("doorDragSmoothing", &DynamicObjectController::doorDragSmoothing);
    type.Field("drawerDragSmoothing", &DynamicObjectController::drawerDragSmoothing);
    type.Field("levelDragSmoothing", &DynamicObjectController::levelDragSmoothing);
    type.State("isHolding", &DynamicObjectController::isHolding);
}

// RayLength is copied once, so a later change of RaycastRange has no effect here. InteractManager
// must be found, while drag and delay are tested before use.
void DynamicObjectController::OnCreate() {
    input = CrossPlatformInput::Instance();
    gameManager = Duskard_GameManager::Instance();
    drag = Find<DragRigidbody>();
    delay = Object().Root().FindInChildren<DelayEffect>(Inactive::Include);
    mainCamera = ScriptManager::Instance()->MainCamera;
    RayLength = Find<InteractManager>()->RaycastRange;
}

void DynamicObjectController::OnFrame() {
    if (input->inputsLoaded) ReadInput();
    // The first frame of a grip only prepares it. No ray is cast while the grip lasts, so the
    // fixture stays the same even when the crosshair slides off it.
    if (UseKey && CanHold()) return firstPass ? Hold() : Grip();
    // Has to come before FindFixture, which replaces the reference to the fixture being let go.
    if (firstPass) Release();
    FindFixture();
}

void DynamicObjectController::ReadInput() {
    UseKey = input->GetInput<bool>("Use");
    if (input->deviceType == Device::Gamepad) {
        mouseInput = input->GetInput<Vec2>("Movement");
    } else {
        // The division makes the push independent of the frame rate; a frame of zero length would
        // divide by zero.
        mouseInput = FrameTime() > 0 ? input->GetMouseDelta() / TunedFrames() : Vec2();
    }
}

void DynamicObjectController::FindFixture() {
    const std::optional<Hit> hit = CastRay(mainCamera->ViewportRay(Vec2(0.5f)), RayLength, CullLayers);
    dynamicObj = hit && hit->Object().GetLayer() == InteractLayer ? hit->Object().Find<DynamicObject>() : nullptr;
}

bool DynamicObjectController::CanHold() const {
    const bool busy = (drag && drag->isObjectHeld) || gameManager->isWeaponZooming || gameManager->realIsExamining;
    return dynamicObj && !busy && Distance(dynamicObj->Position(), Object().Root().Position()) < MaxHoldDistance;
}

void DynamicObjectController::Grip() {
    firstPass = true;
    if (dynamicObj->dynamicType == Type_Dynamic::Valve && dynamicObj->rotateValue < 1) {
        gameManager->ValveSlider->Object().SetActive(true);
        gameManager->ValveSlider->SetValue(dynamicObj->rotateValue);
    }
    // The stick that walks is the one that drags.
    if (input->deviceType == Device::Gamepad) gameManager->LockPlayerControls(locks::frozen);
}

void DynamicObjectController::Hold() {
    // DynamicObject::OnFrame switches the hinge motor off unless isHolding is set, so without this
    // flag the push would not last.
    isHolding = dynamicObj->isHolding = true;
    gameManager->LockScript<MouseLook>(false);
    if (delay) delay->isEnabled = false;
    Move(*dynamicObj);
}

void DynamicObjectController::Move(DynamicObject& fixture) {
    if (fixture.dynamicType == Type_Dynamic::Valve) return TurnValve(fixture);
    if (fixture.interactType != Type_Interact::Mouse || RefusesToMove(fixture)) return;
    switch (fixture.dynamicType) {
        case Type_Dynamic::Door: return Swing(fixture, mouseInput.x, doorDragSmoothing, doorMoveSpeed);
        case Type_Dynamic::Lever: return Swing(fixture, mouseInput.y, levelDragSmoothing, leverMoveSpeed);
        case Type_Dynamic::Drawer:
        case Type_Dynamic::MovableInteract:
            // Nothing moves yet: for a drawer, DynamicObject::SlideDrawer eases this push and
            // turns it into travel.
            fixture.mouseSmoothing = drawerDragSmoothing;
            fixture.mouseInput = (fixture.reverseMove ? -mouseInput.y : mouseInput.y) * drawerMoveSpeed;
            return;
        case Type_Dynamic::Valve:
        case Type_Dynamic::RotateInteract: return;
    }
}

bool DynamicObjectController::RefusesToMove(const DynamicObject& fixture) {
    if (!fixture.CanLockType() || !fixture.GetLockStatus() || fixture.hasKey) return false;
    if (!fixture.customText.empty() && !std::exchange(hintShown, true)) gameManager->ShowHint(fixture.customText);
    return true;
}

void DynamicObjectController::Swing(const DynamicObject& fixture, float push, float smoothing, float speed) {
    constexpr float motorPerSpeed = 10;
    if (!fixture.Joint) return;
    mouseSmooth = EaseFromRest(mouseSmooth, push, smoothing);
    // The push sets only the speed, not the force: an eased push of 0.5 with a speed of 20 asks
    // for a motor speed of 100 at a force of 200.
    fixture.Joint->SetMotor({.speed = mouseSmooth * speed * motorPerSpeed, .force = speed * motorPerSpeed});
    fixture.Joint->SetUseMotor(true);
}

void DynamicObjectController::TurnValve(DynamicObject& valve) const {
    if (valve.rotateValue >= 1) return;
    Vec3 about;
    about[static_cast<int>(valve.turnAxis)] = 1;
    SceneObject& wheel = valve.Object();
    wheel.SetLocalRotation(wheel.LocalRotation() * AngleAxis(-valve.valveTurnSpeed * TunedFrames(), about));
    // Progress is separate from the angle of the wheel: at a valveSliderSpeed of 0.25 the valve is
    // done after four seconds. MoveTowards stops at exactly 1, which ends the turning here and
    // sets off the event in UpdateValve.
    valve.rotateValue = MoveTowards(valve.rotateValue, 1, FrameTime() * valveSliderSpeed);
    gameManager->ValveSlider->SetValue(valve.rotateValue);
}

void DynamicObjectController::Release() {
    if (dynamicObj) {
        // A drawer would go on sliding with the last push if this were not cleared; with zero it
        // eases to a stop.
        dynamicObj->mouseInput = 0;
        dynamicObj->isHolding = false;
    }
    isHolding = firstPass = hintShown = false;
    mouseSmooth = 0;
    if (delay) delay->isEnabled = true;
    gameManager->ValveSlider->Object().SetActive(false);
    gameManager->ValveSlider->SetValue(0);
    ReturnControls();
}
