/*
 * Lists the saved games as rows, tracks the selected one, and passes the player's choice to the
 * next scene. ListSaves fills SavesCache, and ShowListState then refreshes the empty text,
 * Continue and the selection; deleting a save goes through the same refresh. Loading, continuing
 * and starting anew each hand over the choice first and open a loader scene second.
 */
#include "game/save/game_load_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "engine/window/window.h"
#include "game/core/game_manager.h"
#include "game/core/ui_fade_panel.h"
#include "game/save/prefs.h"
#include "game/save/save_game_handler.h"
#include "game/save/saved_game.h"
#include "game/save/serialization_settings.h"

using Duskard::Prefs::Prefs;

void GameLoadManager::Describe(Type<GameLoadManager>& type) {
    type.Field("saveGameExtension", &GameLoadManager::saveGameExtension);
    type.Field("SavedGamePrefab", &GameLoadManager::SavedGamePrefab);
    type.Field("SavedGameContent", &GameLoadManager::SavedGameContent);
    type.Field("EmptyText", &GameLoadManager::EmptyText);
    type.Field("SelectFirstSave", &GameLoadManager::SelectFirstSave);
    type.Field("isMainMenu", &GameLoadManager::isMainMenu);
    type.Field("setStartNewGame", &GameLoadManager::setStartNewGame);
    type.Field("NewGameBuildName", &GameLoadManager::NewGameBuildName);
    type.Field("SceneLoaderSceneName", &GameLoadManager::SceneLoaderSceneName);
    type.Field("ContinueButton", &GameLoadManager::ContinueButton);
    type.Field("NewGameButton", &GameLoadManager::NewGameButton);
    type.State("SavesCache", &GameLoadManager::SavesCache);
    type.State("SelectedSave", &GameLoadManager::SelectedSave);
    type.State("lastSave", &GameLoadManager::lastSave);
    type.State("isSaveGame", &GameLoadManager::isSaveGame);
    type.Operation("LoadSaves", &GameLoadManager::LoadSaves);
    type.Operation("OnSelect", &GameLoadManager::OnSelect);
    type.Operation("LoadSelectedSave", &GameLoadManager::LoadSelectedSave);
    type.Operation("DeleteSelectedSave", &GameLoadManager::DeleteSelectedSave);
    type.Operation("InitializeContinue", &GameLoadManager::InitializeContinue);
    type.Operation("Continue", &GameLoadManager::Continue);
    type.Operation("NewGame", &GameLoadManager::NewGame);
    type.Operation("NewGameScene", &GameLoadManager::NewGameScene);
    type.Operation("Quit", &GameLoadManager::Quit);
}

void GameLoadManager::OnCreate() {
    gameManager = Duskard_GameManager::Instance();
}

// Outside the main menu nothing is listed until LoadSaves is called.
void GameLoadManager::OnStart() {
    if (isMainMenu) LoadSaves();
}

// The extension takes precedence: saveHandler is looked up only without one, and with neither the
// list stays empty. Calling this again appends only new saves.
Routine GameLoadManager::ListSaves() {
    if (!saveGameExtension) saveHandler = SaveGameHandler::Instance();
    std::vector<SavedData> saves;
    if (saveGameExtension) saves = co_await saveGameExtension->RetrieveSavedGames();
    if (saveHandler) saves = co_await saveHandler->RetrieveSavedGames();

    for (const SavedData& save : saves) {
        // Checked after the waiting is over, in a loop that does not suspend, so overlapping calls
        // do not list a save twice.
        if (hand_over::RowOf(SavesCache, save.SaveName)) continue;
        SavedGame& row = SavedGame::AddRow(SavedGamePrefab, *SavedGameContent, save);
        row.Find<UiButton>()->onClick.Subscribe(*this, [this, &row] { OnSelect(row.Object()); });
        SavesCache.emplace_back(row);
    }
    ShowListState();
}

