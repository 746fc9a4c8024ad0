#pragma once

#include <map>

#include "game/core/serialization_tool.h"
#include "game/core/singleton.h"
#include "game/save/save_files.h"
#include "game/save/saveable_data_pair.h"

class Inventory;
class ItemSwitcher;
class ObjectiveManager;
struct SerializationSettings;
class UIFadePanel;

/// Saves the level and the player's state, restores them when the level opens, and keeps track of the objects that
/// were spawned while playing. The formats are described in docs/files.md.
class SaveGameHandler : public Singleton<SaveGameHandler> {
public:
    enum class SaveableType { Constant, Runtime, None };

    struct RuntimeSaveable {
        std::string PrefabPath;  ///< Its key in the file.
        Ref<SceneObject> Obj;
        std::vector<SaveableDataPair> Data;
    };

    Asset<SerializationSettings> SaveLoadSettings;
    bool crossSceneSaving = false;  ///< The level takes the player's state from the last and hands it to the next.
    bool forceSaveLoad = false;     ///< Load even when something saveable is missing as the level opens.
    Ref<UIFadePanel> fadeControl;
    bool LoadSaves = false;

    std::string lastSave;  ///< The file name of the latest full save written or loaded in this scene.

    SaveGameHandler();
    ~SaveGameHandler() override;
    static void Describe(Type<SaveGameHandler>& type);

    /// From the moment the level opens until what was saved is all back in place.
    bool IsRestoring() const { return restore.IsRunning(); }

    /// Takes the state as it is now, and writes it after any save that is still under way: a full save into a new
    /// file, or else the carry-over file. The player is told how it went.
    void SaveSerializedData(bool allData) { BeginSave(allData); }
    /// Writes the carry-over file for that scene, and says whether it is safe to go there.
    Task<bool> SaveNextSceneData(std::string scene);
    void DeleteNextSceneData();
    Task<std::vector<SavedData>> RetrieveSavedGames();

    /// Without a `name` the copy keeps the template's. It is saved only if the settings list the template.
    SceneObject& InstantiateSaveable(const Asset<Template>& prefab, Vec3 position, Vec3 rotation,
                                     std::string_view name = {});
    void AddSaveableObject(SceneObject& object, std::string key);
    SaveableType GetSaveableType(const SceneObject& object) const;
    /// A spawned object is forgotten, and destroyed with `destroy`; any other is destroyed only with `forceDestroy`.
    void RemoveSaveableObject(SceneObject& object, bool destroy, bool forceDestroy = false);

private:
    /// Whether a save has reached the disk, once its routine has ended.
    using Outcome = std::shared_ptr<bool>;

    void OnCreate() override;
    void CollectConstantSaveables(const SceneObject& parent, std::map<std::string, int>& seen);
    std::optional<std::string> FindLostSaveable() const;
    void Warn(std::string_view phrase) const;

    static std::string HeldItemKey(const SceneObject& item);
    /// The same, made once for each name, since saving should take no memory.
    const std::string& KeptHeldItemKey(const SceneObject& item) const;

    Outcome BeginSave(bool allData);
    const Path& SaveFolder();
    /// These write over what their block held, in its room.
    void Collect(bool allData, Json& document) const;
    void CollectPlayer(bool allData, Json& block) const;
    void CollectHeldItems(Json& block) const;
    static void InitializeSaveables(std::span<const SaveableDataPair> pairs, bool runtime, Json& blocks);
    static void InitializeRuntimeSaveables(std::span<const RuntimeSaveable> entries, Json& spawned);
    Routine SerializeSaveData(Json document, bool betweenScenes, RoutineHandle earlierWrite, Outcome outcome);
    Routine KeepRoomForSaves();
    /// Hands the document's parts to the storage, in place of what it held.
    Result<> Stage(const Json& document);
    void ReportFailedSave(std::string_view reason) const;

    void BeginLoad();
    Routine LoadSave(std::string name);
    Routine LoadCarryOver();
    Task<std::optional<Json>> ReadDocument(std::string folder, std::string name);
    void LoadSerializedData(const SavedBlock& save, bool loadWhole);
    void RestorePlayer(const SavedBlock& block, bool loadWhole) const;
    void RestoreHeldItems(const SavedBlock& block) const;
    void RestoreSpawnedObject(const SavedBlock& spawned, const Json::Member& entry);
    static void RestoreSpawnedBlock(const SceneObject& object, std::string_view typeName, const SavedBlock& block);

    std::unique_ptr<Vantor::Json::JsonManager> jsonManager;
    std::vector<SaveableDataPair> constantSaveables;
    std::vector<RuntimeSaveable> runtimeSaveables;
    Ref<ItemSwitcher> switcher;
    Ref<Inventory> inventory;
    Ref<ObjectiveManager> objectives;
    Ref<SceneObject> player;
    RoutineHandle restore;
    RoutineHandle latestWrite;
    bool carriedOver = false;  ///< This scene has written the carry-over file.
    /// Built once, since saving should take no memory; the save folder again whenever the settings choose another.
    Path saveFolder;
    std::optional<SerializationPath> saveFolderChoice;
    Path carryOverFolder;
    Path carryOverFile;
    struct HeldItemName {
        std::string name;
        std::string key;
    };
    mutable std::vector<HeldItemName> heldItemKeys;
    /// The room of the last document written, which the next is written over; empty while a save has it.
    Json keptDocument;
    std::string savePath;  ///< The file being written, built in the room of the last one's.
};
