#pragma once

#include "engine/scene/scenes.h"
#include "game/prelude.h"

namespace Vantor::Scene {

/// Loads a scene in the background, one at a time.
class SceneTool {
public:
    /// The scene is loaded and waits for `AllowSceneActivation`.
    static inline bool LoadingDone = false;

    /// Ends when the scene is loaded, and holds it there.
    static Routine LoadSceneAsync(std::string sceneName);
    static Routine LoadSceneAsync(int buildIndex) { return LoadSceneAsync(Scenes::NameAt(buildIndex)); }
    /// Lets the scene in as soon as it is loaded.
    static Routine LoadSceneAsyncSwitch(std::string sceneName);
    static Routine LoadSceneAsyncSwitch(int buildIndex) { return LoadSceneAsyncSwitch(Scenes::NameAt(buildIndex)); }

    static void AllowSceneActivation();
    static const std::string& GetCurrentScene() { return Scenes::Get().ActiveName(); }

private:
    static inline std::shared_ptr<SceneLoad> async;
};

}  // namespace Vantor::Scene
