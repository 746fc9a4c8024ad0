#pragma once

namespace engine {

template <class T>
class Type;

/// Whom a navigation mesh is made for. Metres and degrees.
struct WalkerSize {
    float radius = 0.3f;
    float height = 1.8f;
    float stepHeight = 0.4f;
    float maxSlope = 45;

    static void Describe(Type<WalkerSize>& type);
};

}  // namespace engine
