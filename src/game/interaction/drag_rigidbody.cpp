/*
 * Lets the player pick up a physics prop at the centre of the view, carry it, turn it, zoom it
 * nearer or farther, and drop or throw it. Each frame reads the input and then serves one of two
 * states: with empty hands a ray keeps `target` up to date, and with a prop held its distance and
 * rotation are updated. `GrabObject` is the wish and `isObjectHeld` the fact, which `Grab` and
 * `ResetDrag` bring into line. The physics step turns `distance` into a velocity. Drops and throws
 * both end in `ResetDrag`, which hands the controls and shared flags back.
 */
#include "game/interaction/drag_rigidbody.h"

#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/interaction/draggable_object.h"
#include "game/interaction/handling.h"
#include "game/interaction/interact_manager.h"
#include "game/items/item_switcher.h"
#include "game/player/delay_effect.h"
#include "game/player/player_functions.h"

namespace {

constexpr float graceAfterGrab = 1;  ///< Seconds in which a prop is not dropped for being far away.
constexpr float farMargin = 0.5f;    ///< Metres short of `maxDistanceZoom` that a prop is kept.
constexpr float grabMargin = 1;      ///< Metres inside the range to which one grabbed outside it is brought.

}  // namespace

void DragRigidbody::Describe(Type<DragRigidbody>& type) {
    type.Field("CullLayers", &DragRigidbody::CullLayers);
    type.Field("InteractLayer", &DragRigidbody::InteractLayer);
    type.Field("ThrowStrength", &DragRigidbody::ThrowStrength);
    type.Field("DragSmoothing", &DragRigidbody::DragSmoothing);
    type.Field("minDistanceZoom", &DragRigidbody::minDistanceZoom);
    type.Field("maxDistanceZoom", &DragRigidbody::maxDistanceZoom);
    type.Field("maxDistanceGrab", &DragRigidbody::maxDistanceGrab);
    type.Field("spamWaitTime", &DragRigidbody::spamWaitTime);
    type.Field("rotateSpeed", &DragRigidbody::rotateSpeed);
    type.Field("rotateSmoothing", &DragRigidbody::rotateSmoothing);
    type.Field("rotationDeadzone", &DragRigidbody::rotationDeadzone);
    type.Field("objectZoomSpeed", &DragRigidbody::objectZoomSpeed);
    type.Field("FreezeRotation", &DragRigidbody::FreezeRotation);
    type.Field("enableObjectPull", &DragRigidbody::enableObjectPull);
    type.Field("enableObjectRotation", &DragRigidbody::enableObjectRotation);
    type.Field("enableObjectZooming", &DragRigidbody::enableObjectZooming);
    type.Field("dragHideWeapon", &DragRigidbody::dragHideWeapon);
    type.Field("fixedHold", &DragRigidbody::fixedHold);
    type.State("PickupRange", &DragRigidbody::PickupRange);
    type.State("isObjectHeld", &DragRigidbody::isObjectHeld);
    type.State("GrabObject", &DragRigidbody::GrabObject);
    type.State("distance", &DragRigidbody::distance);
    type.Operation("CheckHold", &DragRigidbody::CheckHold);
    type.Operation("ThrowObject", &DragRigidbody::ThrowObject);
    type.Operation("DropObject", &DragRigidbody::DropObject);
}

void DragRigidbody::OnCreate() {
    input = CrossPlatformInput::Instance();
    scriptManager = ScriptManager::Instance();
    gameManager = Duskard_GameManager::Instance();
    interact = Find<InteractManager>();
    playerFunctions = Find<PlayerFunctions>();
    delay = Object().Root().FindInChildren<DelayEffect>(Inactive::Include);
    playerCam = scriptManager->MainCamera;
    // The range comes from `InteractManager`, which must exist, and replaces the default of 3.
    PickupRange = interact->RaycastRange;
}

void DragRigidbody::OnStart() {
    itemSwitcher = scriptManager->GetScript<ItemSwitcher>();
}

void DragRigidbody::OnFrame() {
    // Published before the pause check, so the flags still match the state while the game is
    // paused. A grab or drop made further down shows in them on the next frame.
    gameManager->isHeld = interact->isHeld = isObjectHeld;
    if (gameManager->isPaused) return;
    if (input->inputsLoaded) {
        ReadButtons();
        ReadTurnAndZoom();
    }

    if (!isObjectHeld) {
        if (GrabObject) Grab();
    } else if (GrabObject && heldRigidbody && heldRigidbody->IsLive()) {
        Hold();
    } else {
        // Either a second press has cleared `GrabObject`, or the held body is gone or no longer
        // live.
        DropObject();
    }
    // The flag is tested afresh because the lines above may have grabbed or dropped a prop. After
    // a drop `heldRigidbody` is null, and `Rotate` could dereference it.
    isObjectHeld ? Rotate() : FindProp();
}

