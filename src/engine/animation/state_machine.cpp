/*
 * Turns the authored description of a state machine into one that runs on indices. The `Describe`
 * functions tie keys in the data to fields, and the last of them asks for `Link` to run after
 * reading. `Link` builds the parameters first, because conditions, blends and speeds look them up
 * by name, then goes through each layer's transitions and states. A name that does not resolve is
 * thrown as a `ContentError`.
 */
#include "engine/animation/state_machine.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/type.h"

namespace engine {

/// Written like an object's components: fields by type name.
template <>
struct Codec<StateMachine::Behaviours> {
    static void Read(const Source& source, StateMachine::Behaviours& behaviours) {
        for (const Json::Member& member : source.Members()) {
            behaviours.list.push_back(Animation::Get().ReadBehaviour(member.key, source[member.key]));
        }
    }
    // Only the count is written, not the behaviours' fields.
    static void Write(const StateMachine::Behaviours& behaviours, Json& json) { json = behaviours.list.size(); }
};

// Flags and triggers are held as 0 or 1, so exact comparison suits them; a computed number seldom
// equals an operand exactly and is better tested with < or >.
bool StateMachine::Condition::Holds(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

void StateMachine::Transition::Describe(Type<Transition>& type) {
    type.Field("to", &Transition::to);
    type.Field("when", &Transition::when);
    type.Field("after", &Transition::after);
    type.Field("fade", &Transition::fade);
}

void StateMachine::Motion::Describe(Type<Motion>& type) {
    type.Field("at", &Motion::at);
    type.Field("clip", &Motion::clip);
}

void StateMachine::State::Describe(Type<State>& type) {
    type.Field("name", &State::name);
    type.Field("clip", &State::clip);
    type.Field("blend", &State::blend);
    type.Field("blendBy", &State::blendBy);
    type.Field("loop", &State::loop);
    type.Field("speed", &State::speed);
    type.Field("speedBy", &State::speedBy);
    type.Field("behaviours", &State::behaviours);
    type.Field("transitions", &State::transitions);
}

void StateMachine::Layer::Describe(Type<Layer>& type) {
    type.Field("name", &Layer::name);
    type.Field("weight", &Layer::weight);
    type.Field("mask", &Layer::mask);
    type.Field("states", &Layer::states);
    type.Field("fromAnyState", &Layer::fromAnyState);
}

void StateMachine::Describe(Type<StateMachine>& type) {
    type.Field("parameters", &StateMachine::declared);
    type.Field("layers", &StateMachine::layers);
    type.AfterRead(&StateMachine::Link);
}

std::optional<size_t> StateMachine::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return found - parameters.begin();
}

size_t StateMachine::ParameterNamed(std::string_view name) const {
    const std::optional<size_t> index = FindParameter(name);
    if (!index) throw ContentError(fmt::format("there is no parameter \"{}\"", name));
    return *index;
}

void StateMachine::Link() {
    // `declared` is a map, so the parameters are numbered in order of name, not in the order they
    // were written.
    for (const auto& [name, value] : declared) {
        const bool isTrigger = value.AsText() == "trigger";
        if (!isTrigger && !value.AsBool() && !value.AsNumber())
            throw ContentError(name, "expected a flag, a number or \"trigger\"");
        parameters.push_back({name, isTrigger ? 0 : ToKey(value)->second.x, isTrigger});
    }
    if (layers.empty()) throw ContentError("it has no layers");
    for (Layer& layer : layers) {
        if (layer.states.empty()) throw ContentError(layer.name, "the layer has no states");
        for (Transition& transition : layer.fromAnyState) Link(layer, transition);
        for (State& state : layer.states) Link(layer, state);
    }
}

// The try block spans the whole body, so an error in the blend, the speed or a transition leaves
// with the state's name attached.
void StateMachine::Link(const Layer& layer, State& state) const try {
    // The short form becomes a blend of one motion at 0, replacing any written blend, so that what
    // follows deals with `blend` alone.
    if (state.clip) state.blend = {{.clip = state.clip}};
    if (!std::ranges::is_sorted(state.blend, {}, &Motion::at)) throw ContentError("its blend is not in rising order");
    // With one motion or none there is nothing to choose between, so `blendBy` is not looked at
    // and may be empty.
    if (state.blend.size() > 1) state.blendParameter = ParameterNamed(state.blendBy);
    if (!state.speedBy.empty()) state.speedParameter = ParameterNamed(state.speedBy);
    for (Transition& transition : state.transitions) Link(layer, transition);
} catch (const ContentError& error) {
    throw ContentError(state.name, error.what());
}

void StateMachine::Link(const Layer& layer, Transition& transition) const {
    // The search stays within the layer, and the first of two states with one name wins.
    const auto found = std::ranges::find(layer.states, transition.to, &State::name);
    if (found == layer.states.end()) throw ContentError(fmt::format("there is no state \"{}\"", transition.to));
    transition.state = found - layer.states.begin();
    for (const std::string& text : transition.when) transition.conditions.push_back(ParseCondition(text));
}

StateMachine::Condition StateMachine::ParseCondition(std::string_view text) const {
    using Test = Condition::Test;
    const std::vector<std::string_view> words = Split(text, " ");
    if (words.size() == 1) {
        const bool negated = text.starts_with('!');
        // `negated` counts as 0 or 1 here and so cuts off the "!". "!Grounded" becomes Grounded ==
        // 0, and "Grounded" becomes Grounded != 0.
        return {ParameterNamed(text.substr(negated)), negated ? Test::Equal : Test::NotEqual, 0};
    }
    constexpr std::pair<std::string_view, Test> tests[] = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
    const std::optional<float> operand = ParseNumber<float>(words.back());
    // "Speed > 0.5" splits into three words and matches the last sign. Without the spaces it is
    // one word, taken above for the name of a parameter.
    for (const auto& [sign, test] : tests) {
        if (words.size() == 3 && words[1] == sign && operand) return {ParameterNamed(words[0]), test, *operand};
    }
    throw ContentError(fmt::format("\"{}\" is not a condition", text));
}

}  // namespace engine
