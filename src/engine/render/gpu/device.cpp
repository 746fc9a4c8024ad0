/*
 * Drives OGRE's render system directly, as a run of calls on shared state. A target is chosen with
 * DrawInto or DrawIntoWindow, then a program with Use, then its textures with Bind; Draw or Cover
 * renders, and Present shows the window. The order matters, because Use reads which kind of target
 * is current, and Bind and Draw work on the program that Use stored. Target, program and states
 * stay in force until another call replaces them.
 */
#include "engine/render/gpu/device.h"

#include <algorithm>
#include <array>
#include <string>

#include <OgreHardwarePixelBuffer.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreLogManager.h>
#include <OgreRenderOperation.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include "engine/window/window.h"

namespace engine::gpu {
namespace {

constexpr unsigned anisotropy = 8;

Ogre::ColourBlendState ToOgre(Blend blend) {
    Ogre::ColourBlendState state;
    const auto use = [&](Ogre::SceneBlendFactor source, Ogre::SceneBlendFactor destination) {
        state.sourceFactor = source;
        state.destFactor = destination;
        // Blending leaves the target's alpha as it was, whatever the colours do.
        state.sourceFactorAlpha = Ogre::SBF_ZERO;
        state.destFactorAlpha = Ogre::SBF_ONE;
    };
    switch (blend) {
        // The default state already overwrites the target, alpha included.
        case Blend::Replace: break;
        case Blend::Alpha: use(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA); break;
        case Blend::Add: use(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE); break;
        // The source only scales what is there: 0.5 drawn over 0.8 leaves 0.4.
        case Blend::Multiply: use(Ogre::SBF_ZERO, Ogre::SBF_SOURCE_COLOUR); break;
    }
    return state;
}

Ogre::CullingMode ToOgre(Cull cull) {
    switch (cull) {
        case Cull::None: break;
        // Front faces are wound clockwise, so culling the back ones means dropping the
        // anticlockwise.
        case Cull::Back: return Ogre::CULL_ANTICLOCKWISE;
        case Cull::Front: return Ogre::CULL_CLOCKWISE;
    }
    return Ogre::CULL_NONE;
}

}  // namespace

// The log manager has to exist before the root, which would otherwise make one of its own.
Device::Device(std::uintptr_t nativeWindow, int width, int height) : log(std::make_unique<Ogre::LogManager>()) {
    log->createLog("ogre", /*defaultLog=*/true, /*debuggerOutput=*/false, /*suppressFileOutput=*/true);
    try {
        OpenWindow(nativeWindow, width, height);
    } catch (const Ogre::Exception&) {
        // Shutting down a render system that never got a context calls into OpenGL and crashes.
        static_cast<void>(root.release());
        static_cast<void>(log.release());
        // A throw from a constructor destroys the members built so far, so both pointers must be
        // empty by now.
        throw DisplayError("The game needs OpenGL 3.3, which this display does not offer.");
    }
    CreateSamplers();
    // One triangle that reaches past the screen covers it without a diagonal seam. Its long edge
    // runs from (-1, 3) to (3, -1) and passes exactly through the corner (1, 1).
    const Vertex corners[] = {{.position = {-1, -1, 0}}, {.position = {-1, 3, 0}}, {.position = {3, -1, 0}}};
    const std::uint32_t indices[] = {0, 1, 2};
    coveringTriangle.emplace().Upload(corners, indices);
}

Device::~Device() = default;

void Device::OpenWindow(std::uintptr_t nativeWindow, int width, int height) {
    root = std::make_unique<Ogre::Root>("", "", "");
    root->loadPlugin(DUSKARD_OGRE_RENDER_SYSTEM);
    system = root->getAvailableRenderers().front();
    root->setRenderSystem(system);
    // False keeps OGRE from opening a window by itself; the one made below goes inside the native
    // window.
    root->initialise(false);
    const Ogre::NameValuePairList options{{"parentWindowHandle", std::to_string(nativeWindow)}};
    window = root->createRenderWindow("window", width, height, false, &options);
    // It needs no camera, as nothing is drawn through a scene manager, but SetTarget expects a
    // viewport at index 0.
    window->addViewport(nullptr);
}

void Device::CreateSamplers() {
    for (Ogre::SamplerPtr& sampler : samplers) sampler = Ogre::TextureManager::getSingleton().createSampler();

    // Anisotropic filtering is nearly free on a graphics card and ruinous on a software rasteriser.
    Ogre::Sampler& repeat = *samplers[static_cast<int>(Sampling::Repeat)];
    const bool software = system->getCapabilities()->getDeviceName().find("llvmpipe") != std::string::npos;
    repeat.setFiltering(software ? Ogre::TFO_BILINEAR : Ogre::TFO_ANISOTROPIC);
    repeat.setAnisotropy(software ? 1 : anisotropy);

    samplers[static_cast<int>(Sampling::Clamp)]->setAddressingMode(Ogre::TAM_CLAMP);

    Ogre::Sampler& compare = *samplers[static_cast<int>(Sampling::CompareDepth)];
    compare.setAddressingMode(Ogre::TAM_CLAMP);
    // Linear filtering blends the results of neighbouring comparisons, which softens the edge
    // between passing and failing. There are no smaller copies to choose from.
    compare.setFiltering(Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_NONE);
    compare.setCompareEnabled(true);
    // A comparison passes where the reference depth is no greater than the stored one.
    compare.setCompareFunction(Ogre::CMPF_LESS_EQUAL);
}

void Device::ResizeWindow(int width, int height) {
    // The window's sizes are unsigned and the arguments signed, which cmp_equal compares by value.
    if (std::cmp_equal(window->getWidth(), width) && std::cmp_equal(window->getHeight(), height)) return;
    window->resize(width, height);
    window->windowMovedOrResized();
    system->_cleanupDepthBuffers(false);  // Or one would stay behind for every size that the window passes through.
}

void Device::SetVerticalSync(bool on) {
    if (window->isVSyncEnabled() != on) window->setVSyncEnabled(on);
}

// Without a region the whole image is drawn into. The flag has to be right before Use, which picks
// the vertical direction by it.
void Device::DrawInto(Image& target, std::optional<Region> region) {
    drawingIntoWindow = false;
    SetTarget(*target.texture->getBuffer()->getRenderTarget(),
              region.value_or(Region{.width = target.width, .height = target.height}));
}

void Device::DrawIntoWindow() {
    drawingIntoWindow = true;
    SetTarget(*window,
              {.width = static_cast<int>(window->getWidth()), .height = static_cast<int>(window->getHeight())});
}

void Device::SetTarget(Ogre::RenderTarget& target, Region region) {
    const auto width = static_cast<float>(target.getWidth());
    const auto height = static_cast<float>(target.getHeight());
    Ogre::Viewport* viewport = target.getViewport(0);
    // OGRE places viewports by fractions of the target: a region 512 wide at 1024 in a target 2048
    // wide gives a left of 0.5 and a width of 0.25.
    const std::array placed{region.left / width, region.top / height, region.width / width, region.height / height};
    // OGRE allocates whenever a viewport is placed, even where it already is.
    if (placed != std::array{viewport->getLeft(), viewport->getTop(), viewport->getWidth(), viewport->getHeight()}) {
        viewport->setDimensions(placed[0], placed[1], placed[2], placed[3]);
    }
    // This also makes the viewport's target the current one, so it is needed even when the
    // placement has not changed.
    system->_setViewport(viewport);
}

void Device::Resolve(Image& target) {
    // For a render texture, swapping buffers is what copies a multisampled surface into the
    // texture, so this belongs after the last draw into it and before it is sampled.
    target.texture->getBuffer()->getRenderTarget()->swapBuffers();
}

void Device::Clear(Vec4 color) {
    system->setColourBlendState({});
    system->clearFrameBuffer(Ogre::FBT_COLOUR | Ogre::FBT_DEPTH, Ogre::ColourValue(color.r, color.g, color.b, color.a));
}

void Device::ClearDepth() {
    system->clearFrameBuffer(Ogre::FBT_DEPTH);
}

void Device::Use(Program& newProgram, DrawState state) {
    program = &newProgram;
    // Images and the window take opposite signs. The value is set only here, so a program must be
    // used again after switching between the two.
    program->Set("flipY", drawingIntoWindow ? 1.0f : -1.0f);
    system->bindGpuProgram(program->vertex.shader->_getBindingDelegate());
    system->bindGpuProgram(program->fragment.shader->_getBindingDelegate());
    system->setColourBlendState(ToOgre(state.blend));
    // Depth is tested unless it is ignored, but written only for TestAndWrite; what remains is
    // testing without writing.
    system->_setDepthBufferParams(state.depth != Depth::Ignore, state.depth == Depth::TestAndWrite);
    system->_setCullingMode(ToOgre(state.cull));
}

void Device::Bind(std::string_view sampler, const Image& image, Sampling sampling) {
    const auto found = std::ranges::find(program->samplers, sampler);
    // A program that does not list the sampler is left alone, so callers may offer textures that
    // it has no use for.
    if (found == program->samplers.end()) return;
    // The texture unit is the sampler's position in the program's list: the third name gets unit
    // 2.
    const auto unit = static_cast<std::size_t>(found - program->samplers.begin());
    system->_setTexture(unit, true, image.texture);
    system->_setSampler(unit, *samplers[static_cast<int>(sampling)]);
}

void Device::Draw(const Geometry& geometry, std::uint32_t firstIndex, std::uint32_t indexCount, int instances) {
    if (indexCount == 0) return;
    // Values are sent at each draw, so they may still be changed between Use and Draw, and between
    // two draws.
    system->bindGpuProgramParameters(Ogre::GPT_VERTEX_PROGRAM, program->vertex.values, Ogre::GPV_ALL);
    system->bindGpuProgramParameters(Ogre::GPT_FRAGMENT_PROGRAM, program->fragment.values, Ogre::GPV_ALL);
    Ogre::RenderOperation operation;
    operation.vertexData = geometry.vertexData.get();
    operation.indexData = geometry.indexData.get();
    // The range is written into the geometry's own index data, which its draws share, so each draw
    // has to set both numbers.
    operation.indexData->indexStart = firstIndex;
    operation.indexData->indexCount = indexCount;
    operation.numberOfInstances = instances;
    system->_render(operation);
    ++drawCalls;
}

void Device::Cover() {
    Draw(*coveringTriangle, 0, 3);
}

void Device::ReadWindow(std::span<std::uint8_t> rgba) {
    // The span must hold four bytes for each pixel of the window. The back buffer is read, so this
    // has to come before Present swaps it away.
    const Ogre::PixelBox pixels(window->getWidth(), window->getHeight(), 1, Ogre::PF_BYTE_RGBA, rgba.data());
    window->copyContentsToMemory(pixels, pixels, Ogre::RenderTarget::FB_BACK);
}

int Device::Present() {
    window->swapBuffers();
    // Returns the draws since the last Present and starts again from zero; empty draws were not
    // counted.
    return std::exchange(drawCalls, 0);
}

}  // namespace engine::gpu
