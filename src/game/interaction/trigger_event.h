#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"

/// Runs an event when the player walks in, or when what it sits on is taken, opened, solved or killed.
class TriggerEvent : public Component, public TriggerListener {
public:
    enum class Modes { Once, MoreTimes };

    Modes Mode = Modes::Once;
    Event triggerEvent;
    bool isPlayed = false;  ///< Cleared for as long as its collider is switched off.

    static void Describe(Type<TriggerEvent>& type);

    /// Whether or not it has been played.
    void RunTrigger();
    /// Only if it has not.
    void Trigger();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Collider> volume;
};