/// Steering happens here, where the prop's position is exact, so that it behaves the same at any frame rate.
void DragRigidbody::OnPhysicsStep() {
    if (!heldRigidbody) return;
    // The speed grows with the gap: 0.5 m from its place, with a `DragSmoothing` of 10, the prop
    // moves at 5 m/s, and it slows as it arrives.
    heldRigidbody->SetVelocity((HoldPoint() - heldRigidbody->Position()) * DragSmoothing);
    if (!fixedVelocityRigid) return;
    Vec3 velocity;
    SmoothDamp(fixedVelocityRigid->Position(), HoldPoint(), velocity, FrameTime() * DragSmoothing, FrameTime());
    fixedVelocityRigid->SetVelocity(velocity);
}

void DragRigidbody::ReadButtons() {
    RotateButton = input->GetInput<bool>("Fire");
    const bool toggled = input->GetActionPressedOnce(*this, "Examine");
    // One action both grabs and drops. `target` keeps its value during a carry, as `FindProp` does
    // not run then, so the second press gets through once `antiSpam` is over.
    if (toggled && target && !antiSpam && !gameManager->isWeaponZooming) GrabObject = !GrabObject;
    if (input->GetActionPressedOnce(*this, "Zoom")) ThrowObject();
}

void DragRigidbody::ReadTurnAndZoom() {
    const Turning::Feel feel{rotateSpeed, rotationDeadzone, rotateSmoothing};
    if (input->deviceType == Device::Gamepad) {
        // A stick reports a tilt, so its turn is scaled by `TunedFrames`. The mouse reports
        // movement already made, hence the factor of 1 below.
        turning.Follow(input->GetInput<Vec2>("Look"), TunedFrames(), feel);
        // At full tilt and a speed of 3, a frame of 0.02 s moves the prop by 0.06 m.
        zoomInputY = RotateButton ? input->GetInput<Vec2>("Movement").y * objectZoomSpeed * FrameTime() : 0;
    } else {
        turning.Follow(input->GetMouseDelta(), 1, feel);
        zoomInputY = input->GetMouseScroll().y * objectZoomSpeed;
    }
}

// Only the one hit returned is considered. If it is on another layer or has no `DraggableObject`,
// `target` becomes null, even with a prop right behind it.
void DragRigidbody::FindProp() {
    const std::optional<Hit> hit = CastRay(playerCam->ViewportRay(Vec2(0.5f)), PickupRange, CullLayers);
    const bool inReach = hit && hit->Object().GetLayer() == InteractLayer && !gameManager->realIsExamining;
    target = inReach ? hit->Object().Find<DraggableObject>() : nullptr;
    gameManager->canGrab = scriptManager->IsGrabRaycast = static_cast<bool>(target);
}

void DragRigidbody::Grab() {
    Start(AntiSpam());
    heldRigidbody = target->Find<Body>();
    if (!heldRigidbody) {
        // Left set, the wish would bring `Grab` back on the next frame to log the same error
        // again.
        GrabObject = false;
        return LogError("[DragRigidbody] {} does not contains a Rigidbody component!", target->Object().name);
    }
    // With the pull off, `distance` keeps its last value until `Hold` clamps it on the next frame.
    if (enableObjectPull) distance = FirstDistance(*target);
    heldRigidbody->SetUseGravity(false);
    // A kinematic body would not respond to the velocity that steers it.
    heldRigidbody->SetKinematic(false);
    heldRigidbody->SetRotationFrozen(FreezeRotation);
    if (fixedHold) AttachToCamera();
    IgnorePlayer(true);

    itemSwitcher->FreeHands(dragHideWeapon);
    gameManager->isOverlapping = gameManager->isGrabbed = true;
    gameManager->ShowGrabSprites();
    if (delay) delay->isEnabled = false;
    playerFunctions->zoomEnabled = false;
    scriptManager->ScriptEnabledGlobal = false;
    // Each carry needs its own grace time, or a second prop would be checked for distance at once.
    timeDropCheck = 0;
    target->Object().Send("OnRigidbodyDrag");
    isObjectHeld = true;
}

// With limits of 1.5 and 3, an automatic prop 5 m away is brought to 2, one at 1 m is moved out to
// 2.5, and one at 2.2 stays there. One at 2.8 is returned unchanged, but `Hold` then clamps it to
// 2.5.
float DragRigidbody::FirstDistance(const DraggableObject& prop) const {
    if (!prop.automaticDistance) return prop.dragDistance;
    const float now = Distance(Position(), prop.Position());
    if (now > maxDistanceZoom) return maxDistanceZoom - grabMargin;
    return now < minDistanceZoom ? minDistanceZoom + grabMargin : now;
}

