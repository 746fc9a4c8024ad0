/*
 * Tracks objectives from their asset through being given, counted up and completed, and shows them
 * as list entries and passing notices. `objectives` holds every known model, while
 * `activeObjectives` points at those that have been given, so the models must stay where they are
 * in memory. Completed ones remain in that list, which keeps them from being given again and lets
 * `CheckObjective` find them. Both ways of completing go through `Advance`, then the notice and
 * sound, and last the objective's event.
 */
#include "game/inventory/objective_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_text.h"
#include "game/core/localize_string_id.h"
#include "game/core/notification.h"
#include "game/core/script_manager.h"
#include "game/core/tools.h"
#include "game/inventory/objectives_scriptable.h"

namespace {

/// Bytes kept for an objective's text as shown, so that giving one takes no memory in play.
constexpr size_t shownTextRoom = 128;

}  // namespace

void ObjectiveEvent::Describe(Type<ObjectiveEvent>& type) {
    type.Field("EventID", &ObjectiveEvent::EventID);
    type.Field("Event", &ObjectiveEvent::Event);
}

void ObjectiveModel::Describe(Type<ObjectiveModel>& type) {
    type.State("objectiveText", &ObjectiveModel::objectiveText);
    type.State("objectiveTextID", &ObjectiveModel::objectiveTextID);
    type.State("identifier", &ObjectiveModel::identifier);
    type.State("toComplete", &ObjectiveModel::toComplete);
    type.State("completion", &ObjectiveModel::completion);
    type.State("objective", &ObjectiveModel::objective);
    type.State("isCompleted", &ObjectiveModel::isCompleted);
    type.State("isTouched", &ObjectiveModel::isTouched);
}

void ObjectiveManager::Describe(Type<ObjectiveManager>& type) {
    type.Field("SceneObjectives", &ObjectiveManager::SceneObjectives);
    type.Field("objectiveEvents", &ObjectiveManager::objectiveEvents);
    type.Field("ObjectivesUI", &ObjectiveManager::ObjectivesUI);
    type.Field("PushObjectivesUI", &ObjectiveManager::PushObjectivesUI);
    type.Field("ObjectivePrefab", &ObjectiveManager::ObjectivePrefab);
    type.Field("PushObjectivePrefab", &ObjectiveManager::PushObjectivePrefab);
    type.Field("CompleteTime", &ObjectiveManager::CompleteTime);
    type.Field("multipleObjectivesText", &ObjectiveManager::multipleObjectivesText);
    type.Field("preCompleteText", &ObjectiveManager::preCompleteText);
    type.Field("updateText", &ObjectiveManager::updateText);
    type.Field("isUppercased", &ObjectiveManager::isUppercased);
    type.Field("allowPreCompleteText", &ObjectiveManager::allowPreCompleteText);
    type.Field("newObjective", &ObjectiveManager::newObjective);
    type.Field("completeObjective", &ObjectiveManager::completeObjective);
    type.Field("volume", &ObjectiveManager::volume);
    type.State("objectives", &ObjectiveManager::objectives);
    type.State("objShown", &ObjectiveManager::objShown);
    // Written out by hand because the list holds pointers: each model is converted by value.
    type.State("activeObjectives", [](const ObjectiveManager& self) {
        Json models = Json::Array();
        for (const ObjectiveModel* model : self.activeObjectives) models.Append(ToJson(*model));
        return models;
    });
    type.Operation("AddObjective", &ObjectiveManager::AddObjective);
    type.Operation("AddObjectives", &ObjectiveManager::AddObjectives);
    type.Operation("CompleteObjective", &ObjectiveManager::CompleteObjective);
    type.Operation("PreCompleteObjective", &ObjectiveManager::PreCompleteObjective);
    type.Operation("ContainsObjective", &ObjectiveManager::ContainsObjective);
    type.Operation("CheckObjective", &ObjectiveManager::CheckObjective);
    type.Operation("ReturnNonExistObjectives", &ObjectiveManager::ReturnNonExistObjectives);
    type.Operation("ShowObjectives", &ObjectiveManager::ShowObjectives);
    type.Operation("UpdateLocalization", &ObjectiveManager::UpdateLocalization);
}

