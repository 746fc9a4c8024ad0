/*
 * Draws a frame in a fixed order: shadows, then cameras that draw into textures, then the cameras
 * of the window, and the overlay on top. Shadows go first because the painter uses them for every
 * camera. Each picture is borrowed from the image pool, goes through a Darkroom of its own and is
 * developed into its target. Borrowed images go back after each texture and at the end of the
 * frame, so no reference to one may be kept longer.
 */
#include "engine/render/pipeline/pipeline.h"

#include "engine/render/roster.h"

namespace engine {

Pipeline::Pipeline(std::uintptr_t nativeWindow, glm::ivec2 size) : studio(nativeWindow, size.x, size.y), size(size) {}

void Pipeline::Draw(glm::ivec2 windowSize, const Quality& quality, float time) {
    studio.time = time;
    Configure(windowSize, quality);
    studio.uploads.Sweep();
    DrawShadows(quality);
    DrawWatchedTextures();
    DrawScreen(quality);
    studio.images.EndFrame();
}

Bitmap Pipeline::Read() {
    Bitmap picture(size.x, size.y);
    studio.device.ReadWindow(picture.pixels);
    // Alpha is every fourth byte, starting with the fourth. It is made opaque so that whatever the
    // window held there does not show in the bitmap.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

int Pipeline::Present() {
    return studio.device.Present();
}

void Pipeline::Configure(glm::ivec2 windowSize, const Quality& quality) {
    // Stores the new size and compares the old one in one step. Images of the old size would match
    // few requests and only wait out their idle time. Clearing destroys them, so it must happen
    // before anything is borrowed in this frame.
    if (std::exchange(size, windowSize) != windowSize) studio.images.Clear();
    studio.device.ResizeWindow(size.x, size.y);
    studio.device.SetVerticalSync(quality.verticalSync);
    studio.uploads.SetTextureLimit(quality.textureLimit);
}

/// Shadows are fitted to the camera that shows the world, and the others make do with them.
void Pipeline::DrawShadows(const Quality& quality) {
    const auto& cameras = Roster::Get().cameras;
    if (cameras.empty()) return;
    // Falls back to the first camera of all when each one has a target or is an overlay.
    const auto found = std::ranges::find_if(cameras, [](const Camera* c) { return !c->target && !c->overlay; });
    const Camera& main = found != cameras.end() ? **found : *cameras.front();

    // What is only drawn over the world, such as the player's arms, is not really in it.
    LayerMask casters = LayerMask::All();
    for (const Camera* camera : cameras) {
        // Drops the layers that this overlay camera sees and the main one does not. With 0b0110
        // for the overlay and 0b0011 for the main camera, only bit 2 goes, as bit 1 is in the
        // world too.
        if (camera->overlay) casters = casters & (~camera->cullingMask | main.cullingMask);
    }
    shadows.Draw(main.View(), casters, quality);
}

/// A camera draws into its texture only while that was on the screen in the frame before.
void Pipeline::DrawWatchedTextures() {
    for (const Camera* camera : Roster::Get().cameras) {
        const Texture* target = camera->target.Get();
        if (!target || !studio.uploads.WasUsed(*target)) continue;
        gpu::Image& picture = studio.images.Borrow(target->Width(), target->Height());
        Darkroom darkroom(studio, picture);
        painter.Draw(*camera, picture);
        darkroom.Process(*camera);
        darkroom.Finish();
        studio.device.DrawInto(studio.uploads.TargetFor(*target));
        darkroom.Develop();
        // Nothing of this picture is needed once it is developed, so the next texture can use the
        // same images.
        studio.images.ReturnAll();
    }
    // Comes after the checks and before the screen is drawn, so that the next frame finds only the
    // uses made by the screen, not those made while drawing textures.
    studio.uploads.ForgetUse();
}

void Pipeline::DrawScreen(const Quality& quality) {
    gpu::Image& picture = studio.images.Borrow(size.x, size.y, gpu::Format::HalfFloats, quality.antialiasing);
    studio.device.DrawInto(picture);
    // Borrowed images hold any contents. The color is cleared once here and not per camera, so
    // that each camera draws over the ones before.
    studio.device.Clear(Vec4(0));

    Darkroom darkroom(studio, picture);
    for (const Camera* camera : Roster::Get().cameras) {
        if (camera->target) continue;
        painter.Draw(*camera, picture);
        darkroom.Process(*camera);
    }
    darkroom.Finish();
    // Must precede DrawIntoWindow, since making the backdrop switches the target to images of its
    // own.
    const gpu::Image* backdrop = BlurredBackdrop(darkroom);
    studio.device.DrawIntoWindow();
    darkroom.Develop();
    DrawOverlay(backdrop);
}

/// All blurring shapes share one backdrop, blurred as much as any of them asks. Null when none does.
const gpu::Image* Pipeline::BlurredBackdrop(Darkroom& darkroom) {
    constexpr int height = 270;
    constexpr float texelsPerSize = 0.4f;
    float blurSize = 0;
    for (const Overlay::Batch& batch : Overlay::Get().Batches())
        blurSize = std::max(blurSize, batch.blurSize.value_or(0));
    if (blurSize <= 0) return nullptr;

    // The height is fixed, so a blur covers the same share of the window at any size. A window of
    // 1920 by 1080 gives a width of 270 * 1920 / 1080 = 480.
    gpu::Image* backdrop = &studio.images.Borrow(height * size.x / size.y, height, gpu::Format::Bytes);
    gpu::Image* spare = &studio.images.Borrow(backdrop->Width(), height, gpu::Format::Bytes);
    studio.device.DrawInto(*backdrop);
    darkroom.Develop();
    // A blur size of 10 gives strides of 4 and then 2, each applied in both passes. A filter
    // cannot read the image it draws into, so the two swap after every pass and the backdrop is
    // the one written last.
    for (const float stride : {texelsPerSize, texelsPerSize / 2}) {
        for (const int pass : {1, 2}) {
            studio.device.DrawInto(*spare);
            studio.BeginFilter("blur", *backdrop, gpu::Blend::Replace, 0, pass).Set("_Parameter", blurSize * stride);
            studio.device.Cover();
            std::swap(backdrop, spare);
        }
    }
    return backdrop;
}

void Pipeline::DrawOverlay(const gpu::Image* backdrop) {
    const Overlay& overlay = Overlay::Get();
    overlayGeometry.Upload(overlay.Vertices(), overlay.Indices());
    for (const Overlay::Batch& batch : overlay.Batches()) {
        // Skips shapes whose blur is zero or less. Any blurring batch that gets past this has a
        // size above zero, and then BlurredBackdrop did not return null, so the backdrop can be
        // dereferenced below.
        if (batch.blurSize && *batch.blurSize <= 0) continue;
        gpu::Program& program = studio.shaders.Find("overlay", "overlay", batch.blurSize ? +feature::backdrop : 0);
        studio.device.Use(program, {.blend = gpu::Blend::Alpha});
        program.Set("screenSize", Vec2(size));
        const gpu::Image& image = batch.blurSize ? *backdrop : studio.uploads.ImageOf(batch.texture.get());
        studio.device.Bind("source", image, gpu::Sampling::Clamp);
        studio.device.Draw(overlayGeometry, batch.firstIndex, batch.indexCount);
    }
}

}  // namespace engine