void DragRigidbody::AttachToCamera() {
    SceneObject& prop = heldRigidbody->Object();
    // Noted before the parent changes, so that `ReleaseProp` can put the prop back where it was.
    oldParent = prop.Parent();
    prop.SetParent(playerCam->Object());
    heldRigidbody->SetVelocity({});

    SceneObject& trailing = CreateObject(prop.name + " velocity");
    trailing.SetPosition(prop.Position());
    // A trigger does not push what it overlaps, so the trailing body can start inside the prop
    // without shoving it away.
    trailing.Add<SphereShape>().SetTrigger(true);
    fixedVelocityRigid = trailing.Add<Body>();
    fixedVelocityRigid->SetUseGravity(false);
    fixedVelocityRigid->SetMass(heldRigidbody->Mass());
    fixedVelocityRigid->SetDrag(heldRigidbody->Drag());
    fixedVelocityRigid->SetAngularDrag(heldRigidbody->AngularDrag());
}

void DragRigidbody::Hold() {
    interact->CrosshairVisible(false);
    gameManager->HideSprites(HideHelpType::Interact);
    if (enableObjectZooming) distance += zoomInputY;
    // This also bounds a `dragDistance` taken straight from the prop. With the default limits the
    // result lies between 1.5 and 2.5.
    distance = Clamp(distance, minDistanceZoom, maxDistanceZoom - farMargin);

    // A prop pulled in from far away needs time to arrive before its distance can count against
    // it.
    if (timeDropCheck < graceAfterGrab) {
        timeDropCheck += FrameTime();
    } else if (Distance(heldRigidbody->Position(), playerCam->Position()) > maxDistanceGrab) {
        DropObject();
    }
}

Vec3 DragRigidbody::HoldPoint() const {
    return playerCam->ViewportRay(Vec2(0.5f)).At(distance);
}

void DragRigidbody::Rotate() {
    if (RotateButton && enableObjectRotation) {
        isRotatePressed = true;
        // Frozen even when `FreezeRotation` is off, so that physics does not turn the prop against
        // the player's input.
        heldRigidbody->SetRotationFrozen(true);
        gameManager->LockPlayerControls(locks::frozen);
        turning.Turn(heldRigidbody->Object(), playerCam->Object());
    } else if (std::exchange(isRotatePressed, false)) {
        ReturnControls();
    }
}

// Does nothing unless a prop is held. `ReleaseProp` must run before the trailing body is destroyed
// and the references are cleared: it reads that body's velocity, and takes its presence as the
// sign that the prop was attached to the camera.
void DragRigidbody::ResetDrag(Parting parting) {
    if (!isObjectHeld) return;
    if (heldRigidbody) ReleaseProp(parting);
    if (fixedVelocityRigid) fixedVelocityRigid->Object().Destroy();

    if (dragHideWeapon) itemSwitcher->FreeHands(false);
    ReturnControls();
    gameManager->isOverlapping = gameManager->isGrabbed = false;
    gameManager->HideSprites(HideHelpType::Help);
    interact->CrosshairVisible(true);
    scriptManager->ScriptEnabledGlobal = true;
    if (delay) delay->isEnabled = true;

    GrabObject = isObjectHeld = isRotatePressed = false;
    target = nullptr;
    heldRigidbody = fixedVelocityRigid = nullptr;
    Start(AllowZoomOnceReleased());
}

void DragRigidbody::ReleaseProp(Parting parting) const {
    Body& body = *heldRigidbody;
    if (fixedVelocityRigid) body.Object().SetParent(oldParent);
    body.SetUseGravity(true);
    body.SetRotationFrozen(false);
    IgnorePlayer(false);
    body.Object().Send("OnRigidbodyRelease");

    if (parting == Parting::Throw) {
        // An impulse is divided by the mass, so a strength of 2 gives a prop of mass 4 a speed of
        // 0.5, and a lighter one more.
        body.AddForce(playerCam->Object().Forward() * ThrowStrength, ForceKind::Impulse);
    } else if (fixedVelocityRigid) {
        // The trailing body's speed is handed over as it is, whatever the prop weighs.
        body.AddForce(fixedVelocityRigid->Velocity(), ForceKind::VelocityChange);
    }
}

// Covers the colliders of child objects too, or parts of a carried prop could still push the
// player. The root object must have a collider, as it is dereferenced.
void DragRigidbody::IgnorePlayer(bool ignored) const {
    const Ref<Collider> player = Object().Root().Find<Collider>();
    for (const Ref<Collider> part : heldRigidbody->Object().FindAllInChildren<Collider>())
        part->Ignore(*player, ignored);
}

Routine DragRigidbody::AntiSpam() {
    antiSpam = true;
    co_await Seconds{spamWaitTime};
    antiSpam = false;
}

/// The press that throws must not go on to zoom the view.
Routine DragRigidbody::AllowZoomOnceReleased() {
    co_await Until([this] { return !input->GetInput<bool>("Zoom"); });
    // Another prop may have been grabbed during the wait, and zooming must then stay off.
    playerFunctions->zoomEnabled = !isObjectHeld;
}
