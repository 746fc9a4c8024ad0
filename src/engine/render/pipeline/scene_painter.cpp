/*
 * Draws what one camera sees into an image. Collect fills the list, seats its items in bundles and
 * finds the lamps that reach each of them; the batcher arranges that into batches, which are drawn
 * solid ones first, then the sky, then the blended ones. The list, the lamps and the sun are
 * members that Draw refills for each camera, so the methods that draw rely on it having done so.
 */
#include "engine/render/pipeline/scene_painter.h"

#include "engine/render/drawable.h"
#include "engine/render/roster.h"

namespace engine {
namespace {

std::uint32_t FeaturesOf(const Material& material) {
    std::uint32_t features = 0;
    if (material.normal) features |= feature::normalMap;
    if (material.emissionMap) features |= feature::emissionMap;
    if (material.unlit) features |= feature::unlit;
    if (material.blend == Material::Blend::Alpha) features |= feature::transparent;
    if (material.blend == Material::Blend::Additive) features |= feature::additive;
    return features;
}

gpu::DrawState StateOf(const Material& material) {
    const gpu::Cull cull = material.doubleSided ? gpu::Cull::None : gpu::Cull::Back;
    // Blended surfaces test depth without writing it, so that they are hidden by solid ones but do
    // not hide each other.
    if (!material.IsBlended()) return {gpu::Blend::Replace, gpu::Depth::TestAndWrite, cull};
    return {material.blend == Material::Blend::Additive ? gpu::Blend::Add : gpu::Blend::Alpha, gpu::Depth::Test, cull};
}

}  // namespace

void ScenePainter::Draw(const Camera& camera, gpu::Image& target) {
    const Viewpoint view = camera.View();
    sun = Light::Sun();
    Collect(view, camera.cullingMask);
    const auto batches = batcher.Arrange(list, lampsByItem, view.position);
    // Relies on the batcher putting solid batches before all blended ones. Without blended ones
    // this is the end, and the second loop draws nothing.
    const auto firstBlended = std::ranges::find_if(batches, &Batcher::Batch::blended);

    studio.device.DrawInto(target);
    // Only depth is cleared: the colors of earlier cameras stay, and this camera's items cover
    // them whatever their distance was.
    studio.device.ClearDepth();
    for (const auto& batch : std::span(batches.begin(), firstBlended)) DrawBatch(batch, view);
    // After the solid batches, the depth test keeps the sky to the pixels they left open; before
    // the blended ones, it is there for them to mix with. An overlay camera has no sky, as that
    // would cover the world beneath.
    if (!camera.overlay) DrawSky(view);
    for (const auto& batch : std::span(firstBlended, batches.end())) DrawBatch(batch, view);
}

void ScenePainter::Collect(const Viewpoint& view, LayerMask layers) {
    list.Clear();
    for (const Drawable* drawable : Roster::Get().drawables) {
        if (!drawable->IsSeenFrom(view, layers)) continue;
        const size_t first = list.items.size();
        drawable->Submit(list, view);
        // A drawable may submit several items or none, so only those added since `first` are
        // marked. This has to be done before the items are seated, because bundles are told apart
        // by whether their parts cast shadows.
        for (DrawItem& item : std::span(list.items).subspan(first)) item.castsShadows = drawable->castShadows;
    }
    studio.bundles.Seat(list);
    lamps.Gather(view, shadows);
    lampsByItem.clear();
    // Lamps must have been gathered for this view by now. Unlit items get an empty set rather than
    // no entry, so that both lists share their indices.
    for (const DrawItem& item : list.items) lampsByItem.push_back(item.material->unlit ? 0 : lamps.Reaching(item));
}

void ScenePainter::DrawSky(const Viewpoint& view) {
    const Atmosphere& air = Environment::Current();
    gpu::Program& program = studio.shaders.Find("screen", "sky");
    studio.device.Use(program, {.depth = gpu::Depth::Test});
    SetSurroundings(program, view);
    program.Set("viewToWorld", view.toWorld);
    program.Set("lens", view.lens);
    program.Set("zenithColor", ToLinear(air.zenithColor));
    program.Set("skyFeatures", Vec2(air.stars, air.clouds));
    studio.device.Cover();
}

void ScenePainter::DrawBatch(const Batcher::Batch& batch, const Viewpoint& view) {
    // One item's material stands for the whole batch, in the choice of shader and state as well as
    // in its values.
    const Material& material = *batch.Item().material;
    const std::uint32_t features = FeaturesOf(material) | (sun ? std::uint32_t{feature::sun} : 0);
    gpu::Program& program = batcher.Begin(batch, material.shader, features, StateOf(material));
    SetSurroundings(program, view);
    SetMaterial(program, material);
    shadows.Apply(program);
    lamps.Apply(program, batch.lamps);
    batcher.Draw(list, batch, program);
}

void ScenePainter::SetSurroundings(gpu::Program& program, const Viewpoint& view) const {
    const Atmosphere& air = Environment::Current();
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.position);
    program.Set("eyeForward", view.Forward());
    program.Set("skyLight", ToLinear(air.skyLight));
    program.Set("groundLight", ToLinear(air.groundLight));
    program.Set("horizonColor", ToLinear(air.horizonColor));
    program.Set("fog", Vec4(ToLinear(air.fogColor), air.fogDensity));
    // A light shines along its forward axis, so the way to the sun is the opposite. Without a sun
    // the direction is still a valid one, and the black color takes away its effect.
    program.Set("towardSun", sun ? -sun->Object().Forward() : axis::up);
    program.Set("sunColor", sun ? ToLinear(sun->color) * sun->intensity : Vec3(0));
    program.Set("time", studio.time);
}

void ScenePainter::SetMaterial(gpu::Program& program, const Material& material) {
    const bool glows = material.HasKeyword(Material::emissionKeyword);
    // Only the color is converted to linear; alpha is a share and passes unchanged.
    program.Set("color", Vec4(ToLinear(material.color), material.color.a));
    // The keyword decides: without it, an emission color set in the material has no effect here.
    program.Set("emission", glows ? ToLinear(material.emission) * material.emissionStrength : Vec3(0));
    program.Set("finish", Vec2(material.roughness, material.metallic));
    program.Set("doubleSided", material.doubleSided ? 1.f : 0.f);
    // Both maps are bound even when the material has none, so that those of the material drawn
    // before do not stay in place.
    studio.device.Bind("normalMap", studio.uploads.LimitedNormalsOf(material.normal.Get()), gpu::Sampling::Repeat);
    studio.device.Bind("emissionMap", studio.uploads.LimitedImageOf(material.emissionMap.Get()), gpu::Sampling::Repeat);
    studio.SetProperties(program, material, gpu::Sampling::Repeat);
}

}  // namespace engine
