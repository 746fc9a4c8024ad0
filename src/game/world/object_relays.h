#pragma once

#include "game/prelude.h"

/// Runs an event when its object is switched on, or off.
class DisableEnableEvent : public Component {
public:
    enum class EventOn { Disable, Enable };

    EventOn eventOn = EventOn::Disable;
    Event m_Event;

    static void Describe(Type<DisableEnableEvent>& type);

private:
    void OnEnable() override { Note(EventOn::Enable); }
    void OnDisable() override { Note(EventOn::Disable); }
    void Note(EventOn change);

    bool isEnabled = false;
};

class OnDestroyEvent : public Component {
public:
    Event m_OnDestroy;

    static void Describe(Type<OnDestroyEvent>& type);

private:
    void OnDestroy() override { m_OnDestroy(); }
};

/// Flips each of its objects on or off.
class ToggleGO : public Component {
public:
    std::vector<Ref<SceneObject>> gameObjects;

    static void Describe(Type<ToggleGO>& type);
    void Toggle();
};
