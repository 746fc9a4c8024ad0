/*
 * Makes googletest print vectors and JSON values as JSON text in failure messages, and compares
 * vectors by distance so that rounding does not fail a test.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "engine/base/maths.h"

namespace glm {
// Stands in glm's own namespace, since googletest finds PrintTo by argument-dependent lookup.
inline void PrintTo(const vec2& vector, std::ostream* out) {
    *out << engine::Json(vector).Print();
}
inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << engine::Json(vector).Print();
}
}  // namespace glm

namespace engine {
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Print();
}
}  // namespace engine

/// The names of an object's members, in their order.
inline std::vector<std::string> KeysOf(const engine::Json& object) {
    std::vector<std::string> keys;
    for (const engine::Json::Member& member : object.Members()) keys.push_back(member.key);
    return keys;
}

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

// Swaps the arguments and supplies a default tolerance, which a MATCHER_P2 cannot have.
inline auto IsNear(engine::Vec3 expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}
