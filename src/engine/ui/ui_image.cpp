#include "engine/ui/ui_image.h"

#include "engine/scene/type.h"

namespace engine {
namespace {

/// One of the nine boxes between `outer` and `inner`; columns and rows count from the bottom left.
UiBox Slice(const UiBox& outer, const UiBox& inner, int column, int row) {
    const Vec2 lines[] = {outer.min, inner.min, inner.max, outer.max};
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// Sprites count their rows from the top.
UiBox ToUv(const UiBox& pixels, Vec2 spriteSize) {
    const auto convert = [&](Vec2 point) { return Vec2(point.x, spriteSize.y - point.y) / spriteSize; };
    return {convert(pixels.min), convert(pixels.max)};
}

/// Moves an upright box onto whole screen pixels, which keeps thin lines even. It stays at least one pixel thick.
UiBox Snapped(const UiBox& box, const Mat4& toScreen) {
    const Vec2 scale(toScreen[0].x, toScreen[1].y);
    if (toScreen[0].y != 0 || scale.x <= 0 || scale.y <= 0) return box;
    const Vec2 origin(toScreen[3]);
    const Vec2 min = glm::round(box.min * scale + origin);
    const Vec2 max = glm::max(glm::round(box.max * scale + origin), min + 1.f);
    return {(min - origin) / scale, (max - origin) / scale};
}

}  // namespace

void UiImage::Describe(Type<UiImage>& type) {
    type.Extends<UiGraphic>();
    type.Field("sprite", &UiImage::sprite);
    type.Field("material", &UiImage::material);
    type.Field("border", &UiImage::border);
    type.Field("spriteScale", &UiImage::spriteScale);
    type.Field("keepAspect", &UiImage::keepAspect);
    type.Field("fill", &UiImage::fill);
}

Vec2 UiImage::SpriteSize() const {
    return sprite ? Vec2(sprite->Width(), sprite->Height()) : Vec2(1);
}

float UiImage::ContentLength(UiAxis axis) {
    return sprite && border == UiInsets() && !Rect().Stretches(axis) ? SpriteSize()[axis] * spriteScale : 0;
}

UiBox UiImage::DrawnBox() const {
    UiBox box = Rect().LocalBox();
    if (!keepAspect || !sprite) return box;
    const Vec2 ratio = box.Size() / SpriteSize();
    const Vec2 half = SpriteSize() * std::min(ratio.x, ratio.y) / 2.f;
    return {box.Center() - half, box.Center() + half};
}

void UiImage::Draw(Overlay& overlay, const ShownElement& element) {
    if (DrawnBox().IsEmpty()) return;
    Overlay::Style style = StyleFor(element);
    style.texture = sprite.Get();
    style.material = material.Get();
    const Mat4 toScreen = Object().WorldMatrix();
    const UiBox box = Snapped(DrawnBox(), toScreen);
    const UiBox filled{box.min, box.At({Clamp01(fill), 1})};
    const UiBox pixels{{}, SpriteSize()};

    // Borders too thick for the box get thinner together, so that corners keep their shape.
    const Vec2 room = box.Size() / glm::max(Total(border), 1e-3f);
    const float borderScale = std::min({spriteScale, room.x, room.y});
    const UiBox inner = Inset(box, border * borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const UiBox slice = Slice(box, inner, column, row);
            const UiBox shown = slice.Intersection(filled);
            if (shown.IsEmpty()) continue;
            UiBox source = Slice(pixels, Inset(pixels, border), column, row);
            // Squeezing an edge along its length would blur it across as well, so it is cut short instead.
            if (border != UiInsets()) source.max = glm::min(source.max, source.min + slice.Size() / borderScale);
            const UiBox sourceShown{source.min, source.At(shown.Size() / slice.Size())};
            AddQuad(overlay, style, toScreen, shown, ToUv(sourceShown, pixels.max));
        }
    }
}

}  // namespace engine
