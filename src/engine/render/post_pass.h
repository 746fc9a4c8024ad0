#pragma once

namespace engine {

struct Material;

namespace gpu {
class Image;
}

/// A picture on its way through a post pass. It is gone when the pass returns.
struct PostImage {
    const gpu::Image* image = nullptr;
    int width = 0;
    int height = 0;
};

/// What a post pass draws with.
class PostCanvas {
public:
    /// Makes a new image of the given size with the material's shader, assets/shaders/<shader>.frag. The shader gets
    /// `source` under that name, the size of its pixels as `texel`, the macro PASS, and the material's properties.
    virtual PostImage Draw(PostImage source, const Material& material, int pass, int width, int height) = 0;

protected:
    ~PostCanvas() = default;
};

/// A screen effect of the game's own: a component on a camera's object that also derives from this. While enabled, it
/// changes what that camera and those before it have drawn, in linear light, in the order of the object's components.
class PostPass {
public:
    /// Returns the changed picture, of any size, or `source` to leave it as it is.
    virtual PostImage Render(PostCanvas& canvas, PostImage source) = 0;

protected:
    ~PostPass() = default;
};

}  // namespace engine
