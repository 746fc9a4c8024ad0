/*
 * Keeps enabled lights in the Roster, picks the sun from them and works out the box that a light
 * can touch. Sun finds a light only between its OnEnable and OnDisable.
 */
#include "engine/render/light.h"

#include "engine/render/roster.h"
#include "engine/scene/type.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
    type.Field("spotAngle", &Light::spotAngle);
    type.Field("castShadows", &Light::castShadows);
    type.Field("cullingMask", &Light::cullingMask);
}

void Light::OnEnable() {
    Roster::Get().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Roster::Get().lights, this);
}

const Light* Light::Sun() {
    const Light* sun = nullptr;
    for (const Light* light : Roster::Get().lights) {
        // Starting from 0 with a strict comparison passes over lights without intensity, and among
        // equals the first in the list wins.
        if (light->kind == Kind::Directional && light->intensity > (sun ? sun->intensity : 0)) sun = light;
    }
    return sun;
}

Bounds Light::Reach() const {
    if (kind != Kind::Spot) return Bounds::Around(Position(), Vec3(range * 2));

    // Along each axis, the cone reaches farthest on the ray that is nearest to that axis.
    const auto farthest = [&](float cosine) {
        // A 60 degree cone aimed 45 degrees off an axis gives 45 - 30 = 15, so range * cos 15. An
        // axis inside the cone clamps to 0 and gets the full range.
        const float offCone = std::acos(Clamp(cosine, -1, 1)) - Radians(spotAngle / 2);
        return range * std::cos(Clamp(offCone, 0, pi / 2));
    };
    const Vec3 aim = Object().Forward();
    return {Position() - Vec3(farthest(-aim.x), farthest(-aim.y), farthest(-aim.z)),
            Position() + Vec3(farthest(aim.x), farthest(aim.y), farthest(aim.z))};
}

}  // namespace engine
