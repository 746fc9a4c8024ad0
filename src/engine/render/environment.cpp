/*
 * Keeps the enabled environments in the order of enabling and hands out the newest one's
 * atmosphere, or a plain default.
 */
#include "engine/render/environment.h"

#include "engine/render/roster.h"
#include "engine/scene/type.h"

namespace engine {

void Environment::Describe(Type<Environment>& type) {
    type.Field("skyLight", &Environment::skyLight);
    type.Field("groundLight", &Environment::groundLight);
    type.Field("fogColor", &Environment::fogColor);
    type.Field("fogDensity", &Environment::fogDensity);
    type.Field("horizonColor", &Environment::horizonColor);
    type.Field("zenithColor", &Environment::zenithColor);
    type.Field("stars", &Environment::stars);
    type.Field("clouds", &Environment::clouds);
    type.Field("exposure", &Environment::exposure);
}

void Environment::OnEnable() {
    Roster::Get().environments.push_back(this);
}

void Environment::OnDisable() {
    // Erasing by value keeps the order of the rest: with A and then B enabled, disabling B brings
    // A back, while disabling A leaves B in force.
    std::erase(Roster::Get().environments, this);
}

const Atmosphere& Environment::Current() {
    // Static, because the function returns a reference to it.
    static constexpr Atmosphere plain;
    const std::vector<Environment*>& environments = Roster::Get().environments;
    return environments.empty() ? plain : *environments.back();
}

}  // namespace engine
