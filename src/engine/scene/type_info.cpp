/*
 * Keeps the description of a type as a list of named members, whose functions work on an object
 * through a `void*`. `ReadFields` and `WriteValues` carry values between JSON and the object, and
 * `Receive` calls an operation by its name. `Inherit` copies the members of a base and wraps their
 * functions to convert the pointer first. The wrappers refer into the base's description, which
 * must therefore be complete by then and outlive this one.
 */
#include "engine/scene/type_info.h"

#include <array>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/source.h"

namespace engine {
namespace {

/// Searches from the back, so that a type's own member hides the one it inherited.
const Member* FindMember(std::span<const Member> members, std::string_view name, bool operation) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [=](const Member& member) {
        // Values and operations are separate sets of names, so one of each may share a name.
        return member.name == name && (member.role == Member::Role::Operation) == operation;
    });
    return found == members.rend() ? nullptr : &*found;
}

/// A source for each of `arguments`, and for nothing where there are fewer.
template <size_t... indices>
std::array<Source, sizeof...(indices)> SourcesFor(std::span<const Json> arguments, std::string_view place,
                                                  std::index_sequence<indices...>) {
    // Static because a `Source` keeps a reference to its JSON value, and a temporary would be gone
    // on return.
    static const Json none;
    return {Source(indices < arguments.size() ? arguments[indices] : none, place)...};
}

}  // namespace

// Fill in the result before adding another member, which may move the list.
Member& TypeInfo::Add(std::string_view memberName, Member::Role role) {
    return members.emplace_back(Member{.name = memberName, .role = role});
}

bool TypeInfo::Is(std::string_view typeName) const {
    return name == typeName || std::ranges::count(bases, typeName) > 0;
}

const Member* TypeInfo::FindValue(std::string_view memberName) const {
    return FindMember(members, memberName, false);
}

const Member* TypeInfo::FindOperation(std::string_view memberName) const {
    return FindMember(members, memberName, true);
}

void TypeInfo::ReadFields(void* self, const Source& fields) const {
    for (const Json::Member& field : fields.Members()) {
        const Member* member = FindValue(field.key);
        // The role has to be tested, because a state that is a plain field has a setter as well.
        if (!member || member->role == Member::Role::State) {
            fields.Fail(fmt::format("{} has no field \"{}\"", name, field.key));
        }
        member->set(self, fields[field.key]);
    }
}

void TypeInfo::FinishReading(void* self, const Source& fields) const {
    try {
        for (const auto& finish : afterRead) finish(self);
    } catch (const ContentError& error) {
        // Thrown again from here to add the place, which the finishing functions do not know.
        fields.Fail(error.what());
    }
}

void TypeInfo::WriteValues(void* self, Json& values) const {
    values = Json::Object();
    for (const Member& member : members) {
        // Operations have no getter and are left out.
        if (member.get) member.get(self, values.Set(member.name, Json()));
    }
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    bases.push_back(base.name);
    // The base's own bases come along, so `Is` finds distant ones without a search up the chain.
    bases.insert(bases.end(), base.bases.begin(), base.bases.end());
    createdEarly |= base.createdEarly;
    for (const auto& finish : base.afterRead) {
        afterRead.emplace_back([&finish, toBase](void* self) { finish(toBase(self)); });
    }
    for (const Member& inherited : base.members) {
        // The copy brings the name, role and arity. Only functions that are present get wrapped,
        // since an empty one tells callers that the member lacks that ability.
        Member& member = members.emplace_back(inherited);
        if (member.get) {
            // A base may lie at another address within the object, so the pointer cannot be passed
            // on as it is. Over several levels the wrappers nest, each converting one step.
            member.get = [&inherited, toBase](void* self, Json& value) { inherited.get(toBase(self), value); };
        }
        if (member.save) {
            member.save = [&inherited, toBase](void* self, Json& value) { inherited.save(toBase(self), value); };
        }
        if (member.set) {
            member.set = [&inherited, toBase](void* self, const Source& value) { inherited.set(toBase(self), value); };
        }
        if (member.bind) {
            member.bind = [&inherited, toBase](std::span<const Source> arguments) -> Member::Call {
                // The arguments are read now and kept in `call`, so the sources are not needed
                // when it runs.
                return [call = inherited.bind(arguments), toBase](void* self) { return call(toBase(self)); };
            };
        }
        if (member.call) {
            member.call = [&inherited, toBase](void* self, std::span<const Source> arguments) {
                return inherited.call(toBase(self), arguments);
            };
        }
    }
}

bool Described::Receive(std::string_view operation, std::span<const Json> arguments) {
    const Member* member = GetType().FindOperation(operation);
    // An unknown operation is reported to the caller and is no error, unlike too few arguments.
    if (!member) return false;
    // Animation events send messages many times a second, so this allocates nothing unless it fails.
    fmt::memory_buffer place;
    fmt::format_to(std::back_inserter(place), "{}.{}", GetType().name, operation);
    const std::string_view placeText(place.data(), place.size());
    if (arguments.size() < member->arity) {
        throw ContentError(placeText, fmt::format("takes {} arguments", member->arity));
    }
    const auto sources = SourcesFor(arguments, placeText, std::make_index_sequence<Member::mostArguments>{});
    // The array has a fixed length, so it is cut to what the operation takes. Surplus arguments
    // are ignored: of three sent to an operation with one parameter, the first is used.
    member->call(Self(), std::span(sources).first(member->arity));
    return true;
}

}  // namespace engine
