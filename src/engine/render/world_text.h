#pragma once

#include "engine/render/drawable.h"
#include "engine/render/font.h"
#include "engine/render/material.h"

namespace engine {

/// Lines of text in the world, centred in height on the object and read by someone who looks along its +z.
class WorldText : public Drawable {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    Asset<Font> font;
    float size = 0.1f;  ///< The font's size in metres.
    Color color;
    Align align = Align::Center;
    bool lit = false;  ///< Like paint. Otherwise it shines by itself, like a display.

    static void Describe(Type<WorldText>& type);
    void OnCreate() override;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Viewpoint& view) const override;

private:
    /// Calls `visit(glyph, topLeft)` for each glyph with a picture, in the pixels of the font.
    void ForEachGlyph(auto visit) const;
    float WidthOf(std::string_view line) const;
    Mat4 PixelsToWorld() const;

    Material material;
};

}  // namespace engine
