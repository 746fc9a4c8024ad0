/*
 * Fills the rows of a save list and passes the player's choice to the next level through the
 * preferences. Each row keeps its save's file name and level, which `hand_over::Load` copies out
 * together with the load state. `Continue` and `CanContinue` both find the last save through
 * `RowOf`, and fall back on the carry-over when it has no row.
 */
#include "game/save/saved_game.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_text.h"
#include "game/save/prefs.h"
#include "game/save/serialization_settings.h"

using Duskard::Prefs::Prefs;

void SavedGame::Describe(Type<SavedGame>& type) {
    type.Field("sceneName", &SavedGame::sceneName);
    type.Field("dateTime", &SavedGame::dateTime);
    type.State("save", &SavedGame::save);
    type.State("scene", &SavedGame::scene);
    type.Operation("SetSavedGame", &SavedGame::SetSavedGame);
}

SavedGame& SavedGame::AddRow(const Asset<Template>& prefab, SceneObject& content, const SavedData& data) {
    SceneObject& object = Instantiate(prefab, {.parent = content});
    object.name = Path(data.SaveName).stem();
    // Each new row goes above the earlier ones, so adding A, B and C shows C, B, A.
    object.SetSiblingIndex(0);
    SavedGame& row = *object.Find<SavedGame>();
    row.SetSavedGame(data.SaveName, data.Scene, data.SaveTime);
    return row;
}

void SavedGame::SetSavedGame(const std::string& saveName, const std::string& level, const std::string& time) {
    sceneName->text = level;
    sceneName->SetPhrase(level);
    dateTime->text = time;
    save = saveName;
    scene = level;
}

void SaveGameExtension::Describe(Type<SaveGameExtension>& type) {
    type.Field("SaveLoadSettings", &SaveGameExtension::SaveLoadSettings);
}

Task<std::vector<SavedData>> SaveGameExtension::RetrieveSavedGames() {
    // Built at the first call and kept for later ones, so `SaveLoadSettings` must be set by then.
    if (!jsonManager) jsonManager.emplace(*SaveLoadSettings, false);
    return ListSavedGames(*jsonManager);
}

namespace hand_over {

void NewGame(std::string_view scene) {
    Prefs::Game_LoadState(Duskard::Prefs::NewGame);
    // Clears the name that an earlier load may have left in the preferences.
    Prefs::Game_SaveName("");
    Prefs::Game_LevelName(scene);
}

void Load(const SavedGame& row) {
    Prefs::Game_LoadState(Duskard::Prefs::LoadSave);
    Prefs::Game_SaveName(row.save);
    Prefs::Game_LevelName(row.scene);
}

void Continue(std::span<const Ref<SavedGame>> rows, std::string_view lastSave) {
    if (const Ref<SavedGame> row = RowOf(rows, lastSave)) return Load(*row);
    // The level name is not written here and stays what the preferences already hold.
    Prefs::Game_LoadState(Duskard::Prefs::CarryOver);
    Prefs::Game_SaveName(lastSave);
}

// `Continue` takes any name without a row for a carry-over, so this has to be asked first.
bool CanContinue(std::span<const Ref<SavedGame>> rows, std::string_view lastSave) {
    // A save that is there but not listed could not be read, and is no carry-over.
    return RowOf(rows, lastSave) || (lastSave == carryOverName && SaveExists(CarryOverFolder(), lastSave));
}

Ref<SavedGame> RowOf(std::span<const Ref<SavedGame>> rows, std::string_view saveName) {
    const auto found = std::ranges::find_if(rows, [saveName](Ref<SavedGame> row) { return row->save == saveName; });
    // Null when no row has that file name; both callers here branch on it.
    return found == rows.end() ? nullptr : *found;
}

void OpenLoader(int index) {
    Scenes::Get().Load(Scenes::NameAt(index));
}

}  // namespace hand_over
