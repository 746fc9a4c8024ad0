#pragma once

#include <cstdint>

#include "engine/base/maths.h"

/// The one source of chance, so that a seed fixes a whole run. Main thread only.
namespace engine {

void SeedRandom(uint64_t seed);
uint64_t RandomBits();
float RandomFloat(float min = 0, float max = 1);
/// `max` is excluded; an empty range gives `min`.
int RandomInt(int min, int max);
Vec3 RandomInUnitSphere();

}  // namespace engine
