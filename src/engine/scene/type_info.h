#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/recycled.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Source;
template <class T>
class Type;

/// One line of a type's description. `self` is always the address of the whole described value.
struct Member {
    enum class Role {
        Field,  ///< Authored in scenes.
        State,  ///< Public running state.
        Saved,  ///< A field that saved games hold under `savedKey`.
        Operation,
    };
    /// An operation with its arguments read. Returns the result, or null.
    using Call = std::function<Json(void* self)>;

    std::string_view name;
    Role role = Role::Field;
    std::string_view savedKey;
    /// These write over `value`, in its room.
    std::function<void(void* self, Json& value)> get;
    std::function<void(void* self, Json& value)> save;         ///< The form for saved games, which `set` also reads.
    std::function<void(void* self, const Source& value)> set;  ///< Empty for state that is only computed.
    Json Get(void* self) const {
        Json value;
        get(self, value);
        return value;
    }
    /// No operation takes more arguments.
    static constexpr size_t mostArguments = 8;
    size_t arity = 0;
    /// For authored events, whose arguments are read once. Takes at least `arity` arguments.
    std::function<Call(std::span<const Source> arguments)> bind;
    /// For messages and probes, whose arguments are read at each call. It holds nothing of them, so it needs no memory
    /// of its own.
    std::function<Json(void* self, std::span<const Source> arguments)> call;
};

/// The hooks that a component type overrides, so that the world visits no others.
struct Hooks {
    bool start = false;
    bool physicsStep = false;
    bool frame = false;
    bool afterFrame = false;
    bool moved = false;
};

/// The one table behind loading, saving by field name, messages, events and probes. Filled through `Type<T>`.
class TypeInfo {
public:
    std::string_view name;  ///< Without namespaces.
    std::vector<Member> members;
    std::vector<std::string_view> bases;
    std::vector<std::function<void(void* self)>> afterRead;
    Hooks hooks;
    bool createdEarly = false;
    std::unique_ptr<Component> (*create)() = nullptr;
    /// Tables kept by type have room for this many from the start, so that they never grow.
    static constexpr uint32_t most = 512;
    /// Numbers the descriptions in the order they are made, for tables kept by type.
    const uint32_t index = made++;

    explicit TypeInfo(void (*fill)(TypeInfo&)) {
        if (index >= most) throw std::length_error("more types are described than tables by type have room for");
        fill(*this);
    }

    Member& Add(std::string_view memberName, Member::Role role);

    /// Whether this is the named type or extends it.
    bool Is(std::string_view typeName) const;
    const Member* FindValue(std::string_view memberName) const;
    const Member* FindOperation(std::string_view memberName) const;

    /// Sets the authored fields that the object `fields` lists and leaves the others alone.
    void ReadFields(void* self, const Source& fields) const;
    /// Runs the `AfterRead` functions; what they throw is reported at `fields`.
    void FinishReading(void* self, const Source& fields) const;
    /// Over what `values` held, in its room.
    void WriteValues(void* self, Json& values) const;

    /// Takes over the description of a base class, which `toBase` reaches from the whole value.
    void Inherit(const TypeInfo& base, void* (*toBase)(void*));

private:
    static inline std::atomic<uint32_t> made = 0;
};

/// The description of `T`, made on first use. Defined in "type.h".
template <class T>
const TypeInfo& TypeOf();

/// An object or component: something whose members can be reached by name.
class Described : public Entity {
public:
    /// Objects and components made one after another, as a scene or template is built, lie together in memory, so that
    /// a pass over many of them, such as telling moved objects, reaches fewer lines of it.
    static void* operator new(size_t size) { return TakeSlabBlock(size); }
    static void operator delete(void* block, size_t size) noexcept { GiveBackSlabBlock(block, size); }

    virtual const TypeInfo& GetType() const = 0;

    /// The `self` that the members of `GetType()` take.
    void* Self() { return dynamic_cast<void*>(this); }

    /// Calls the named operation if the type has one. One that takes fewer arguments ignores the rest.
    bool Receive(std::string_view operation, std::span<const Json> arguments);
};

}  // namespace engine
