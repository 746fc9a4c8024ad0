/*
 * Passes what happens to a trigger on to the objective manager. Walking in leads through
 * UseObject, which checks isTriggered, to OnTrigger, which does not check it. There the trigger
 * type decides whether objectives are given, advanced or both.
 */
#include "game/inventory/trigger_objective.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/objective_manager.h"

void TriggerObjective::Describe(Type<TriggerObjective>& type) {
    type.Field("triggerType", &TriggerObjective::triggerType);
    type.Field("objective", &TriggerObjective::objective);
    type.Field("objectivesID", &TriggerObjective::objectivesID);
    type.Field("showTime", &TriggerObjective::showTime);
    type.Field("preComplete", &TriggerObjective::preComplete);
    type.Field("newWhenContains", &TriggerObjective::newWhenContains);
    type.Saved("isTriggered", &TriggerObjective::isTriggered);
    type.Operation("OnTrigger", &TriggerObjective::OnTrigger);
    type.Operation("DoEvent", &TriggerObjective::DoEvent);
    type.Operation("UseObject", &TriggerObjective::UseObject);
}

void TriggerObjective::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == "Player") UseObject();
}

void TriggerObjective::UseObject() {
    // With an InteractiveItem on the same object, touching it does nothing here.
    if (!isTriggered && !Find<InteractiveItem>()) OnTrigger();
}

void TriggerObjective::OnTrigger() {
    ObjectiveManager& manager = *ObjectiveManager::Instance();
    if (triggerType == TriggerType::NewObjective) {
        manager.AddObjectives(objectivesID, showTime);
        isTriggered = true;
        return;
    }
    const bool advanced = Advance(manager);
    // When nothing could be advanced the flag stays unset, so a later UseObject tries again.
    if (advanced) isTriggered = true;
    // If the objective was not given and preComplete is off, newWhenContains decides: set, nothing
    // is given; unset, the new ones still are.
    if (triggerType == TriggerType::CompleteAndNew && (advanced || !newWhenContains)) {
        for (const int id : objectivesID) manager.AddObjective(id, showTime, /*sound=*/false);
    }
}

bool TriggerObjective::Advance(ObjectiveManager& manager) const {
    const bool given = manager.ContainsObjective(objective);
    if (given) {
        manager.CompleteObjective(objective);
    } else if (preComplete) {
        manager.PreCompleteObjective(objective);
    }
    // With preComplete set this is true whether or not the objective had been given.
    return given || preComplete;
}
