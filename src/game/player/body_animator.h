#pragma once

#include "game/prelude.h"

class HealthManager;
class MouseLook;
class PlayerController;

/// The player's own body, seen when looking down and in shadows: it follows the motor, and falls at death. Angles are
/// degrees, and "smooth" values are rates per second.
class BodyAnimator : public Component {
public:
    struct RagdollPart {
        Ref<Collider> collider;
        Ref<Body> rigidbody;
    };

    Ref<SceneObject> MiddleSpine;  ///< Turned towards the camera.
    Layer InvisibleLayer;
    Layer LimbVisibleLayer;
    std::vector<Ref<SceneObject>> ActivateLimbs, DeactivateLimbs;  ///< At death.
    Ref<SceneObject> CameraRoot, NewDeathCamParent;

    float TurnSmooth = 0;
    float AdjustSmooth = 0;        ///< Between the offsets.
    float OverrideSmooth = 0;      ///< Into the arms' pose for the air.
    float BackOverrideSmooth = 0;  ///< And out of it.

    bool angledBody = false;  ///< A standing body turns only once the look has left its dead zone.
    float rotateBodySpeed = 0;
    int dirAngleIncrease = 0;  ///< How far behind the side a direction still counts as forward.
    int deadzonePow = 0;       ///< Hurries the turn while the look is at the limit.
    int minAngleBody = 0;
    int maxAngleBody = 0;
    int minBodyMaxDeadzone = 0;
    int maxBodyMaxDeadzone = 0;
    Vec2 spineMaxRotation;  ///< The least and the greatest yaw.
    Vec3 bodyAngle;

    float animWalkSpeed = 1;
    float animCrouchSpeed = 1;
    float animRunSpeed = 1;
    float animWaterSpeed = 0.5f;
    float turnMouseTrigger = 0.5f;
    float animStartVelocity = 0.2f;
    float blockStopVelocity = 0.1f;
    bool velocityBasedAnim = true;

    bool enableShadows = true;
    bool visibleToCamera = true;
    bool proneDisableBody = false;
    bool ragdollDeath = false;

    /// Local positions; the first is taken from the object.
    Vec3 originalOffset, runningOffset, crouchOffset, jumpOffset, proneOffset, turnOffset;

    static void Describe(Type<BodyAnimator>& type);

    /// Hands the body to the simulation and switches the capsule off, or the reverse.
    void Ragdoll(bool state);
    /// The direction of the input, with backward ones folded onto forward ones.
    float InputToAngle(float x, float y) const;
    /// Negative when going backward.
    float InputMagnitude(float x, float y) const;
    float InputMagnitudeClamped(float x, float y) const { return Clamp01(Length(Vec2(x, y))); }
    void TurnAnimation(float angle) { SetTurning(angle > 0, angle <= 0); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void AnimateOnFoot(Vec2 movement);
    void AnimateLegs(Vec2 movement);
    void AnimateTurning();
    void AnimateClimb(Vec2 movement);
    void AnimateWaiting();
    void SetTurning(bool right, bool left);
    void SetPace();
    void EaseArms(bool airborne);
    std::optional<Vec3> OffsetOnFoot(Vec2 movement) const;
    Vec3 StanceOffset() const;
    void EaseTowards(Vec3 offset);
    void ShowMeshes();

    void TurnBody();
    void TurnWithinDeadZone();
    void CenterDeadZone();
    void Die();

    Ref<PlayerController> player;
    Ref<HealthManager> health;
    Ref<MouseLook> look;
    Ref<Animator> animator;
    Ref<SceneObject> camera;
    std::vector<Ref<MeshView>> skins;
    std::vector<RagdollPart> ragdollParts;

    float walkAngle = 0;  ///< The local yaw that the legs are to have.
    float spineAngle = 0;
    float yBodyRotation = 0;  ///< The world yaw of a body that stands by itself,
    float yBodyAngle = 0;     ///< and the one that it turns to.
    float angleSpeed = 0;
    float tempArmsWeight = 0;
    float animationSpeed = 0;
    bool blockWalk = false;    ///< Not moving, whatever the input.
    bool bodyControl = false;  ///< Standing without input.
    bool death = false;
};
