/*
 * Builds, copies, overwrites, searches and compares values in memory. Overwriting mostly goes
 * through `Become`, which sets the count of live entries to 0 but destroys none; `NextItem` and
 * `NextMember` then hand the old places out again in order, and add to the vector once those run
 * out. `Set` and `Append` end in the same two methods. A reference or pointer to an entry holds
 * only until its vector grows or is replaced.
 */
#include "engine/base/json.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/text.h"

namespace engine {

Json::Json() = default;
Json::Json(Kind kind) : kind(kind) {}
Json::Json(bool flag) : kind(Kind::Bool), integer(flag) {}
// The float 0.1 is formatted as "0.1" and read back as the double 0.1; widening it directly would
// store 0.10000000149011612. That widened number is the fallback if the digits do not parse.
Json::Json(float number) : Json(ParseNumber<double>(fmt::format("{}", number)).value_or(number)) {}
Json::Json(double number) : kind(Kind::Real), real(number) {}
Json::Json(std::string text) : kind(Kind::Text), text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(Vec2 vector) {
    *this = vector;
}
Json::Json(Vec3 vector) {
    *this = vector;
}
Json::Json(Vec4 vector) {
    *this = vector;
}

Json::Json(const Json& other)
    : kind(other.kind),
      integer(other.integer),
      real(other.real),
      text(other.text),
      items(other.Items().begin(), other.Items().end()),
      members(other.Members().begin(), other.Members().end()),
      used(other.used) {}

Json::Json(Json&& other) noexcept
    : kind(other.kind),
      integer(other.integer),
      real(other.real),
      text(std::move(other.text)),
      items(std::move(other.items)),
      members(std::move(other.members)),
      used(std::exchange(other.used, 0)) {}

Json& Json::operator=(const Json& other) {
    if (this == &other) return *this;
    Become(other.kind);
    integer = other.integer;
    real = other.real;
    text = other.text;
    // In one step rather than growing as they come; `reserve` keeps the spare entries.
    items.reserve(other.Items().size());
    members.reserve(other.Members().size());
    // Each assignment recurses into an old entry and so reuses the room inside it. Members need no
    // search for their key, since this object has just been emptied.
    for (const Json& item : other.Items()) NextItem() = item;
    for (const Member& member : other.Members()) NextMember(member.key) = member.value;
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this == &other) return *this;
    Become(other.kind);
    integer = other.integer;
    real = other.real;
    // A short text is copied into this one's room, a long one taken over.
    text = std::move(other.text);
    if (other.used > 0) {
        // Taken out first, in case `other` is a part of this value; what this value held goes with it.
        Json taken(std::move(other));
        items.swap(taken.items);
        members.swap(taken.members);
        used = taken.used;
    }
    return *this;
}

Json& Json::operator=(std::string_view value) {
    // Not `Become`, which would empty a text that `value` may be part of.
    kind = Kind::Text;
    // Fields that the kind does not use must be zero or empty, because `operator==` compares them
    // too.
    integer = 0;
    real = 0;
    used = 0;
    text.assign(value);
    return *this;
}

Json& Json::operator=(Vec2 vector) {
    Become(Kind::Object);
    // Room for a Vec4 at once.
    members.reserve(4);
    Set("x", vector.x);
    Set("y", vector.y);
    return *this;
}

Json& Json::operator=(Vec3 vector) {
    *this = Vec2(vector);
    Set("z", vector.z);
    return *this;
}

Json& Json::operator=(Vec4 vector) {
    *this = Vec3(vector);
    Set("w", vector.w);
    return *this;
}

Json::~Json() = default;

void Json::Become(Kind newKind) {
    kind = newKind;
    integer = 0;
    real = 0;
    text.clear();
    used = 0;
}

Json Json::Array(std::vector<Json> items) {
    Json array(Kind::Array);
    // Counted before the move, which leaves the parameter empty.
    array.used = items.size();
    array.items = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object(Kind::Object);
    object.members = members;
    object.used = object.members.size();
    return object;
}

