/*
 * Plays small clips written as JSON through ClipPlayer, Director and Animator and compares poses,
 * event counts and states with values worked out by hand. The fixture stores two clips as assets,
 * and OpenFigure loads a scene in which a figure with an Arm and a Leg carries the component under
 * test. A test then starts playback, advances the game with RunSeconds and reads the result from
 * the scene objects. Events and end signals land in the figure's Tracer, while animator states
 * report to a static list that the fixture empties before each test.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/director.h"
#include "engine/scene/tracer.h"
#include "support/model_file.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Announcer : StateBehaviour {
    // Static because OnEnter is const and the test has no handle on the behaviour the machine
    // holds. It outlives a test, so the fixture's constructor has to clear it.
    static inline std::vector<std::string> heard;

    // Nothing to describe: the behaviour has no settings, which matches the empty braces after its
    // name in the machines below.
    static void Describe(Type<Announcer>&) {}
    void OnEnter(Animator&, const StateInfo& state) const override {
        heard.push_back(fmt::format("{} {}", state.name, state.length));
    }
};

class AnimationTest : public TracerTest {
protected:
    // The behaviour has to be registered before a scene names it, and both clips have to exist
    // before OpenFigure refers to them. Slide moves Arm from x 0 to 1 in one second with an event
    // halfway; Raised holds Arm and Leg at y 2 and loops every two seconds.
    AnimationTest() {
        Announcer::heard.clear();
        Animation::Get().AddBehaviour<Announcer>();
        WriteAsset("slide.json", R"({"events": [{"time": 0.5, "operation": "Poke", "argument": 1}],
            "tracks": [{"target": "Arm", "field": "localPosition", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]})");
        WriteAsset("raised.json", R"({"length": 2, "wrap": "Loop", "tracks": [
            {"target": "Arm", "field": "localPosition", "keys": [[0, [0, 2, 0]]]},
            {"target": "Leg", "field": "localPosition", "keys": [[0, [0, 2, 0]]]}]})");
    }

    // Takes the members of T's JSON object without their outer braces. Doubled braces are literal
    // ones for fmt, so the three around the last placeholder give one pair around `fields`.
    template <class T>
    T& OpenFigure(std::string_view fields) {
        OpenScene(fmt::format(R"([{{"name": "Figure", "components": {{"Tracer": {{}}, "{}": {{{}}}}},
                                    "children": [{{"name": "Arm", "components": {{"Tracer": {{}}}}}}, {{"name": "Leg"}}]}}])",
                              TypeOf<T>().name, fields));
        return At<T>("Figure");
    }

    static Vec3 Arm() { return At("Figure/Arm").LocalPosition(); }
    // Reads as a count when an event passes 1, since the expectations take the amount as the sum
    // of the arguments: two events make 2, and the director's single 7 makes 7.
    static float Pokes() { return At<Tracer>("Figure").amount; }
};

TEST_F(AnimationTest, WrapModesAndSpeedsPlaceThePlayheadAndFireEvents) {
    struct Case {
        Wrap wrap;
        float speed, x;
        int pokes;
        bool playing;
    };
    // All cases run 1.75 s over a one-second clip with its event at 0.5. Loop at speed 3 covers
    // 5.25 s, so it stands at 0.25 and has passed the event at 0.5, 1.5, 2.5, 3.5 and 4.5.
    // PingPong is on its way back at 0.25 and met the event once in each direction. Once at speed
    // -1 has to start from the end to fire the event and finish at 0. ClampForever holds the last
    // pose but still counts as playing, unlike Default.
    const Case cases[] = {{Wrap::Default, 1, 1, 1, false},     {Wrap::Once, -1, 0, 1, false},
                          {Wrap::Loop, 1, 0.75f, 2, true},     {Wrap::Loop, 3, 0.25f, 5, true},
                          {Wrap::PingPong, 1, 0.25f, 2, true}, {Wrap::ClampForever, 1, 1, 1, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.wrap));
        // Reloading the scene gives each case a new player and a Tracer that starts from zero.
        auto& player = OpenFigure<ClipPlayer>(R"("clips": {"Slide": "slide.json"})");
        player.SetWrap("Slide", each.wrap);
        player.SetSpeed("Slide", each.speed);
        player.Play("Slide");
        RunSeconds(1.75f);
        EXPECT_NEAR(Arm().x, each.x, 1e-3);
        EXPECT_EQ(Pokes(), each.pokes);
        EXPECT_EQ(player.IsPlaying(), each.playing);
    }
}

TEST_F(AnimationTest, ACrossFadeBlendsAndThenStopsTheOldClip) {
    auto& player = OpenFigure<ClipPlayer>(R"("clips": {"Slide": "slide.json", "Raised": "raised.json"})");
    player.Play("Raised");
    RunFrames();
    player.CrossFade("Slide", 0.8f);
    RunSeconds(0.4f);
    // Halfway through the fade both clips weigh 0.5: Slide at 0.4 s gives x 0.4 * 0.5 = 0.2, and
    // Raised gives y 2 * 0.5 = 1.
    EXPECT_THAT(Arm(), IsNear({0.2f, 1, 0}));
    RunSeconds(0.5f);
    // 0.9 s in, the fade of 0.8 s is over, so Slide alone sets the pose and Raised no longer
    // plays.
    EXPECT_THAT(Arm(), IsNear({0.9f, 0, 0}));
    EXPECT_FALSE(player.IsPlayingClip("Raised"));
}

TEST_F(AnimationTest, ADirectorDrivesDescribedFieldsAndReportsItsEnd) {
    // "Arm:Tracer" addresses a component on the child, and a bare "Arm" the object itself. The
    // turn from 0 to 360 degrees shows that the angles themselves are interpolated: as rotations,
    // the two keys would be equal and Arm would stand still.
    auto& director = OpenFigure<Director>(R"("onFinished": [{"target": ".", "operation": "Poke", "argument": 7}],
        "timeline": {"tracks": [{"target": "Arm:Tracer", "field": "amount", "keys": [[0, 0], [2, 10]]},
                                {"target": "Arm", "field": "localEulerAngles", "keys": [[0, [0, 0, 0]], [2, [0, 360, 0]]]},
                                {"target": "Leg", "field": "active", "keys": [[0, true], [0.4, false]]}]})");
    director.Play();
    RunSeconds(0.5f);
    // A quarter of the way through: 10 * 0.5 / 2 = 2.5, and 360 / 4 = 90 degrees of yaw, which
    // points forward to the right. Leg was switched off by its key at 0.4.
    EXPECT_NEAR(At<Tracer>("Figure/Arm").amount, 2.5, 1e-3);
    EXPECT_THAT(At("Figure/Arm").Forward(), IsNear(axis::right));
    EXPECT_FALSE(At("Figure/Leg").IsActive());
    // Another full duration on top of the 0.5 s already played is sure to pass the end, and the 7
    // shows that the end was reported once.
    RunSeconds(director.Duration());
    EXPECT_EQ(Pokes(), 7);
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndExitTimesAndRestartsWhenSwitchedOn) {
    auto& animator =
        OpenFigure<Animator>(R"("machine": {"parameters": {"Go": "trigger", "Pose": 0}, "layers": [{"states": [
        {"name": "Rest", "clip": "raised.json", "behaviours": {"Announcer": {}},
         "transitions": [{"to": "Act", "when": ["Go", "Pose == 3"], "fade": 0}]},
        {"name": "Act", "clip": "slide.json", "speed": 2, "behaviours": {"Announcer": {}},
         "transitions": [{"to": "Rest", "after": 1}]}]}]})");
    // The trigger alone is not enough, as Pose is still 0. It stays set for the whole second, so
    // setting Pose later completes the condition without a second SetTrigger.
    animator.SetTrigger("Go");
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "Rest");
    animator.SetInt("Pose", 3);
    RunSeconds(0.25f);
    // Act runs at speed 2, so 0.25 s brings Slide to its middle.
    EXPECT_THAT(Arm(), IsNear({0.5f, 0, 0}));
    // Act leaves once its clip has played through, after 0.5 s. Pose is still 3, yet Act is not
    // entered again because the transition used up the trigger; hence the single poke.
    RunSeconds(2);
    EXPECT_THAT(Arm(), IsNear({0, 2, 0}));
    EXPECT_EQ(Pokes(), 1);

    At("Figure").SetActive(false);
    At("Figure").SetActive(true);
    RunFrames();
    // Lengths are reported with speed applied, so the one-second Slide at speed 2 reads 0.5. The
    // last entry comes from switching the figure off and on, which enters the first state anew.
    EXPECT_THAT(Announcer::heard, ElementsAre("Rest 2", "Act 0.5", "Rest 2", "Rest 2"));
}

TEST_F(AnimationTest, BlendsAndMaskedLayersMix) {
    auto& animator = OpenFigure<Animator>(R"("machine": {"parameters": {"Lift": 0.25}, "layers": [
        {"states": [{"blendBy": "Lift", "blend": [{"at": 0, "clip": "slide.json"}, {"at": 1, "clip": "raised.json"}]}]},
        {"name": "Legs", "weight": 0, "mask": ["Leg"], "states": [{"clip": "raised.json"}]}]})");
    animator.SetLayerWeight("Legs", 0.5f);
    RunSeconds(2);
    // Lift at 0.25 weighs Slide 0.75 and Raised 0.25: x is 1 * 0.75 and y is 2 * 0.25. The mask
    // keeps the second layer from pulling Arm up further.
    EXPECT_THAT(Arm(), IsNear({0.75f, 0.5f, 0}));
    // The first layer leaves Leg at 2 * 0.25 = 0.5, and the second, at half weight, moves it
    // halfway from there to 2.
    EXPECT_THAT(At("Figure/Leg").LocalPosition(), IsNear({0, 1.25f, 0}));
}

TEST_F(AnimationTest, RootMotionCarriesTheFigureAcrossTheLoopsSeam) {
    OpenFigure<Animator>(R"("rootBone": "./Leg", "machine": {"layers": [{"states": [{"loop": true, "clip": {"tracks": [
        {"target": "Leg", "field": "localPosition", "keys": [[0, [0, 0, 0]], [0.5, [0, 1, 2]]]},
        {"target": "Leg", "field": "localEulerAngles", "keys": [[0.5, [0, 0, 0]], [1, [0, 90, 0]]]}]}}]}]})");
    // The first pass carries the figure 2 along z and then turns it by 90 degrees. The second
    // pass's 2 therefore go along x, followed by half a turn of 45, which gives (2, 0, 2) and 135
    // degrees.
    RunSeconds(1.75f);
    EXPECT_THAT(At("Figure").Position(), IsNear({2, 0, 2}, 0.01f));
    EXPECT_NEAR(At("Figure").EulerAngles().y, 135, 0.1);
    // Height is not handed to the figure: Leg keeps its y of 1, while its travel along the ground
    // and its yaw are taken out.
    EXPECT_THAT(At("Figure/Leg").LocalPosition(), IsNear({0, 1, 0}));
    EXPECT_NEAR(Angle(At("Figure/Leg").LocalRotation(), Quat{}), 0, 0.1);
}

TEST_F(AnimationTest, AModelsRotationKeysOfAnyLengthSampleAtUnitLength) {
    // The rotation's keys read the numbers before them: (0, 2, 1, 0) and (0, 3, 0, 0) as x, y, z and w.
    WriteAsset("long.glb", ModelFile(R"("byteOffset": 168, "count": 2, "type": "VEC4")",
                                     R"("byteOffset": 136, "count": 2, "type": "VEC4")"));
    const Track& turn = Load<Clip>("long.glb#Swing")->tracks.at(1);
    // The keys have lengths of about 2.24 and 3, so a sample passed on as stored would miss 1 by
    // far.
    for (const float time : {0.f, 1.f, 2.f}) EXPECT_NEAR(glm::length(turn.SampleRotation(time)), 1, 1e-6f) << time;
}

TEST_F(AnimationTest, MistakesShowWhenTheSceneLoads) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("clip": "models/zombie.glb#Nope")", "no such clip"},
        {R"("clip": {"tracks": [{"target": "Nope", "field": "active", "keys": [[0, true]]}]})", "no object \"Nope\""},
        {R"("clip": {"tracks": [{"field": "localScale", "keys": [[0, 1]]}]})", "no field \"localScale\""},
        {R"("clip": {"events": [{"operation": "Nope"}]})", "does not answer"},
        {R"("transitions": [{"to": "Nope"}])", "no state \"Nope\""},
        {R"("transitions": [{"to": "Only", "when": ["!Nope"]}])", "no parameter \"Nope\""},
    };
    // Each row is spliced into the one state of an otherwise valid machine, so the complaint can
    // come from that member alone. Loading has to sit inside the lambda, because the matcher calls
    // it and catches what it throws.
    for (const auto& [member, complaint] : cases) {
        const std::string machine =
            fmt::format(R"("machine": {{"layers": [{{"states": [{{"name": "Only", {}}}]}}]}})", member);
        EXPECT_THAT([&] { OpenFigure<Animator>(machine); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace engine
