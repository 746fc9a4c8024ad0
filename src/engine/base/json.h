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
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// Fails, with the line and column where there is one, on malformed or very deeply nested text.
    static Result<Json> Parse(std::string_view text);
    std::string Print(Layout layout = Layout::OneLine) const;
    /// Replaces what `text` holds, in the room it already has.
    void PrintInto(std::string& text, Layout layout = Layout::OneLine) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    std::optional<bool> AsBool() const;
    /// Also a real number that is whole.
    std::optional<int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string_view> AsText() const;

    std::span<const Json> Items() const { return items; }
    std::span<const Member> Members() const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;

    /// Replaces the member in its place, or adds it at the end. Any other kind of value becomes an object first.
    Json& Set(std::string_view key, Json value);
    void Erase(std::string_view key);
    /// Any other kind of value becomes an array first.
    void Append(Json item);

    /// Numbers compare by value, and the order of an object's members does not count.
    bool operator==(const Json& other) const;

private:
    explicit Json(Kind kind);

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace engine
