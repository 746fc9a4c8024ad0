/*
 * Tracks what enters, stays in and leaves a volume of water, and lifts the player out at the
 * shore. Props get a splash and a foam record that OnFrame keeps at the surface, while the player
 * is marked as wading and makes foam through PlayerController. The flag isInWater links the two
 * components: WaterTrigger sets it, and WaterPlayerExit acts only while it is set.
 */
#include "game/player/water.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "game/interaction/draggable_object.h"
#include "game/player/player_controller.h"

namespace {

constexpr float settleTime = 1;

bool IsPlayer(const Collider& collider) {
    return collider.Object().tag == "Player";
}

}  // namespace

void WaterTrigger::Describe(Type<WaterTrigger>& type) {
    type.Field("WaterFoam", &WaterTrigger::WaterFoam);
    type.Field("WaterSplash", &WaterTrigger::WaterSplash);
    type.Field("foamShowSpeed", &WaterTrigger::foamShowSpeed);
    type.Field("foamHeight", &WaterTrigger::foamHeight);
    type.Field("enableWaterFoam", &WaterTrigger::enableWaterFoam);
    type.Field("isParent", &WaterTrigger::isParent);
    type.Operation("DestroyEvent", &WaterTrigger::DestroyEvent);
}

void WaterTrigger::OnStart() {
    player = PlayerController::Instance();
    CallAfter(settleTime, [this] { canSplash = true; });
}

void WaterTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Body> body = other.Find<Body>();
    // Bodies that gravity does not move neither splash nor foam.
    if (!body || !body->UsesGravity()) return;
    if (canSplash && WaterSplash)
        Instantiate(WaterSplash, {.position = body->Position(), .rotation = body->Rotation()});
    const Ref<DraggableObject> prop = other.Find<DraggableObject>();
    // Foam has to be enabled on both the water and the prop.
    if (enableWaterFoam && WaterFoam && prop && prop->enableWaterFoam) AddFoam(*body);
}

void WaterTrigger::OnTriggerStay(Collider& other) {
    if (!IsPlayer(other) || !player) return;
    // A player on a ladder does not count as wading, even inside the volume.
    player->isInWater = !player->ladderReady;
    if (!player->isInWater) return;
    player->PlayerInWater(FoamLevel());
    // Wading is done upright. This is set on every call, and ChangeStance refuses changes while
    // isInWater is set.
    player->characterState = PlayerController::CharacterState::Stand;
}

void WaterTrigger::OnTriggerExit(Collider& other) {
    RemoveFoam(other.Find<Body>());
    if (IsPlayer(other) && player) player->isInWater = false;
}

void WaterTrigger::OnFrame() {
    // Drops the records of destroyed bodies first, because the loop reads each body without a
    // check.
    RemoveFoam(nullptr);
    for (const auto& [body, foam] : WaterFoams) {
        foam->Object().SetPosition({body->Position().x, FoamLevel(), body->Position().z});
        // Stop and Play follow the full speed, so a prop bobbing straight up and down foams too.
        Length(body->Velocity()) > foamShowSpeed ? foam->Play() : foam->Stop();
    }
}

void WaterTrigger::AddFoam(Body& body) {
    SceneObject& foam = Instantiate(WaterFoam, {.position = body.Position(), .rotation = Rotation()});
    foam.name = "Foam_" + body.Object().name;
    WaterFoams.push_back({body, foam.Find<ParticleEmitter>()});
}

void WaterTrigger::RemoveFoam(Ref<Body> body) {
    std::erase_if(WaterFoams, [body](const WaterFoamClass& record) {
        if (record.FoamObject == body && record.Foam) record.Foam->Object().Destroy();
        // A record whose emitter is already gone goes as well, whichever body was asked for.
        return record.FoamObject == body || !record.Foam;
    });
}

void WaterTrigger::DestroyEvent() {
    while (!WaterFoams.empty()) RemoveFoam(WaterFoams.back().FoamObject);
    Find<Collider>()->SetEnabled(false);
    // Cleared by hand, so that leaving the wading state does not depend on an exit call from the
    // collider just disabled.
    if (player) player->isInWater = false;
    Water().SetActive(false);
}

void WaterPlayerExit::Describe(Type<WaterPlayerExit>& type) {
    type.Field("LerpOffset", &WaterPlayerExit::LerpOffset);
    type.Field("lerpWith", &WaterPlayerExit::lerpWith);
}

void WaterPlayerExit::OnTriggerEnter(Collider& other) {
    const Ref<PlayerController> player = other.Find<PlayerController>();
    // The flag is cleared below, so a second touch does not restart the lift unless the player has
    // waded again.
    if (!IsPlayer(other) || !player || !player->isInWater) return;
    Vec3 destination = Position() + LerpOffset;
    if (lerpWith == LerpWith::PlayerX) {
        // Replaces the offset on this axis: from (10, 0, 4) with an offset of (0, 1, 2), a player
        // at x 12 is taken to (12, 1, 6).
        destination.x = player->Position().x;
    } else {
        destination.z = player->Position().z;
    }
    // The look is left alone, so the empty value is not used.
    player->LerpPlayer(destination, {}, false);
    player->isInWater = false;
}
