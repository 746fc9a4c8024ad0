#pragma once

#include <span>

#include "engine/scene/type_info.h"

namespace playtest {

/// A way to a value in the running game: "scene", "Type.member" or "Path/To/Object:Type.member". The type
/// "SceneObject" is the object itself. A member may be an operation with its arguments in brackets, and further
/// ".key" or ".index" steps, or ".size", lead into the value.
/// A misspelling throws `BadScript`; an object or value that is not there throws `Unmet`.
class Probe {
public:
    explicit Probe(std::string_view text);

    engine::Json Get() const;
    void Set(const engine::Json& value) const;
    engine::Json Call(std::span<const engine::Json> given) const;

private:
    engine::Described& Target() const;

    std::string text;
    std::string path;
    std::string type;
    std::string member;
    engine::Json arguments = engine::Json::Array();
    std::vector<std::string> steps;
};

}  // namespace playtest
