/*
 * Gives screens their shared parts: a blank texture of the set size, the switch between dark and
 * lit, and the switching sound. ShowPicture goes by the picture alone and leaves `isOn` to the
 * caller.
 */
#include "game/world/screen.h"

#include "engine/audio/sound_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_view.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"

void Screen::Describe(Type<Screen>& type) {
    type.Field("renderTextureSize", &Screen::renderTextureSize);
    type.Field("PowerButton", &Screen::PowerButton);
    type.Field("Display", &Screen::Display);
    type.Field("PowerLight", &Screen::PowerLight);
    type.Field("OffMaterial", &Screen::OffMaterial);
    type.Field("RenderMaterial", &Screen::RenderMaterial);
    type.Field("OnSound", &Screen::OnSound);
    type.Field("OffSound", &Screen::OffSound);
}

Asset<Texture> Screen::MakeRenderTexture() const {
    return Texture::Blank(RoundToInt(renderTextureSize.x), RoundToInt(renderTextureSize.y));
}

void Screen::ShowPicture(const Asset<Texture>& picture) const {
    const bool lit = static_cast<bool>(picture);
    Display->SetMaterial(lit ? RenderMaterial : OffMaterial);
    // Follows SetMaterial, so that the picture lands on the render material and not on the one it
    // replaces.
    if (lit) Display->OwnMaterial().albedo = picture;
    if (PowerButton) PowerButton->OwnMaterial().SetKeyword(Material::emissionKeyword, lit);
    if (PowerLight) PowerLight->SetEnabled(lit);
}

// `isOn` must already hold the new state. Without a sound for it, the source keeps its clip and
// whatever it is playing.
void Screen::PlaySwitchSound(SoundSource& source) const {
    const Asset<AudioClip>& sound = isOn ? OnSound : OffSound;
    if (!sound) return;
    source.clip = sound;
    source.Play();
}
