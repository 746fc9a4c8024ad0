/*
 * Checks the helpers that the rest of the game leans on: finding singletons, random picks,
 * bracketed text, short base64 and the parsing of values. Only the singleton test needs a scene
 * and frames; the others call the helpers directly and compare the results with values written
 * beside them.
 */
#include "game/core/tools.h"

#include <set>

#include "game/core/parser.h"
#include "game/core/random_helper.h"
#include "game/core/script_manager.h"
#include "support/game_test.h"

namespace {

using ToolsTest = GameTest;

TEST_F(ToolsTest, ASingletonIsFoundWhileActiveAndForgottenWithItsObject) {
    OpenScene(R"([{"name": "Off", "active": false, "components": {"ScriptManager": {}}}])");
    EXPECT_FALSE(ScriptManager::Instance());

    OpenScene(
        R"([{"name": "A", "components": {"ScriptManager": {}}}, {"name": "B", "components": {"ScriptManager": {}}}])");
    EXPECT_EQ(ScriptManager::Instance()->Object().name, "A");
    // Asked twice, yet one error is expected below: the duplicate is reported once, not at each
    // call.
    EXPECT_EQ(ScriptManager::Instance()->Object().name, "A");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("never be more than 1 singleton")));
    At("A").Destroy();
    RunFrames();
    // Must come before the next call to Instance, which finds B and fills the place again.
    EXPECT_FALSE(ScriptManager::IsInitialized());
    EXPECT_EQ(ScriptManager::Instance()->Object().name, "B");
}

TEST(Tools, PicksNeverRepeatAndReachEveryCandidate) {
    RandomHelper picker;
    EXPECT_EQ(picker.Range(0, 1), 0);
    std::set<int> seen;
    // Starts from 0 because the call above has just picked 0, so even the first pick here must
    // differ from it.
    for (int i = 0, last = 0; i < 100; ++i) {
        const int pick = picker.Range(0, 3);
        ASSERT_NE(pick, std::exchange(last, pick));
        seen.insert(pick);
    }
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(Tools::RandomList(5, 3, 9), testing::UnorderedElementsAre(5, 6, 7));
}

TEST(Tools, BracketedPartsAreFoundAndReplacedLiterally) {
    EXPECT_THAT(Tools::RegexBetweens("[a] or [b]", '[', ']'), testing::ElementsAre("a", "b"));
    // Without brackets the whole text comes back.
    EXPECT_EQ(Tools::RegexBetween("plain", '{', '}'), "plain");
    // "$1" is put in as it stands, not as a group reference, and an empty pair is left alone.
    EXPECT_EQ(Tools::RegexReplace("[a] [] [b]", '[', ']', "$1"), "$1 [] $1");
    EXPECT_EQ(Tools::RegexReplaceTag("{value}% {other}", '{', '}', "value", "40"), "40% {other}");
    EXPECT_EQ(Tools::ReplacePart("{Use} or {Use}, not {Jump}", '{', '}', "E"), "E or E, not {Jump}");
    EXPECT_EQ(Tools::GetBetween("{Use} to open", '{', '}'), "Use");
    EXPECT_EQ(Tools::TitleCase("the CCTV's órbita, oK"), "The Cctv's Órbita, Ok");
}

TEST(Tools, ShortBase64RoundTrips) {
    // The lengths cover every remainder of a division by 3, on which base64 padding depends.
    for (const std::string bytes : {"", "a", "ab", "Crate?12", "\xff\xfe\xfb"}) {
        const std::string text = Tools::EncodeBase64Short(bytes);
        EXPECT_EQ(text.find_first_of("+/="), text.npos);
        EXPECT_EQ(*Tools::DecodeBase64Short(text), bytes);
    }
    // Five characters leave one over, whose 6 bits cannot make up a byte.
    EXPECT_FALSE(Tools::DecodeBase64Short("abcde"));
    EXPECT_FALSE(Tools::DecodeBase64Short("a!cd"));
}

TEST(Parser, RefusesWhatIsNotAValueButGivesClearForABadColour) {
    EXPECT_EQ(*Parser::Convert("1.5", "-2"), Vec2(1.5f, -2));
    EXPECT_TRUE(*Parser::Convert<bool>("TRUE"));
    // One more than the 255 that the type can hold.
    EXPECT_FALSE(Parser::Convert<uint8_t>("256"));
    EXPECT_FALSE(Parser::Convert("1", "2", "x"));
    EXPECT_EQ(*Parser::Convert<Color>("nonsense"), colors::clear);
}

}  // namespace
