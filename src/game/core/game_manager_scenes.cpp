/*
 * Handles the player's death and the moves between scenes. Retry and LoadNextScene each start a
 * routine held in sceneChange, and both do nothing while one is running. The fade is started
 * first, LoadScene waits for it, leaves the target in Prefs and then loads.
 */
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/ui_fade_panel.h"
#include "game/items/item_switcher.h"
#include "game/menu/advanced_menu_ui.h"
#include "game/save/prefs.h"
#include "game/save/save_game_handler.h"

using Duskard::Prefs::Prefs;

void Duskard_GameManager::ShowDeadPanel() {
    LockPlayerControls(locks::dead);
    if (const Ref<ItemSwitcher> switcher = scriptManager->GetScript<ItemSwitcher>()) {
        switcher->DisableItems();
        switcher->SetEnabled(false);
    }
    menuUI->ShowTabPanel("Dead");
    menuUI->SelectFirstOption(DeadFirstButton, nullptr, /*sendMessage=*/false, /*activeCheck=*/true);
    PauseGamePanel->SetActive(false);
    MainGamePanel->SetActive(false);
    // From the next frame OnFrame stops after ReadInput, so the pause and inventory keys do
    // nothing behind the panel.
    uiInteractive = false;
}

void Duskard_GameManager::ChangeScene(const std::string& sceneName) {
    Scenes::Get().Load(sceneName);
}

void Duskard_GameManager::LoadNextScene(const std::string& scene) {
    if (saveHandler && saveHandler->crossSceneSaving && !sceneChange.IsRunning())
        sceneChange = Start(CarryOverTo(scene));
}

void Duskard_GameManager::Retry() {
    if (sceneChange.IsRunning()) return;
    if (FadePanel()) FadePanel()->FadeIn();
    sceneChange = Start(LoadScene(Scenes::Get().ActiveName(), Duskard::Prefs::LoadSave));
}

Ref<UIFadePanel> Duskard_GameManager::FadePanel() const {
    return saveHandler ? saveHandler->fadeControl : nullptr;
}

// The name is taken by value, because the routine outlives the call and uses it after waiting.
Routine Duskard_GameManager::CarryOverTo(std::string scene) {
    if (!isPaused) LockPlayerControls(locks::frozen);
    if (FadePanel()) FadePanel()->FadeIn();

    const bool written = co_await saveHandler->SaveNextSceneData(scene);
    if (written) {
        co_await LoadScene(scene, Duskard::Prefs::CarryOver);
    } else {
        if (FadePanel()) FadePanel()->FadeOut();
        // After a failed save, controls return only if the game is unpaused and the UI still
        // interactive.
        if (!isPaused && uiInteractive) LockPlayerControls(locks::released);
    }
}

Routine Duskard_GameManager::LoadScene(std::string scene, int loadState) {
    co_await Until([this] { return !FadePanel() || FadePanel()->IsFadedIn(); });
    Prefs::Game_SaveName(saveHandler ? saveHandler->lastSave : "");
    Prefs::Game_LoadState(loadState);
    Prefs::Game_LevelName(scene);
    // Loads m_sceneLoader, not the target, whose name travels in Prefs.
    Scenes::Get().Load(m_sceneLoader);
}
