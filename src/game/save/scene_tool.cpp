/*
 * Keeps one background load in static state, which `LoadSceneAsync` replaces at each call.
 */
#include "game/save/scene_tool.h"

namespace Vantor::Scene {

Routine SceneTool::LoadSceneAsync(std::string sceneName) {
    SetTimeScale(1);
    LoadingDone = false;
    async = Scenes::Get().LoadInBackground(sceneName);
    // Set before the wait, so that the scene cannot enter as soon as it is ready.
    async->allowActivation = false;
    co_await Until([] { return async->progress >= SceneLoad::ready; });
    LoadingDone = true;
}

Routine SceneTool::LoadSceneAsyncSwitch(std::string sceneName) {
    co_await LoadSceneAsync(sceneName);
    AllowSceneActivation();
}

void SceneTool::AllowSceneActivation() {
    if (LoadingDone) async->allowActivation = true;
}

}  // namespace Vantor::Scene
