#pragma once

#include "game/prelude.h"

class LadderTrigger;
class PlayerController;

/// A box at one end of a ladder, as large as its object's scale, that takes a climber off. Someone who mounts inside
/// it has to leave it first.
class LadderEvent : public Component {
public:
    Ref<LadderTrigger> ladder;
    bool isDownTrigger = false;

    bool blockTrigger = false;
    bool isTriggered = false;

    static void Describe(Type<LadderEvent>& type);

private:
    void OnPhysicsStep() override;
    bool HoldsPlayer() const;
};

/// A ladder that the player gets onto by using it, from above or below.
class LadderTrigger : public Component {
public:
    Vec2 LadderLook;                        ///< The yaw, from its own, and the pitch to climb with.
    Ref<SceneObject> CenterDown, CenterUp;  ///< Where the player's middle goes on mounting.
    Ref<SceneObject> UpFinishPosition;      ///< And on leaving over the top.
    Ref<LadderEvent> UpFinishTrigger, DownFinishTrigger;
    float UpDistance = 0;  ///< Metres from the top volume within which the player counts as up.

    bool IsPlayerUp = false;
    bool onLadder = false;

    static void Describe(Type<LadderTrigger>& type);

    void UseObject();
    void OnClimbFinish(bool finishUp);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<PlayerController> player;
    Ref<Collider> collider;
};
