#pragma once

#include "engine/animation/animation.h"
#include "game/prelude.h"

class IOnAnimatorState {
public:
    virtual void OnStateEnter(const StateInfo& state, const std::string& name) = 0;

protected:
    ~IOnAnimatorState() = default;
};

/// Reports its state, under a name of its own, to the listeners on the animator's object or else on its parent.
class AnimatorStateChange : public StateBehaviour {
public:
    std::string Name;

    static void Describe(Type<AnimatorStateChange>& type);
    void OnEnter(Animator& animator, const StateInfo& state) const override;
};
