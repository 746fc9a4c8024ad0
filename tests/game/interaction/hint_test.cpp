/*
 * Opens the House once for each input device and checks that the first hint names the way to look
 * around with that device and not with the others.
 */
#include "engine/input/devices.h"
#include "game/interaction/trigger_hint.h"
#include "support/game_test.h"

namespace {

enum class Hand { Keyboard, Pad, Touch };

class HintTest : public GameTest, public testing::WithParamInterface<Hand> {
protected:
    HintTest() : GameTest({.touch = GetParam() == Hand::Touch}) {
        if (GetParam() == Hand::Pad) Devices::Get().ConnectPad(0, PadKind::XInput);
    }
};

TEST_P(HintTest, TheOpeningHintSpeaksOfTheDeviceInHandAlone) {
    Enter("House");
    const TriggerHint& arrival = At<TriggerHint>("Yard/Welcome/ArrivalHint");
    for (int second = 0; second < 10 && !arrival.isShown; ++second) RunSeconds(1);
    const std::pair<Hand, const char*> words[] = {
        {Hand::Keyboard, "mouse"}, {Hand::Pad, "sticks"}, {Hand::Touch, "swipe"}};
    // Tested both ways: with a pad, "sticks" must be found, while "mouse" and "swipe" must be
    // absent.
    for (const auto& [hand, word] : words)
        EXPECT_EQ(arrival.Hint.find(word) != std::string::npos, hand == GetParam()) << arrival.Hint;
}

INSTANTIATE_TEST_SUITE_P(EachDevice, HintTest, testing::Values(Hand::Keyboard, Hand::Pad, Hand::Touch));

}  // namespace
