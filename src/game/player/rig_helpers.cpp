/*
 * Two small components that act every frame: one picks the arms' breathing or idle clip from the
 * aiming keys, the other follows an object across the ground.
 */
#include "game/player/rig_helpers.h"

#include "engine/animation/clip_player.h"
#include "engine/input/devices.h"
#include "engine/scene/type.h"

void BreathAnim::Describe(Type<BreathAnim>& type) {
    type.Field("anim", &BreathAnim::anim);
    type.Field("breathAnim", &BreathAnim::breathAnim);
    type.Field("idleAnim", &BreathAnim::idleAnim);
}

void BreathAnim::OnFrame() {
    const Devices& devices = Devices::Get();
    const bool aiming = devices.Held(Key::MouseRight) || devices.Held(Key::LeftAlt);
    aiming ? anim->CrossFade(idleAnim) : anim->Play(breathAnim);
}

void FollowToObject::Describe(Type<FollowToObject>& type) {
    type.Field("followingObject", &FollowToObject::followingObject);
}

void FollowToObject::OnFrame() {
    // Only the height is its own: following (3, 8, 5) from a height of 2 gives (3, 2, 5).
    if (followingObject) Object().SetPosition(Horizontal(followingObject->Position()) + axis::up * Position().y);
}
