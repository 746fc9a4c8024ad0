/*
 * Drives the player's body from the motor each frame, turns it, twists its spine towards the
 * camera and lets it go at death. OnFrame animates and moves the body, turns it and then measures
 * spineAngle; OnAfterFrame writes that angle to the spine and the world yaw to a standing body.
 * OnCreate and OnStart first find the player, animator, meshes and ragdoll parts that these rely
 * on. Once death is set, both frame methods do nothing.
 */
#include "game/player/body_animator.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/character_capsule.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "game/core/script_manager.h"
#include "game/player/health_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"

void BodyAnimator::Describe(Type<BodyAnimator>& type) {
    type.Field("MiddleSpine", &BodyAnimator::MiddleSpine);
    type.Field("InvisibleLayer", &BodyAnimator::InvisibleLayer);
    type.Field("LimbVisibleLayer", &BodyAnimator::LimbVisibleLayer);
    type.Field("ActivateLimbs", &BodyAnimator::ActivateLimbs);
    type.Field("DeactivateLimbs", &BodyAnimator::DeactivateLimbs);
    type.Field("CameraRoot", &BodyAnimator::CameraRoot);
    type.Field("NewDeathCamParent", &BodyAnimator::NewDeathCamParent);
    type.Field("TurnSmooth", &BodyAnimator::TurnSmooth);
    type.Field("AdjustSmooth", &BodyAnimator::AdjustSmooth);
    type.Field("OverrideSmooth", &BodyAnimator::OverrideSmooth);
    type.Field("BackOverrideSmooth", &BodyAnimator::BackOverrideSmooth);
    type.Field("angledBody", &BodyAnimator::angledBody);
    type.Field("rotateBodySpeed", &BodyAnimator::rotateBodySpeed);
    type.Field("dirAngleIncrease", &BodyAnimator::dirAngleIncrease);
    type.Field("deadzonePow", &BodyAnimator::deadzonePow);
    type.Field("minAngleBody", &BodyAnimator::minAngleBody);
    type.Field("maxAngleBody", &BodyAnimator::maxAngleBody);
    type.Field("minBodyMaxDeadzone", &BodyAnimator::minBodyMaxDeadzone);
    type.Field("maxBodyMaxDeadzone", &BodyAnimator::maxBodyMaxDeadzone);
    type.Field("spineMaxRotation", &BodyAnimator::spineMaxRotation);
    type.Field("bodyAngle", &BodyAnimator::bodyAngle);
    type.Field("animWalkSpeed", &BodyAnimator::animWalkSpeed);
    type.Field("animCrouchSpeed", &BodyAnimator::animCrouchSpeed);
    type.Field("animRunSpeed", &BodyAnimator::animRunSpeed);
    type.Field("animWaterSpeed", &BodyAnimator::animWaterSpeed);
    type.Field("turnMouseTrigger", &BodyAnimator::turnMouseTrigger);
    type.Field("animStartVelocity", &BodyAnimator::animStartVelocity);
    type.Field("blockStopVelocity", &BodyAnimator::blockStopVelocity);
    type.Field("velocityBasedAnim", &BodyAnimator::velocityBasedAnim);
    type.Field("enableShadows", &BodyAnimator::enableShadows);
    type.Field("visibleToCamera", &BodyAnimator::visibleToCamera);
    type.Field("proneDisableBody", &BodyAnimator::proneDisableBody);
    type.Field("ragdollDeath", &BodyAnimator::ragdollDeath);
    type.Field("runningOffset", &BodyAnimator::runningOffset);
    type.Field("crouchOffset", &BodyAnimator::crouchOffset);
    type.Field("jumpOffset", &BodyAnimator::jumpOffset);
    type.Field("proneOffset", &BodyAnimator::proneOffset);
    type.Field("turnOffset", &BodyAnimator::turnOffset);
    type.State("originalOffset", &BodyAnimator::originalOffset);
    type.State("spineAngle", &BodyAnimator::spineAngle);
    type.State("death", &BodyAnimator::death);
    type.Operation("Ragdoll", &BodyAnimator::Ragdoll);
    type.Operation("InputToAngle", &BodyAnimator::InputToAngle);
    type.Operation("InputMagnitude", &BodyAnimator::InputMagnitude);
    type.Operation("InputMagnitudeClamped", &BodyAnimator::InputMagnitudeClamped);
    type.Operation("TurnAnimation", &BodyAnimator::TurnAnimation);
}

