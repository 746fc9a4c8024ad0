#include "engine/base/json.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace engine {

Json::Json() = default;
Json::Json(Kind kind) : kind(kind) {}
Json::Json(bool flag) : kind(Kind::Bool), integer(flag) {}
Json::Json(float number) : Json(ParseNumber<double>(fmt::format("{}", number)).value_or(number)) {}
Json::Json(double number) : kind(Kind::Real), real(number) {}
Json::Json(std::string text) : kind(Kind::Text), text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(Vec2 vector) : Json(Object({{"x", vector.x}, {"y", vector.y}})) {}
Json::Json(Vec3 vector) : Json(Vec2(vector)) {
    Set("z", vector.z);
}
Json::Json(Vec4 vector) : Json(Vec3(vector)) {
    Set("w", vector.w);
}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array);
    array.items = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object(Kind::Object);
    object.members = members;
    return object;
}

std::optional<bool> Json::AsBool() const {
    if (kind != Kind::Bool) return std::nullopt;
    return integer != 0;
}

std::optional<int64_t> Json::AsInteger() const {
    constexpr double largestExact = 0x1p53;
    if (kind == Kind::Integer) return integer;
    if (kind == Kind::Real && std::abs(real) <= largestExact && real == std::floor(real)) return real;
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (kind == Kind::Integer) return integer;
    if (kind == Kind::Real) return real;
    return std::nullopt;
}

std::optional<std::string_view> Json::AsText() const {
    if (kind != Kind::Text) return std::nullopt;
    return text;
}

std::span<const Json::Member> Json::Members() const {
    return members;
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object();
    if (Json* existing = Find(key)) return *existing = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    return members.back().value;
}

void Json::Erase(std::string_view key) {
    std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

void Json::Append(Json item) {
    if (!IsArray()) *this = Array();
    items.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    if (kind != other.kind) return AsNumber() && AsNumber() == other.AsNumber();
    const auto otherHas = [&other](const Member& member) {
        const Json* counterpart = other.Find(member.key);
        return counterpart && *counterpart == member.value;
    };
    return integer == other.integer && real == other.real && text == other.text && items == other.items &&
           members.size() == other.members.size() && std::ranges::all_of(members, otherHas);
}

}  // namespace engine
