#include "engine/base/random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are mapped by hand.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

}  // namespace

void SeedRandom(uint64_t seed) {
    Generator().seed(seed);
}

uint64_t RandomBits() {
    return Generator()();
}

float RandomFloat(float min, float max) {
    constexpr int bits = std::numeric_limits<float>::digits;
    return LerpUnclamped(min, max, std::ldexp(static_cast<float>(RandomBits() >> (64 - bits)), -bits));
}

int RandomInt(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(RandomBits() % count));
}

Vec3 RandomInUnitSphere() {
    while (true) {
        const Vec3 point{RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

}  // namespace engine
