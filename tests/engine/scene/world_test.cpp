/*
 * Checks how scene objects live and die: hook order, delayed destruction, references, messages,
 * signals and poses. Several tests open a small JSON scene, run frames and compare the trace its
 * components left. Others build objects in code and look at their fields or at the reported
 * errors. Taking the trace empties it, so one expectation covers just the steps since the last.
 */
#include "engine/scene/tracer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using WorldTest = TracerTest;

TEST_F(WorldTest, HooksRunInFileOrderPhaseByPhase) {
    OpenScene(R"([
        {"name": "A", "components": {"Tracer": {}}, "children": [{"name": "B", "components": {"Tracer": {}}}]},
        {"name": "Disabled", "components": {"Tracer": {"enabled": false}}},
        {"name": "Inactive", "active": false, "components": {"Tracer": {}}}])");
    // Create and enable run as a pair for one component before the next gets its turn, while start
    // waits until the whole scene is created. A disabled component is created but neither enabled
    // nor started, and an inactive object gets no hook at all.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("A create", "A enable", "B create", "B enable", "Disabled create", "A start", "B start"));

    // One and a half steps of time hold a single whole physics step, so "step" appears once per
    // object.
    runtime->Frame(physicsStep * 1.5f);
    EXPECT_THAT(TakeTrace(), ElementsAre("A step", "B step", "A frame", "B frame", "A after", "B after"));

    // Destruction waits for the end of the frame: A and its child still get their frame and after
    // hooks, then both are disabled before either is destroyed.
    At("A").Destroy();
    At("Inactive").SetActive(true);
    runtime->Frame(0);
    EXPECT_THAT(TakeTrace(), ElementsAre("Inactive create", "Inactive enable", "Inactive start", "A frame", "B frame",
                                         "Inactive frame", "A after", "B after", "Inactive after", "A disable",
                                         "B disable", "A destroy", "B destroy"));
}

TEST_F(WorldTest, AStallRunsABoundedNumberOfPhysicsSteps) {
    OpenScene(R"([{"name": "A", "components": {"Tracer": {}}}])");
    // A minute in one frame must not be caught up in full, or one stall would lead to the next.
    // More than one step and at most ten may run.
    runtime->Frame(60);
    EXPECT_THAT(std::ranges::count(TakeTrace(), "A step"), testing::AllOf(testing::Gt(1), testing::Le(10)));
}

TEST_F(WorldTest, AReferenceEmptiesWithItsTargetEvenWhenItsSlotIsReused) {
    Tracer& holder = CreateObject("Holder").Add<Tracer>();
    holder.other = CreateObject("Target").Add<Tracer>();
    holder.other->Object().DestroyAfter(0.5f);
    RunSeconds(0.4f);
    EXPECT_TRUE(holder.other);
    RunSeconds(0.2f);
    // The newcomers are there to take the slot the target left. The reference must stay empty
    // instead of pointing at one of them.
    for (int i = 0; i < 4; ++i) CreateObject("Newcomer").Add<Tracer>();
    EXPECT_FALSE(holder.other);

    holder.onFrame.Subscribe(holder, [&holder] { holder.other->Poke(1); });
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("Holder:Tracer followed an empty reference"));
}

TEST_F(WorldTest, HooksMayDeactivateAndDestroyOthers) {
    // A's create hook runs before Unborn's turn, so Unborn is switched off in time and never
    // created. Later A asks twice for its own destruction in one frame.
    OpenScene(R"([
        {"name": "A", "components": {"Tracer": {
            "onCreate": [{"target": "Unborn", "operation": "SetActive", "argument": false}],
            "onFrame": [{"target": "B", "operation": "SetActive", "argument": false},
                        {"target": ".", "operation": "Destroy"}, {"target": ".", "operation": "Destroy"}],
            "onDestroy": [{"target": "B", "operation": "Destroy"}]}}},
        {"name": "B", "components": {"Tracer": {}}},
        {"name": "Unborn", "components": {"Tracer": {}}}])");
    EXPECT_THAT(TakeTrace(), testing::Not(testing::Contains(HasSubstr("Unborn"))));
    runtime->Frame(0);
    // B is disabled at once and so misses its frame and after hooks. A's two requests give one
    // destroy, whose event then destroys B. B shows no second disable, as it was already off.
    EXPECT_THAT(TakeTrace(), ElementsAre("A frame", "B disable", "A after", "A disable", "A destroy", "B destroy"));
    EXPECT_EQ(World::Get().Top().ChildCount(), 1);
}

