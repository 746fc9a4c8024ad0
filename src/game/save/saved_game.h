#pragma once

#include "game/save/save_files.h"
#include "game/storage/json_manager.h"

/// A row of a save list.
class SavedGame : public Component {
public:
    Ref<UiText> sceneName, dateTime;
    std::string save;  ///< The file's name.
    std::string scene;

    static void Describe(Type<SavedGame>& type);

    /// Makes a row at the top of `content`.
    static SavedGame& AddRow(const Asset<Template>& prefab, SceneObject& content, const SavedData& data);

    void SetSavedGame(const std::string& saveName, const std::string& level, const std::string& time);
};

/// Lists the saves where there is no save handler, as in the main menu.
class SaveGameExtension : public Component {
public:
    Asset<SerializationSettings> SaveLoadSettings;

    static void Describe(Type<SaveGameExtension>& type);

    Task<std::vector<SavedData>> RetrieveSavedGames();

private:
    std::optional<Vantor::Json::JsonManager> jsonManager;
};

/// What the save lists tell the next level, through the preferences.
namespace hand_over {

void NewGame(std::string_view scene);
void Load(const SavedGame& row);
/// From the row of the latest save, or without one from the carry-over file of that name.
void Continue(std::span<const Ref<SavedGame>> rows, std::string_view lastSave);
/// Whether `Continue` has anything to go on with.
bool CanContinue(std::span<const Ref<SavedGame>> rows, std::string_view lastSave);
Ref<SavedGame> RowOf(std::span<const Ref<SavedGame>> rows, std::string_view saveName);

/// Where the two loading scenes stand in the project's list.
inline constexpr int firstLoader = 1;
inline constexpr int secondLoader = 2;
void OpenLoader(int index);

}  // namespace hand_over
