/*
 * Turns what one or more cameras drew into a picture into the finished image. Process runs after
 * each camera: occlusion and motion blur are filtered into the picture at once with that camera's
 * view, the settings of the other effects are merged into fields, and then the camera's own passes
 * run. Finish makes the picture readable and builds the glow from it if a bloom was saved up, so
 * it must come after the last Process. Develop then applies the glow and the merged settings in a
 * single filter, and changes no state, so it can be run for several targets.
 */
#include "engine/render/pipeline/darkroom.h"

#include <glm/ext/matrix_relational.hpp>

#include "engine/render/environment.h"

namespace engine {
namespace {

constexpr int bloomLevels = 4;
constexpr float leastMovement = 1e-3f;  ///< Of the view's matrix, below which motion blur would not show.

/// The settings of an effect that is there and switched on, or null.
template <class Effect>
const Effect* IfOn(const std::optional<Effect>& effect) {
    return effect && effect->enabled ? &*effect : nullptr;
}

// One element that is off by more than the tolerance is enough to make the matrices differ.
bool Differ(const Mat4& a, const Mat4& b) {
    return glm::any(glm::notEqual(a, b, leastMovement));
}

PostImage Lend(const gpu::Image& image) {
    return {&image, image.Width(), image.Height()};
}

}  // namespace

void Darkroom::Process(const Camera& camera) {
    const Ref<PostVolume> volume = camera.Find<PostVolume>();
    if (volume && volume->IsEnabled()) {
        const PostProfile& profile = volume->Current();
        const Viewpoint view = camera.View();
        const std::optional<Mat4>& last = camera.LastViewProjection();
        if (const auto* occlusion = IfOn(profile.ambientOcclusion)) Occlude(*occlusion, view);
        // A camera with no earlier matrix has nothing to be compared with and stays sharp, and a
        // still one is spared the extra filters.
        if (const auto* blur = IfOn(profile.motionBlur); blur && last && Differ(*last, view.viewProjection)) {
            Smear(*blur, view, *last);
        }
        SaveUp(profile);
    }
    // Stands outside the condition, so passes run even for a camera whose volume is absent or
    // switched off.
    RunPasses(camera);
}

void Darkroom::Finish() {
    // Needed even without bloom, because Develop reads the picture and does not resolve it itself.
    Resolved();
    if (!bloom) return;
    // Only the first step applies the threshold. A picture of 1920 by 1080 gives levels of
    // 480x270, 240x135, 120x67 and 60x33. Going back up, each level is added to the next larger
    // one, so the first ends up holding the sum of all four.
    std::array<gpu::Image*, bloomLevels> levels{&Shrink(picture, 4, bloom->threshold)};
    for (int i = 1; i < bloomLevels; ++i) levels[i] = &Shrink(*levels[i - 1], 2, 0);
    for (int i = bloomLevels - 1; i > 0; --i) studio.Filter("spread", *levels[i], *levels[i - 1], gpu::Blend::Add);
    glow = levels.front();
}

void Darkroom::Develop() {
    std::uint32_t features = 0;
    if (glow) features |= feature::bloom;
    if (aberration > 0) features |= feature::aberration;
    gpu::Program& program = studio.BeginFilter("develop", picture, gpu::Blend::Replace, features);
    if (glow) {
        studio.device.Bind("bloomMap", *glow, gpu::Sampling::Clamp);
        // The glow is a sum of all levels, so an intensity of 2 gives each of the four a weight of
        // 0.5.
        program.Set("bloom", bloom->intensity / bloomLevels);
    }
    program.Set("exposure", Environment::Current().exposure);
    program.Set("saturation", saturation);
    program.Set("grain", grain);
    program.Set("aberration", aberration);
    program.Set("vignette", vignette);
    program.Set("time", studio.time);
    studio.device.Cover();
}

PostImage Darkroom::Draw(PostImage source, const Material& material, int pass, int width, int height) {
    gpu::Image& target = studio.images.Borrow(width, height);
    studio.device.DrawInto(target);
    gpu::Program& program = studio.BeginFilter(material.shader, *source.image, gpu::Blend::Replace, 0, pass);
    // Gives samplers the image for no texture first, so that one the material leaves unset does
    // not read what an earlier draw had bound. SetProperties has to follow, or these would replace
    // the material's own.
    for (const std::string& sampler : program.Samplers()) {
        if (sampler != "source") studio.device.Bind(sampler, studio.uploads.ImageOf(nullptr), gpu::Sampling::Clamp);
    }
    studio.SetProperties(program, material, gpu::Sampling::Clamp);
    studio.device.Cover();
    return Lend(target);
}

// Works at half size and writes to borrowed images only, since the source is the picture itself;
// the picture is touched by the last copy, which multiplies the smoothed result into it.
void Darkroom::Occlude(const AmbientOcclusion& settings, const Viewpoint& view) {
    const gpu::Image& source = Resolved();
    gpu::Image& speckled = studio.images.Borrow(source.Width() / 2, source.Height() / 2, gpu::Format::Bytes);
    gpu::Image& smooth = studio.images.Borrow(speckled.Width(), speckled.Height(), gpu::Format::Bytes);
    studio.device.DrawInto(speckled);
    gpu::Program& program = studio.BeginFilter("occlusion", source);
    program.Set("lens", view.lens);
    program.Set("occlusion", Vec2(settings.intensity, settings.radius));
    studio.device.Cover();
    studio.Filter("spread", speckled, smooth);
    studio.Filter("copy", smooth, picture, gpu::Blend::Multiply);
}

void Darkroom::Smear(const MotionBlur& settings, const Viewpoint& view, const Mat4& lastViewProjection) {
    const gpu::Image& source = Resolved();
    gpu::Image& smeared = studio.images.Borrow(source.Width() / 2, source.Height() / 2);
    studio.device.DrawInto(smeared);
    gpu::Program& program = studio.BeginFilter("motion_blur", source);
    program.Set("lens", view.lens);
    // Read from right to left: from this view to the world, then to where the last frame's camera
    // would have shown that point.
    program.Set("viewToLastClip", lastViewProjection * view.toWorld);
    program.Set("shutter", settings.shutter);
    studio.device.Cover();
    studio.Filter("copy", smeared, picture, gpu::Blend::Alpha);
}

// Chains the passes in the order of the object's components, each reading the result of the one
// before and the first reading the picture. The last result is copied back, unless it is the
// picture itself.
void Darkroom::RunPasses(const Camera& camera) {
    std::optional<PostImage> result;
    for (const auto& component : camera.Object().Components()) {
        auto* pass = dynamic_cast<PostPass*>(component.get());
        if (pass && component->IsEnabled()) result = pass->Render(*this, result ? *result : Lend(Resolved()));
    }
    if (result && result->image != &picture) studio.Filter("copy", *result->image, picture);
}

void Darkroom::SaveUp(const PostProfile& profile) {
    // Points into the profile, which must therefore live until Develop is done. The last camera
    // with bloom decides.
    if (const auto* effect = IfOn(profile.bloom)) bloom = effect;
    // Saturations multiply over cameras: -50 and then -20 leave 0.5 * 0.8 = 0.4. Values below -100
    // count as -100, so colors never invert.
    if (const auto* effect = IfOn(profile.colorGrading)) saturation *= std::max(1 + effect->saturation / 100, 0.f);
    if (const auto* effect = IfOn(profile.grain)) grain = std::max(grain, effect->intensity);
    if (const auto* effect = IfOn(profile.chromaticAberration)) aberration = std::max(aberration, effect->intensity);
    if (const auto* effect = IfOn(profile.vignette)) vignette = std::max(vignette, effect->intensity);
}

gpu::Image& Darkroom::Shrink(const gpu::Image& source, int divisor, float threshold) {
    gpu::Image& target = studio.images.Borrow(source.Width() / divisor, source.Height() / divisor);
    studio.device.DrawInto(target);
    studio.BeginFilter("shrink", source).Set("threshold", threshold);
    studio.device.Cover();
    return target;
}

// Called anew by each step that reads the picture, since the step before may have drawn into it.
const gpu::Image& Darkroom::Resolved() {
    studio.device.Resolve(picture);
    return picture;
}

}  // namespace engine
