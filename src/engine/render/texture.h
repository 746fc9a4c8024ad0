#pragma once

#include <memory>
#include <string>

#include "engine/model/bitmap.h"

namespace engine {

/// A picture for materials and the overlay: a PNG file, or pixels that code or a camera keeps changing.
/// It is always owned by a shared pointer.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Takes a PNG, or a JSON file with a "width" and a "height" for a blank one.
    static std::shared_ptr<Texture> Load(const std::string& name);
    /// A black texture for a camera or a video to draw into.
    static std::shared_ptr<Texture> Blank(int width, int height);

    /// Checks the file now and decodes it when it is first drawn. Throws ContentError.
    explicit Texture(Path file);
    explicit Texture(Bitmap pixels);

    int Width() const { return IsPicture() ? fileSize.x : pixels.width; }
    int Height() const { return IsPicture() ? fileSize.y : pixels.height; }
    /// Whether it is a file, as opposed to something that is drawn into.
    bool IsPicture() const { return !file.empty(); }
    const Path& File() const { return file; }

    /// Empty for a picture, and without what a camera has drawn.
    const Bitmap& Pixels() const { return pixels; }
    /// The pixels of a texture that is not a picture, to change or resize before the frame is drawn.
    Bitmap& EditPixels();
    /// Makes a texture that is not a picture black again.
    void Erase() { EditPixels() = Bitmap(Width(), Height(), colors::black); }
    /// Goes up with every edit.
    unsigned Revision() const { return revision; }

private:
    Path file;
    glm::ivec2 fileSize;
    Bitmap pixels;
    unsigned revision = 0;
};

}  // namespace engine
