/*
 * Passes an animator's state entry on to listeners, with the authored Name.
 */
#include "game/world/animator_state_change.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

void AnimatorStateChange::Describe(Type<AnimatorStateChange>& type) {
    type.Field("Name", &AnimatorStateChange::Name);
}

void AnimatorStateChange::OnEnter(Animator& animator, const StateInfo& state) const {
    // The parent is asked only when the animator's own object has no listener; a root object may
    // leave no holder.
    const Ref<SceneObject> holder = animator.Find<IOnAnimatorState>() ? animator.Object() : animator.Object().Parent();
    if (!holder) return;
    holder->ForEach<IOnAnimatorState>([&](IOnAnimatorState& listener) { listener.OnStateEnter(state, Name); });
}
