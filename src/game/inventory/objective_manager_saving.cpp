/*
 * Turns the progress of objectives into a saved block and back. Saving writes two lists, the
 * objectives given and those touched, each entry keyed by the objective's identifier. Restoring
 * reads each entry into the model with that identifier, then marks it touched or makes it active,
 * according to its list.
 */
#include "engine/base/text.h"
#include "game/inventory/objective_manager.h"
#include "game/save/saved_block.h"

namespace {

void WriteProgress(Json& list, const ObjectiveModel& model) {
    Json& progress = list.Set(std::to_string(model.identifier), Json::Object());
    progress.Set("completion", model.completion);
    progress.Set("isCompleted", model.isCompleted);
}

}  // namespace

void ObjectiveManager::SaveState(Json& block) const {
    block = Json::Object();
    Json& active = block.Set("activeObjectives", Json::Object());
    for (const ObjectiveModel* model : activeObjectives) WriteProgress(active, *model);
    Json& touched = block.Set("touchedObjectives", Json::Object());
    // One that is both given and touched lands in both lists with the same values, so reading it
    // twice does no harm.
    for (const ObjectiveModel& model : objectives) {
        if (model.isTouched) WriteProgress(touched, model);
    }
}

void ObjectiveManager::RestoreState(const SavedBlock& block) {
    const SavedBlock touched = block["touchedObjectives"];
    for (const Json::Member& member : touched.Members()) {
        if (ObjectiveModel* model = RestoreProgress(touched, member.key)) model->isTouched = true;
    }
    const SavedBlock active = block["activeObjectives"];
    for (const Json::Member& member : active.Members()) {
        if (ObjectiveModel* model = RestoreProgress(active, member.key)) AddObjectiveModel(*model);
    }
}

ObjectiveModel* ObjectiveManager::RestoreProgress(const SavedBlock& list, const std::string& key) {
    const std::optional<int> id = ParseNumber<int>(key);
    // A key that is no number is reported and then skipped, so the rest of the list is still read.
    if (!id) list.Reject(key, "expected the number of an objective");
    // One that this scene lacks is no mistake: the level before may have had more.
    ObjectiveModel* model = id ? FindObjective(*id) : nullptr;
    if (!model) return nullptr;

    const SavedBlock progress = list[key];
    // A count of 3 allows 0 to 3. The upper bound is never below 1, so a count of 0 still allows 0
    // to 1.
    progress.ReadInRange("completion", model->completion, 0, std::max(model->toComplete, 1));
    progress.Read("isCompleted", model->isCompleted);
    RefreshEntry(*model);
    return model;
}
