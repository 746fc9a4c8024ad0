/*
 * Names the fields of the objectives asset for reading and numbers its entries.
 */
#include "game/inventory/objectives_scriptable.h"

#include "engine/scene/type.h"

void ObjectivesScriptable::Objective::Describe(Type<Objective>& type) {
    type.Field("shortNameID", &Objective::shortNameID);
    type.Field("shortName", &Objective::shortName);
    type.Field("eventID", &Objective::eventID);
    type.Field("objectiveTextID", &Objective::objectiveTextID);
    type.Field("objectiveText", &Objective::objectiveText);
    type.Field("completeCount", &Objective::completeCount);
    type.Field("objectiveID", &Objective::objectiveID);
}

void ObjectivesScriptable::Describe(Type<ObjectivesScriptable>& type) {
    type.Field("Objectives", &ObjectivesScriptable::Objectives);
    // This runs after the fields are read, so an objectiveID written in the asset is overwritten
    // by the index.
    type.AfterRead(&ObjectivesScriptable::Reseed);
}

void ObjectivesScriptable::Reseed() {
    // Three entries get 0, 1 and 2, and moving one changes its id.
    for (int id = 0; Objective & entry : Objectives) entry.objectiveID = id++;
}
