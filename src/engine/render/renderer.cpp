/*
 * Decides for each frame whether a picture is drawn, and leaves the drawing itself to the
 * pipeline, which exists only with an open window. Draw and Present run in pairs, for a plain
 * frame as for a capture, and Present records the overlay that the next frame is compared with.
 * Screenshots wait in a list until the next DrawFrame.
 */
#include "engine/render/renderer.h"

#include "engine/base/log.h"
#include "engine/base/task_pool.h"
#include "engine/render/mesh_view.h"
#include "engine/render/model_importer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/pipeline/pipeline.h"
#include "engine/render/terrain_view.h"
#include "engine/render/world_text.h"
#include "engine/scene/clock.h"
#include "engine/scene/type_registry.h"
#include "engine/window/window.h"

namespace engine {
namespace {

glm::ivec2 WindowSize() {
    return glm::max(Window::Get().Size(), 1.f);
}

}  // namespace

Renderer::Renderer() {
    TypeRegistry::Get()
        .Add<Camera, Environment, Light, MeshView, ParticleEmitter, PostVolume, TerrainView, WorldText>();
    Assets::Get().AddImporter(".glb", ImportModel);
    if (Window::Get().IsOpen()) pipeline = std::make_unique<Pipeline>(Window::Get().NativeHandle(), WindowSize());
}

// Stands here because the unique pointer needs the full Pipeline type to destroy it.
Renderer::~Renderer() = default;

bool Renderer::DrawFrame() {
    TellVisibilityListeners();
    for (Camera* camera : roster.cameras) camera->NoteFrame();
    // Comes before the checks below, so a requested screenshot is taken even in a frame that they
    // would skip.
    if (!screenshots.empty()) {
        WriteScreenshots();
        return true;
    }
    // Drawing empties this list; without a pipeline it would grow for as long as the program runs.
    if (!pipeline) roster.destroyed.clear();
    // With a drawInterval of 3, frames 0, 3 and 6 are drawn.
    if (!pipeline || Window::Get().IsMinimised() || Clock::Get().frame % drawInterval != 0) return false;
    if (keepStillPicture && overlay.Current() == presentedOverlay) return false;
    Draw();
    Present();
    return true;
}

void Renderer::SaveScreenshot(Path file) {
    screenshots.push_back(std::move(file));
}

Result<Bitmap> Renderer::Capture() {
    if (!pipeline) return Failure{"there is no window to take a picture of"};
    Draw();
    Bitmap picture = pipeline->Read();
    Present();
    return picture;
}

void Renderer::TellVisibilityListeners() {
    std::erase(roster.watched, nullptr);
    // A listener may bring more drawables to life, which moves the list.
    for (size_t i = 0; i < roster.watched.size(); ++i) roster.watched[i]->TellListeners();
}

void Renderer::WriteScreenshots() {
    const Result<Bitmap> picture = Capture();
    // One capture serves all waiting files. The exchange leaves the list empty, so the next frame
    // does not write them again.
    for (const Path& file : std::exchange(screenshots, {})) {
        if (!picture) {
            LogWarning("{}: {}", file.string(), picture.Reason());
            continue;
        }
        // The task holds its own copies of the picture and the path, as it may run after this
        // function has returned.
        TaskPool::Get().Submit([picture = *picture, file] {
            if (const Result<> written = picture.Write(file); !written) LogError("{}", written.Reason());
        });
    }
}

void Renderer::Draw() {
    pipeline->Draw(WindowSize(), quality, GameTime());
}

void Renderer::Present() {
    drawCalls = pipeline->Present();
    presentedOverlay = overlay.Current();
}

}  // namespace engine
