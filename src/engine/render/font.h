#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/maths.h"

namespace engine {

class Texture;

/// A typeface whose glyphs are drawn, when first asked for, into atlas textures: white, with the shape in alpha.
/// All measures are pixels at the size asked for, with y up.
class Font {
public:
    struct Glyph {
        float advance = 0;
        Vec2 offset;  ///< From the pen on the baseline to the bottom left of the picture.
        Vec2 size;
        Vec2 uvTopLeft;
        Vec2 uvBottomRight;
        const Texture* atlas = nullptr;  ///< Null for a glyph without a picture, such as a space.
    };

    struct Metrics {
        float ascent = 0;
        float descent = 0;  ///< Positive.
        float lineHeight = 0;
    };

    /// Larger sizes are drawn at this one and stretched.
    static constexpr int largestDrawnSize = 256;

    /// Takes a packaged font such as "DejaVuSans", "DejaVuSerif-Bold" or "DejaVuSansMono", or a file among the assets.
    static std::shared_ptr<Font> Load(const std::string& name);

    /// Throws ContentError.
    explicit Font(const Path& file);
    ~Font();

    Glyph GlyphFor(char32_t character, int pixelSize);
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    Metrics MetricsFor(int pixelSize) const;

private:
    struct Face;

    Glyph Draw(char32_t character, int pixelSize);
    /// Finds room in the last atlas, or in a new one, and returns its top left.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unique_ptr<Face> face;
    std::map<std::pair<char32_t, int>, Glyph> glyphs;
    std::vector<std::shared_ptr<Texture>> atlases;
    glm::ivec2 nextFree;
    int rowHeight = 0;
};

}  // namespace engine
