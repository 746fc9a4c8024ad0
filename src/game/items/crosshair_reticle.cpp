/*
 * Names the crosshair picture and its size as fields of the component's type.
 */
#include "game/items/crosshair_reticle.h"

#include "engine/render/texture.h"
#include "engine/scene/type.h"

void CrosshairReticle::Describe(Type<CrosshairReticle>& type) {
    type.Field("interactSprite", &CrosshairReticle::interactSprite);
    type.Field("size", &CrosshairReticle::size);
}
