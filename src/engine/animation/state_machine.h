#pragma once

#include <map>

#include "engine/animation/animation.h"
#include "engine/animation/clip.h"

namespace engine {

/// The data that an `Animator` runs. Names are turned into indices once, when it loads.
struct StateMachine {
    struct Parameter {
        std::string name;
        float initial = 0;  ///< Flags and triggers are 0 or 1.
        bool isTrigger = false;
    };

    /// Written "Flag", "!Flag", or "Name OP number" with one of == != < >.
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        size_t parameter;
        Test test;
        float operand;

        bool Holds(float value) const;
    };

    struct Transition {
        std::string to;
        std::vector<std::string> when;
        float after = 0;    ///< The share of the state that must have played.
        float fade = 0.2f;  ///< Seconds.

        size_t state = 0;
        std::vector<Condition> conditions;

        static void Describe(Type<Transition>& type);
    };

    /// A clip, and the value of the state's blend parameter at which it plays alone.
    struct Motion {
        float at = 0;
        Asset<Clip> clip;

        static void Describe(Type<Motion>& type);
    };

    struct Behaviours {
        std::vector<std::shared_ptr<StateBehaviour>> list;
    };

    struct State {
        std::string name;
        Asset<Clip> clip;           ///< Short for a single motion. A state with neither lets lower layers show.
        std::vector<Motion> blend;  ///< In rising order.
        std::string blendBy;
        bool loop = false;
        float speed = 1;
        std::string speedBy;  ///< A parameter that multiplies the speed.
        Behaviours behaviours;
        std::vector<Transition> transitions;

        std::optional<size_t> blendParameter, speedParameter;

        static void Describe(Type<State>& type);
    };

    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<std::string> mask;  ///< The objects it may move, with all under them; empty for all.
        std::vector<State> states;      ///< It starts in the first.
        std::vector<Transition> fromAnyState;

        static void Describe(Type<Layer>& type);
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    static void Describe(Type<StateMachine>& type);
    std::optional<size_t> FindParameter(std::string_view name) const;

private:
    void Link();
    void Link(const Layer& layer, State& state) const;
    void Link(const Layer& layer, Transition& transition) const;
    size_t ParameterNamed(std::string_view name) const;
    Condition ParseCondition(std::string_view text) const;

    /// A name with false, a number or "trigger".
    std::map<std::string, Json> declared;
};

}  // namespace engine
