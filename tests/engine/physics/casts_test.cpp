/*
 * Checks rays, swept spheres and overlap queries against shapes, terrain and objects that have
 * just changed. Scenes are built so that the distances can be worked out by hand, and queries are
 * mostly made without running a frame, so they have to see the scene as it is at the moment of the
 * call.
 */
#include "engine/physics/casts.h"

#include "engine/model/terrain_map.h"
#include "engine/physics/water_body.h"
#include "support/physics_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using CastsTest = PhysicsTest;

TEST_F(CastsTest, EveryShapeIsHitOnItsScaledSurfaceAndNeverFromInside) {
    // At scale 2 and z = 5 each of these reaches from z = 4 to z = 6 along the ray, so one set of
    // numbers fits them all.
    for (const char* shape : {R"("BoxShape": {})", R"("SphereShape": {})", R"("CapsuleShape": {"height": 3})",
                              R"("CapsuleShape": {"along": "Z", "radius": 0.2, "height": 1})",
                              R"("MeshShape": {"mesh": "box", "convex": true})", R"("MeshShape": {"mesh": "box"})"}) {
        SCOPED_TRACE(shape);
        OpenScene(fmt::format(R"([{{"name": "It", "position": [0, 0, 5], "scale": 2, "components": {{{}}}}}])", shape));
        const auto ray = CastRay({}, infinity);
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->Object().name, "It");
        EXPECT_THAT(ray->point, IsNear({0, 0, 4}, 0.005f));
        EXPECT_THAT(ray->normal, IsNear({0, 0, -1}));
        // The centre stops one radius before the surface: 4 - 0.5 = 3.5.
        EXPECT_NEAR(CastSphere({}, 0.5f, 10).value().distance, 3.5f, 0.005f);
        EXPECT_FALSE(CastRay({}, 3.9f));
        EXPECT_FALSE(CastLine({1.1f, 0, 0}, {1.1f, 0, 10}));
        // A cast that starts inside a shape, or already touching it, does not report that shape.
        EXPECT_FALSE(CastRay({{0, 0, 4.5f}}, 1));
        EXPECT_FALSE(CastSphere({{0, 0, 3.8f}}, 0.5f, 1));
        // 3.4 + 0.5 ends just short of the surface at 4, while the box below reaches 3.6 + 0.5 =
        // 4.1.
        EXPECT_THAT(OverlapSphere({0, 0, 3.4f}, 0.5f), IsEmpty());
        EXPECT_THAT(OverlapBox(Bounds::Around({0, 0, 3.6f}, Vec3(1))), ElementsAre(ray->collider.Get()));
    }
}

TEST_F(CastsTest, SeeEveryChangeAtOnce) {
    SceneObject& far = Block({0, 1, 8}, Vec3(1));
    SceneObject& near = Block({0, 1, 4}, Vec3(1));
    const auto distance = [](LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit) {
        const auto hit = CastRay({{0, 1, 0}}, 20, layers, triggers);
        // 0 stands for no hit.
        return hit ? hit->distance : 0;
    };
    near.Find<Collider>()->SetTrigger(true);
    EXPECT_EQ(distance(), 3.5f);
    EXPECT_EQ(distance(LayerMask::All(), Triggers::Skip), 7.5f);
    near.SetLayer({3});
    EXPECT_EQ(distance(LayerMask::Of({0})), 7.5f);
    // Twice the size brings the near face from 3.5 to 4 - 1 = 3.
    near.SetLocalScale(Vec3(2));
    EXPECT_EQ(distance(), 3);
    near.SetParent(far);
    // The child keeps its place when it gets its parent, and then moves with it from z = 4 to 5,
    // which puts its face at 4.
    far.SetPosition({0, 1, 9});
    EXPECT_EQ(distance(), 4);
    near.Find<Collider>()->SetEnabled(false);
    EXPECT_EQ(distance(), 8.5f);

    const auto kept = CastRay({{0, 1, 0}}, 20);
    far.Destroy();
    RunFrames();
    EXPECT_EQ(distance(), 0);
    // A hit kept past the life of its collider must turn empty and not dangle.
    EXPECT_FALSE(kept->collider);
}

TEST_F(CastsTest, TerrainIsSolidWhereItsMapSays) {
    OpenScene(R"([
        {"name": "Ground", "position": [10, 2, 0], "components": {"TerrainShape": {"map":
            {"heights": "textures/terrain_height.png", "size": [40, 4, 30], "layers": [{}]}}}},
        {"name": "Crate", "position": [30, 9, 15], "scale": 0.3, "components": {"BoxShape": {}, "Body": {}}}])");
    const TerrainMap& map = *At<TerrainShape>("Ground").map;
    for (const Vec2& place : {Vec2(3.3f, 4.1f), Vec2(31.7f, 8.2f), Vec2(12.9f, 27.6f)}) {
        // The ground stands at x = 10 and y = 2, so both offsets are added to the map's own
        // numbers.
        EXPECT_NEAR(CastRay({{10 + place.x, 20, place.y}, axis::down}, 30).value().point.y,
                    2 + map.HeightAt(place.x, place.y), 1e-3f);
    }
    RunSeconds(4);
    const Vec3 crate = At("Crate").Position();
    // Half of the crate's 0.3 comes on top of the ground's 2, with some tolerance for a slope.
    EXPECT_NEAR(crate.y, 2.15f + map.HeightAt(crate.x - 10, crate.z), 0.06f);
}

TEST_F(CastsTest, MeasuresWhatFloatingNeeds) {
    // The turn of 90 degrees swaps the sides: the pool now reaches 1 along x and 2 along z, which
    // is why 1.9 is inside and 1.1 is not.
    SceneObject& pool = Block({0, 1, 0}, {4, 3, 2}, {0, 90, 0});
    EXPECT_FLOAT_EQ(pool.Add<WaterBody>().Level(), 2.5f);
    EXPECT_TRUE(pool.Find<Collider>()->Contains({0, 1, 0}));
    EXPECT_TRUE(pool.Find<Collider>()->Contains({0, 1, 1.9f}));
    EXPECT_FALSE(pool.Find<Collider>()->Contains({1.1f, 1, 0}));
    // A mirrored scale must still give a positive volume: 2 * 3 * 4 = 24.
    EXPECT_NEAR(MeshVolume(*Load<Mesh>("box"), {2, -3, 4}), 24, 1e-3f);
}

}  // namespace