// Fills the counts into a copy, while `objectiveText` keeps its marks for the next change. With 2
// of 5 done, "{0}/{1}" becomes "2/5". Assigning into the caller's string reuses the memory it
// already has.
void ObjectiveModel::WriteShownText(std::string& shown) const {
    shown.assign(objectiveText);
    const auto fillIn = [&shown](std::string_view mark, int count) {
        // The longest `int`, -2147483648, takes 11 characters, so the number always fits and the
        // size returned is what was written.
        char digits[16];
        const std::string_view number(digits, fmt::format_to_n(digits, sizeof digits, "{}", count).size);
        // The search goes on behind the number just inserted, so text already filled in is not
        // searched again and the loop ends.
        for (size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark, at + number.size()))
            shown.replace(at, mark.size(), number);
    };
    fillIn("{0}", completion);
    fillIn("{1}", toComplete);
}

void ObjectiveManager::OnCreate() {
    Localization::Get().changed.Subscribe(*this, &ObjectiveManager::UpdateLocalization);
    soundEffects = ScriptManager::Instance()->SoundEffects;
    // Without the asset there are no models, and giving or completing an objective then finds
    // nothing and does nothing.
    if (!SceneObjectives) return LogError("Please Assign Objectives Asset!");
    for (const ObjectivesScriptable::Objective& entry : SceneObjectives->Objectives) {
        ObjectiveModel& model = objectives.emplace_back();
        model.identifier = entry.objectiveID;
        model.toComplete = entry.completeCount;
        model.objectiveText = entry.objectiveText;
        model.objectiveTextID = entry.objectiveTextID;
        // The first event with the entry's id is copied into the model. An objective without a
        // match simply has none to run.
        const auto event = std::ranges::find(objectiveEvents, entry.eventID, &ObjectiveEvent::EventID);
        if (event != objectiveEvents.end()) model.objectiveEvent = *event;
    }
    // `AddObjectiveModel` lists an objective only once, so room for all the models means that the
    // list need not grow in play.
    activeObjectives.reserve(objectives.size());
    shownText.reserve(shownTextRoom);
}

void ObjectiveManager::OnStart() {
    // Made with the level, so that the first objective given and its notice take no memory as the player plays.
    if (PushObjectivePrefab) {
        // Once inactive, this notice counts as idle, and the first call to `PushObjectiveText`
        // picks it up instead of making one.
        Notification& notice = MakeNotice();
        notice.Object().SetActive(false);
        notice.KeepReady();
    }
    if (ObjectivePrefab && ObjectivesUI) {
        spareEntry = Instantiate(ObjectivePrefab, {.parent = ObjectivesUI});
        spareEntry->SetActive(false);
        KeepRoomUnder(*spareEntry);
    }
    for (const Ref<SceneObject> list : {ObjectivesUI, PushObjectivesUI}) {
        // Either list may be unassigned or have no layout, and is then passed over.
        if (const Ref<UiLayout> layout = list ? list->Find<UiLayout>() : nullptr) layout->KeepRoom();
    }
}

// Searches every known objective, given or not, whereas `ContainsObjective` searches only those
// given. With a repeated identifier the first model is the one found.
ObjectiveModel* ObjectiveManager::FindObjective(int ID) {
    const auto found = std::ranges::find(objectives, ID, &ObjectiveModel::identifier);
    return found == objectives.end() ? nullptr : &*found;
}

bool ObjectiveManager::ContainsObjective(int ID) const {
    return std::ranges::count(activeObjectives, ID, &ObjectiveModel::identifier) > 0;
}

bool ObjectiveManager::CheckObjective(int ID) const {
    return std::ranges::any_of(
        activeObjectives, [ID](const ObjectiveModel* model) { return model->identifier == ID && model->isCompleted; });
}

