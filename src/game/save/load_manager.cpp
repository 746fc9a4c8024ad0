/*
 * Runs a main menu's save list by polling the interface's selection every frame. LoadSaves reads
 * the saves and builds a row for each, and OnFrame turns a selected row into selectedSave, on
 * which Load and Delete act. Continue works from the stored name of the latest save instead. Each
 * choice is handed over before the loader scene opens.
 */
#include "game/save/load_manager.h"

#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "engine/window/window.h"
#include "game/save/prefs.h"
#include "game/save/serialization_settings.h"

using Duskard::Prefs::Prefs;

void LoadManager::Describe(Type<LoadManager>& type) {
    type.Field("SaveLoadSettings", &LoadManager::SaveLoadSettings);
    type.Field("SavedGamePrefab", &LoadManager::SavedGamePrefab);
    type.Field("SavedGameContent", &LoadManager::SavedGameContent);
    type.Field("EmptyText", &LoadManager::EmptyText);
    type.Field("continueButton", &LoadManager::continueButton);
    type.Field("loadButton", &LoadManager::loadButton);
    type.Field("deleteButton", &LoadManager::deleteButton);
    type.State("saveObjects", &LoadManager::saveObjects);
    type.State("selectedSave", &LoadManager::selectedSave);
    type.State("lastSave", &LoadManager::lastSave);
    type.State("isSaveGame", &LoadManager::isSaveGame);
    type.Operation("Continue", &LoadManager::Continue);
    type.Operation("Load", &LoadManager::Load);
    type.Operation("Delete", &LoadManager::Delete);
    type.Operation("NewGame", &LoadManager::NewGame);
    type.Operation("SelectSave", &LoadManager::SelectSave);
    type.Operation("Deselect", &LoadManager::Deselect);
    type.Operation("Quit", &LoadManager::Quit);
}

void LoadManager::OnCreate() {
    // Has to happen before OnStart, because LoadSaves dereferences the manager.
    jsonManager.emplace(*SaveLoadSettings, false);
}

void LoadManager::OnStart() {
    // The scene before may have left time stopped or slowed.
    SetTimeScale(1);
    loadButton->onClick.Subscribe(*this, &LoadManager::Load);
    deleteButton->onClick.Subscribe(*this, &LoadManager::Delete);
    Start(LoadSaves());
}

// The buttons take the selection found in the frame before. Selecting something that is not a row,
// such as the Delete button itself, keeps selectedSave, so that a click on it still has a save to
// act on. Only when nothing is selected is it dropped.
void LoadManager::OnFrame() {
    loadButton->interactable = deleteButton->interactable = static_cast<bool>(selectedSave);
    const SceneObject* selected = Ui::Get().Selected();
    if (!selected) return Deselect();
    const Ref<SavedGame> row = selected->Find<SavedGame>();
    if (row && std::ranges::count(saveObjects, row) > 0) SelectSave(row);
}

Routine LoadManager::LoadSaves() {
    savesCache = co_await RetrieveSavedGames();
    EmptyText->Object().SetActive(savesCache.empty());
    for (const SavedData& save : savesCache)
        saveObjects.emplace_back(SavedGame::AddRow(SavedGamePrefab, *SavedGameContent, save));
    InitializeContinue();
}

// Without a stored save name, the Continue button keeps the state it has.
void LoadManager::InitializeContinue() {
    if (!Prefs::Exist(Prefs::saveNameKey)) return;
    lastSave = Prefs::Game_SaveName();
    isSaveGame = static_cast<bool>(hand_over::RowOf(saveObjects, lastSave));
    continueButton->interactable = hand_over::CanContinue(saveObjects, lastSave);
}

void LoadManager::Continue() {
    hand_over::Continue(saveObjects, lastSave);
    hand_over::OpenLoader(hand_over::firstLoader);
}

void LoadManager::Load() {
    if (!selectedSave) return;
    hand_over::Load(*selectedSave);
    hand_over::OpenLoader(hand_over::firstLoader);
}

void LoadManager::NewGame(const std::string& scene) {
    hand_over::NewGame(scene);
    hand_over::OpenLoader(hand_over::firstLoader);
}

// Rebuilds the list from disk rather than removing one row, and only if the save was really
// deleted.
void LoadManager::Delete() {
    if (!selectedSave || !DeleteSave(SaveLoadSettings->GetSerializationPath(), selectedSave->save)) return;
    // This takes every child, so the content object should hold nothing but rows.
    for (SceneObject* row : SavedGameContent->Children()) row->Destroy();
    // The references to the destroyed rows go before the reload adds new ones.
    saveObjects.clear();
    Deselect();
    Start(LoadSaves());
}

void LoadManager::Quit() {
    Window::Get().RequestQuit();
}
