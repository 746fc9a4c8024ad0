/*
 * Checks what trigger and contact listeners are told, how often and in which order. A Witness
 * writes each event down as a word and the other object's name, and the tests compare the whole
 * list, so a missing event and a repeated one both fail. The fixture provides a floor and a
 * trigger zone with a Witness of its own. Tests add further witnesses to the other party, since
 * both sides of a meeting should hear of it.
 */
#include "engine/physics/listeners.h"

#include "engine/physics/character_capsule.h"
#include "support/physics_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Witness : Component, TriggerListener, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        // Recorded before the callback runs, so onEnter already finds the current event in seen.
        seen.push_back("enter " + other.Object().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Object().name); }
    void OnContactEnter(const Contact& contact) override {
        seen.push_back("touch " + contact.other.Object().name);
        normal = contact.normal;
        velocity = contact.relativeVelocity;
    }
    void OnContactExit(Collider& other) override { seen.push_back("part " + other.Object().name); }

    // Empties the list only; stays, normal and velocity keep their last values.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;
    std::function<void(Collider&)> onEnter;
    int stays = 0;
    Vec3 normal;
    Vec3 velocity;
};

class ListenersTest : public PhysicsTest {
protected:
    ListenersTest() {
        floor.name = "Floor";
        zone.name = "Zone";
        zone.Find<Collider>()->SetTrigger(true);
    }

    // Spans x from 8.5 to 11.5. It has to be declared before inZone, which is initialised from it.
    SceneObject& zone = Block({10, 1, 0}, Vec3(3));
    Witness& inZone = zone.Add<Witness>();
};

TEST_F(ListenersTest, ATriggerAndACharacterHearOfEachOther) {
    SceneObject& player = CreateObject("Player");
    CharacterCapsule& capsule = player.Add<CharacterCapsule>();
    Witness& onPlayer = player.Add<Witness>();
    player.SetPosition({0, 1.1f, 0});
    RunFrames(3);
    EXPECT_THAT(inZone.Take(), IsEmpty());

    capsule.Move({10, 0, 0});
    RunSeconds(0.5f);
    // A change of height inside the zone must not look like leaving and entering again.
    capsule.SetHeight(1.4f);
    RunSeconds(0.5f);
    EXPECT_THAT(inZone.Take(), ElementsAre("enter Player"));
    // One second inside gives about 50 calls, one for each physics step and not for each frame.
    EXPECT_NEAR(inZone.stays, 50, 1);

    capsule.SetEnabled(false);
    RunFrames(3);
    capsule.SetEnabled(true);
    RunFrames(3);
    // The third way out: after being disabled and enabled in place, the capsule is moved away
    // without a sweep.
    player.SetPosition({0, 1.1f, 0});
    RunFrames(3);
    EXPECT_THAT(inZone.Take(), ElementsAre("exit Player", "enter Player", "exit Player"));
    EXPECT_THAT(onPlayer.Take(), ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone"));
}

TEST_F(ListenersTest, AListenerMayRemoveWhatItHearsOf) {
    Crate({10, 1, 1});
    Crate({10, 1, -1});
    Crate({11, 1, 0});
    inZone.onEnter = [this](Collider& other) {
        other.Object().Destroy();
        // All three crates start inside the zone. The second event switches the zone off, so the
        // third crate must go unreported even if it was found in the same step.
        if (inZone.seen.size() == 2) zone.SetActive(false);
    };
    RunFrames(6);
    EXPECT_THAT(inZone.Take(), ElementsAre("enter Block", "enter Block"));
}

TEST_F(ListenersTest, AContactBeginsOnceWithItsSpeedAndLastsThroughSleepAndReparenting) {
    Witness& onFloor = floor.Add<Witness>();
    Body& crate = Crate({0, 2.2f, 0});
    Witness& onCrate = crate.Object().Add<Witness>();
    RunSeconds(4);
    crate.Object().SetParent(CreateObject("Holder"));
    RunSeconds(1);
    EXPECT_THAT(onCrate.Take(), ElementsAre("touch Floor"));
    EXPECT_THAT(onCrate.normal, IsNear(axis::up));
    // A fall of 2 m ends at sqrt(2 * 9.81 * 2) = 6.26 m/s. The sign is that of the floor as seen
    // from the falling crate, hence upward.
    EXPECT_THAT(onCrate.velocity, IsNear({0, 6.26f, 0}, 0.25f));
    EXPECT_EQ(onFloor.velocity, -onCrate.velocity);

    // Ten frames at 5 m/s lift the crate by roughly 0.7 m, clearly out of touch.
    crate.SetVelocity({0, 5, 0});
    RunFrames(10);
    EXPECT_THAT(onFloor.Take(), ElementsAre("touch Block", "part Block"));
}

TEST_F(ListenersTest, ASmallBoxRestingOnAKinematicShelfStaysInTouchAndSleeps) {
    // A pickup on a drawer's bottom. Whether rounding opens a gap under it depends on where it rests.
    for (const float height : {1.04f, 0.49f, 0.74f, 2.f, 3.66f}) {
        SceneObject& shelf = CreateObject("Shelf");
        shelf.SetPosition({-2.95f, height, 12.2f});
        shelf.SetEulerAngles({0, 270, 0});
        BoxShape& bottom = shelf.Add<BoxShape>();
        bottom.center = {0, -0.098f, 0};
        bottom.size = {0.91f, 0.03f, 0.48f};
        shelf.Add<Body>().SetKinematic(true);
        // The bottom's upper face is at height - 0.083 and the item's underside at height -
        // 0.0575, so it drops about 2.5 cm before it rests.
        Body& item = Crate({-3.03f, height - 0.033f, 12.2f}, {0.08f, 0.049f, 0.08f});
        item.SetAngularDrag(2);
        Witness& onItem = item.Object().Add<Witness>();
        RunSeconds(5);
        EXPECT_THAT(onItem.Take(), ElementsAre("touch Shelf")) << height;
        EXPECT_FALSE(item.IsAwake()) << height;
        shelf.Destroy();
        item.Object().Destroy();
        // Lets the destroyed pair go before the next shelf is built.
        RunFrames(1);
    }
}

}  // namespace
