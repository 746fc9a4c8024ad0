#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

/// A picture, or plain colour when it has no sprite.
class UiImage : public UiGraphic {
public:
    Asset<Texture> sprite;
    Asset<Material> material;  ///< Optional; see Overlay::Style.
    UiInsets border;           ///< Sprite pixels along each edge that keep their thickness when it stretches.
    float spriteScale = 1;     ///< Units per sprite pixel, for the border and for fitting.
    bool keepAspect = false;   ///< Shrink to the sprite's shape, in the middle of the rectangle.
    float fill = 1;            ///< The part shown, from the left.

    static void Describe(Type<UiImage>& type);

    float ContentLength(UiAxis axis) override;
    void Draw(Overlay& overlay, const ShownElement& element) override;

private:
    Vec2 SpriteSize() const;
    UiBox DrawnBox() const;
};

}  // namespace engine
