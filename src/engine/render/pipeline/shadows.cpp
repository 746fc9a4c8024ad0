#include "engine/render/pipeline/shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/drawable.h"
#include "engine/render/roster.h"

namespace engine {
namespace {

constexpr int smallestTile = 256;
constexpr float spotNearClip = 0.15f;
constexpr float spotMargin = 4;  ///< Degrees, so that filtering at the edge of the cone stays inside the tile.
constexpr float sunHeight = 40;  ///< How far toward the sun, beyond the shadowed ground, casters are looked for.
constexpr float sunLead = 0.4f;  ///< The middle of the sun's map lies this share of the shadow distance ahead.

/// From a viewpoint's clip space to one of a row of tiles.
Mat4 ToTile(int tile, int tiles) {
    const Mat4 centered = glm::translate(Mat4(1), Vec3((tile + 0.5f) / tiles, 0.5f, 0.5f));
    return glm::scale(centered, Vec3(0.5f / tiles, -0.5f, 0.5f));
}

}  // namespace

void Shadows::Draw(const Viewpoint& view, LayerMask casters, const Quality& quality) {
    Resize(quality.shadowResolution);
    sunRadius = 0;
    spots.clear();
    if (quality.shadowDistance <= 0) return;

    const Light* sun = Light::Sun();
    if (sun && sun->castShadows) DrawSun(*sun, view, casters, quality.shadowDistance);
    ChooseSpots(view, quality.shadowDistance);
    if (!spots.empty()) DrawSpots(casters);
}

std::optional<int> Shadows::TileOf(const Light& light) const {
    const auto found = std::ranges::find(spots, &light);
    if (found == spots.end()) return std::nullopt;
    return static_cast<int>(found - spots.begin());
}

void Shadows::Apply(gpu::Program& program) const {
    const float sunTexel = 1.f / sunMap->Width();
    program.Set("sunShadowMatrix", sunMatrix);
    program.Set("sunShadowArea", Vec4(sunCenter, sunRadius));
    program.Set("sunShadowTexel", Vec2(sunTexel, sunTexel * sunRadius * 2));
    program.Set("spotShadowMatrices", std::span(&spotMatrices[0][0], spotMatrices.size() * Mat4::length()));
    program.Set("spotShadowTexel", 1.f / Vec2(spotMap->Width(), spotMap->Height()));
    studio.device.Bind("sunShadowMap", *sunMap, gpu::Sampling::CompareDepth);
    studio.device.Bind("spotShadowMap", *spotMap, gpu::Sampling::CompareDepth);
}

void Shadows::Resize(int resolution) {
    const int tile = smallestTile << std::clamp(resolution, 0, 3);
    if (spotMap && spotMap->Height() == tile) return;
    sunMap = gpu::Image::ForDrawing(tile * 2, tile * 2, gpu::Format::Depth);
    spotMap = gpu::Image::ForDrawing(tile * spotTiles, tile, gpu::Format::Depth);
}

void Shadows::DrawSun(const Light& sun, const Viewpoint& view, LayerMask casters, float distance) {
    sunRadius = distance * (1 - sunLead);
    sunCenter = view.position + view.Forward() * distance * sunLead;

    // Moving the map by whole texels keeps the edges of shadows from crawling as the camera moves.
    const Quat rotation = sun.Rotation();
    const float texel = sunRadius * 2 / sunMap->Width();
    const Vec3 center = rotation * (glm::round(Inverse(rotation) * sunCenter / texel) * texel);
    const Mat4 projection =
        glm::orthoLH_NO(-sunRadius, sunRadius, -sunRadius, sunRadius, -sunRadius - sunHeight, sunRadius);
    const Viewpoint from(center, rotation, projection);
    sunMatrix = ToTile(0, 1) * from.viewProjection;

    studio.device.DrawInto(*sunMap);
    studio.device.ClearDepth();
    DrawCasters(from, casters & sun.cullingMask);
}

void Shadows::ChooseSpots(const Viewpoint& view, float distance) {
    const auto remoteness = [&](const Light* light) { return Distance(light->Position(), view.position); };
    for (const Light* light : Roster::Get().lights) {
        if (light->kind == Light::Kind::Spot && light->castShadows && light->Shines() && remoteness(light) < distance &&
            view.frustum.Touches(light->Reach())) {
            spots.push_back(light);
        }
    }
    std::ranges::sort(spots, {}, remoteness);
    if (spots.size() > spotTiles) spots.resize(spotTiles);
}

void Shadows::DrawSpots(LayerMask casters) {
    studio.device.DrawInto(*spotMap);
    studio.device.ClearDepth();
    const int size = spotMap->Height();
    for (int tile = 0; tile < std::ssize(spots); ++tile) {
        const Light& light = *spots[tile];
        const auto from = Viewpoint::Perspective(light.Position(), light.Rotation(), light.spotAngle + spotMargin, 1,
                                                 spotNearClip, spotNearClip + light.range);
        spotMatrices[tile] = ToTile(tile, spotTiles) * from.viewProjection;
        studio.device.DrawInto(*spotMap, gpu::Region{.left = tile * size, .width = size, .height = size});
        DrawCasters(from, casters & light.cullingMask);
    }
}

void Shadows::DrawCasters(const Viewpoint& from, LayerMask layers) {
    list.Clear();
    for (const Drawable* drawable : Roster::Get().drawables) {
        if (drawable->castShadows && drawable->IsSeenFrom(from, layers)) drawable->Submit(list, from);
    }
    studio.bundles.Seat(list);
    SimplifyCasters();
    for (const Batcher::Batch& batch : batcher.Arrange(list, {}, from.position)) {
        // Of a closed caster, the faces turned toward the light are the nearest to it anyway, and the rasteriser keeps
        // every triangle that it is given until the map is drawn.
        const gpu::Cull cull = batch.Item().material->doubleSided ? gpu::Cull::None : gpu::Cull::Back;
        gpu::Program& program = batcher.Begin(batch, "shadow", 0, {.depth = gpu::Depth::TestAndWrite, .cull = cull});
        program.Set("viewProjection", from.viewProjection);
        batcher.Draw(list, batch, program);
    }
}

/// Drops what casts no shadow, and joins the solid parts of each mesh that are drawn alone into one item.
void Shadows::SimplifyCasters() {
    size_t kept = 0;
    for (DrawItem item : list.items) {
        if (item.material->IsBlended()) continue;
        if (item.material->blend == Material::Blend::Opaque)
            item.material = item.material->doubleSided ? &twoSided : &solid;
        DrawItem* last = kept > 0 ? &list.items[kept - 1] : nullptr;
        if (last && !last->bundle && !item.bundle && last->material == item.material && last->mesh == item.mesh &&
            last->placement == item.placement && last->firstIndex + last->indexCount == item.firstIndex) {
            last->indexCount += item.indexCount;
        } else {
            list.items[kept++] = item;
        }
    }
    list.items.resize(kept);
}

}  // namespace engine
