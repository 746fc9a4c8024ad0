/*
 * Drives surface lookup and impact sounds through small scenes written inline as JSON. The first
 * test asks a loaded table directly for the row of an object. The others hand a contact straight
 * to ImpactEffect, with the speed as the length of a vector along x, then look at the prop's
 * SoundSource. No physics step is run, so each result comes from that one call.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/items/impact_effect.h"
#include "game/items/surface_details.h"
#include "game/world/npc_reaction.h"
#include "support/game_test.h"

namespace {

using Surfaces = GameTest;

// Counts the sounds reported to it, so that a test can see whether a reaction arrived and how
// often.
class Ear : public Component, public INPCReaction {
public:
    int heard = 0;

    void HitReaction() override {}
    void SoundReaction(Vec3, bool) override { ++heard; }
};

TEST_F(Surfaces, AMeshGoesByItsTexturesAndAnythingElseByItsTag) {
    OpenScene(R"([
        {"name": "Plank", "tag": "Metal", "components": {"MeshView": {"mesh": "box", "materials": ["materials/wood.json"]}}},
        {"name": "Pane", "tag": "Metal", "components": {"MeshView": {"mesh": "box", "materials": ["materials/glass.json"]}}},
        {"name": "Limb", "tag": "Flesh"}, {"name": "Nothing"}])");
    const auto table = Load<SurfaceDetailsScriptable>("data/surfaces.json");
    // A missing row reads as "none", while a row that merely has an empty tag would read as "", so
    // the two can't be confused.
    const auto found = [&](const char* name, SurfaceID id) {
        const SurfaceDetails* row = table->GetSurfaceDetails(At(name), id);
        return row ? row->SurfaceTag : "none";
    };
    EXPECT_EQ(found("Plank", SurfaceID::Texture), "Wood");
    EXPECT_EQ(found("Plank", SurfaceID::Tag), "Metal");
    // Pane has a mesh, so its unlisted glass texture decides and its Metal tag is no fallback.
    // Limb has no mesh, and so the same Texture lookup uses its tag.
    EXPECT_EQ(found("Pane", SurfaceID::Texture), "none");
    EXPECT_EQ(found("Limb", SurfaceID::Texture), "Flesh");
    EXPECT_EQ(found("Nothing", SurfaceID::Tag), "none") << "though some rows have no tag either";
}

TEST_F(Surfaces, OnlyAnImpactWithinTheRangeSoundsAndIsHeard) {
    // The scene names Ear by its string, so the type is registered before the scene is opened.
    TypeRegistry::Get().Add<Ear>();
    OpenScene(R"([{"name": "Guard", "components": {"SphereShape": {}, "Ear": {}}},
        {"name": "Prop", "components": {"SoundSource": {}, "ImpactEffect": {
            "useDefaultImpact": true, "defaultImpact": {"impactSounds": ["sounds/impact_wood_1.ogg"]},
            "soundReaction": true, "soundReactionMask": "All", "reactionRadius": 5}}}])");
    // One scene serves all three speeds. The accepted 5 comes last because the count and the
    // playing sound would carry over into a later silent case.
    for (const auto& [speed, noticed] : {std::pair{1, false}, {15, false}, {5, true}}) {
        At<ImpactEffect>("Prop").OnContactEnter({At<Collider>("Guard"), {}, axis::up, Vec3(speed, 0, 0)});
        EXPECT_EQ(At<SoundSource>("Prop").IsPlaying(), noticed) << speed;
        EXPECT_EQ(At<Ear>("Guard").heard, noticed ? 1 : 0) << speed;
    }
}

TEST_F(Surfaces, APropsOwnTableGoesByTagWhateverTheVolumeAndElseByTextureWithinIt) {
    struct Case {
        const char* other;
        float speed;
        bool sounds;
    };
    // Plate sounds even at 1, a speed the default impact above rejects, while Plank, matched by
    // texture, does not. Bar differs from Plate in having no MeshView, and is expected to stay
    // silent despite its Metal tag.
    const std::vector<Case> cases{
        {"Plate", 5, true}, {"Plate", 1, true}, {"Plank", 5, true}, {"Plank", 1, false}, {"Bar", 5, false}};
    std::string scene = R"([
        {"name": "Plate", "tag": "Metal", "components": {"BoxShape": {},
            "MeshView": {"mesh": "box", "materials": ["materials/glass.json"]}}},
        {"name": "Plank", "tag": "Wood", "components": {"BoxShape": {},
            "MeshView": {"mesh": "box", "materials": ["materials/wood.json"]}}},
        {"name": "Bar", "tag": "Metal", "components": {"BoxShape": {}}})";
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case gets its own prop, so a clip still playing from one can't pass for the sound
        // of the next. The doubled braces are fmt's escape for single ones.
        scene += fmt::format(R"(, {{"name": "Prop{}", "components": {{"SoundSource": {{}}, "ImpactEffect": {{
            "impactSounds": [
                {{"Tag": "Metal", "triggerVolume": [0.9, 1], "impactSounds": ["sounds/impact_wood_1.ogg"]}},
                {{"Tag": "Wood", "impactDetect": "Texture", "textures": ["textures/wood.png"],
                  "impactSounds": ["sounds/impact_wood_1.ogg"]}},
                {{"Tag": "Stone"}}]}}}}}})",
                             i);
    }
    OpenScene(scene + "]");

    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [other, speed, sounds] = cases[i];
        const std::string prop = fmt::format("Prop{}", i);
        At<ImpactEffect>(prop).OnContactEnter({At<Collider>(other), {}, axis::up, Vec3(speed, 0, 0)});
        EXPECT_EQ(At<SoundSource>(prop).IsPlaying(), sounds) << other << " at " << speed;
        // The row without clips is reached, and reported, only when nothing before it fits.
        EXPECT_EQ(TakeErrors().size(), sounds ? 0u : 1u) << other << " at " << speed;
    }
}

}  // namespace
