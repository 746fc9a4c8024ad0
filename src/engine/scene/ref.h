#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace engine {

class TypeInfo;

/// Anything a `Ref` can point at: objects, components and running routines. Main thread only.
class Entity {
public:
    struct Handle {
        uint32_t index = 0;
        uint32_t generation = 0;  ///< Live entities count from 1, so the default handle matches none.
    };

    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle GetHandle() const { return handle; }

    static Entity* Resolve(Handle handle) {
        if (handle.generation == 0) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

private:
    struct Slot {
        Entity* entity = nullptr;
        uint32_t generation = 1;
    };

    static inline constinit std::vector<Slot> slots;
    static inline constinit std::vector<uint32_t> freeSlots;

    Handle handle;
};

/// Ends the hook or routine that followed an empty reference. The world logs it and carries on.
[[noreturn]] void ThrowEmptyReference();

/// A reference that reads as empty once its target is gone. `T` is an entity, or an interface that one implements,
/// and need only be declared where the reference is merely held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) {
        if (const auto* entity = dynamic_cast<const Entity*>(target)) handle = entity->GetHandle();
    }

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : handle(other.handle) {}

    /// Null when empty. The pointer holds until the end of the frame.
    T* Get() const {
        if constexpr (std::derived_from<T, Entity>) {
            return static_cast<T*>(Entity::Resolve(handle));
        } else {
            return dynamic_cast<T*>(Entity::Resolve(handle));
        }
    }

    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyReference();
        return *target;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return Entity::Resolve(handle) != nullptr; }
    bool operator==(const Ref& other) const { return Entity::Resolve(handle) == Entity::Resolve(other.handle); }

private:
    template <class>
    friend class Ref;

    Entity::Handle handle;
};

}  // namespace engine
