#pragma once

#include <map>

#include "game/input/controls.h"
#include "game/prelude.h"

/// The data asset of pictures for keys and buttons. A look-up that finds nothing gives no sprite.
struct CrossPlatformSprites {
    /// By the name of the picture, which several keys may share.
    using Sprites = std::map<std::string, Asset<Texture>, std::less<>>;

    Sprites Keyboard, Mouse, PS4, XboxOne;

    static void Describe(Type<CrossPlatformSprites>& type);

    /// `control` names a `KeyMouse` on the PC and a `CrossGamepadControl` elsewhere.
    Asset<Texture> GetSprite(std::string_view control, Platform platform) const;
    Asset<Texture> GetSprite(CrossGamepadControl control, Platform platform) const;
    Asset<Texture> GetKeyboardSprite(KeyMouse key) const;
    Asset<Texture> GetMouseSprite(KeyMouse button) const;
    Asset<Texture> GetMouseSprite(std::string_view control) const;
    /// The picture of the whole pad.
    Asset<Texture> GetGamepadSprite(Platform platform) const;

private:
    void Validate();
};
