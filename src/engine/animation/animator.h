#pragma once

#include "engine/animation/root_motion.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// Runs a state machine on its object and the objects under it. Each time it becomes live it starts afresh.
/// An unknown parameter or layer is logged.
class Animator : public Animated {
public:
    static void Describe(Type<Animator>& type);

    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(std::string_view parameter, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }
    float GetFloat(std::string_view parameter) const;

    void SetLayerWeight(std::string_view layer, float weight);

    /// Of the first layer; empty until the first frame.
    std::string StateName() const;

private:
    using State = StateMachine::State;
    using Transition = StateMachine::Transition;

    struct Visit {
        size_t state;
        float phase = 0;  ///< How many times over the state has played.
        float weight = 1;
    };

    struct LayerRun {
        const StateMachine::Layer* layer;
        std::vector<std::vector<Rig::Binding>> motions;  ///< By state, then by motion.
        std::vector<bool> mask;
        float weight;
        std::vector<Visit> visits;  ///< The current state last, after those that are fading out.
        float fadeTime = 0;
    };

    /// The two neighbouring motions of a state that play now.
    struct Mixture {
        const Rig::Binding* heavier = nullptr;
        const Rig::Binding* lighter = nullptr;
        float lighterShare = 0;

        float Length() const;
    };

    void BindMachine();
    std::vector<bool> MaskOf(const StateMachine::Layer& layer);
    std::optional<size_t> IndexOf(std::string_view parameter) const;
    void Reset();

    void OnDisable() override { Reset(); }
    void Advance(float seconds) override;
    void FollowTransition(LayerRun& run);
    bool IsOpen(const Transition& transition, const Visit& visit) const;
    void Enter(LayerRun& run, size_t state, float fade);
    static void Fade(LayerRun& run, float seconds);
    void Play(const LayerRun& run, Visit& visit, float seconds);
    Mixture MixtureOf(const LayerRun& run, size_t state) const;
    float SpeedOf(const State& state) const;
    void HandOverRootMotion();

    Asset<StateMachine> machine;
    Ref<SceneObject> rootBone;  ///< Set for root motion.

    Rig rig;
    std::optional<RootBone> root;
    Ref<RootMotionListener> mover;
    RootMotion travel;  ///< This frame's, in the root bone's parent.
    std::vector<float> values;
    std::vector<LayerRun> runs;
    std::vector<std::pair<const State*, float>> entered;  ///< This frame's, with their lengths.
};

}  // namespace engine
