#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: +x right, +y up, +z forward, in metres. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

/// Unlike `std::clamp`, defined when `low` exceeds `high`, which authored values can bring about.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return fraction >= 1 ? to : LerpUnclamped(from, to, Clamp01(fraction));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// How much of `duration` the time `elapsed` makes up. A duration of 0 is over at once.
constexpr float FractionOf(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : 1;
}

/// Wraps into [0, length).
float Repeat(float value, float length);
/// Runs from 0 to `length` and back again as `value` grows.
float PingPong(float value, float length);
/// The nearest integer; halves go to the even one.
int RoundToInt(float value);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float fraction);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// A critically damped spring that nears `target` in about `smoothTime` and never overshoots.
/// `velocity` is the spring's state, kept by the caller between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Smooth noise in [0, 1], 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

inline float Length(Vec2 vector) {
    return glm::length(vector);
}
inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float LengthSquared(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The vector without its height.
inline Vec3 Horizontal(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// In [0, 180]; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);

/// Applies z, then x, then y. Positive y turns right and positive x pitches down.
Quat FromEuler(Vec3 angles);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 about);
/// Turns +z onto `forward`; no rotation when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
/// The shortest rotation that turns one direction onto another.
Quat RotationBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
Quat Slerp(Quat from, Quat to, float fraction);
Quat SlerpUnclamped(Quat from, Quat to, float fraction);
/// Cheaper than `Slerp`, at an uneven pace.
Quat Lerp(Quat from, Quat to, float fraction);
float Angle(Quat a, Quat b);

}  // namespace engine
