#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/maths.h"

namespace engine {

/// A JSON value whose objects keep their members in order. Reading never throws: what is absent reads as null, and
/// what is of another kind as nothing. The JSON library stays behind `Parse` and `Print`, since every file that
/// includes it takes seconds longer to compile.
///
/// A value that is written over keeps its room: a text takes the room of the text before it, and the items of an array
/// or the members of an object take the places of those before, each with the room it held, even when there were
/// fewer of them in between. So a document written afresh over the one written the time before, in the same shape,
/// takes no memory.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    enum class Layout { OneLine, Indented };
    struct Member;

    Json();
    Json(bool flag);
    template <std::integral T>
    Json(T number) : Json(Kind::Integer) {
        integer = static_cast<int64_t>(number);
    }
    /// Enumerations are numbers.
    template <class E>
    requires std::is_enum_v<E> Json(E value) : Json(static_cast<int64_t>(value)) {}
    /// Prints with as few digits as give the same float back.
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const void*) = delete;
    /// Vectors are objects of "x", "y", "z" and "w".
    Json(Vec2 vector);
    Json(Vec3 vector);
    Json(Vec4 vector);

    Json(const Json&);
    Json(Json&&) noexcept;
    /// `other` must not be a part of this value.
    Json& operator=(const Json& other);
    /// Takes over the items or members of `other`, if it has any; otherwise keeps this value's room.
    Json& operator=(Json&& other) noexcept;
    Json& operator=(std::string_view text);
    Json& operator=(const std::string& text) { return *this = std::string_view(text); }
    Json& operator=(const char* text) { return *this = std::string_view(text); }
    Json& operator=(Vec2 vector);
    Json& operator=(Vec3 vector);
    Json& operator=(Vec4 vector);
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// Fails, with the line and column where there is one, on malformed or very deeply nested text.
    static Result<Json> Parse(std::string_view text);
    std::string Print(Layout layout = Layout::OneLine) const;
    /// Replaces what `text` holds, in the room it already has.
    void PrintInto(std::string& text, Layout layout = Layout::OneLine) const;
    /// Spare room for the value to grow to twice its size in the shapes it has now: each text twice as long, or as
    /// long as most names and paths, and as many items and members again, each with the room of one it holds, and
    /// room for at least `leastEntries` in each. So a value that has grown since, written over this one, takes no
    /// memory as long as it has not grown further.
    void KeepRoomToGrow(size_t leastEntries = 0);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    std::optional<bool> AsBool() const;
    /// Also a real number that is whole.
    std::optional<int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string_view> AsText() const;

    std::span<const Json> Items() const { return {items.data(), IsArray() ? used : 0}; }
    std::span<const Member> Members() const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;

    /// Replaces the member in its place, or adds it at the end. Any other kind of value becomes an object first.
    template <class T>
    Json& Set(std::string_view key, T&& value) {
        return Slot(key) = std::forward<T>(value);
    }
    void Erase(std::string_view key);
    /// Any other kind of value becomes an array first.
    template <class T>
    Json& Append(T&& item) {
        return NextItem() = std::forward<T>(item);
    }

    /// Numbers compare by value, and the order of an object's members does not count.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    explicit Json(Kind kind);

    /// The value of the member, in the room of what was there before.
    Json& Slot(std::string_view key);
    /// The same for a key that the object does not have yet.
    Json& NextMember(std::string_view key);
    Json& NextItem();
    /// Sets the kind and leaves the rest empty, keeping its room.
    void Become(Kind newKind);

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    /// The first `used` of `items` or `members`, whichever the kind has, are the value's; the rest keep their room.
    std::vector<Json> items;
    std::vector<Member> members;
    size_t used = 0;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace engine
