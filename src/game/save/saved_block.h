#pragma once

#include "engine/scene/type.h"
#include "game/prelude.h"

/// An object out of a saved game, where anything may be missing or wrong. A member that is missing reads as nothing;
/// one of the wrong type, out of range or not finite is logged and then does too. It points into the document.
class SavedBlock {
public:
    SavedBlock(const Json& json, std::string place);

    template <class T>
    std::optional<T> Get(std::string_view key) const {
        return Checked<T>(key, engine::Read<T>);
    }

    /// Both ends are included.
    std::optional<int> GetInRange(std::string_view key, int min, int max) const;
    std::optional<float> GetInRange(std::string_view key, float min, float max) const;

    /// A place that a level can have.
    std::optional<Vec3> GetPosition(std::string_view key) const;

    /// Leaves `value` alone, and says so, when there is nothing to read.
    template <class T>
    bool Read(std::string_view key, T& value) const {
        return Assign(Get<T>(key), value);
    }

    template <class T>
    bool ReadInRange(std::string_view key, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) const {
        return Assign(GetInRange(key, min, max), value);
    }

    /// Sets a described field.
    void ReadField(Described& owner, const Member& field) const;

    /// An inner object; without members when there is none.
    SavedBlock operator[](std::string_view key) const;
    /// One of `Members()`, taken as it stands: looking each up again by its key would cost time in the square of
    /// their number.
    SavedBlock operator[](const Json::Member& member) const;
    bool Has(std::string_view key) const { return !(*json)[key].IsNull(); }
    /// Whether the member is that text, saying nothing when it is not.
    bool Holds(std::string_view key, std::string_view text) const { return (*json)[key].AsText() == text; }
    std::span<const Json::Member> Members() const { return json->Members(); }

    /// Logs a member that its reader finds unusable.
    void Reject(std::string_view key, std::string_view problem) const;

private:
    template <class T, class Reader>
    std::optional<T> Checked(std::string_view key, Reader read) const {
        std::optional<T> value;
        Check(key, [&](const Source& source) { value = read(source); });
        return value;
    }

    template <class T>
    static bool Assign(std::optional<T> found, T& value) {
        if (found) value = std::move(*found);
        return found.has_value();
    }

    void Check(std::string_view key, const std::function<void(const Source&)>& read) const;

    const Json* json;
    std::string place;
};
