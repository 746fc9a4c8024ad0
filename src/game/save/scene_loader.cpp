/*
 * Runs the loading screen: picks a level, shows its name, description and background, loads it and
 * lets it in. `OnStart` chooses the scene, `LoadLevelAsync` fills the screen and starts
 * `LoadScene`, and that routine waits on `SceneTool`. With `SwitchManually` the loaded level is
 * held back until a control is pressed and the fade, if there is one, has ended.
 */
#include "game/save/scene_loader.h"

#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/fade_panel_control.h"
#include "game/core/scene_markers.h"
#include "game/core/tips_manager.h"
#include "game/core/tools.h"
#include "game/input/cross_platform_input.h"
#include "game/save/prefs.h"
#include "game/save/scene_tool.h"
#include "game/world/turners.h"

using Duskard::Prefs::Prefs;
using Vantor::Scene::SceneTool;

void SceneInfo::Describe(Type<SceneInfo>& type) {
    type.Field("SceneName", &SceneInfo::SceneName);
    type.Field("SceneDescription", &SceneInfo::SceneDescription);
    type.Field("Background", &SceneInfo::Background);
}

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Field("sceneInfos", &SceneLoader::sceneInfos);
    type.Field("fadeController", &SceneLoader::fadeController);
    type.Field("tipsManager", &SceneLoader::tipsManager);
    type.Field("SpinnerGO", &SceneLoader::SpinnerGO);
    type.Field("sceneName", &SceneLoader::sceneName);
    type.Field("sceneDescription", &SceneLoader::sceneDescription);
    type.Field("backgroundImg", &SceneLoader::backgroundImg);
    type.Field("manuallySwitchText", &SceneLoader::manuallySwitchText);
    type.Field("RunMainMenu", &SceneLoader::RunMainMenu);
    type.Field("MainMenuName", &SceneLoader::MainMenuName);
    type.Field("SwitchManually", &SceneLoader::SwitchManually);
    type.Field("timeBeforeLoad", &SceneLoader::timeBeforeLoad);
    type.Operation("UpdateString", &SceneLoader::UpdateString);
}

void SceneLoader::UpdateString(const std::string& text) {
    sceneName->text = text;
}

void SceneLoader::OnCreate() {
    input = CrossPlatformInput::Instance();
}

void SceneLoader::OnStart() {
    // `SceneTool` sets this too, but only after the delay in `LoadScene`.
    SetTimeScale(1);
    ShowWaiting(false);
    if (const Ref<Camera> camera = Tools::MainCamera()) MainCamera = camera->Object();

    // The menu takes precedence, and the preferences are then not read at all.
    if (RunMainMenu) return LoadLevelAsync(MainMenuName);
    // The preferences are a file that anyone can edit, and what they name is shown before it is loaded.
    if (const std::string level = Prefs::Game_LevelName(); Scenes::Has(level)) return LoadLevelAsync(level);
    // Reached when the preferences name no known scene. The spinner stays visible but stands
    // still, and no load is started.
    SpinnerGO->Find<Spinner>()->isSpinning = false;
    LogError("Loading Error: There is no scene to load!");
}

void SceneLoader::LoadLevelAsync(const std::string& scene) {
    UpdateString(Translate(scene, scene));
    sceneDescription->text.clear();
    // A scene without an entry still loads, with an empty description and the background left as
    // it was.
    if (const auto info = std::ranges::find(sceneInfos, scene, &SceneInfo::SceneName); info != sceneInfos.end()) {
        sceneDescription->text = Translate(info->SceneDescription, info->SceneDescription);
        backgroundImg->sprite = info->Background;
    }
    Start(LoadScene(scene, timeBeforeLoad));
}

// Takes its own copy of the name, since the routine runs on after the caller's string, a local in
// `OnStart`, is gone.
Routine SceneLoader::LoadScene(std::string scene, int delay) {
    co_await Seconds(delay);
    if (!SwitchManually) co_return co_await SceneTool::LoadSceneAsyncSwitch(scene);

    co_await SceneTool::LoadSceneAsync(scene);
    ShowWaiting(true);
    // Has to come before the level is let in, while the loading scene is still there to take the
    // objects over.
    ReleaseKeptObjects();
    co_await Until([this] { return input->AnyControlPressed(); });
    if (fadeController) {
        fadeController->FadeInPanel();
        co_await Until([this] { return !fadeController->isFading(); });
    }
    if (MainCamera) MainCamera->Destroy();
    // Takes effect because `LoadSceneAsync` has ended above and set `LoadingDone`; until then the
    // call would do nothing.
    SceneTool::AllowSceneActivation();
}

void SceneLoader::ShowWaiting(bool forThePlayer) const {
    // The spinner and the tips show while loading, the prompt once the level is ready, so the two
    // states never mix.
    SpinnerGO->SetActive(!forThePlayer);
    if (manuallySwitchText) manuallySwitchText->SetActive(forThePlayer);
    if (tipsManager) tipsManager->TipsText->Object().SetActive(!forThePlayer);
}

/// They become part of the loading scene, and end with it.
void SceneLoader::ReleaseKeptObjects() {
    SceneObject& holder = CreateObject("_Temp");
    for (const Ref<DontDestroyLoad> kept : FindAllInScene<DontDestroyLoad>()) kept->Object().SetParent(holder);
}
