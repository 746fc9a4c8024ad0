/*
 * Works out steps, springs, wrapped angles and rotations for floats, vectors and quaternions. The
 * float and vector overloads share templates, and the caller holds what must last between steps,
 * such as a spring's velocity. Angle differences go through Repeat, and blending and damping of
 * angles build on DeltaAngle. Directions go through Normalized, whose zero result the rotation
 * builders test for before they use an axis.
 */
#include "engine/base/maths.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class T>
T StepTowards(T current, T target, float maxStep) {
    const float distance = glm::distance(current, target);
    // With a step of 3 towards 10, 0 gives 3 and 8 gives 10 exactly. The test for 0 keeps a
    // negative step from dividing by zero.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    constexpr float shortestSmoothTime = 1e-4f;
    const float stiffness = 2 / std::max(smoothTime, shortestSmoothTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    // The exact solution for a critically damped spring, not an Euler step. At rest 1 away, with
    // smoothTime 0.5 and deltaTime 0.25, stiffness is 4, drift 1 and decay 0.368, so 0.736 is
    // left.
    const T drift = (velocity + offset * stiffness) * deltaTime;
    const T newOffset = (offset + drift) * decay;
    // A negative product means the new offset lies on the far side of the target. The velocity is
    // then dropped too, or the next step would carry on past it.
    const bool overshoots = glm::dot(offset, newOffset) < 0;
    velocity = overshoots ? T{} : (velocity - drift * stiffness) * decay;
    return overshoots ? target : target + newOffset;
}

template <class T>
T UnitOrZero(T vector) {
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : T{};
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // The cross product shrinks as the two directions near each other, so a steep vector is
    // crossed with forward instead of up.
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? axis::up : axis::forward, unit));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to `length` itself, which is outside the range, and becomes
    // 0.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // For length 3, a value of 4 is 1 away from the peak at 3 and gives 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float fraction) {
    return from + DeltaAngle(from, to) * Clamp01(fraction);
}

float MoveTowards(float current, float target, float maxStep) {
    return StepTowards(current, target, maxStep);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the nearest equivalent of the target, so 350 heads for 370 rather than back to 10.
    // The result is not wrapped.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2{x, y}));
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}
Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * Dot(vector, unit);
}

float Angle(Vec3 a, Vec3 b) {
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    // Both terms carry the same factor of the two lengths, so neither vector needs to be
    // normalized. A zero vector can make the cosine -0, for which atan2 would give 180.
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

Quat FromEuler(Vec3 angles) {
    return AngleAxis(angles.y, axis::up) * AngleAxis(angles.x, axis::right) * AngleAxis(angles.z, axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = basis[0], up = basis[1], forward = basis[2];
    const double level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, yaw and roll turn about one axis; yaw takes all of it.
    const bool vertical = level < 1e-4;
    const double pitch = std::atan2(-forward.y, level);
    const double yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // Both terms shrink with the cosine of the pitch, so they say nothing about roll when looking
    // straight up or down.
    const double roll = vertical ? 0 : std::atan2(right.y, up.y);
    const auto wrap = [](double radians) { return Repeat(static_cast<float>(glm::degrees(radians)), 360); };
    // Pitch comes out within 90 of level, so -30 reads as 330, and a pitch of 100 reads as 80 with
    // yaw and roll turned by 180.
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float angle, Vec3 about) {
    const Vec3 unit = Normalized(about);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(Radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward` or has no direction, so roll is left to the shortest turn.
    if (right == Vec3{}) return RotationBetween(axis::forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // This is the half-angle quaternion before scaling: at 90 degrees, w and the vector's length
    // are both 1, which is half of 90. For opposite directions it vanishes, hence the case above.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return SlerpUnclamped(from, to, Clamp01(fraction));
}

Quat SlerpUnclamped(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, fraction));
}

Quat Lerp(Quat from, Quat to, float fraction) {
    // A quaternion and its negative are the same rotation; flipping one blends along the shorter
    // way.
    if (glm::dot(from, to) < 0) to = -to;
    fraction = Clamp01(fraction);
    return glm::normalize(from * (1 - fraction) + to * fraction);
}

float Angle(Quat a, Quat b) {
    const Quat difference = Inverse(a) * b;
    // The absolute value picks the shorter of the two ways round, so the result stays within [0,
    // 180].
    return Degrees(2 * std::atan2(Length(Vec3{difference.x, difference.y, difference.z}), std::abs(difference.w)));
}

}  // namespace engine
