/*
 * Picks the sprite for one control on the current platform whenever the component is enabled.
 */
#include "game/inventory/pad_glyph.h"

#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "game/input/control_sprites.h"
#include "game/input/cross_platform_input.h"

void PadGlyph::Describe(Type<PadGlyph>& type) {
    type.Field("control", &PadGlyph::control);
}

void PadGlyph::OnEnable() {
    const CrossPlatformInput& input = *CrossPlatformInput::Instance();
    UiImage& image = *Find<UiImage>();
    image.sprite = input.crossPlatformSprites->GetSprite(control, input.GetCurrentPlatform());
    // Without a sprite the image is switched off rather than drawn empty.
    image.SetEnabled(static_cast<bool>(image.sprite));
}
