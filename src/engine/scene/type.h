#pragma once

#include <tuple>

#include "engine/scene/codec.h"

namespace engine {

/// What `static void T::Describe(Type<T>&)` fills in. Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// An authored field.
    template <class V, class Owner>
    void Field(std::string_view name, V Owner::*field) {
        AddValue<V>(name, Member::Role::Field, field);
    }

    /// An authored field behind accessors. The setter also runs while loading, before any hook.
    template <class Getter, class Setter>
    void Field(std::string_view name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        AddGetter(name, Member::Role::Field, getter).set = [getter, setter](void* self, const Source& source) {
            V value = std::invoke(getter, Whole(self));
            Codec<V>::Read(source, value);
            std::invoke(setter, Whole(self), std::move(value));
        };
    }

    /// Public running state, for probes: a field, or anything that computes a value from a `T&`.
    template <class Getter>
    void State(std::string_view name, Getter getter) {
        if constexpr (std::is_member_object_pointer_v<Getter>) {
            AddValue<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>(name, Member::Role::State, getter);
        } else {
            AddGetter(name, Member::Role::State, getter);
        }
    }

    /// An authored field that saved games hold, under `customKey` or else its name.
    template <class V, class Owner>
    void Saved(std::string_view name, V Owner::*field, std::string_view customKey = {}) {
        Member& member = AddValue<V>(name, Member::Role::Saved, field);
        member.savedKey = customKey.empty() ? name : customKey;
        member.save = [field](void* self, Json& value) {
            if constexpr (std::same_as<V, Color>) {
                value = ToHex(Whole(self).*field);
            } else if constexpr (std::is_enum_v<V>) {
                value = EnumName(Whole(self).*field);
            } else {
                WriteJson(Whole(self).*field, value);
            }
        };
    }

    /// An operation for messages, events and probes. Objects and components are passed as `Ref`.
    template <class R, class Owner, class... Args>
    void Operation(std::string_view name, R (Owner::*operation)(Args...)) {
        AddOperation<R, Kept<Args>...>(name, operation);
    }

    template <class R, class Owner, class... Args>
    void Operation(std::string_view name, R (Owner::*operation)(Args...) const) {
        AddOperation<R, Kept<Args>...>(name, operation);
    }

    /// Includes the description of a base class.
    template <class Base>
    void Extends() {
        info.Inherit(TypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(&Whole(self)); });
    }

    /// Runs once the fields are read, to check them or derive others; it may throw a `ContentError` with just the
    /// problem. The components that fields refer to may not have been read yet.
    void AfterRead(void (T::*finish)()) {
        info.afterRead.emplace_back([finish](void* self) { (Whole(self).*finish)(); });
    }

    /// For engine components that others rely on from their own creation hooks, wherever they stand in the file.
    void CreateEarly() { info.createdEarly = true; }

private:
    /// What holds an authored argument for a parameter until the call.
    template <class Parameter>
    using Kept =
        std::conditional_t<std::same_as<Parameter, std::string_view>, std::string, std::remove_cvref_t<Parameter>>;

    static T& Whole(void* self) { return *static_cast<T*>(self); }

    template <class Getter>
    Member& AddGetter(std::string_view name, Member::Role role, Getter getter) {
        Member& member = info.Add(name, role);
        member.get = [getter](void* self, Json& value) { WriteJson(std::invoke(getter, Whole(self)), value); };
        return member;
    }

    template <class V>
    Member& AddValue(std::string_view name, Member::Role role, V T::*field) {
        Member& member = AddGetter(name, role, field);
        member.set = [field](void* self, const Source& source) { Codec<V>::Read(source, Whole(self).*field); };
        return member;
    }

    template <class R, class... Args, class Pointer>
    void AddOperation(std::string_view name, Pointer operation) {
        Member& member = info.Add(name, Member::Role::Operation);
        static_assert(sizeof...(Args) <= Member::mostArguments);
        member.arity = sizeof...(Args);
        member.bind = [operation](std::span<const Source> sources) {
            return Bind<R>(operation, ReadArguments<Args...>(sources, std::index_sequence_for<Args...>{}));
        };
        member.call = [operation](void* self, std::span<const Source> sources) {
            return Call<R>(self, operation, ReadArguments<Args...>(sources, std::index_sequence_for<Args...>{}));
        };
    }

    template <class... Args, size_t... indices>
    static std::tuple<Args...> ReadArguments([[maybe_unused]] std::span<const Source> sources,
                                             std::index_sequence<indices...>) {
        return {Read<Args>(sources[indices])...};
    }

    template <class R, class Pointer, class Arguments>
    static Json Call(void* self, Pointer operation, const Arguments& arguments) {
        const auto call = [&](const auto&... each) -> R { return (Whole(self).*operation)(each...); };
        if constexpr (std::is_void_v<R>) {
            std::apply(call, arguments);
            return Json{};
        } else {
            return ToJson(std::apply(call, arguments));
        }
    }

    template <class R, class Pointer, class Arguments>
    static Member::Call Bind(Pointer operation, Arguments arguments) {
        return
            [operation, arguments = std::move(arguments)](void* self) { return Call<R>(self, operation, arguments); };
    }

    TypeInfo& info;
};

namespace type_detail {

/// The compiler writes "... [with T = some::Door]".
template <class T>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

inline std::string_view NameIn(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(" :") + 1);
}

/// A hook that `T` overrides is either out of reach or a member of a class other than `Component`.
template <class T>
constexpr Hooks HooksOf() {
    using Inherited = void (Component::*)();
    return {.start = !requires {requires std::same_as<decltype(&T::OnStart), Inherited>;
}
, .physicsStep = !requires {
    requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, .frame = !requires {
    requires std::same_as<decltype(&T::OnFrame), Inherited>;
}
, .afterFrame = !requires {
    requires std::same_as<decltype(&T::OnAfterFrame), Inherited>;
}
, .moved = !requires {
    requires std::same_as<decltype(&T::OnMoved), Inherited>;
}
,
};  // namespace type_detail
}  // namespace engine

template <class T>
void Fill(TypeInfo& info) {
    Type<T> type(info);
    info.name = NameIn(Signature<T>());
    if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
        type.template Extends<Component>();
        info.hooks = HooksOf<T>();
        if constexpr (std::is_default_constructible_v<T>) {
            static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                          "components come from slabs of that alignment");
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
    }
    if constexpr (requires { T::Describe(type); }) T::Describe(type);
}

}  // namespace type_detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info(type_detail::Fill<T>);
    return info;
}

}  // namespace engine
