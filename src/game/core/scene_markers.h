#pragma once

#include "game/prelude.h"

/// Lets time run in a scene that may have been entered while paused.
class DefaultTimeScale : public Component {
private:
    void OnCreate() override { SetTimeScale(1); }
};

/// Keeps its object across scene changes, until a loading scene takes it away.
class DontDestroyLoad : public Component {
private:
    void OnStart() override { Object().KeepAcrossScenes(); }
};

/// Markers without behaviour.
class ShowCursor : public Component {};
class CheckButtonPressed : public Component {};

/// For trying things out: switches its object's collider from a field.
class TestScript : public Component {
public:
    bool ColliderIsActive = true;

    static void Describe(Type<TestScript>& type);

private:
    void OnFrame() override;
};
