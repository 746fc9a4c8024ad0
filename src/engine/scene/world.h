#pragma once

#include <exception>

#include "engine/base/service.h"
#include "engine/scene/component.h"

namespace engine {

/// Owns the objects in play and runs their hooks. Components with the same hook are visited in the order they were
/// created.
class World : public Service<World> {
public:
    World();
    ~World();

    /// The unnamed object whose children are the top of the scene.
    SceneObject& Top() const { return *top; }

    SceneObject& CreateObject(std::string name, Ref<SceneObject> parent);

    /// Moves the children of `staging` under `parent` and runs the creation hooks of all that are active.
    void Admit(SceneObject& staging, SceneObject& parent);

    /// Each of these first runs the start hooks that are due.
    void RunStartHooks();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunAfterFrameHooks();

    /// Only at the end of a frame, when no hook or routine is running.
    void DestroyCondemned();
    /// Destroys all but the objects kept across scenes.
    void DestroyScene();
    /// Runs the quit hooks and destroys everything.
    void Shutdown();

    /// Runs code of `culprit`, so that a slip in one component does not end the game: what it throws is logged, and
    /// false returned. Bad content does end it, through `RethrowContentError`.
    template <class Code>
    bool Guard(const Entity& culprit, Code&& code) {
        try {
            code();
            return true;
        } catch (const std::exception& error) {
            Report(culprit, error);
            return false;
        }
    }
    void RethrowContentError();

private:
    friend class Component;
    friend class SceneObject;

    using HookList = std::vector<Ref<Component>>;

    static void Reconcile(std::span<Component* const> components);
    void Enlist(Component& component);
    void AwaitStart(Component& component);
    void RunHooks(const HookList& list, void (Component::*hook)());
    void Report(const Entity& culprit, const std::exception& error);

    void Condemn(SceneObject& object) { condemnedObjects.emplace_back(object); }
    void Condemn(Component& component) { condemnedComponents.emplace_back(component); }
    void Retire(std::span<const Ref<Component>> components);

    std::unique_ptr<SceneObject> top;
    HookList awaitingStart, physicsStepHooks, frameHooks, afterFrameHooks;
    std::vector<Ref<SceneObject>> condemnedObjects;
    std::vector<Ref<Component>> condemnedComponents;
    std::exception_ptr contentError;
};

/// An empty, active object; without a parent, at the top of the scene.
inline SceneObject& CreateObject(std::string name, Ref<SceneObject> parent = {}) {
    return World::Get().CreateObject(std::move(name), parent);
}

/// These walk the whole scene: search once and keep the reference.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    return World::Get().Top().FindInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    return World::Get().Top().FindAllInChildren<T>(inactive);
}

/// By its full path, active or not.
inline Ref<SceneObject> FindObject(std::string_view path) {
    return World::Get().Top().FindChild(path);
}

/// The active objects with that tag, depth first.
std::vector<Ref<SceneObject>> FindTagged(std::string_view tag);

}  // namespace engine
