/*
 * Declares a menu component that keeps the saves it read, their rows and the current selection
 * side by side.
 */
#pragma once

#include "game/save/saved_game.h"

/// A save list for a main menu whose Load and Delete buttons follow the interface's selection.
class LoadManager : public Component {
public:
    Asset<SerializationSettings> SaveLoadSettings;
    Asset<Template> SavedGamePrefab;
    Ref<SceneObject> SavedGameContent;
    Ref<UiText> EmptyText;
    Ref<UiButton> continueButton, loadButton, deleteButton;

    static void Describe(Type<LoadManager>& type);

    // Needs jsonManager to be filled, which OnCreate does.
    Task<std::vector<SavedData>> RetrieveSavedGames() { return ListSavedGames(*jsonManager); }
    void Continue();
    void Load();
    void Delete();
    void NewGame(const std::string& scene);
    void SelectSave(Ref<SavedGame> row) { selectedSave = row; }
    void Deselect() { selectedSave = nullptr; }
    void Quit();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Routine LoadSaves();
    void InitializeContinue();

    // Optional because it is built from SaveLoadSettings, which is not yet set when the component
    // is constructed.
    std::optional<Vantor::Json::JsonManager> jsonManager;
    std::vector<SavedData> savesCache;
    // The rows on screen; OnFrame accepts a selection only if it is among these.
    std::vector<Ref<SavedGame>> saveObjects;
    Ref<SavedGame> selectedSave;
    std::string lastSave;
    bool isSaveGame = false;
};
