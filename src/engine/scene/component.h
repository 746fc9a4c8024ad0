#pragma once

#include <array>
#include <functional>

#include "engine/scene/asset.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/signal.h"

namespace engine {

/// A piece of behaviour on an object. Constructors only set defaults: a template is checked by building a copy that
/// never comes to life.
class Component : public Described {
public:
    static void Describe(Type<Component>& type);
    const TypeInfo& GetType() const final { return *type; }

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    /// Whenever it becomes live.
    virtual void OnEnable() {}
    /// Once, while live, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines and animation.
    virtual void OnAfterFrame() {}
    /// While live: the object's pose, layer or ancestry has changed. Further moves go untold until someone reads the
    /// world pose, and it must not be read in here: note the change and deal with it later.
    virtual void OnMoved() {}
    /// Whenever it stops being live, also just before it is destroyed.
    virtual void OnDisable() {}
    /// Only if it was created. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroy() {}
    /// When the game ends, before anything is destroyed.
    virtual void OnQuit() {}

    SceneObject& Object() const { return *object; }
    Vec3 Position() const { return object->Position(); }
    Quat Rotation() const { return object->Rotation(); }

    template <class T>
    Ref<T> Find() const {
        return object->Find<T>();
    }

    /// Its own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Created, enabled and on an active object.
    bool IsLive() const { return live; }

    /// Removes just this component, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It ends with the component, or when the object is deactivated; on an
    /// inactive object it does not start.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Calls on scaled time. They go on while the object is inactive, and end with the component.
    void CallAfter(float seconds, std::function<void()> call);
    void CallEvery(float firstDelay, float interval, std::function<void()> call);
    void CancelCalls();
    bool HasCalls() const;

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    enum class Stage : uint8_t { Built, Creating, Created, Started };

    /// Runs whichever hooks bring it in line with its switches. Those hooks may flip them again.
    void Reconcile();

    // These fill the first line of the cache that a component takes, but for four bytes in which a component type's
    // first flags can lie, so that telling an object's components that it moved reads one line of each.
    const TypeInfo* type = nullptr;
    SceneObject* object = nullptr;
    /// Its blocks are kept, so that a routine started by a component that has not run one before takes no memory.
    std::vector<RoutineHandle, Recycled<RoutineHandle>> routines;
    Stage stage = Stage::Built;
    bool enabled = true;
    bool live = false;
    bool dying = false;
};

// The searches of SceneObject, which need the whole of Component.

/// The component as a `T`, or null, as `dynamic_cast` finds. Whether a type of component is a `T` at all is kept after
/// it is first asked, so that a search over a scene spends little on the many components that are something else.
template <class T>
T* As(Component& component) {
    enum class Kind : uint8_t { Unknown, Other, Match };
    // By TypeInfo::index, with room for every type, so that the first search in play takes no memory. Scenes are only
    // searched from the main thread.
    static std::array<Kind, TypeInfo::most> kinds{};
    const uint32_t index = component.GetType().index;
    if (kinds[index] == Kind::Other) return nullptr;
    T* match = dynamic_cast<T*>(&component);
    kinds[index] = match ? Kind::Match : Kind::Other;
    return match;
}

template <class T, class Visit>
void SceneObject::ForEach(Visit visit) const {
    // By index, and over those there were at first: a visit may add components.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (T* match = As<T>(*components[i])) visit(*match);
    }
}

template <class T>
Ref<T> SceneObject::Find() const {
    for (const auto& component : components) {
        if (T* match = As<T>(*component)) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAll() const {
    std::vector<Ref<T>> found;
    ForEach<T>([&found](T& match) { found.emplace_back(match); });
    return found;
}

template <class T>
Ref<T> SceneObject::FindInChildren(Inactive inactive) const {
    if (const Ref<T> own = Find<T>()) return own;
    for (const SceneObject* child : children) {
        if (inactive == Inactive::Skip && !child->activeSelf) continue;
        if (const Ref<T> found = child->FindInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    CollectInChildren(inactive, found);
    return found;
}

template <class T>
void SceneObject::CollectInChildren(Inactive inactive, std::vector<Ref<T>>& found) const {
    ForEachInChildren<T>(inactive, [&found](T& match) { found.emplace_back(match); });
}

template <class T, class Visit>
void SceneObject::ForEachInChildren(Inactive inactive, Visit&& visit) const {
    ForEach<T>([&visit](T& match) { visit(match); });
    for (const SceneObject* child : children) {
        if (inactive == Inactive::Include || child->activeSelf) child->ForEachInChildren<T>(inactive, visit);
    }
}

template <class T>
Ref<T> SceneObject::FindInParents() const {
    for (const SceneObject* holder = this; holder; holder = holder->parent) {
        if (const Ref<T> found = holder->Find<T>()) return found;
    }
    return {};
}

}  // namespace engine
