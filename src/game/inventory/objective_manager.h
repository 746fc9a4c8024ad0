#pragma once

#include "game/core/singleton.h"

class Notification;
class SavedBlock;
struct ObjectivesScriptable;

struct ObjectiveEvent {
    std::string EventID;
    engine::Event Event;

    static void Describe(Type<ObjectiveEvent>& type);
};

/// How far the player has come with one objective.
struct ObjectiveModel {
    std::string objectiveText;
    std::string objectiveTextID;
    int identifier = 0;
    int toComplete = 0;
    int completion = 0;
    Ref<SceneObject> objective;  ///< Its entry in the list on screen.
    bool isCompleted = false;
    bool isTouched = false;  ///< It made progress before it was given.
    std::optional<ObjectiveEvent> objectiveEvent;

    static void Describe(Type<ObjectiveModel>& type);

    /// With the counts filled in, written over `shown` so that it keeps its room.
    void WriteShownText(std::string& shown) const;
};

/// The list that tells the player what to do next. An objective is given once and completed once.
class ObjectiveManager : public Singleton<ObjectiveManager> {
public:
    Asset<ObjectivesScriptable> SceneObjectives;
    std::vector<ObjectiveEvent> objectiveEvents;
    Ref<SceneObject> ObjectivesUI, PushObjectivesUI;
    Asset<Template> ObjectivePrefab, PushObjectivePrefab;
    float CompleteTime = 3;  ///< Seconds that the notice of a completion stays.
    std::string multipleObjectivesText = "You have new objectives";
    std::string preCompleteText = "Objective Pre-Completed";
    std::string updateText = "Objective Updated";
    bool isUppercased = false;  ///< For the notices of new objectives.
    bool allowPreCompleteText = true;
    Asset<AudioClip> newObjective, completeObjective;
    float volume = 0;

    std::vector<ObjectiveModel> objectives;         ///< Fixed at creation.
    std::vector<ObjectiveModel*> activeObjectives;  ///< Those given, completed or not, in the order they were.

    static void Describe(Type<ObjectiveManager>& type);

    /// `time` is how many seconds the notice stays.
    void AddObjective(int objectiveID, float time, bool sound = true);
    void AddObjectives(const std::vector<int>& objectivesID, float time, bool sound = true);
    /// One step of an objective that has been given.
    void CompleteObjective(int ID, bool sound = true);
    /// One step of an objective that has not.
    void PreCompleteObjective(int ID);
    /// Whether it has been given.
    bool ContainsObjective(int ID) const;
    /// Whether it has been given and completed.
    bool CheckObjective(int ID) const;
    /// Those that have not been given, without repeats.
    std::vector<int> ReturnNonExistObjectives(const std::vector<int>& objectivesID) const;
    void ShowObjectives(bool show);
    void UpdateLocalization();

    /// The "objectivesData" of a saved game.
    /// Over what `block` held, in its room.
    void SaveState(Json& block) const;
    /// After the start hooks.
    void RestoreState(const SavedBlock& block);

private:
    /// Whether the objective at `at` is neither active nor listed before it.
    bool IsNewAt(const std::vector<int>& objectivesID, size_t at) const;
    void OnCreate() override;
    void OnStart() override;

    ObjectiveModel* FindObjective(int ID);
    void AddObjectiveModel(ObjectiveModel& model);
    /// Returns whether this was its last step.
    static bool Advance(ObjectiveModel& model);
    static void RunEvent(ObjectiveModel& model);
    static void RefreshEntry(ObjectiveModel& model);
    std::string SeveralObjectivesText() const;
    /// Reads one member of a saved list into the objective that its key names, if there is one.
    ObjectiveModel* RestoreProgress(const SavedBlock& list, const std::string& key);
    void PushObjectiveText(const std::string& text, float time, bool upper);
    Notification& MakeNotice();
    /// An entry for the list on screen, the one made with the level while it is there.
    SceneObject& TakeEntry();
    void PlaySound(const Asset<AudioClip>& clip) const;

    Ref<SoundSource> soundEffects;
    bool objShown = true;
    std::vector<Ref<Notification>> notices;  ///< Kept, and hidden while they show nothing.
    Ref<SceneObject> spareEntry;             ///< Hidden, for the next objective given.
    /// The text of the objective given last, for its notice.
    std::string shownText;
};
