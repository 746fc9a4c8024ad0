#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"

/// The sound of a prop hitting something, through the sound source on its object. Ranges are a least and a greatest
/// volume.
class ImpactEffect : public Component, public ContactListener {
public:
    using Clips = std::vector<Asset<AudioClip>>;

    /// `Tag` falls back on the textures.
    enum class ImpactDetect { Texture, Tag };

    struct DefaultImpact {
        Vec2 triggerVolume{0.2f, 1};  ///< Both ends are excluded.
        Clips impactSounds;

        static void Describe(Type<DefaultImpact>& type);
    };

    struct ImpactSound {
        ImpactDetect impactDetect = ImpactDetect::Tag;
        std::string Tag;
        Vec2 triggerVolume{0.2f, 1};  ///< Does not apply to a match by tag.
        std::vector<Asset<Texture>> textures;
        Clips impactSounds;

        static void Describe(Type<ImpactSound>& type);
    };

    Vec2 volumeRange{0.2f, 1};
    float volumeModifer = 10;  ///< Metres a second that give volume 1.
    float nextImpactTime = 0;  ///< Seconds between two sounds.
    bool randomUnique = false;
    bool useDefaultImpact = false;
    LayerMask soundReactionMask;
    float reactionRadius = 0;
    bool soundReaction = false;  ///< Creatures hear impacts strictly within `volumeRange`.
    DefaultImpact defaultImpact;
    std::vector<ImpactSound> impactSounds;  ///< The first that fits plays.

    static void Describe(Type<ImpactEffect>& type);

    void OnContactEnter(const Contact& contact) override;

private:
    /// Null for silence; an empty list is a mistake in the table.
    const Clips* ClipsFor(const SceneObject& other, float volume) const;
    bool Fits(const ImpactSound& row, const SceneObject& other, float volume) const;
    void Play(const Clips& clips, float volume);

    float quietUntil = 0;  ///< In game time.
    int lastSound = 0;
};
