/*
 * Reads, sets and calls members of live objects by their written names. The constructor takes the
 * text apart once and rejects bad spelling, while `Target` looks the object up afresh for each
 * `Get`, `Set` or `Call`. One probe can therefore be asked again and again while objects come and
 * go. Values travel as JSON, and arguments are resolved in the scope of the object that holds the
 * target.
 */
#include "playtest/probe.h"

#include <regex>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::string_view sceneProbe = "scene";
constexpr std::string_view objectType = "SceneObject";

/// An active one if there is any.
Ref<Component> FirstOfType(std::string_view type) {
    // The whole scene is searched for active components before inactive ones get a turn.
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Ref<Component> component : FindAllInScene<Component>(inactive)) {
            if (component->GetType().Is(type)) return component;
        }
    }
    return {};
}

// Tries an index, then a key, then `size`. An object with a key named "size" therefore gives that
// member, and an index past the end finds nothing and throws.
Json StepInto(const Json& value, const std::string& step) {
    const std::optional<size_t> index = ParseNumber<size_t>(step);
    if (index && *index < value.Items().size()) return value.Items()[*index];
    if (const Json* member = value.Find(step)) return *member;
    if (step == "size" && value.IsArray()) return value.Items().size();
    throw Unmet(fmt::format("{} has no {}", value.Print(), step));
}

Scope ScopeOf(Described& target) {
    auto* component = dynamic_cast<Component*>(&target);
    SceneObject& top = World::Get().Top();
    // The target has to be a component or a scene object; for anything else the cast by reference
    // throws.
    return {.holder = component ? &component->Object() : &dynamic_cast<SceneObject&>(target),
            .fileTop = &top,
            .sceneTop = &top};
}

}  // namespace

Probe::Probe(std::string_view given) : text(given) {
    if (text == sceneProbe) return;
    // "Hall/Door:Hinge#2.angles.y" gives the path "Hall/Door", the type "Hinge#2", the member
    // "angles" and the trail ".y". The third group is the type without its number, which is what
    // the registry is asked for.
    static const std::regex form(R"((?:([^:]+):)?((\w+)(?:#\d+)?)\.(\w+)(?:\((.*)\))?((?:\.\w+)*))");
    std::smatch parts;
    if (!std::regex_match(text, parts, form)) throw BadScript(fmt::format("{} is not a probe", text));
    path = parts[1];
    type = parts[2];
    member = parts[4];
    if (parts.str(3) != objectType && !TypeRegistry::Get().Find(parts.str(3))) {
        throw BadScript(fmt::format("there is no type {}", parts.str(3)));
    }

    // The brackets make a list of whatever was written: `1, "a"` becomes `[1, "a"]`, and no
    // arguments become an empty list.
    const Result<Json> list = Json::Parse(fmt::format("[{}]", parts.str(5)));
    if (!list) throw BadScript(fmt::format("the arguments {} are not JSON", parts.str(5)));
    arguments = *list;

    // A string of its own, because the pieces that `Split` returns are views into it. The trail
    // begins with a dot, so its first piece is empty and is skipped.
    const std::string trail = parts[6];
    for (const std::string_view step : Split(trail, ".")) {
        if (!step.empty()) steps.emplace_back(step);
    }
}

Described& Probe::Target() const {
    if (text == sceneProbe) throw BadScript("the scene can only be read");
    const Ref<SceneObject> object = FindObject(path);
    // `Unmet` rather than `BadScript`, since the object may still appear and a waiting command can
    // try again.
    if (!path.empty() && !object) throw Unmet(fmt::format("there is no object {}", path));
    if (object && type == objectType) return *object;
    const Ref<Component> component = object ? object->FindByName(type) : FirstOfType(type);
    if (!component) throw Unmet(fmt::format("there is no {} {}{}", type, object ? "on " : "in the scene", path));
    return *component;
}

Json Probe::Get() const {
    if (text == sceneProbe) return Scenes::Get().ActiveName();
    Described& target = Target();
    const Member* value = target.GetType().FindValue(member);
    // A plain value is read. With arguments, or when there is no such value, the member is called
    // as an operation, and that happens anew on every read.
    Json found = value && arguments.Items().empty() ? value->Get(target.Self()) : Call({});
    for (const std::string& step : steps) found = StepInto(found, step);
    return found;
}

void Probe::Set(const Json& value) const {
    Described& target = Target();
    const Member* field = target.GetType().FindValue(member);
    // Only a whole member can be set, not a part of it reached by further steps.
    if (!field || !field->set || !steps.empty()) throw BadScript(fmt::format("{} cannot be set", text));
    const Scope scope = ScopeOf(target);
    // The `Source` points to the local `scope`, so it must not be kept beyond this call.
    field->set(target.Self(), Source(value, text, &scope));
}

Json Probe::Call(std::span<const Json> given) const {
    Described& target = Target();
    const Member* operation = target.GetType().FindOperation(member);
    if (!operation) throw BadScript(fmt::format("{} has no member {}", type, member));

    const Scope scope = ScopeOf(target);
    std::vector<Source> sources;
    // Arguments handed in replace those written in brackets; the two are never joined.
    for (const Json& argument : given.empty() ? arguments.Items() : given) sources.emplace_back(argument, text, &scope);
    if (sources.size() != operation->arity) {
        throw BadScript(fmt::format("{} takes {} arguments", member, operation->arity));
    }
    return operation->call(target.Self(), sources);
}

}  // namespace playtest
