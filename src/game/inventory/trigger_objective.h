#pragma once

#include "engine/physics/listeners.h"
#include "game/inventory/item_interfaces.h"
#include "game/prelude.h"

class ObjectiveManager;

/// Gives or advances objectives when the player walks into it, uses it or picks it up.
class TriggerObjective : public Component, public IItemEvent, public TriggerListener {
public:
    enum class TriggerType { NewObjective, Complete, CompleteAndNew };

    TriggerType triggerType = TriggerType::NewObjective;
    int objective = 0;              ///< The one to advance.
    std::vector<int> objectivesID;  ///< The ones to give.
    float showTime = 0;
    bool preComplete = false;      ///< Advance it even before it has been given.
    bool newWhenContains = false;  ///< Give the new ones only when the other could be advanced.
    bool isTriggered = false;

    static void Describe(Type<TriggerObjective>& type);

    /// Fires however often it has before.
    void OnTrigger();
    void DoEvent() override { OnTrigger(); }
    /// Fires once, and never on an item, whose pickup calls `OnTrigger` itself.
    void UseObject();

private:
    void OnTriggerEnter(Collider& other) override;
    /// Returns whether the objective could be advanced.
    bool Advance(ObjectiveManager& manager) const;
};
