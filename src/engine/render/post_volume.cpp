/*
 * Registers the fields of the screen effects by name and settles which profile a volume shows. A
 * volume's own copy comes before the shared asset, and a volume with neither shows a profile
 * without effects. Current makes this choice, and OwnProfile starts its copy from the same result.
 */
#include "engine/render/post_volume.h"

#include "engine/scene/type.h"

namespace engine {

void ColorGrading::Describe(Type<ColorGrading>& type) {
    type.Field("enabled", &ColorGrading::enabled);
    type.Field("saturation", &ColorGrading::saturation);
}

void Bloom::Describe(Type<Bloom>& type) {
    type.Field("enabled", &Bloom::enabled);
    type.Field("intensity", &Bloom::intensity);
    type.Field("threshold", &Bloom::threshold);
}

void MotionBlur::Describe(Type<MotionBlur>& type) {
    type.Field("enabled", &MotionBlur::enabled);
    type.Field("shutter", &MotionBlur::shutter);
}

void AmbientOcclusion::Describe(Type<AmbientOcclusion>& type) {
    type.Field("enabled", &AmbientOcclusion::enabled);
    type.Field("intensity", &AmbientOcclusion::intensity);
    type.Field("radius", &AmbientOcclusion::radius);
}

void SimpleEffect::Describe(Type<SimpleEffect>& type) {
    type.Field("enabled", &SimpleEffect::enabled);
    type.Field("intensity", &SimpleEffect::intensity);
}

void PostProfile::Describe(Type<PostProfile>& type) {
    type.Field("colorGrading", &PostProfile::colorGrading);
    type.Field("bloom", &PostProfile::bloom);
    type.Field("motionBlur", &PostProfile::motionBlur);
    type.Field("ambientOcclusion", &PostProfile::ambientOcclusion);
    type.Field("grain", &PostProfile::grain);
    type.Field("chromaticAberration", &PostProfile::chromaticAberration);
    type.Field("vignette", &PostProfile::vignette);
}

void PostVolume::Describe(Type<PostVolume>& type) {
    type.Field("sharedProfile", &PostVolume::sharedProfile);
    // Goes through Current, so it stands for the profile in force even while there is no own copy.
    type.State("profile", &PostVolume::Current);
}

PostProfile& PostVolume::OwnProfile() {
    // Copying keeps the shared asset untouched when the caller changes the result. From here on,
    // changes to the shared asset no longer reach this volume.
    if (!ownProfile) ownProfile = Current();
    return *ownProfile;
}

const PostProfile& PostVolume::Current() const {
    // Static, since the function returns a reference that has to outlive the call.
    static constexpr PostProfile none;
    if (ownProfile) return *ownProfile;
    return sharedProfile ? *sharedProfile : none;
}

}  // namespace engine
