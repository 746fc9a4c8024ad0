/*
 * Lays out text in font pixels, with y pointing up, and turns it into quads in the world.
 * ForEachGlyph holds the whole layout, and both WorldBounds and Submit go through it, so the
 * bounds match what is drawn. PixelsToWorld then applies the size and the object's matrix.
 */
#include "engine/render/world_text.h"

#include "engine/base/text.h"
#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr int pixelSize = 64;

}  // namespace

void WorldText::Describe(Type<WorldText>& type) {
    type.Extends<Drawable>();
    type.CreateEarly();
    type.Field("text", &WorldText::text);
    type.Field("font", &WorldText::font);
    type.Field("size", &WorldText::size);
    type.Field("color", &WorldText::color);
    type.Field("align", &WorldText::align);
    type.Field("lit", &WorldText::lit);
}

void WorldText::OnCreate() {
    if (!font) font = Load<Font>("DejaVuSans");
    material.blend = Material::Blend::Alpha;
    material.unlit = !lit;
}

void WorldText::ForEachGlyph(auto visit) const {
    if (!font) return;
    const Font::Metrics metrics = font->MetricsFor(pixelSize);
    // Centres the block of lines on height 0. Two lines with a lineHeight of 70 and an ascent of
    // 60 start at 70 - 60 = 10, and the second baseline is at -60.
    float baseline = metrics.lineHeight * (std::ranges::count(text, '\n') + 1) / 2 - metrics.ascent;
    for (std::string_view rest = text; !rest.empty(); baseline -= metrics.lineHeight) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // Also drops the line break. The last line may have none, hence the limit to what is left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        Vec2 pen(-WidthOf(line) * static_cast<int>(align) / 2, baseline);
        while (!line.empty()) {
            const Font::Glyph glyph = font->GlyphFor(PopCharacter(line), pixelSize);
            // A glyph without an atlas draws nothing but still moves the pen.
            if (glyph.atlas) visit(glyph, pen + glyph.offset + Vec2(0, glyph.size.y));
            pen.x += glyph.advance;
        }
    }
}

float WorldText::WidthOf(std::string_view line) const {
    float width = 0;
    while (!line.empty()) width += font->GlyphFor(PopCharacter(line), pixelSize).advance;
    return width;
}

Mat4 WorldText::PixelsToWorld() const {
    return glm::scale(Object().WorldMatrix(), Vec3(size / pixelSize));
}

Bounds WorldText::WorldBounds() const {
    Bounds bounds;
    ForEachGlyph([&](const Font::Glyph& glyph, Vec2 topLeft) {
        bounds.Include({topLeft, 0});
        bounds.Include({topLeft + glyph.size * Vec2(1, -1), 0});
    });
    return bounds.Transformed(PixelsToWorld());
}

void WorldText::Submit(DrawList& list, const Viewpoint&) const {
    const Mat4 toWorld = PixelsToWorld();
    const DrawItem empty{.material = &material, .bounds = WorldBounds(), .layer = Object().GetLayer()};
    const Texture* atlas = nullptr;
    ForEachGlyph([&](const Font::Glyph& glyph, Vec2 topLeft) {
        // Starts a new item whenever the atlas changes, as an item has one albedo: atlases A, A, B
        // give two items. The first glyph always starts one, so the quad below never lands in an
        // item of something else.
        if (std::exchange(atlas, glyph.atlas) != glyph.atlas) list.items.emplace_back(empty).albedo = atlas;
        list.AddQuad({.topLeft = toWorld * Vec4(topLeft, 0, 1),
                      .across = toWorld[0] * glyph.size.x,
                      .down = toWorld[1] * -glyph.size.y,
                      .uvTopLeft = glyph.uvTopLeft,
                      .uvBottomRight = glyph.uvBottomRight,
                      .color = color},
                     list.items.back());
    });
}

}  // namespace engine
