#pragma once

#include "game/prelude.h"

class FadePanelControl;
class TipsManager;

struct SceneInfo {
    std::string SceneName;
    std::string SceneDescription;  ///< A phrase id or a plain text.
    Asset<Texture> Background;

    static void Describe(Type<SceneInfo>& type);
};

/// The loading scene: shows the level that the preferences name while it loads, and then lets it in.
class SceneLoader : public Component {
public:
    std::vector<SceneInfo> sceneInfos;
    Ref<FadePanelControl> fadeController;
    Ref<TipsManager> tipsManager;
    Ref<SceneObject> SpinnerGO;
    Ref<UiText> sceneName, sceneDescription;
    Ref<UiImage> backgroundImg;
    Ref<SceneObject> manuallySwitchText;
    bool RunMainMenu = false;  ///< Load `MainMenuName` instead.
    std::string MainMenuName;
    bool SwitchManually = false;  ///< Wait for a press before the level starts.
    int timeBeforeLoad = 0;       ///< Seconds.

    static void Describe(Type<SceneLoader>& type);

    void UpdateString(const std::string& text);

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadLevelAsync(const std::string& scene);
    Routine LoadScene(std::string scene, int delay);
    void ShowWaiting(bool forThePlayer) const;
    static void ReleaseKeptObjects();

    Ref<CrossPlatformInput> input;
    Ref<SceneObject> MainCamera;
};
