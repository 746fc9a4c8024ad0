#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/layers.h"
#include "engine/scene/type_info.h"

namespace engine {

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the hierarchy that carries components. Its parent owns it; make one with `CreateObject` or
/// `Instantiate`.
class SceneObject final : public Described {
public:
    ~SceneObject() override;
    static void Describe(Type<SceneObject>& type);
    const TypeInfo& GetType() const override;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    /// The hooks that follow from it run at once.
    void SetActive(bool on);

    /// It goes, with its descendants, at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Moves it to the top of the scene, where it outlives scene changes for as long as it stays there.
    void KeepAcrossScenes();

    /// Empty at the top of the scene.
    Ref<SceneObject> Parent() const;
    /// Its topmost ancestor, or itself.
    SceneObject& Root();
    /// An empty parent is the top of the scene. It becomes the last child.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// Also true of itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The names from the top of the scene down, joined by "/".
    std::string FullPath() const;

    /// Adding, moving or reordering children invalidates the span.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Empty when there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// Follows names joined by "/", in which ".." is the parent.
    Ref<SceneObject> FindChild(std::string_view path);
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of its own and its ancestors' scales; there is no shear.
    Vec3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }

    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 PointToWorld(Vec3 localPoint) const;
    Vec3 PointToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;

    /// Adding a component invalidates the span.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// On an active object the creation hook runs at once. Needs "type.h".
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    /// In all searches `T` is a component type or an interface, and disabled components count.
    template <class T>
    Ref<T> Find() const;
    template <class T>
    std::vector<Ref<T>> FindAll() const;
    /// Itself first, then depth first.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const;
    /// Itself first.
    template <class T>
    Ref<T> FindInParents() const;
    /// By the name of its type or of a base; "Type#2" is the second.
    Ref<Component> FindByName(std::string_view typeName) const;

    /// Calls `visit(T&)` for each component of that type, without allocating. The visit may add components.
    template <class T, class Visit>
    void ForEach(Visit visit) const;
    /// The same over itself and then its descendants, depth first.
    template <class T, class Visit>
    void ForEachInChildren(Inactive inactive, Visit&& visit) const;

    /// Calls the operation of that name on every component that has one, disabled or not. An inactive object receives
    /// nothing. Returns whether anyone did.
    bool Send(std::string_view message, std::initializer_list<Json> arguments = {});
    /// To itself and then each ancestor.
    bool SendUpwards(std::string_view message, std::initializer_list<Json> arguments = {});

private:
    friend class Builder;
    friend class Component;
    friend class World;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    SceneObject(std::string name, SceneObject* parent);

    const Pose& WorldPose() const {
        if (worldIsStale) RefreshWorldPose();
        return world;
    }
    void RefreshWorldPose() const;
    void MarkMoved();
    void TellMoved() const;
    /// To be called whenever its list of components changes.
    void RefreshMoveListeners();

    Component& Attach(const TypeInfo& type);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    template <class T>
    void CollectInChildren(Inactive inactive, std::vector<Ref<T>>& found) const;

    // In the order that keeps what telling a move reads in the object's first line of the cache, and its world pose in
    // the second.
    Layer layer;
    mutable bool worldIsStale = true;  ///< If so, that of every descendant is too.
    bool activeSelf = true;
    bool active = false;
    /// A flag for each of its first components whose type has a moved hook, so that telling a move reads no other.
    uint8_t moveListeners = 0;
    static constexpr size_t flaggedComponents = std::numeric_limits<decltype(moveListeners)>::digits;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    SceneObject* parent;  ///< Null only for the unnamed object that stands above the top of a scene.
    mutable Pose world;
    Pose local;
    bool kept = false;
    bool dying = false;

public:
    std::string name;
    std::string tag;
};

}  // namespace engine
