/*
 * Updates a fixture each frame: lock and motor are settled first, then the updater for its
 * dynamicType runs. Dragged doors and levers are moved by physics, so their updaters read the
 * angle and derive sounds and events from it, whereas a dragged drawer is moved here with the
 * input that the controller left in mouseInput. Whatever has to wait for a clip or repeat at
 * intervals runs as a routine, and flags such as isInvoked and valveInvoked keep an event from
 * running again every frame.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/hinge.h"
#include "game/input/cross_platform_input.h"
#include "game/interaction/dynamic_object.h"
#include "game/interaction/pacing.h"

namespace {

/// Degrees from its rest at which a dragged door counts as opened, and as closed again.
constexpr float openedAngle = 2;
// Between the two angles the state stays as it was, so a door trembling around 1 degree does not
// repeat its sounds.
constexpr float closedAngle = 0.5f;

constexpr float slidePerInput = 0.1f;  ///< Metres a tuned frame.
constexpr float slideEndZone = 0.05f;  ///< Metres from either end in which a drawer is silent.
// An eased input of 0.04 gives a volume of 0.6, and anything above about 0.067 is clamped to full
// volume.
constexpr float volumePerInput = 15;
constexpr float slideFadeSpeed = 4;  ///< Volume a second.

}  // namespace

void DynamicObject::OnFrame() {
    if (CanLockType() && !isLocked) {
        // For doors and drawers isLocked decides: a useType of Locked or Jammed is reset here in
        // the next frame unless isLocked is set too.
        useType = Type_Use::Normal;
        SetHingeFree(true);
    }
    if (Joint && !isHolding) Joint->SetUseMotor(false);
    if (CanLockType() && GetLockStatus() && !Planks.empty()) CheckJammed();

    switch (dynamicType) {
        case Type_Dynamic::Door: return UpdateDoor();
        case Type_Dynamic::Drawer: return SlideDrawer();
        case Type_Dynamic::Lever: return UpdateLever();
        case Type_Dynamic::Valve: return UpdateValve();
        case Type_Dynamic::MovableInteract: return UpdateMovable();
        case Type_Dynamic::RotateInteract: return;
    }
}

void DynamicObject::UpdateDoor() {
    Angle = Object().EulerAngles().y;
    if (Joint && !load) FollowDoorAngle();
}

void DynamicObject::FollowDoorAngle() {
    const bool opensLeft = Joint->GetLimits().min < -1;
    const float direction = opensLeft ? -1 : 1;
    // Degrees from rest, positive in the direction of opening. DeltaAngle goes the short way
    // across 0: for a door that opens left from 1 degree and now stands at 358, the difference is
    // -3 and the opening 3, which counts as opened.
    const float opening = DeltaAngle(defaultAngle, Angle) * direction;
    if (!isOpened && opening >= openedAngle) {
        isOpened = true;
        PlayAt(Open, Position());
        Animate(knobAnim);
    } else if (isOpened && opening <= closedAngle) {
        isOpened = false;
        PlayAt(Close, Position());
    }
    if (!DebugAngle) return;
    LogInfo("Angle({}) {} Open({}) {} Close({}) isOpened: {}", Angle,
            opensLeft ? "<=" : ">=", defaultAngle + openedAngle * direction,
            opensLeft ? ">=" : "<=", defaultAngle + closedAngle * direction, isOpened ? "True" : "False");
}

void DynamicObject::SlideDrawer() {
    if (!IsDragged()) return;
    mouseSmooth = EaseFromRest(mouseSmooth, mouseInput, mouseSmoothing);
    Vec3 position = Object().LocalPosition();
    float& coordinate = position[SlideAxis()];
    coordinate = Clamp(coordinate + mouseSmooth * slidePerInput * TunedFrames(), minMaxMove.y, minMaxMove.x);
    // Leaves the transform untouched while the drawer rests or is pressed against an end.
    if (position != Object().LocalPosition()) Object().SetLocalPosition(position);
    if (drawerDragSounds && audioSource) PlaySlideSounds(coordinate);
}

void DynamicObject::PlaySlideSounds(float coordinate) {
    const Vec2 ends = glm::abs(minMaxMove);
    // For a drawer that is not reversed and slides between x = 0 and y = -0.4, opening is heard
    // until 0.35 and closing until 0.05, measured without sign.
    const float openLimit = reverseMove ? ends.x + slideEndZone : ends.y - slideEndZone;
    const float closedLimit = reverseMove ? ends.y - slideEndZone : ends.x + slideEndZone;
    const bool opening = mouseSmooth < -drawerDragPlay && std::abs(coordinate) < openLimit;
    const bool closing = mouseSmooth > drawerDragPlay && std::abs(coordinate) > closedLimit;

    SoundSource& source = *audioSource;
    if (opening || closing) {
        source.volume = Clamp01(std::abs(mouseSmooth) * volumePerInput);
        source.clip = opening ? Open : Close;
        source.loop = true;
        if (!source.IsPlaying()) source.Play();
    } else if (source.IsPlaying()) {
        source.volume = MoveTowards(source.volume, 0, slideFadeSpeed * FrameTime());
        if (source.volume == 0) source.Stop();
    }
}

void DynamicObject::UpdateLever() {
    Angle = Object().LocalEulerAngles()[LeverAxis()];
    if (IsDragged() && DebugAngle) {
        const int degrees = RoundToInt(Angle);
        LogInfo("Angle: {} Min: {} Max: {}", degrees, degrees - 2, degrees + 2);
    } else if (IsDragged()) {
        UpdateDraggedLever();
    } else if (isUp && !isInvoked && !isOpened) {
        // Set before the routine starts, because isInvoked only follows once the clip is over;
        // until then every frame would start another routine.
        isOpened = true;
        Start(RunLeverEvent());
    }
}

/// Its events run once at the start, and then whenever it passes `stopAngle`.
void DynamicObject::UpdateDraggedLever() {
    if (body) {
        // A lever that is up freezes when let go, and with lockOnUp it freezes even in the
        // player's hand, so it cannot be pulled down again.
        body->SetKinematic(Hold && (lockOnUp || !isHolding));
        body->SetUseGravity(!Hold);
    }
    // Compares along the shorter way round: with a stopAngle of 300, an angle of 10 is 70 degrees
    // past it and up, while 200 is 100 degrees short of it.
    const bool up = DeltaAngle(stopAngle, Angle) >= 0;
    if (isInvoked && up == isUp) return;
    isUp = invokeUp = Hold = up;
    isInvoked = true;
    if (up && !loadSound) PlayAt(LeverUpSound, Position());
    up ? InteractEvent() : DisabledEvent();
}

Routine DynamicObject::PlayLeverSound() {
    co_await Until([this] { return !IsAnimating(); });
    PlaySound(LeverUpSound);
}

Routine DynamicObject::RunLeverEvent() {
    co_await Until([this] { return !IsAnimating(); });
    // The events alternate by invokeUp and not by angle: starting from false, the first run calls
    // InteractEvent and the next DisabledEvent.
    isUp = invokeUp = !invokeUp;
    isInvoked = true;
    isUp ? InteractEvent() : DisabledEvent();
}

void DynamicObject::UpdateValve() {
    // The exchange is reached only at full travel, so the flag is not spent early. It is not
    // saved, so a newly created valve restored at 1 runs its event again.
    if (rotateValue >= 1 && !std::exchange(valveInvoked, true)) InteractEvent();
    if (!isHolding || valveInvoked || valveTurnSounds.empty()) {
        valveSounds.Stop();
    } else if (!valveSounds.IsRunning()) {
        valveSounds = Start(PlayValveSounds());
    }
}

Routine DynamicObject::PlayValveSounds() {
    const int count = static_cast<int>(valveTurnSounds.size());
    // Never ends by itself; UpdateValve stops it on release or when the valve is done, and starts
    // it only if there are sounds to choose from.
    while (true) {
        PlaySound(valveTurnSounds[count > 1 ? rand.Range(0, count) : 0]);
        co_await Seconds{valveSoundAfter};
    }
}

void DynamicObject::UpdateMovable() {
    if (isInvoked) return;
    const float coordinate = Object().LocalPosition()[SlideAxis()];
    const bool arrived =
        minMaxMove.x < minMaxMove.y && (moveWithX ? coordinate <= InteractPos : coordinate >= InteractPos);
    if (!arrived && !CrossPlatformInput::Instance()->mobileInput) return;
    isInvoked = true;
    InteractEvent();
}
