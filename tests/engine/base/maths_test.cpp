/*
 * Pins down the conventions of the maths helpers with plain inputs and expected values: the order
 * and signs of rotations, damping, rounding, clamping and the range of random integers.
 */
#include "engine/base/maths.h"

#include <set>

#include "engine/base/random.h"
#include "support/matchers.h"

namespace engine {
namespace {

TEST(Rotation, YawTurnsRightPitchLooksDownAndRollComesFirst) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * axis::forward, IsNear(axis::right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * axis::forward, IsNear(axis::down));
    EXPECT_THAT(FromEuler({0, 0, 90}) * axis::right, IsNear(axis::up));
    // Rolled onto +y, pitched onto +z, turned onto +x.
    EXPECT_THAT(FromEuler({90, 90, 90}) * axis::right, IsNear(axis::right));
    // The direction need not have unit length. Its ground part (1, 1) is √2 long and it falls by
    // √2, hence 45 degrees down and 45 to the right.
    EXPECT_THAT(ToEuler(LookRotation({1, -std::sqrt(2.f), 1})), IsNear({45, 45, 0}));
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
    // Angles come back within 0 to 360. Looking straight up or down, yaw and roll turn about the
    // same axis, so roll reads 0 and yaw takes it over: 30 + 20 = 50. The tiny negative angle must
    // read 0, not almost 360.
    const std::pair<Vec3, Vec3> cases[] = {{{-10, -20, -30}, {350, 340, 330}},
                                           {{0, 370, 0}, {0, 10, 0}},
                                           {{90, 30, 0}, {90, 30, 0}},
                                           {{-90, 30, 20}, {270, 50, 0}},
                                           {{0, -1e-7f, 0}, {0, 0, 0}}};
    for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 0.01f));
}

TEST(Rotation, DegenerateDirectionsGiveUsableRotations) {
    // No direction gives no turn; looking straight up runs along the usual up axis; and opposite
    // vectors have no single axis between them.
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_THAT(LookRotation(axis::up) * axis::forward, IsNear(axis::up));
    EXPECT_THAT(RotationBetween(axis::up, axis::down) * axis::up, IsNear(axis::down));
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndTakesTheShortWayRound) {
    // The high starting speed would carry the value past 1 if nothing held it back. Two seconds
    // are ten smoothing times, ample to settle.
    float value = 0, velocity = 50;
    float angle = 350, turnRate = 0;
    for (int i = 0; i < 120; ++i) {
        value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 60.f);
        angle = SmoothDampAngle(angle, 10, turnRate, 0.2f, 1 / 60.f);
        ASSERT_LE(value, 1);
        ASSERT_GE(angle, 350);
    }
    EXPECT_FLOAT_EQ(value, 1);
    // From 350 the short way to 10 leads up through 360, and the result is not wrapped back.
    EXPECT_NEAR(angle, 370, 0.01);
    // A step of no time changes nothing, even with no smoothing time; any real step then arrives
    // at once.
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 0, 0), 0);
    EXPECT_NEAR(SmoothDamp(0, 1, velocity, 0, 0.01f), 1, 1e-6);
}

TEST(Maths, HalvesRoundToEvenAndStepsStopAtTheirTarget) {
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(MoveTowards(1.f, -1.f, 0.5f), 0.5f);
    // The target is 5 away, less than the step of 9, so the step ends on it.
    EXPECT_EQ(MoveTowards(Vec3{}, Vec3{0, 3, 4}, 9), Vec3(0, 3, 4));
    // A factor beyond 1 is clamped.
    EXPECT_EQ(Lerp(2.f, 4.f, 7), 4);
}

TEST(Random, ASeedRepeatsAndIntegersExcludeTheUpperEnd) {
    const auto draw = [] {
        SeedRandom(7);
        std::vector<int> drawn(100);
        std::ranges::generate(drawn, [] { return RandomInt(-1, 2); });
        return drawn;
    };
    const std::vector<int> drawn = draw();
    EXPECT_EQ(drawn, draw());
    // A hundred draws make it all but certain that each of the three values turns up.
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace engine