void GameLoadManager::ShowListState() {
    EmptyText->Object().SetActive(SavesCache.empty());
    if (isMainMenu) InitializeContinue();
    if (!SelectFirstSave || SavesCache.empty()) return;
    // The newest save is last in the cache and topmost on screen; with three saves this is the
    // third.
    SceneObject& top = SavesCache.back()->Object();
    if (top.IsActive()) top.Find<UiButton>()->Select();
    OnSelect(top);
}

// An object whose SavedGame is not in this list leaves the earlier selection standing.
void GameLoadManager::OnSelect(Ref<SceneObject> row) {
    const Ref<SavedGame> save = row->Find<SavedGame>();
    if (std::ranges::count(SavesCache, save) > 0) SelectedSave = save;
}

void GameLoadManager::LoadSelectedSave() {
    if (!SelectedSave) return;
    // The fade can take many frames before the loader opens, so a running game has its player
    // frozen first.
    if (gameManager && !gameManager->isPaused) gameManager->LockPlayerControls(locks::frozen);
    Start(FadeAndLoad(SelectedSave));
}

// The row is passed by value, so selecting another one during the fade does not change what is
// loaded. With an extension saveHandler stays unset, and the loader opens without a fade.
Routine GameLoadManager::FadeAndLoad(Ref<SavedGame> row) {
    if (const Ref<UIFadePanel> fade = saveHandler ? saveHandler->fadeControl : nullptr) {
        fade->FadeIn();
        co_await EndOfFrame{};
        co_await Until([fade] { return fade->IsFadedIn(); });
    }
    hand_over::Load(*row);
    hand_over::OpenLoader(hand_over::firstLoader);
}

// Needs the extension, whose settings give the folder. If the deletion fails, the row and the
// selection stay.
void GameLoadManager::DeleteSelectedSave() {
    if (!SelectedSave || !saveGameExtension) return;
    if (!DeleteSave(saveGameExtension->SaveLoadSettings->GetSerializationPath(), SelectedSave->save)) return;
    // Has to come before the exchange, which empties the reference that this compares with.
    std::erase(SavesCache, SelectedSave);
    std::exchange(SelectedSave, nullptr)->Object().Destroy();
    ShowListState();
}

// Runs after every change of the list, since deleting the latest save affects Continue. Without a
// stored save name, lastSave and the Continue button keep their state.
void GameLoadManager::InitializeContinue() {
    if (Prefs::Exist(Prefs::saveNameKey)) {
        lastSave = Prefs::Game_SaveName();
        isSaveGame = static_cast<bool>(hand_over::RowOf(SavesCache, lastSave));
        if (ContinueButton) ContinueButton->interactable = hand_over::CanContinue(SavesCache, lastSave);
    }
    if (isMainMenu && setStartNewGame && !isSaveGame) {
        // Drops the button's earlier handlers; without this, each refresh would subscribe NewGame
        // once more and one click would run it several times.
        NewGameButton->onClick.Clear();
        NewGameButton->onClick.Subscribe(*this, &GameLoadManager::NewGame);
    }
}

// Relies on InitializeContinue having filled lastSave.
void GameLoadManager::Continue() {
    hand_over::Continue(SavesCache, lastSave);
    hand_over::OpenLoader(hand_over::secondLoader);
}

void GameLoadManager::NewGame() {
    if (HandOverNewGame(NewGameBuildName)) Scenes::Get().Load(SceneLoaderSceneName);
}

void GameLoadManager::NewGameScene(const std::string& sceneName) {
    if (HandOverNewGame(sceneName)) hand_over::OpenLoader(hand_over::secondLoader);
}

// On an empty name nothing is handed over, and the false result keeps the callers from opening a
// loader.
bool GameLoadManager::HandOverNewGame(std::string_view scene) {
    if (scene.empty()) {
        LogError("[GameLoadManager] New Game scene is empty!");
    } else {
        hand_over::NewGame(scene);
    }
    return !scene.empty();
}

void GameLoadManager::Quit() {
    Window::Get().RequestQuit();
}
