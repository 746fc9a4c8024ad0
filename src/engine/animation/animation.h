#pragma once

#include <map>

#include "engine/base/service.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

/// A component that moves things in the frame's animation phase, on scaled time.
class Animated : public Component {
private:
    friend class Animation;

    void OnCreate() final;
    virtual void Advance(float seconds) = 0;
};

struct StateInfo {
    std::string_view name;
    float length = 0;  ///< Seconds, at the speed it is entered with.
};

/// Code placed on a state of a state machine, with fields of its own. All animators that use the machine share it.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnEnter(Animator& animator, const StateInfo& state) const = 0;
};

/// Runs the animated components in the order they were created.
class Animation : public Service<Animation> {
public:
    using BehaviourReader = std::shared_ptr<StateBehaviour> (*)(const Source& fields);

    Animation();

    void Update();

    /// Lets state machines name `T`, a `StateBehaviour` with a description. Needs "type.h".
    template <class T>
    void AddBehaviour() {
        behaviours[TypeOf<T>().name] = [](const Source& fields) -> std::shared_ptr<StateBehaviour> {
            auto behaviour = std::make_shared<T>();
            TypeOf<T>().ReadFields(behaviour.get(), fields);
            return behaviour;
        };
    }
    std::shared_ptr<StateBehaviour> ReadBehaviour(std::string_view type, const Source& fields) const;

private:
    friend class Animated;

    std::vector<Ref<Animated>> animated;
    std::map<std::string_view, BehaviourReader> behaviours;
};

}  // namespace engine