// True only for the first mention of an id that has not been given yet. In {7, 3, 7} the last 7 is
// not new, because the search from the start finds it at index 0 and not at 2.
// `ReturnNonExistObjectives` depends on this, as it gives nothing while it goes through the list.
bool ObjectiveManager::IsNewAt(const std::vector<int>& objectivesID, size_t at) const {
    const auto id = objectivesID.begin() + static_cast<std::ptrdiff_t>(at);
    return !ContainsObjective(*id) && std::find(objectivesID.begin(), id, *id) == id;
}

std::vector<int> ObjectiveManager::ReturnNonExistObjectives(const std::vector<int>& objectivesID) const {
    std::vector<int> missing;
    for (size_t at = 0; at < objectivesID.size(); ++at) {
        if (IsNewAt(objectivesID, at)) missing.push_back(objectivesID[at]);
    }
    return missing;
}

void ObjectiveManager::AddObjective(int objectiveID, float time, bool sound) {
    AddObjectives({objectiveID}, time, sound);
}

void ObjectiveManager::AddObjectives(const std::vector<int>& objectivesID, float time, bool sound) {
    int added = 0;
    // Those that are new, without listing them first, since objectives are given in play.
    for (size_t at = 0; at < objectivesID.size(); ++at) {
        if (!IsNewAt(objectivesID, at)) continue;
        ObjectiveModel* model = FindObjective(objectivesID[at]);
        // An id without a model is passed over, and so is an objective that `PreCompleteObjective`
        // finished before it was given.
        if (!model || model->isCompleted) continue;
        AddObjectiveModel(*model);
        // Only the first text is written, since it is shown only if it stays the sole one. Two or
        // more share a general text instead.
        if (added++ == 0) model->WriteShownText(shownText);
    }
    // When nothing was new there is neither a notice nor a sound.
    if (added == 0) return;
    if (added == 1) {
        PushObjectiveText(shownText, time, isUppercased);
    } else {
        PushObjectiveText(SeveralObjectivesText(), time, isUppercased);
    }
    if (sound) PlaySound(newObjective);
}

std::string ObjectiveManager::SeveralObjectivesText() const {
    const std::string withControl = Tools::GetStringWithInput(multipleObjectivesText, '[', ']', '[', ']');
    // The text as authored stands in when the input lookup gives back nothing.
    return withControl.empty() ? multipleObjectivesText : withControl;
}

// Each step is guarded, so a model that is already listed or already has an entry does not get a
// second. A completed model can be listed too, but gets no entry.
void ObjectiveManager::AddObjectiveModel(ObjectiveModel& model) {
    if (!ContainsObjective(model.identifier)) activeObjectives.push_back(&model);
    if (!model.isCompleted && !model.objective) {
        model.objective = TakeEntry();
        model.objective->name = fmt::format("Objective{}", model.identifier);
        // The entry's first child must carry both a `LocalizeStringID` and the `UiText` that
        // `RefreshEntry` writes to.
        model.objective->Child(0)->Find<LocalizeStringID>()->stringID = model.objectiveTextID;
    }
    RefreshEntry(model);
}

// The spare serves once. Clearing `spareEntry` as it is handed out makes later calls create
// entries of their own.
SceneObject& ObjectiveManager::TakeEntry() {
    if (!spareEntry) return Instantiate(ObjectivePrefab, {.parent = ObjectivesUI});
    SceneObject& entry = *std::exchange(spareEntry, nullptr);
    // Last in the list, as a new one would be.
    entry.SetSiblingIndex(ObjectivesUI->ChildCount());
    entry.SetActive(true);
    return entry;
}

void ObjectiveManager::CompleteObjective(int ID, bool sound) {
    // Only an objective that has been given can be completed here. `PreCompleteObjective` leaves
    // this check out, so progress can be made before the objective is given.
    ObjectiveModel* model = ContainsObjective(ID) ? FindObjective(ID) : nullptr;
    if (!model || !Advance(*model)) return;
    PushObjectiveText(updateText, CompleteTime, false);
    if (sound) PlaySound(completeObjective);
    RunEvent(*model);
}

