#pragma once

#include "game/prelude.h"

/// What televisions and monitors have in common: a display that is dark or shows a picture, and a power lamp.
class Screen : public Component {
public:
    Vec2 renderTextureSize{512, 512};
    Ref<MeshView> PowerButton;  ///< Glows while it is on.
    Ref<MeshView> Display;
    Ref<Light> PowerLight;
    Asset<Material> OffMaterial, RenderMaterial;
    Asset<AudioClip> OnSound, OffSound;

    bool isOn = false;

    static void Describe(Type<Screen>& type);

protected:
    Asset<Texture> MakeRenderTexture() const;
    /// No picture is off.
    void ShowPicture(const Asset<Texture>& picture) const;
    /// The sound of `isOn` having just changed.
    void PlaySwitchSound(SoundSource& source) const;
};
