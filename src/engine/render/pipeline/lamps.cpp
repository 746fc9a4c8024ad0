/*
 * Collects the point and spot lights that touch a view and finds which of them reach a drawn item.
 * Gather must run first: a lamp's index after its sort is its bit in the sets that Reaching
 * returns and Apply reads, so a set means nothing after the next Gather.
 */
#include "engine/render/pipeline/lamps.h"

#include <bit>

#include "engine/render/roster.h"

namespace engine {
namespace {

constexpr size_t mostInView = std::numeric_limits<LampSet>::digits;
constexpr float fullCone = 0.45f;  ///< The share of a spot light's angle within which it has its full strength.

/// The scale and offset that take the cosine off a light's axis to 1 inside its cone and to 0 at the edge.
Vec2 ConeRamp(const Light& light) {
    // Yields 1 in every direction.
    if (light.kind != Light::Kind::Spot) return {0, 1};
    const float halfAngle = Radians(Clamp(light.spotAngle, 1, 179) / 2);
    // For an angle of 90 degrees, full strength ends at 20.25 degrees off the axis: the scale is 1
    // / (0.938 - 0.707), about 4.33, and the offset about -3.06. The clamp above keeps the two
    // cosines apart, so this never divides by zero.
    const float scale = 1 / (std::cos(halfAngle * fullCone) - std::cos(halfAngle));
    return {scale, -std::cos(halfAngle) * scale};
}

}  // namespace

void Lamps::Gather(const Viewpoint& view, const Shadows& shadows) {
    lamps.clear();
    for (const Light* light : Roster::Get().lights) {
        if (light->kind == Light::Kind::Directional || !light->Shines()) continue;
        const Bounds reach = light->Reach();
        if (!view.frustum.Touches(reach)) continue;
        const Vec3 position = light->Position();
        const Vec2 cone = ConeRamp(*light);
        const std::optional<int> tile = shadows.TileOf(*light);
        lamps.push_back({.position = position,
                         .range = light->range,
                         .reach = reach,
                         .layers = light->cullingMask,
                         .hasShadow = tile.has_value(),
                         .remoteness = Distance(position, view.position) - light->range / 2,
                         .uniforms = {Vec4(position, 1 / (light->range * light->range)),
                                      Vec4(ToLinear(light->color) * light->intensity, cone.y),
                                      Vec4(light->Object().Forward() * cone.x, tile.value_or(0))}});
    }
    // False sorts before true, so lamps with shadows get the lowest bits, and the cut below drops
    // the most remote lamps without one first.
    std::ranges::sort(lamps, {}, [](const Lamp& lamp) { return std::pair(!lamp.hasShadow, lamp.remoteness); });
    if (lamps.size() > mostInView) lamps.resize(mostInView);
}

LampSet Lamps::Reaching(const DrawItem& item) const {
    LampSet set = 0;
    for (size_t i = 0; i < lamps.size(); ++i) {
        const Lamp& lamp = lamps[i];
        // The box shared by the item and the lamp's reach. If they do not meet, low exceeds high
        // somewhere, which is tested before the clamp finds the point of that box nearest to the
        // lamp.
        const Vec3 low = glm::max(item.bounds.min, lamp.reach.min);
        const Vec3 high = glm::min(item.bounds.max, lamp.reach.max);
        if (lamp.layers.Has(item.layer) && glm::all(glm::lessThanEqual(low, high)) &&
            Distance(lamp.position, glm::clamp(lamp.position, low, high)) < lamp.range) {
            set |= LampSet{1} << i;
        }
    }
    return set;
}

void Lamps::Apply(gpu::Program& program, LampSet set) const {
    constexpr size_t perLamp = std::tuple_size_v<decltype(Lamp::uniforms)>;
    std::array<Vec4, mostLampsInOneBatch * perLamp> uniforms;
    int count = 0;
    int withShadow = 0;
    // Takes the lowest bit and clears it, so 0b1010 gives lamp 1 and then lamp 3, in the order of
    // the sort.
    for (; set != 0 && count < mostLampsInOneBatch; set &= set - 1) {
        const Lamp& lamp = lamps[std::countr_zero(set)];
        std::ranges::copy(lamp.uniforms, &uniforms[count++ * perLamp]);
        withShadow += lamp.hasShadow;
    }
    program.Set("lights", uniforms);
    program.Set("lightCounts", Vec2(withShadow, count));
}

}  // namespace engine
