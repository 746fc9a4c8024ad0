/*
 * Puts the player on a ladder and takes them off at either end. `UseObject` mounts from the nearer
 * end, the two `LadderEvent` boxes watch for the climber on each physics step, and the box that is
 * entered calls `OnClimbFinish`. `LadderTrigger` blocks both boxes while nobody is climbing.
 */
#include "game/player/ladder.h"

#include "engine/physics/casts.h"
#include "engine/scene/type.h"
#include "game/core/script_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"

void LadderEvent::Describe(Type<LadderEvent>& type) {
    type.Field("ladder", &LadderEvent::ladder);
    type.Field("isDownTrigger", &LadderEvent::isDownTrigger);
    type.State("blockTrigger", &LadderEvent::blockTrigger);
    type.State("isTriggered", &LadderEvent::isTriggered);
}

void LadderEvent::OnPhysicsStep() {
    // A blocked box counts as triggered. If the player mounts inside it, unblocking brings no
    // change from false to true, so nothing fires until they leave and come back.
    const bool wasTriggered = std::exchange(isTriggered, blockTrigger || HoldsPlayer());
    if (isTriggered && !wasTriggered && !blockTrigger) ladder->OnClimbFinish(!isDownTrigger);
}

bool LadderEvent::HoldsPlayer() const {
    // Rotation can turn sizes negative: a scale of (1, 2, 3) turned 90 degrees about y becomes (3,
    // 2, -1), and the box needs (3, 2, 1).
    const Bounds box = Bounds::Around(Position(), glm::abs(Rotation() * Object().Scale()));
    return std::ranges::any_of(OverlapBox(box),
                               [](const Collider* inside) { return inside->Object().tag == "Player"; });
}

void LadderTrigger::Describe(Type<LadderTrigger>& type) {
    type.Field("LadderLook", &LadderTrigger::LadderLook);
    type.Field("CenterDown", &LadderTrigger::CenterDown);
    type.Field("CenterUp", &LadderTrigger::CenterUp);
    type.Field("UpFinishPosition", &LadderTrigger::UpFinishPosition);
    type.Field("UpFinishTrigger", &LadderTrigger::UpFinishTrigger);
    type.Field("DownFinishTrigger", &LadderTrigger::DownFinishTrigger);
    type.Field("UpDistance", &LadderTrigger::UpDistance);
    type.State("IsPlayerUp", &LadderTrigger::IsPlayerUp);
    type.State("onLadder", &LadderTrigger::onLadder);
    type.Operation("UseObject", &LadderTrigger::UseObject);
    type.Operation("OnClimbFinish", &LadderTrigger::OnClimbFinish);
}

void LadderTrigger::OnStart() {
    player = PlayerController::Instance();
    collider = Find<Collider>();
}

void LadderTrigger::OnFrame() {
    IsPlayerUp = Distance(player->Position(), UpFinishTrigger->Position()) <= UpDistance;
    onLadder = player->ladderReady;
    // The ladder's own collider is off during the climb and returns afterwards.
    collider->SetEnabled(player->movementState != PlayerController::MovementState::Ladder);
    UpFinishTrigger->blockTrigger = DownFinishTrigger->blockTrigger = !onLadder;
}

void LadderTrigger::UseObject() {
    const float startYaw = ToEuler(ScriptManager::Instance()->GetScript<MouseLook>()->playerOriginalRotation).y;
    // The yaw is relative to the player's original rotation. A ladder at 90 with a look of 180 and
    // a start of 30 gives 240.
    player->UseLadder(IsPlayerUp ? CenterUp : CenterDown,
                      {Object().EulerAngles().y + LadderLook.x - startYaw, LadderLook.y}, !IsPlayerUp);
}

void LadderTrigger::OnClimbFinish(bool finishUp) {
    if (!onLadder) return;
    // Only the top end moves the player to a set position; the bottom simply lets go.
    finishUp ? player->LerpPlayerLadder(UpFinishPosition->Position()) : player->LadderExit();
}