std::optional<bool> Json::AsBool() const {
    if (kind != Kind::Bool) return std::nullopt;
    return integer != 0;
}

std::optional<int64_t> Json::AsInteger() const {
    constexpr double largestExact = 0x1p53;
    if (kind == Kind::Integer) return integer;
    // Up to 2^53 a double holds each whole number exactly. 3.0 gives 3, while 3.5, 1e300,
    // infinities and NaN give nothing.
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
    // `used` counts the entries of whichever vector the kind has, so for an array it would say
    // nothing about `members`.
    return {members.data(), IsObject() ? used : 0};
}

const Json* Json::Find(std::string_view key) const {
    const std::span<const Member> live = Members();
    const auto found = std::ranges::find(live, key, &Member::key);
    return found == live.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One null shared by all failed lookups, so that `json["a"]["b"]` can be read even when "a" is
    // absent.
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Slot(std::string_view key) {
    if (!IsObject()) Become(Kind::Object);
    if (Json* existing = Find(key)) return *existing;
    return NextMember(key);
}

// The caller must know that the key is new, as a second entry would be hidden behind the first in
// `Find`. A reused place still holds its old value, so the caller has to assign to the result.
Json& Json::NextMember(std::string_view key) {
    if (used == members.size()) members.emplace_back();
    Member& member = members[used++];
    member.key.assign(key);
    return member.value;
}

void Json::KeepRoomToGrow(size_t leastEntries) {
    // Enough for most names, and paths of things in a scene.
    constexpr size_t leastLetters = 64;
    if (kind == Kind::Text) KeepRoomToDouble(text, leastLetters);
    // Goes through the whole vectors, spares included, since a later write may land in those as
    // well.
    for (Json& item : items) item.KeepRoomToGrow(leastEntries);
    for (Member& member : members) member.value.KeepRoomToGrow(leastEntries);
    const auto growBy = [leastEntries](auto& list, size_t live) {
        // With 3 live entries, no spares and `leastEntries` 8, this reserves 8 places, and the
        // loop then fills places 3, 4 and 5 with copies of 0, 1 and 2.
        list.reserve(std::max(2 * live, leastEntries));
        // Spares beyond the live entries copy those before them, so that each has the room of one.
        while (list.size() < 2 * live) list.push_back(list[list.size() - live]);
    };
    if (IsArray()) growBy(items, used);
    if (IsObject()) growBy(members, used);
}

Json& Json::NextItem() {
    if (!IsArray()) Become(Kind::Array);
    if (used == items.size()) items.emplace_back();
    return items[used++];
}

void Json::Erase(std::string_view key) {
    // For a value that is no object the live part is empty, so nothing is found and nothing
    // changes.
    const auto live = members.begin() + static_cast<std::ptrdiff_t>(Members().size());
    const auto found = std::ranges::find(members.begin(), live, key, &Member::key);
    if (found == live) return;
    // The member keeps its room among the spare ones.
    std::rotate(found, found + 1, live);
    --used;
}

bool Json::operator==(const Json& other) const {
    // The integer 1 equals the real 1.0. The first test is needed because two values that are not
    // numbers, such as a null and a text, would otherwise match as two empty optionals.
    if (kind != other.kind) return AsNumber() && AsNumber() == other.AsNumber();
    const auto otherHas = [&other](const Member& member) {
        const Json* counterpart = other.Find(member.key);
        return counterpart && *counterpart == member.value;
    };
    // With equal counts and distinct keys, finding each member in `other` is enough; no search the
    // other way is needed.
    return integer == other.integer && real == other.real && text == other.text &&
           std::ranges::equal(Items(), other.Items()) && Members().size() == other.Members().size() &&
           std::ranges::all_of(Members(), otherHas);
}

}  // namespace engine
