#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace engine {

class Described;
class SceneObject;

/// What the paths in a value are measured from.
struct Scope {
    SceneObject* holder = nullptr;    ///< For paths that begin with "." or "..".
    SceneObject* fileTop = nullptr;   ///< For plain paths and "~": a template's root, or the top of the scene.
    SceneObject* sceneTop = nullptr;  ///< For paths that begin with "/". Null while a template is only being checked.
};

/// A JSON value that knows where it was written. Every read gives what was asked for or throws a `ContentError` that
/// names the place. It points into the document and at its parent, so it is passed down and never kept.
class Source {
public:
    Source(const Json& json, std::string_view place, const Scope* scope = nullptr)
        : json(json), label(place), scope(scope) {}

    const Json& Value() const { return json; }
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    bool Bool() const;
    int64_t Integer(int64_t min, int64_t max) const;
    /// Finite, also as a float.
    double Number() const;
    std::string_view Text() const;
    /// A list of exactly this many numbers, or an object of "x", "y", "z" and "w".
    void Floats(std::span<float> floats) const;
    /// One of `names` or its index.
    int Choice(std::span<const std::string_view> names) const;

    /// The length of a list.
    size_t Size() const;
    Source Item(size_t index) const;
    std::span<const Json::Member> Members() const;
    /// Fails on an object with any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Null when absent.
    Source operator[](std::string_view key) const;

    /// The object at "Path" or the component at "Path:Type"; "Type#2" is the object's second of that type.
    /// Null for a null value, and for a path into the scene while there is none.
    Described* Target() const;

private:
    const Json& json;
    std::string_view label;  ///< The whole place at the top, a key below it, empty for an item of a list.
    const Scope* scope;
    const Source* parent = nullptr;
    size_t index = 0;
};

}  // namespace engine
