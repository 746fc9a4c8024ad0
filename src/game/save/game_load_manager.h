#pragma once

#include "game/prelude.h"

class Duskard_GameManager;
class SavedGame;
class SaveGameExtension;
class SaveGameHandler;

/// The save list of the main menu and of the pause menu, with Continue and New Game.
class GameLoadManager : public Component {
public:
    Ref<SaveGameExtension> saveGameExtension;  ///< Without one, the scene's save handler lists the saves.
    Asset<Template> SavedGamePrefab;
    Ref<SceneObject> SavedGameContent;
    Ref<UiText> EmptyText;
    bool SelectFirstSave = false;
    bool isMainMenu = false;
    bool setStartNewGame = false;  ///< With nothing to continue, New Game starts at once, whatever its button does.
    std::string NewGameBuildName = "Scene";
    std::string SceneLoaderSceneName = "SceneLoader";
    Ref<UiButton> ContinueButton, NewGameButton;

    static void Describe(Type<GameLoadManager>& type);

    /// Adds the saves that are not listed yet.
    void LoadSaves() { Start(ListSaves()); }
    void OnSelect(Ref<SceneObject> row);
    void LoadSelectedSave();
    void DeleteSelectedSave();
    void InitializeContinue();
    void Continue();
    void NewGame();
    void NewGameScene(const std::string& sceneName);
    void Quit();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ListSaves();
    Routine FadeAndLoad(Ref<SavedGame> row);
    void ShowListState();
    static bool HandOverNewGame(std::string_view scene);

    Ref<SaveGameHandler> saveHandler;
    Ref<Duskard_GameManager> gameManager;
    std::vector<Ref<SavedGame>> SavesCache;  ///< Oldest first, which is bottom first.
    Ref<SavedGame> SelectedSave;
    std::string lastSave;
    bool isSaveGame = false;  ///< The latest save is in the list.
};
