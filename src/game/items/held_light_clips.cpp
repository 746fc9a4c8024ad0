/*
 * Gives the draw, hide and reload clips their playing speeds by clip name.
 */
#include "game/items/held_light_clips.h"

#include "engine/animation/clip_player.h"

void HeldLightClips::SetSpeeds(ClipPlayer& clips) const {
    clips.SetSpeed(DrawAnim, DrawSpeed);
    clips.SetSpeed(HideAnim, HideSpeed);
    clips.SetSpeed(ReloadAnim, ReloadSpeed);
}
