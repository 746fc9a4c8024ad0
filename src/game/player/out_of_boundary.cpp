/*
 * Kills a player that enters the trigger, and moves an interactive item back to its last floor
 * position plus an offset.
 */
#include "game/player/out_of_boundary.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/interaction/interactive_item.h"
#include "game/player/health_manager.h"
#include "game/player/player_controller.h"

void OutOfBoundary::Describe(Type<OutOfBoundary>& type) {
    type.Field("objTeleportOffset", &OutOfBoundary::objTeleportOffset);
}

void OutOfBoundary::OnTriggerEnter(Collider& other) {
    SceneObject& root = other.Object().Root();
    if (root.Find<PlayerController>()) root.Find<HealthManager>()->InstantDeath();

    // Looked up on the collider's own object, while the player is sought on its root.
    const Ref<InteractiveItem> item = other.Find<InteractiveItem>();
    if (!item) return;
    if (const Ref<Body> body = other.Find<Body>()) {
        // Stops the fall, which would otherwise carry on after the move.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    other.Object().SetPosition(item->lastFloorPosition + objTeleportOffset);
}
