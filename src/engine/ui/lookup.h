#pragma once

#include "engine/scene/world.h"
#include "engine/ui/ui_group.h"

namespace engine {

template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && component->IsEnabled()) return found;
    }
    return nullptr;
}

/// The next object that an event rises to. Nothing rises out of a popup.
inline SceneObject* EventParent(const SceneObject& object) {
    return FindEnabled<UiPopup>(object) ? nullptr : object.Parent().Get();
}

/// The object itself or the nearest ancestor that has an enabled T.
template <class T>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !FindEnabled<T>(*object)) object = EventParent(*object);
    return object;
}

inline bool IsInside(const SceneObject* object, const SceneObject& ancestor) {
    return object && object->IsWithin(ancestor);
}

/// Calls a hook on the object's enabled listeners, whether or not the object is active.
template <class Listener, class... Parameters, class... Arguments>
void TellEvenIfInactive(SceneObject* object, void (Listener::*hook)(Parameters...), const Arguments&... arguments) {
    if (!object) return;
    object->ForEach<Component>([&](Component& component) {
        auto* listener = dynamic_cast<Listener*>(&component);
        if (listener && component.IsEnabled()) World::Get().Guard(component, [&] { (listener->*hook)(arguments...); });
    });
}

template <class Hook, class... Arguments>
void Tell(SceneObject* object, Hook hook, const Arguments&... arguments) {
    if (object && object->IsActive()) TellEvenIfInactive(object, hook, arguments...);
}

}  // namespace engine
