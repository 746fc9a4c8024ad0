#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/items/impact_effect.h"
#include "game/items/surface_details.h"
#include "game/world/npc_reaction.h"
#include "support/game_test.h"

namespace {

using Surfaces = GameTest;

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
    const auto found = [&](const char* name, SurfaceID id) {
        const SurfaceDetails* row = table->GetSurfaceDetails(At(name), id);
        return row ? row->SurfaceTag : "none";
    };
    EXPECT_EQ(found("Plank", SurfaceID::Texture), "Wood");
    EXPECT_EQ(found("Plank", SurfaceID::Tag), "Metal");
    EXPECT_EQ(found("Pane", SurfaceID::Texture), "none");
    EXPECT_EQ(found("Limb", SurfaceID::Texture), "Flesh");
    EXPECT_EQ(found("Nothing", SurfaceID::Tag), "none") << "though some rows have no tag either";
}

TEST_F(Surfaces, OnlyAnImpactWithinTheRangeSoundsAndIsHeard) {
    TypeRegistry::Get().Add<Ear>();
    OpenScene(R"([{"name": "Guard", "components": {"SphereShape": {}, "Ear": {}}},
        {"name": "Prop", "components": {"SoundSource": {}, "ImpactEffect": {
            "useDefaultImpact": true, "defaultImpact": {"impactSounds": ["sounds/impact_wood_1.ogg"]},
            "soundReaction": true, "soundReactionMask": "All", "reactionRadius": 5}}}])");
    for (const auto& [speed, noticed] : {std::pair{1, false}, {15, false}, {5, true}}) {
        At<ImpactEffect>("Prop").OnContactEnter({At<Collider>("Guard"), {}, axis::up, Vec3(speed, 0, 0)});
        EXPECT_EQ(At<SoundSource>("Prop").IsPlaying(), noticed) << speed;
        EXPECT_EQ(At<Ear>("Guard").heard, noticed ? 1 : 0) << speed;
    }
}

}  // namespace
