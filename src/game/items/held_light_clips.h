#pragma once

#include "game/prelude.h"

/// The clips that draw a held light, put it away, reload it and hold it still. The idle clip keeps its own speed.
struct HeldLightClips {
    std::string DrawAnim, HideAnim, ReloadAnim, IdleAnim;
    float DrawSpeed = 1;
    float HideSpeed = 1;
    float ReloadSpeed = 1;

    /// Adds them to the item's fields.
    template <class Item>
    static void Describe(Type<Item>& type) {
        type.Field("DrawAnim", &HeldLightClips::DrawAnim);
        type.Field("DrawSpeed", &HeldLightClips::DrawSpeed);
        type.Field("HideAnim", &HeldLightClips::HideAnim);
        type.Field("HideSpeed", &HeldLightClips::HideSpeed);
        type.Field("ReloadAnim", &HeldLightClips::ReloadAnim);
        type.Field("ReloadSpeed", &HeldLightClips::ReloadSpeed);
        type.Field("IdleAnim", &HeldLightClips::IdleAnim);
    }

    /// On the model's clip player.
    void SetSpeeds(ClipPlayer& clips) const;
};
