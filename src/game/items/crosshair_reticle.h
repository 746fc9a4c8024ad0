#pragma once

#include "game/prelude.h"

/// Gives the crosshair another picture while it is over this object.
class CrosshairReticle : public Component {
public:
    Asset<Texture> interactSprite;
    int size = 0;

    static void Describe(Type<CrosshairReticle>& type);
};