void ObjectiveManager::PreCompleteObjective(int ID) {
    ObjectiveModel* model = FindObjective(ID);
    if (!model) return;
    // Marked on every call, even when the objective needs more steps or is already complete.
    model->isTouched = true;
    if (!Advance(*model)) return;
    // This setting silences only the notice and the sound. The event runs either way.
    if (allowPreCompleteText) {
        PushObjectiveText(preCompleteText, CompleteTime, false);
        PlaySound(completeObjective);
    }
    RunEvent(*model);
}

// Returns true only on the call that completes the objective, so its notice and event come once.
// With `toComplete` at 3, the calls give false, false, true and then false again, as a completed
// objective no longer counts. A `toComplete` of 0 is met by the first call.
bool ObjectiveManager::Advance(ObjectiveModel& model) {
    if (model.isCompleted) return false;
    model.isCompleted = ++model.completion >= model.toComplete;
    RefreshEntry(model);
    return model.isCompleted;
}

/// After the notice of the completion, so that one for an objective that the event gives comes below it.
void ObjectiveManager::RunEvent(ObjectiveModel& model) {
    if (model.objectiveEvent) model.objectiveEvent->Event();
}

void ObjectiveManager::RefreshEntry(ObjectiveModel& model) {
    if (!model.objective) return;
    // The model lets go of its entry as it is destroyed, so later refreshes stop at the check
    // above instead of reaching for a destroyed object.
    if (model.isCompleted) return std::exchange(model.objective, nullptr)->Destroy();
    // Writes straight into the label's own string, which saves a temporary one.
    model.WriteShownText(model.objective->Child(0)->Find<UiText>()->text);
}

void ObjectiveManager::ShowObjectives(bool show) {
    objShown = show;
    ObjectivesUI->SetActive(show);
}

// The models have their own copies of the texts, so the asset's entries and the models are both
// translated. The texts still contain their count marks, and `RefreshEntry` fills the current
// counts in again for the objectives on show.
void ObjectiveManager::UpdateLocalization() {
    if (SceneObjectives) {
        for (ObjectivesScriptable::Objective& entry : SceneObjectives->Objectives) {
            entry.shortName = Translate(entry.shortNameID, entry.shortName);
            entry.objectiveText = Translate(entry.objectiveTextID, entry.objectiveText);
        }
    }
    for (ObjectiveModel& model : objectives) {
        model.objectiveText = Translate(model.objectiveTextID, model.objectiveText);
        RefreshEntry(model);
    }
    multipleObjectivesText = Translate("multipleObjectivesText", multipleObjectivesText);
    preCompleteText = Translate("preCompleteText", preCompleteText);
    updateText = Translate("updateText", updateText);
}

// Reuses a notice that has gone inactive and makes another only when all of them are showing, so
// the pool grows to the largest number shown at once.
void ObjectiveManager::PushObjectiveText(const std::string& text, float time, bool upper) {
    const auto idle = std::ranges::find_if(
        notices, [](Ref<Notification> notice) { return notice && !notice->Object().IsActiveSelf(); });
    Notification& notice = idle == notices.end() ? MakeNotice() : **idle;
    // Below those that show, as a new one would be.
    notice.Object().SetSiblingIndex(PushObjectivesUI->ChildCount());
    notice.Object().SetActive(true);
    notice.SetMessage(text, time, {}, upper);
}

Notification& ObjectiveManager::MakeNotice() {
    Notification& notice = *Instantiate(PushObjectivePrefab, {.parent = PushObjectivesUI}).Find<Notification>();
    notice.kept = true;
    // Notices are never taken out of the pool here, and the search for an idle one passes over
    // references that have become null.
    notices.emplace_back(notice);
    return notice;
}

void ObjectiveManager::PlaySound(const Asset<AudioClip>& clip) const {
    // A clip that is not assigned means silence.
    if (clip) soundEffects->PlayOneShot(clip, volume);
}
