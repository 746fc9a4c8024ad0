/*
 * Gives control back to the player after an interaction, and carries the pose and body settings of
 * a loose object into and out of a saved block. SavePose and BodyFlags::Save write the same keys
 * that LoadPoseAndBody reads, so a renamed key has to change on both sides.
 */
#include "game/interaction/handling.h"

#include "engine/physics/body.h"
#include "game/core/game_manager.h"
#include "game/save/saved_block.h"

void ReturnControls() {
    Duskard_GameManager& game = *Duskard_GameManager::Instance();
    const bool inMenu = game.isPaused || game.TabButtonPanel->IsActiveSelf();
    if (game.uiInteractive && !inMenu) game.LockPlayerControls(locks::released);
}

BodyFlags BodyFlags::Of(Ref<Body> body) {
    // Without a body the defaults stand: not kinematic, gravity on, rotation free.
    return body ? BodyFlags{body->IsKinematic(), body->UsesGravity(), body->IsRotationFrozen()} : BodyFlags{};
}

void BodyFlags::Save(Json& block) const {
    block.Set("rigidbody_kinematic", kinematic);
    block.Set("rigidbody_gravity", gravity);
    block.Set("rigidbody_freeze", frozen);
}

void SavePose(const SceneObject& object, Json& block) {
    block.Set("position", object.Position());
    block.Set("rotation", object.EulerAngles());
}

void LoadPoseAndBody(SceneObject& object, const SavedBlock& block) {
    // A value that the block does not yield leaves the object's current one in place.
    if (const auto position = block.GetPosition("position")) object.SetPosition(*position);
    if (const auto rotation = block.Get<Vec3>("rotation")) object.SetEulerAngles(*rotation);
    const Ref<Body> body = object.Find<Body>();
    // The pose is restored even when there is no body to receive the flags.
    if (!body) return;
    if (const auto kinematic = block.Get<bool>("rigidbody_kinematic")) body->SetKinematic(*kinematic);
    if (const auto gravity = block.Get<bool>("rigidbody_gravity")) body->SetUseGravity(*gravity);
    if (const auto frozen = block.Get<bool>("rigidbody_freeze")) body->SetRotationFrozen(*frozen);
}