TEST_F(WorldTest, AMessageReachesEveryReceiverWhateverTheFirstOneDoes) {
    OpenScene(R"([{"name": "A", "components": {"Tracer": {}}, "children": [{"name": "B", "components": {
        "Tracer": {"onPoke": [{"target": ".", "operation": "SetActive", "argument": false},
                              {"target": ".", "operation": "Destroy"}]},
        "Tracer#2": {"enabled": false}}}]}])");
    EXPECT_FALSE(At("A").Send("Unheard"));
    // The first tracer on B switches off and destroys its own object, yet the second one and the
    // parent must still get the message.
    EXPECT_TRUE(At("A/B").SendUpwards("Poke", {3}));
    // B takes no further messages by now. Had this one arrived, an amount would read 6 instead of
    // 3.
    EXPECT_FALSE(At("A/B").Send("Poke", {3}));
    for (const Ref<Tracer> tracer : FindAllInScene<Tracer>(Inactive::Include)) EXPECT_EQ(tracer->amount, 3);
}

TEST_F(WorldTest, AMessageReadsTheArgumentsItNeedsAndNamesItselfWhenTheyAreWrong) {
    Tracer& tracer = CreateObject("A").Add<Tracer>();
    const Json extra[] = {2, "ignored"};
    EXPECT_TRUE(tracer.Receive("Poke", extra));
    EXPECT_EQ(tracer.amount, 2);
    const Json off[] = {false};
    // This operation is not among those Tracer describes, yet a component answers to it.
    EXPECT_TRUE(tracer.Receive("SetEnabled", off));
    EXPECT_FALSE(tracer.IsEnabled());
    const Json text[] = {"x"};
    EXPECT_THAT([&] { tracer.Receive("Poke", text); }, ThrowsMessage<ContentError>(StartsWith("Tracer.Poke")));
    EXPECT_THAT([&] { tracer.Receive("Poke", {}); }, ThrowsMessage<ContentError>("Tracer.Poke: takes 1 arguments"));
}

TEST_F(WorldTest, ASubscriptionEndsWithItsSubscriber) {
    Signal<float> signal;
    Tracer& stays = CreateObject("Stays").Add<Tracer>();
    Tracer& goes = CreateObject("Goes").Add<Tracer>();
    signal.Subscribe(goes, [](float) { FAIL(); });
    signal.Subscribe(stays, &Tracer::Poke);
    // Unsubscribes from inside the signal's own call. The first signal adds 2 and ends the
    // subscription, so the second adds nothing and the amount stays 2, not 4.
    stays.onPoke.Subscribe(stays, [&] { signal.Unsubscribe(stays); });
    goes.DestroyComponent();
    RunFrames();
    signal(2);
    signal(2);
    EXPECT_EQ(stays.amount, 2);
    EXPECT_FALSE(At("Goes").Find<Tracer>());
}

TEST_F(WorldTest, PosesComposeAndSurviveAChangeOfParent) {
    OpenScene(R"([{"name": "A", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                   "children": [{"name": "B", "position": [0, 0, 1]}, {"name": "C"}]}])");
    SceneObject& b = At("A/B");
    // B's local (0, 0, 1) is doubled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0), and
    // moved by A's (1, 0, 0) to (3, 0, 0).
    EXPECT_THAT(b.Position(), IsNear({3, 0, 0}));
    At("A").SetPosition({1, 5, 0});
    // Leaving the parent keeps the world pose, so what A contributed in position, turn and scale
    // moves into B's local values.
    b.SetParent(nullptr);
    EXPECT_THAT(b.LocalPosition(), IsNear({3, 5, 0}));
    EXPECT_THAT(b.Forward(), IsNear(axis::right));
    EXPECT_THAT(b.LocalScale(), IsNear(Vec3(2)));

    b.SetParent(At("A"));
    b.SetSiblingIndex(0);
    EXPECT_EQ(At("A/C").SiblingIndex(), 1);
    // B is a child of A at this point, so this would close a loop and is reported as an error.
    At("A").SetParent(b);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inside itself")));
}

}  // namespace
}  // namespace engine
