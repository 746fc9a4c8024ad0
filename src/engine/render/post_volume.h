#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

struct ColorGrading {
    static void Describe(Type<ColorGrading>& type);

    bool enabled = true;
    float saturation = 0;  ///< From -100 for grey to 100.
};

struct Bloom {
    static void Describe(Type<Bloom>& type);

    bool enabled = true;
    float intensity = 0.6f;
    float threshold = 0.7f;  ///< Only light above this glows; 1 is a white surface in a light of intensity 1.
};

struct MotionBlur {
    static void Describe(Type<MotionBlur>& type);

    bool enabled = true;
    float shutter = 0.5f;  ///< The share of a frame's camera movement that is smeared.
};

struct AmbientOcclusion {
    static void Describe(Type<AmbientOcclusion>& type);

    bool enabled = true;
    float intensity = 0.7f;
    float radius = 0.4f;  ///< Metres.
};

/// An effect with nothing to set but how strong it is.
struct SimpleEffect {
    static void Describe(Type<SimpleEffect>& type);

    bool enabled = true;
    float intensity = 0;  ///< From 0 to 1.
};

/// The screen effects of a camera, as a data asset. An effect that is left out cannot be switched on.
struct PostProfile {
    static void Describe(Type<PostProfile>& type);

    std::optional<ColorGrading> colorGrading;
    std::optional<Bloom> bloom;
    std::optional<MotionBlur> motionBlur;
    std::optional<AmbientOcclusion> ambientOcclusion;
    std::optional<SimpleEffect> grain;
    std::optional<SimpleEffect> chromaticAberration;
    std::optional<SimpleEffect> vignette;
};

/// Applies a profile to the camera on its object. Ambient occlusion and motion blur change what has been drawn up to
/// and including that camera; the other effects change the whole picture.
class PostVolume : public Component {
public:
    Asset<PostProfile> sharedProfile;

    static void Describe(Type<PostVolume>& type);

    /// A copy for this volume alone, made when first asked for and used from then on.
    PostProfile& OwnProfile();
    const PostProfile& Current() const;

private:
    std::optional<PostProfile> ownProfile;
};

}  // namespace engine
