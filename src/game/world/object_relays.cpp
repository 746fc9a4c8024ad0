/*
 * Small components that pass a change in an object's state on to an event or to other objects.
 */
#include "game/world/object_relays.h"

#include "engine/scene/type.h"

void DisableEnableEvent::Describe(Type<DisableEnableEvent>& type) {
    type.Field("eventOn", &DisableEnableEvent::eventOn);
    type.Field("m_Event", &DisableEnableEvent::m_Event);
}

// The state is stored before `eventOn` is tested, so it stays current through both changes. It
// starts as off, so an OnDisable with no OnEnable before it runs nothing, and neither does a
// repeated change.
void DisableEnableEvent::Note(EventOn change) {
    const bool enabled = change == EventOn::Enable;
    if (std::exchange(isEnabled, enabled) == enabled || change != eventOn) return;
    m_Event();
    LogInfo("{}", EnumName(change));
}

void OnDestroyEvent::Describe(Type<OnDestroyEvent>& type) {
    type.Field("m_OnDestroy", &OnDestroyEvent::m_OnDestroy);
}

void ToggleGO::Describe(Type<ToggleGO>& type) {
    type.Field("gameObjects", &ToggleGO::gameObjects);
    type.Operation("Toggle", &ToggleGO::Toggle);
}

void ToggleGO::Toggle() {
    for (const Ref<SceneObject> object : gameObjects) {
        if (object) object->SetActive(!object->IsActiveSelf());
    }
}
