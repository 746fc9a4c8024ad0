#pragma once

#include "game/prelude.h"

class Duskard_GameManager;

/// A save point: using it opens the save panel.
class SafebleObject : public Component {
public:
    static void Describe(Type<SafebleObject>& type);

    void OpenSaveMenu();

private:
    void OnStart() override;

    Ref<Duskard_GameManager> gameManger;
    Ref<SceneObject> mobileSavePanel;
    Ref<CrossPlatformInput> crossPlatformInput;
};