void BodyAnimator::OnCreate() {
    player = PlayerController::Instance();
    health = player->Find<HealthManager>();
    look = ScriptManager::Instance()->GetScript<MouseLook>();
    camera = ScriptManager::Instance()->MainCamera->Object();
    animator = Object().FindInChildren<Animator>();

    originalOffset = Object().LocalPosition();
    const float yaw = Object().LocalEulerAngles().y + bodyAngle.y;
    Object().SetLocalEulerAngles({bodyAngle.x, yaw, bodyAngle.z});
    yBodyAngle = player->Object().EulerAngles().y;
    // World yaw is the local one plus the player's: 10 under a player at 90 gives 100.
    yBodyRotation = yaw + yBodyAngle;
    angleSpeed = rotateBodySpeed;
}

void BodyAnimator::OnStart() {
    animator->SetBool("Idle", true);
    skins = Object().FindAllInChildren<MeshView>();
    std::erase_if(skins, [](Ref<MeshView> view) { return !view->IsSkinned(); });
    for (const Ref<MeshView> skin : skins) {
        if (!enableShadows) skin->castShadows = false;
        if (!visibleToCamera) skin->Object().SetLayer(InvisibleLayer);
    }
    CenterDeadZone();
    for (const Ref<Body> body : animator->Object().FindAllInChildren<Body>()) {
        ragdollParts.push_back({body->Find<Collider>(), body});
    }
    // Starts with kinematic limbs and the capsule on. The list must be filled before, as Ragdoll
    // only logs an error on an empty one.
    Ragdoll(false);
}

void BodyAnimator::OnFrame() {
    if (death) return;
    const Vec2 movement = player->GetMovementValue();
    animator->SetBool("Crouch", player->characterState != PlayerController::CharacterState::Stand);
    animator->SetBool("ClimbLadder", player->ladderReady);
    if (player->isControllable && !player->ladderReady) {
        AnimateOnFoot(movement);
    } else {
        // Neither branch renews bodyControl, which may still be true from walking; hence TurnBody
        // asks about the ladder itself.
        player->ladderReady ? AnimateClimb(movement) : AnimateWaiting();
        EaseTowards(StanceOffset());
        walkAngle = 0;
    }
    ShowMeshes();
    SetPace();
    animator->SetLayerWeight("Arms Layer", tempArmsWeight);

    if (health->isDead) return Die();
    TurnBody();
    // The camera's place in the body's own axes gives the twist: x 1 and z 1 make 45 degrees,
    // before the clamp.
    const Vec3 eye = Object().PointToLocal(camera->Position());
    spineAngle = Clamp(Degrees(std::atan2(eye.x, eye.z)), spineMaxRotation.x, spineMaxRotation.y);
}

void BodyAnimator::OnAfterFrame() {
    if (death) return;
    const Vec3 spine = MiddleSpine->LocalEulerAngles();
    MiddleSpine->SetLocalEulerAngles({spine.x, spineAngle, spine.z});
    // Keeps the animated object on this one, so that motion in a clip cannot carry the mesh off
    // the eased offset.
    animator->Object().SetLocalPosition({});
    if (!bodyControl || !angledBody) return;
    const Vec3 body = Object().EulerAngles();
    // Writing the world yaw again holds a standing body still while the player turns.
    Object().SetEulerAngles({body.x, yBodyRotation, body.z});
}

