/*
 * Reads typed values out of a JSON document and turns a mismatch into a `ContentError` with its
 * place. `Item` and `operator[]` make children that point back at the source they came from, so
 * that source must outlive them. The path is put together from this chain only when `Place` is
 * called, which spares successful reads the work. `Target` looks up objects and components from
 * the starting points in the scope.
 */
#include "engine/scene/source.h"

#include <fmt/format.h>

#include "engine/scene/component.h"

namespace engine {

std::string Source::Place() const {
    if (!parent) return std::string(label);
    if (label.empty()) return fmt::format("{}[{}]", parent->Place(), index);
    // Below a top labelled "a.json", the key "objects", its item 2 and the key "name" give
    // "a.json: objects[2].name": a colon after the top, dots further down.
    return fmt::format("{}{}{}", parent->Place(), parent->parent ? "." : ": ", label);
}

// Never returns, so readers may use their optional right after the check.
void Source::Fail(std::string_view problem) const {
    throw ContentError(Place(), problem);
}

bool Source::Bool() const {
    const std::optional<bool> flag = json.AsBool();
    if (!flag) Fail("expected true or false");
    return *flag;
}

int64_t Source::Integer(int64_t min, int64_t max) const {
    const std::optional<int64_t> number = json.AsInteger();
    if (!number) Fail("expected a whole number");
    if (*number < min || *number > max) Fail(fmt::format("{} is not between {} and {}", *number, min, max));
    return *number;
}

double Source::Number() const {
    const std::optional<double> number = json.AsNumber();
    // Written as a negation so that NaN fails too. The limit is that of a float, so 1e39 is
    // refused although a double holds it.
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) Fail("expected a finite number");
    return *number;
}

std::string_view Source::Text() const {
    const std::optional<std::string_view> text = json.AsText();
    if (!text) Fail("expected a text");
    return *text;
}

void Source::Floats(std::span<float> floats) const {
    constexpr std::string_view keys[] = {"x", "y", "z", "w"};
    // An object skips the count: a missing key fails when its number is read, and surplus keys are
    // ignored. There are four keys, so `floats` must not be longer than that for an object.
    if (!json.IsObject() && json.Items().size() != floats.size()) {
        Fail(fmt::format("expected {} numbers", floats.size()));
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        floats[i] = static_cast<float>((json.IsObject() ? (*this)[keys[i]] : Item(i)).Number());
    }
}

int Source::Choice(std::span<const std::string_view> names) const {
    std::vector<std::string_view> known;
    for (int i = 0; i < std::ssize(names); ++i) {
        // An empty name marks an index that cannot be chosen. With {"Off", "", "On"}, both "On"
        // and 2 give 2, while 1 fails and the message lists only Off and On.
        if (!names[i].empty() && (json.AsText() == names[i] || json.AsInteger() == i)) return i;
    }
    std::ranges::remove_copy(names, std::back_inserter(known), std::string_view{});
    Fail(fmt::format("{} is not one of {}", json.Print(), fmt::join(known, ", ")));
}

size_t Source::Size() const {
    if (!json.IsArray()) Fail("expected a list");
    return json.Items().size();
}

Source Source::Item(size_t itemIndex) const {
    if (itemIndex >= Size()) Fail(fmt::format("expected at least {} items", itemIndex + 1));
    Source item(json.Items()[itemIndex], {}, scope);
    item.parent = this;
    item.index = itemIndex;
    return item;
}

std::span<const Json::Member> Source::Members() const {
    if (!json.IsObject()) Fail("expected an object");
    return json.Members();
}

void Source::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Json::Member& member : Members()) {
        if (std::ranges::count(keys, member.key) == 0) {
            Fail(fmt::format("\"{}\" is not one of {}", member.key, fmt::join(keys, ", ")));
        }
    }
}

Source Source::operator[](std::string_view key) const {
    Source member(json[key], key, scope);
    member.parent = this;
    return member;
}

Described* Source::Target() const {
    if (json.IsNull()) return nullptr;
    const std::string_view text = Text();
    if (!scope) Fail("only scenes and templates can refer to objects");
    const size_t colon = text.rfind(':');
    // Without a colon the count is `npos`, which keeps the whole text. "Door:Light#2" splits into
    // the path "Door" and the component "Light#2".
    std::string_view path = text.substr(0, colon);

    SceneObject* start = path.starts_with('.') ? scope->holder : scope->fileTop;
    if (path.starts_with('/')) start = scope->sceneTop;
    // "/" and "~" only choose the start and are cut off; a leading "." stays, as part of the path
    // to follow.
    if (path.starts_with('/') || path.starts_with('~')) path.remove_prefix(1);
    // Without a start the path cannot be checked, so the result is null and not an error.
    if (!start) return nullptr;

    SceneObject* object = start->FindChild(path).Get();
    if (!object) Fail(fmt::format("there is no object \"{}\"", text.substr(0, colon)));
    if (colon == text.npos) return object;
    Component* component = object->FindByName(text.substr(colon + 1)).Get();
    if (!component) Fail(fmt::format("there is no component \"{}\"", text));
    return component;
}

}  // namespace engine
