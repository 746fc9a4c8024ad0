#pragma once

#include "game/prelude.h"

/// Lets the arms rise and fall, except while the player holds their breath to aim.
class BreathAnim : public Component {
public:
    Ref<ClipPlayer> anim;
    std::string breathAnim = "Breath";
    std::string idleAnim = "BreathIdle";

    static void Describe(Type<BreathAnim>& type);

private:
    void OnFrame() override;
};

/// Stays over or under another object, at its own height.
class FollowToObject : public Component {
public:
    Ref<SceneObject> followingObject;

    static void Describe(Type<FollowToObject>& type);

private:
    void OnFrame() override;
};
