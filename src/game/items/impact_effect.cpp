/*
 * Turns a contact into a sound and, if asked, into a noise that creatures react to. OnContactEnter
 * derives a volume from the speed of the hit, ClipsFor picks a list of clips by that volume and by
 * what was struck, and Play draws one clip from it. The list is either the default one or that of
 * the first row in the table that suits the surface.
 */
#include "game/items/impact_effect.h"

#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/render/terrain_view.h"
#include "engine/scene/type.h"
#include "game/core/tools.h"
#include "game/items/noise.h"
#include "game/items/surface_details.h"

void ImpactEffect::DefaultImpact::Describe(Type<DefaultImpact>& type) {
    type.Field("triggerVolume", &DefaultImpact::triggerVolume);
    type.Field("impactSounds", &DefaultImpact::impactSounds);
}

void ImpactEffect::ImpactSound::Describe(Type<ImpactSound>& type) {
    type.Field("impactDetect", &ImpactSound::impactDetect);
    type.Field("Tag", &ImpactSound::Tag);
    type.Field("triggerVolume", &ImpactSound::triggerVolume);
    type.Field("textures", &ImpactSound::textures);
    type.Field("impactSounds", &ImpactSound::impactSounds);
}

void ImpactEffect::Describe(Type<ImpactEffect>& type) {
    type.Field("volumeRange", &ImpactEffect::volumeRange);
    type.Field("volumeModifer", &ImpactEffect::volumeModifer);
    type.Field("nextImpactTime", &ImpactEffect::nextImpactTime);
    type.Field("randomUnique", &ImpactEffect::randomUnique);
    type.Field("useDefaultImpact", &ImpactEffect::useDefaultImpact);
    type.Field("soundReactionMask", &ImpactEffect::soundReactionMask);
    type.Field("reactionRadius", &ImpactEffect::reactionRadius);
    type.Field("soundReaction", &ImpactEffect::soundReaction);
    type.Field("defaultImpact", &ImpactEffect::defaultImpact);
    type.Field("impactSounds", &ImpactEffect::impactSounds);
}

void ImpactEffect::OnContactEnter(const Contact& contact) {
    if (GameTime() < quietUntil) return;
    // The quiet time starts even when no clip is found, so a silent contact also holds back the
    // next one.
    quietUntil = GameTime() + nextImpactTime;
    // With volumeModifer 10, a hit at 5 metres a second gives 0.5; one at 1 gives 0.1, which a
    // volumeRange of 0.2 to 1 raises to 0.2.
    const float volume =
        Clamp(FractionOf(Length(contact.relativeVelocity), volumeModifer), volumeRange.x, volumeRange.y);
    if (const Clips* clips = ClipsFor(contact.other.Object(), volume)) Play(*clips, volume);
    if (soundReaction && Tools::IsInRange(volumeRange, volume))
        SendSoundReaction(Position(), reactionRadius, soundReactionMask);
}

const ImpactEffect::Clips* ImpactEffect::ClipsFor(const SceneObject& other, float volume) const {
    if (useDefaultImpact) {
        const Clips& clips = defaultImpact.impactSounds;
        return clips.empty() || Tools::IsInRange(defaultImpact.triggerVolume, volume) ? &clips : nullptr;
    }
    for (const ImpactSound& row : impactSounds) {
        // A row without clips ends the search before its surface is looked at; it is returned
        // rather than skipped so that Play logs the mistake.
        if (row.impactSounds.empty() || Fits(row, other, volume)) return &row.impactSounds;
    }
    return nullptr;
}

bool ImpactEffect::Fits(const ImpactSound& row, const SceneObject& other, float volume) const {
    const bool audible = Tools::IsInRange(row.triggerVolume, volume);
    if (const Ref<TerrainView> terrain = other.Find<TerrainView>()) {
        return audible && std::ranges::count(row.textures, Tools::TerrainPosToTex(*terrain, Position())) > 0;
    }
    const Ref<MeshView> view = other.Find<MeshView>();
    if (!view) return false;
    // A match by tag skips the volume check, but it is reached only for an object with a MeshView
    // and no TerrainView.
    if (row.impactDetect == ImpactDetect::Tag && !row.Tag.empty() && other.tag == row.Tag) return true;
    return audible && ShowsAnyOf(*view, row.textures);
}

void ImpactEffect::Play(const Clips& clips, float volume) {
    if (clips.empty()) return LogError("[Impact Effect] There are no impact sounds!");
    const int count = static_cast<int>(clips.size());
    // The index must stay below count, which is one past the end. lastSound is shared by all the
    // lists, so it may stem from another surface.
    lastSound = randomUnique ? Tools::RandomUnique(0, count, lastSound) : RandomInt(0, count);
    if (const Ref<SoundSource> source = Find<SoundSource>()) source->PlayOneShot(clips[lastSound], volume);
}
