/*
 * Turns the motor's state and the input into animator parameters, a leg angle, an arm weight and a
 * local offset. OnFrame calls one of AnimateOnFoot, AnimateClimb and AnimateWaiting, and SetPace
 * after it. The results left in walkAngle, bodyControl and tempArmsWeight are used later in the
 * same frame, for turning the body and weighting the arms layer.
 */
#include "engine/animation/animator.h"
#include "game/player/body_animator.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"

namespace {

using Stance = PlayerController::CharacterState;

/// Any less on an axis is none.
constexpr float leastInput = 0.1f;

}  // namespace

// Zero is forward and 90 is right. With dirAngleIncrease 10, angles up to 100 pass; back and
// right, 135, becomes 135 - 190 = -55, which the legs walk in reverse thanks to the negative
// InputMagnitude.
float BodyAnimator::InputToAngle(float x, float y) const {
    const float angle = Degrees(std::atan2(x, y));
    if (std::abs(angle) <= dirAngleIncrease + 90) return angle;
    return angle < 0 ? angle + (dirAngleIncrease + 180) : angle - (dirAngleIncrease + 180);
}

float BodyAnimator::InputMagnitude(float x, float y) const {
    constexpr float backward = -0.01f;
    return y < backward ? -InputMagnitudeClamped(x, y) : InputMagnitudeClamped(x, y);
}

void BodyAnimator::AnimateOnFoot(Vec2 movement) {
    if (const std::optional<Vec3> offset = OffsetOnFoot(movement)) EaseTowards(*offset);
    // Has to come before the flags below, which read blockWalk, and before the airborne case,
    // which overrides its walkAngle.
    AnimateLegs(movement);

    const bool airborne = !player->IsGrounded();
    bodyControl = !airborne && Length(movement) < leastInput;
    animator->SetBool("Jump", airborne);
    animator->SetBool("Idle", bodyControl || (!airborne && blockWalk));
    if (airborne) {
        walkAngle = 0;
    } else {
        animator->SetBool("Run", player->isRunning && !blockWalk);
    }
    EaseArms(airborne);
    AnimateTurning();
}

void BodyAnimator::AnimateLegs(Vec2 movement) {
    if (player->velMagnitude >= animStartVelocity) {
        blockWalk = false;
        walkAngle = InputToAngle(movement.x, movement.y);
        animator->SetFloat("Movement", InputMagnitude(movement.x, movement.y));
    } else if (player->velMagnitude <= blockStopVelocity && std::abs(movement.x) < leastInput) {
        blockWalk = true;
        walkAngle = 0;
        animator->SetFloat("Movement", 0);
        animator->SetBool("Run", false);
    }
}

void BodyAnimator::AnimateTurning() {
    const float mouseSpeed = look->IsEnabled() ? look->GetInputDelta().x : 0;
    if (!angledBody) return SetTurning(mouseSpeed > turnMouseTrigger, mouseSpeed < -turnMouseTrigger);
    // With an angled body TurnWithinDeadZone starts the turning animation; here it only ends, once
    // the mouse rests.
    if (std::abs(mouseSpeed) < leastInput) SetTurning(false, false);
}

void BodyAnimator::AnimateClimb(Vec2 movement) {
    tempArmsWeight = 0;
    SetTurning(false, false);
    animator->SetBool("Idle", false);
    animator->SetBool("Jump", false);
    animator->SetFloat("ClimbSpeed", InputMagnitude(movement.x, movement.y));
}

void BodyAnimator::AnimateWaiting() {
    const bool airborne = !player->IsGrounded();
    animator->SetBool("Jump", airborne);
    // In the air the arms, turning, Run and Idle keep their last values.
    if (airborne) return;
    EaseArms(false);
    SetTurning(false, false);
    animator->SetBool("Run", false);
    animator->SetBool("Idle", true);
}

void BodyAnimator::SetTurning(bool right, bool left) {
    animator->SetBool("TurningRight", right);
    animator->SetBool("TurningLeft", left);
}

void BodyAnimator::SetPace() {
    if (player->isInWater) {
        animationSpeed = animWaterSpeed;
    } else if (player->isRunning) {
        animationSpeed = animRunSpeed;
    } else if (player->characterState != Stance::Prone) {
        animationSpeed = player->characterState == Stance::Crouch ? animCrouchSpeed : animWalkSpeed;
    }
    animator->SetFloat("AnimationSpeed",
                       velocityBasedAnim ? Clamp(player->velMagnitude, 0, animationSpeed) : animationSpeed);
}

void BodyAnimator::EaseArms(bool airborne) {
    tempArmsWeight = airborne ? Lerp(tempArmsWeight, 1.f, FrameTime() * OverrideSmooth)
                              : Lerp(tempArmsWeight, 0.f, FrameTime() * BackOverrideSmooth);
}

/// Nothing while the player is trying to set off.
std::optional<Vec3> BodyAnimator::OffsetOnFoot(Vec2 movement) const {
    const bool standing = player->characterState == Stance::Stand;
    const auto onceMoving = [this](Vec3 offset) {
        return player->velMagnitude >= animStartVelocity ? std::optional(offset) : std::nullopt;
    };
    // Tested before the jump, so a forward run keeps its offset in the air.
    if (standing && player->isRunning && movement.y > leastInput) return onceMoving(runningOffset);
    if (!player->IsGrounded()) return jumpOffset;
    if (standing && std::abs(movement.x) > leastInput) return onceMoving(turnOffset);
    return StanceOffset();
}

Vec3 BodyAnimator::StanceOffset() const {
    if (player->characterState == Stance::Stand) return originalOffset;
    return player->characterState == Stance::Crouch ? crouchOffset : proneOffset;
}

void BodyAnimator::EaseTowards(Vec3 offset) {
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), offset, FrameTime() * AdjustSmooth));
}
