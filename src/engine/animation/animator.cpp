/*
 * Plays a layered state machine through a rig. BindMachine prepares one run per layer with its
 * clips bound. Each Advance then takes the layers in order: it follows at most one transition,
 * shifts the fade, adds the clips of the visited states to the rig and closes the layer. After
 * that the pose is applied, root motion is handed over and the behaviours of newly entered states
 * are called. The last of a run's visits is its current state and those before it are fading out.
 * All layers share one list of parameter values.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
    type.CreateEarly();
    type.Field("machine", &Animator::machine);
    type.Field("rootBone", &Animator::rootBone);
    type.State("state", &Animator::StateName);
    type.Operation("SetBool", &Animator::SetBool);
    type.Operation("SetFloat", &Animator::SetFloat);
    type.Operation("SetTrigger", &Animator::SetTrigger);
    type.Operation("GetFloat", &Animator::GetFloat);
    type.AfterRead(&Animator::BindMachine);
}

void Animator::BindMachine() {
    if (!machine) throw ContentError("it needs a machine");
    for (const StateMachine::Layer& layer : machine->layers) {
        LayerRun& run = runs.emplace_back(LayerRun{.layer = &layer, .weight = layer.weight});
        // Room for each of its states to play or fade at once, so that the list does not grow while playing.
        run.visits.reserve(layer.states.size());
        for (const State& state : layer.states) {
            std::vector<Rig::Binding>& bindings = run.motions.emplace_back();
            for (const StateMachine::Motion& motion : state.blend) bindings.push_back(rig.Bind(Object(), motion.clip));
        }
    }
    // A mask has one flag per rig slot, and binding a later layer's clips can add slots, so masks
    // wait until all layers are bound.
    for (LayerRun& run : runs) run.mask = MaskOf(*run.layer);
    // A layer enters at most its first state and one more in a frame, so this list never grows while playing.
    entered.reserve(2 * runs.size());
    if (rootBone) root.emplace(rig, *rootBone);
    Reset();
}

// Marks the slots whose target is an object within any of the listed branches. A layer without a
// mask gets an empty list, not one full of false.
std::vector<bool> Animator::MaskOf(const StateMachine::Layer& layer) {
    std::vector<bool> mask(layer.mask.empty() ? 0 : rig.Slots().size());
    for (const std::string& path : layer.mask) {
        const Ref<SceneObject> branch = Object().FindChild(path);
        if (!branch) throw ContentError(fmt::format("the mask of \"{}\" has no object \"{}\"", layer.name, path));
        for (size_t i = 0; i < mask.size(); ++i) {
            const auto* object = dynamic_cast<SceneObject*>(rig.Slots()[i].target.Get());
            if (object && object->IsWithin(*branch)) mask[i] = true;
        }
    }
    return mask;
}

// With no visits left, the next Advance enters each layer's first state. The values follow the
// order of the machine's parameters, so that one index serves both. Layer weights are kept.
void Animator::Reset() {
    values.clear();
    for (const StateMachine::Parameter& parameter : machine->parameters) values.push_back(parameter.initial);
    for (LayerRun& run : runs) run.visits.clear();
}

// An unknown name is logged and otherwise ignored: setting it does nothing and reading it gives 0.
std::optional<size_t> Animator::IndexOf(std::string_view parameter) const {
    const std::optional<size_t> index = machine->FindParameter(parameter);
    if (!index) LogError("{} has no animator parameter \"{}\"", Object().FullPath(), parameter);
    return index;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const std::optional<size_t> index = IndexOf(parameter)) values[*index] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const std::optional<size_t> index = IndexOf(parameter);
    return index ? values[*index] : 0;
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
    const auto found = std::ranges::find(
        runs, layer, [](const LayerRun& run) -> auto& { return run.layer->name; });
    if (found == runs.end()) return LogError("{} has no animator layer \"{}\"", Object().FullPath(), layer);
    found->weight = Clamp01(weight);
}

std::string Animator::StateName() const {
    const LayerRun& first = runs.front();
    return first.visits.empty() ? "" : first.layer->states[first.visits.back().state].name;
}

void Animator::Advance(float seconds) {
    travel = {};
    entered.clear();
    for (LayerRun& run : runs) {
        if (run.visits.empty()) Enter(run, 0, 0);
        FollowTransition(run);
        Fade(run, seconds);
        for (Visit& visit : run.visits) Play(run, visit, seconds);
        rig.CloseLayer(run.weight, run.mask);
    }
    if (root) root->Pin(rig);

    // From here on the game's code runs, and may switch this animator off.
    rig.Apply();
    if (root) HandOverRootMotion();
    // A parameter that a behaviour sets here is first looked at by the transitions of the next
    // Advance.
    for (const auto& [state, length] : entered) {
        for (const auto& behaviour : state->behaviours.list) behaviour->OnEnter(*this, {state->name, length});
    }
}

void Animator::FollowTransition(LayerRun& run) {
    const Visit current = run.visits.back();
    const auto isTrigger = [this](const StateMachine::Condition& condition) {
        return machine->parameters[condition.parameter].isTrigger;
    };
    const auto take = [&](const Transition& transition) {
        for (const StateMachine::Condition& condition : transition.conditions) {
            // A trigger is used up only by a transition that is taken. As the layers share the
            // values, later layers no longer see it in this frame.
            if (isTrigger(condition)) values[condition.parameter] = 0;
        }
        Enter(run, transition.state, transition.fade);
    };

    for (const Transition& transition : run.layer->fromAnyState) {
        // Flags that stay set would restart their state every frame; a trigger does so once.
        const bool mayEnter =
            transition.state != current.state || std::ranges::any_of(transition.conditions, isTrigger);
        if (mayEnter && IsOpen(transition, current)) return take(transition);
    }
    for (const Transition& transition : run.layer->states[current.state].transitions) {
        if (IsOpen(transition, current)) return take(transition);
    }
}

// Phase counts plays of the state, so an after of 0.9 waits for nine tenths of it and 2 for two
// rounds. Negative speed drives the phase below 0, hence the absolute value. Without conditions,
// time alone decides.
bool Animator::IsOpen(const Transition& transition, const Visit& visit) const {
    return std::abs(visit.phase) >= transition.after &&
           std::ranges::all_of(transition.conditions, [this](const StateMachine::Condition& condition) {
               return condition.Holds(values[condition.parameter]);
           });
}

void Animator::Enter(LayerRun& run, size_t state, float fade) {
    run.visits.push_back({.state = state, .weight = 0});
    run.fadeTime = fade;
    const float speed = std::abs(SpeedOf(run.layer->states[state]));
    const float length = MixtureOf(run, state).Length();
    // A 2 s clip at speed -0.5 lasts 4 s. At speed 0 the plain length stands in, which avoids
    // dividing by 0.
    entered.emplace_back(&run.layer->states[state], speed > 0 ? length / speed : length);
}

void Animator::Fade(LayerRun& run, float seconds) {
    const float before = run.visits.back().weight;
    const float now = run.visits.size() == 1 ? 1 : Clamp01(before + FractionOf(seconds, run.fadeTime));
    // With the others gone at full weight, the division below does not meet a before of 1. As an
    // example, take weights 0.5, 0.3 and 0.2: when the last rises to 0.6, the others are scaled by
    // 0.4 / 0.8 to 0.25 and 0.15, and the sum stays 1.
    if (now == 1) run.visits.erase(run.visits.begin(), run.visits.end() - 1);
    // The states that are fading out keep their proportions and share what is left.
    for (Visit& visit : run.visits)
        visit.weight = &visit == &run.visits.back() ? now : visit.weight * (1 - now) / (1 - before);

    constexpr float unseen = 1e-3f;
    const auto isSpent = [](const Visit& visit) { return visit.weight < unseen; };
    // The last visit stays even at weight 0, since it is the current state.
    run.visits.erase(std::remove_if(run.visits.begin(), run.visits.end() - 1, isSpent), run.visits.end() - 1);
}

void Animator::Play(const LayerRun& run, Visit& visit, float seconds) {
    const State& state = run.layer->states[visit.state];
    const Mixture mixture = MixtureOf(run, visit.state);
    const Wrap wrap = state.loop ? Wrap::Loop : Wrap::ClampForever;
    const float before = visit.phase;
    // Phase is a fraction of the blended length, which keeps clips of different lengths in step. A
    // 1 s and a 0.6 s clip mixed half and half last 0.8 s; at speed 1, 0.08 s adds 0.1, which
    // samples them 0.1 s and 0.06 s in.
    visit.phase += FractionOf(seconds * SpeedOf(state), mixture.Length());
    if (!mixture.heavier) return;

    const auto play = [&](const Rig::Binding& motion, float weight) {
        const float length = motion.clip->length;
        rig.Add(motion, WrapTime(visit.phase * length, length, wrap), weight);
        // Root motion comes from the first layer alone, weighted like the pose so that fading
        // states blend their travel too.
        if (!root || &run != &runs.front() || weight == 0) return;
        const RootMotion step = root->Travel(motion, before * length, visit.phase * length, state.loop);
        travel.translation += step.translation * weight;
        travel.yaw += step.yaw * weight;
    };
    play(*mixture.heavier, visit.weight * (1 - mixture.lighterShare));
    play(*mixture.lighter, visit.weight * mixture.lighterShare);

    if (&visit == &run.visits.back() && run.weight > 0) {
        const float length = mixture.heavier->clip->length;
        rig.Pass(*mixture.heavier, before * length, visit.phase * length, wrap);
    }
}

float Animator::Mixture::Length() const {
    return heavier ? Lerp(heavier->clip->length, lighter->clip->length, lighterShare) : 0;
}

Animator::Mixture Animator::MixtureOf(const LayerRun& run, size_t stateIndex) const {
    const State& state = run.layer->states[stateIndex];
    const std::vector<Rig::Binding>& motions = run.motions[stateIndex];
    if (motions.empty()) return {};
    if (!state.blendParameter) return {&motions.front(), &motions.front()};

    const float value = values[*state.blendParameter];
    // Finds the entries on both sides of the value; they must ascend and number at least two. With
    // entries at 0, 2 and 6, a value of 3 gives a share of 0.25, so the entry at 2 is heavier. A
    // value of 5 gives 0.75, so the entry at 6 becomes the heavier and the lighter share is 0.25.
    size_t upper = 1;
    while (upper + 1 < motions.size() && state.blend[upper].at < value) ++upper;
    const float share = InverseLerp(state.blend[upper - 1].at, state.blend[upper].at, value);
    if (share > 0.5f) return {&motions[upper], &motions[upper - 1], 1 - share};
    return {&motions[upper - 1], &motions[upper], share};
}

float Animator::SpeedOf(const State& state) const {
    return state.speed * (state.speedParameter ? values[*state.speedParameter] : 1);
}

void Animator::HandOverRootMotion() {
    const SceneObject& frame = *rootBone->Parent();
    // Travel is measured in the space of the root bone's parent; scaling and then turning it
    // brings it into the world's.
    const RootMotion motion{frame.Rotation() * (frame.Scale() * travel.translation), travel.yaw};
    // Looked up when first needed and then kept. Without a listener the object moves and turns
    // itself.
    if (!mover) mover = Object().FindInParents<RootMotionListener>();
    if (mover) return mover->OnRootMotion(motion);
    Object().SetPosition(Position() + motion.translation);
    Object().SetRotation(AngleAxis(motion.yaw, axis::up) * Rotation());
}

}  // namespace engine
