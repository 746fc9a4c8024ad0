#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

/// A plank that jams a fixture until the player pulls it off.
class DynamicObjectPlank : public Component, public ISaveable {
public:
    float strenght = 0;       ///< Tens of newtons towards the player.
    bool useForAnim = false;  ///< It turns a quarter instead of falling.
    float animSpeed = 2;      ///< Hundreds of degrees a second.
    std::vector<Asset<AudioClip>> woodCrack;

    static void Describe(Type<DynamicObjectPlank>& type);

    void UseObject();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void PullOff();
    void BecomeDebris();
    Routine TurnAside();

    Ref<Body> objRigidbody;
    RoutineHandle turn;
};
