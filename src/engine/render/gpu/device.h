#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"

namespace Ogre {
class Sampler;
}

namespace engine::gpu {

/// Whole pixels, counted from the top left.
struct Region {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Only Replace writes alpha, because the scene image keeps each pixel's distance there.
enum class Blend { Replace, Alpha, Add, Multiply };
enum class Depth { Ignore, Test, TestAndWrite };
/// The front of a triangle is the side from which its corners run clockwise.
enum class Cull { None, Back, Front };
enum class Sampling { Repeat, Clamp, CompareDepth };

struct DrawState {
    Blend blend = Blend::Replace;
    Depth depth = Depth::Ignore;
    Cull cull = Cull::None;
};

/// OGRE's OpenGL render system in a window that someone else owns. Images, geometries and programs must not outlive it.
class Device {
public:
    /// Throws DisplayError when OpenGL is not to be had.
    Device(std::uintptr_t nativeWindow, int width, int height);
    ~Device();

    /// Call it every frame: the size is taken up only once the window manager has granted it, which may be later.
    void ResizeWindow(int width, int height);
    void SetVerticalSync(bool on);

    /// Sends what follows to `target`, or to a region of it.
    void DrawInto(Image& target, std::optional<Region> region = {});
    void DrawIntoWindow();
    /// Makes what was drawn into a multisampled image readable.
    void Resolve(Image& target);
    void Clear(Vec4 color);
    void ClearDepth();

    void Use(Program& program, DrawState state);
    /// Gives the program in use a texture, if it has one of that name.
    void Bind(std::string_view sampler, const Image& image, Sampling sampling);
    void Draw(const Geometry& geometry, std::uint32_t firstIndex, std::uint32_t indexCount, int instances = 1);
    /// Draws one triangle that covers the whole target.
    void Cover();

    /// Copies the window's picture, top row first. Valid before Present only.
    void ReadWindow(std::span<std::uint8_t> rgba);
    /// Shows the frame and returns how many draw calls it took.
    int Present();

private:
    void OpenWindow(std::uintptr_t nativeWindow, int width, int height);
    void CreateSamplers();
    void SetTarget(Ogre::RenderTarget& target, Region region);

    std::unique_ptr<Ogre::LogManager> log;
    std::unique_ptr<Ogre::Root> root;
    Ogre::RenderSystem* system = nullptr;
    Ogre::RenderWindow* window = nullptr;
    std::array<std::shared_ptr<Ogre::Sampler>, 3> samplers;  ///< By Sampling.
    std::optional<Geometry> coveringTriangle;
    Program* program = nullptr;
    bool drawingIntoWindow = false;
    int drawCalls = 0;
};

}  // namespace engine::gpu