void BodyAnimator::ShowMeshes() {
    constexpr float margin = 0.1f;
    const Vec3 fromProne = Object().LocalPosition() - proneOffset;
    // The differences are signed, so lower or further back also counts as prone. With
    // proneOffset.y at -1, a height of -0.95 is within the margin and -0.8 is not.
    const bool hidden = proneDisableBody && fromProne.y <= margin && fromProne.z <= margin;
    for (const Ref<MeshView> skin : skins) skin->SetEnabled(!hidden);
}

void BodyAnimator::TurnBody() {
    if (angledBody && bodyControl && !player->ladderReady) return TurnWithinDeadZone();
    // Covers a share of what is left: at TurnSmooth 10 and a frame of 0.02 s, a fifth of the way
    // to walkAngle.
    const float yaw = LerpAngle(Object().LocalEulerAngles().y + bodyAngle.y, walkAngle, FrameTime() * TurnSmooth);
    Object().SetLocalEulerAngles({bodyAngle.x, yaw, bodyAngle.z});
    if (!angledBody) return;
    // Keeps both world yaws current while the body follows the legs, so that standing still later
    // starts from the present yaw without a jump.
    yBodyAngle = player->Object().EulerAngles().y;
    yBodyRotation = yaw + yBodyAngle;
    CenterDeadZone();
}

// Past the inner angles the body turns to the look at normal speed. At the outer limits it turns
// just far enough to leave them, faster every frame. Between the inner angles target and speed
// stay as they are, so a turn under way runs on to its end.
void BodyAnimator::TurnWithinDeadZone() {
    constexpr float slack = 10;
    constexpr float fastestTurn = 1e4f;  // Long since instant; it only keeps the speed finite.
    const float lookYaw = player->Object().EulerAngles().y;
    if (spineAngle <= minBodyMaxDeadzone || spineAngle >= maxBodyMaxDeadzone) {
        // With the look at 100 and a twist of 65, the target is 100 - 55 = 45.
        yBodyAngle = lookYaw - (spineAngle > 0 ? spineAngle - slack : spineAngle + slack);
        // Compounds per frame: speed 5 with deadzonePow 2 goes to 10, 20, 40, until the branch
        // below resets it.
        angleSpeed = std::min(angleSpeed * deadzonePow, fastestTurn);
        TurnAnimation(spineAngle);
    } else if (spineAngle <= minAngleBody || spineAngle >= maxAngleBody) {
        yBodyAngle = lookYaw;
        angleSpeed = rotateBodySpeed;
        TurnAnimation(spineAngle);
    }
    yBodyRotation = LerpAngle(yBodyRotation, yBodyAngle, FrameTime() * angleSpeed);
}

// Gives the look the same limits at which TurnWithinDeadZone hurries.
void BodyAnimator::CenterDeadZone() {
    look->SetClampRange(minBodyMaxDeadzone, maxBodyMaxDeadzone);
}

void BodyAnimator::Die() {
    if (ragdollDeath && CameraRoot && NewDeathCamParent) {
        CameraRoot->SetParent(NewDeathCamParent);
        CameraRoot->SetLocalPosition({});
    }
    for (const Ref<SceneObject> limb : ActivateLimbs) limb->SetLayer(LimbVisibleLayer);
    for (const Ref<SceneObject> limb : DeactivateLimbs) limb->SetActive(false);
    // The animator stops before the limbs are freed, or both would move them.
    animator->SetEnabled(false);
    Ragdoll(ragdollDeath);
    death = true;
}

// Without parts it returns before touching the capsule, which stays as it was. Otherwise the
// capsule and the limb colliders swap: one goes off as the other comes on.
void BodyAnimator::Ragdoll(bool state) {
    if (ragdollParts.empty()) {
        return LogError("[Player Body] Cannot activate body ragdoll. Ragdoll Parts was not located!");
    }
    player->characterController->SetEnabled(!state);
    for (const auto& [collider, body] : ragdollParts) {
        body->SetKinematic(!state);
        body->SetUseGravity(state);
        if (collider) collider->SetEnabled(state);
    }
}
