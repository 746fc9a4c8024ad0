/*
 * Covers text parsing, letter case, colours, enumeration names and the Json type. The Json tests
 * go from reading and printing to reuse of memory: a document written over again has to equal one
 * built afresh, while the address of a long text shows that its storage was kept. Those tests
 * share WriteBlock, which builds the same block into a used or a new value, so the two can be
 * compared directly.
 */
#include "engine/base/text.h"

#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "support/matchers.h"

namespace engine {
namespace {

TEST(Text, NumbersMustBeWholeTextsAndFinite) {
    // Spaces around the number and a leading plus are accepted; signs in a row, trailing letters
    // and a decimal comma are not.
    EXPECT_EQ(ParseNumber<float>(" +1.5 "), 1.5f);
    for (const char* bad : {"", "1,5", "1x", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
    // Larger than the greatest 32-bit int, 2147483647: refused, not wrapped.
    EXPECT_FALSE(ParseNumber<int>("3000000000"));
}

TEST(Text, LetterCaseGoesBeyondAscii) {
    // The lone byte \xff is not valid UTF-8 and becomes the replacement character, while the rest
    // is still converted.
    EXPECT_EQ(ToUpper("señal \xff"), "SEÑAL \uFFFD");
}

TEST(Text, ColoursRoundTrip) {
    // Eight digits include alpha, and digits print in capitals. The next line shows that the
    // three-digit form equals the named colour, alpha included.
    EXPECT_EQ(ToHex(*ParseColor("#1a2B3c4D")), "#1A2B3C4D");
    EXPECT_EQ(ParseColor("Red"), ParseColor("#f00"));
    EXPECT_FALSE(ParseColor("#12345g"));
}

// The gap between 0 and 11 checks that values without an enumerator get an empty name, and that an
// empty text in turn matches none of them.
enum class Gappy { First, Far = 11 };

TEST(Text, EnumerationsKnowTheirNames) {
    EXPECT_EQ(EnumName(Gappy::Far), "Far");
    EXPECT_EQ(EnumName(Gappy{3}), "");
    EXPECT_EQ(EnumFromName<Gappy>("First"), Gappy::First);
    EXPECT_FALSE(EnumFromName<Gappy>(""));
}

TEST(Json, KeepsOrderPrintsFloatsBrieflyAndRefusesBadText) {
    // The keys are out of alphabetical order on purpose, so sorting them would show. 0.1f widened
    // to double is 0.10000000149..., yet it prints as 0.1.
    const Json json = Json::Object({{"z", 0.1f}, {"a", Vec2{1, 2}}, {"n", 3}});
    EXPECT_EQ(json.Print(), R"({"z":0.1,"a":{"x":1.0,"y":2.0},"n":3})");
    EXPECT_EQ(*Json::Parse(json.Print(Json::Layout::Indented)), json);
    EXPECT_THAT(Json::Parse("{\n\"a\": }").Reason(), testing::HasSubstr("line 2"));
    // Nesting this deep has to be refused, or a parser that calls itself per level could run out
    // of stack.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[')));
    EXPECT_FALSE(Json::Parse("1e999"));
    // A number out of range is reported by line, like a slip in the syntax.
    EXPECT_THAT(Json::Parse("{\"a\": 1,\n \"b\": 1e999}").Reason(), testing::HasSubstr("line 2"));
}

TEST(Json, ReadingTakesTimeInProportionToTheTextAndTheLastOfARepeatedKeyWins) {
    // A damaged or hostile file: quadratic reading would take minutes over it.
    constexpr int members = 300000;
    std::string text = R"({"small": {"a": 1, "b": 2, "a": 3}, "big": {)";
    // Each member ends in a comma, which the repeated k7 after the loop then follows.
    for (int i = 0; i < members; ++i) text += fmt::format(R"("k{}": {},)", i, i);
    text += R"("k7": "again"}})";
    const auto start = std::chrono::steady_clock::now();
    const Result<Json> read = Json::Parse(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)["small"].Print(), R"({"a":3,"b":2})");
    const std::span<const Json::Member> big = (*read)["big"].Members();
    // The repeated key adds no member: its new value takes the place of the first k7, at index 7,
    // and the last member is still k299999. The size is asserted first because the indexing below
    // relies on it.
    ASSERT_EQ(big.size(), size_t{members});
    EXPECT_EQ(big[7].key, "k7");
    EXPECT_EQ(big[7].value, "again");
    EXPECT_EQ(big.back().value, members - 1);
}

TEST(Json, PrintsEveryKindAsSavedFilesHaveIt) {
    // Whole doubles keep ".0" so that they read back as doubles. The exponent form starts at 1e15
    // and below 0.0001, and NaN and infinity become null because JSON cannot write them. The
    // strings holding ñ are split after \xb1 because a hex escape takes in all hex digits that
    // follow, and the next letter is an "a".
    const struct {
        Json value;
        std::string_view text;
    } table[] = {
        {{}, "null"},
        {true, "true"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {1.0, "1.0"},
        {-0.0, "-0.0"},
        {0.1f, "0.1"},
        {0.5017567f, "0.5017567000000001"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1e+15"},
        {0.0001, "0.0001"},
        {-1.5e-5, "-1.5e-05"},
        {1.25e300, "1.25e+300"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {"quote \" back \\ /", R"("quote \" back \\ /")"},
        {"\b\f\n\r\t\x01\x1f\x7f", "\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\""},
        {"se\xc3\xb1"
         "al \xe2\x82\xac \xf0\x9f\x98\x80",
         "\"se\xc3\xb1"
         "al \xe2\x82\xac \xf0\x9f\x98\x80\""},
        // Each malformed byte becomes a replacement, and the byte after it is read again.
        {"\xff|\xc3(|\xe0\x80|\xed\xa0\x80|\xf4\x90|\xe2\x82",
         "\"\uFFFD|\uFFFD(|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\""},
        {Json::Object({{"k\"ey", Json::Array()}, {"", Json::Object()}}), R"({"k\"ey":[],"":{}})"},
    };
    for (const auto& [value, text] : table) EXPECT_EQ(value.Print(), text);

    const Json nested = Json::Object({{"a", Json::Array({1, Json::Object({{"b", Json::Array()}})})}, {"c", Vec2{}}});
    // Empty arrays and objects stay on one line even in the indented layout.
    EXPECT_EQ(nested.Print(Json::Layout::Indented), R"({
  "a": [
    1,
    {
      "b": []
    }
  ],
  "c": {
    "x": 0.0,
    "y": 0.0
  }
})");
    std::string kept(1000, '!');
    // PrintInto replaces what the string held; none of the thousand marks may remain.
    nested.PrintInto(kept);
    EXPECT_EQ(kept, R"({"a":[1,{"b":[]}],"c":{"x":0.0,"y":0.0}})");
}

/// Writes a save-like block as a component would, over whatever `block` held.
void WriteBlock(Json& block, int members) {
    // Adds one member per step, so for 0 to 4 the count of members equals the argument. The texts
    // are long enough to need storage of their own, outside the string object, which is what the
    // address checks rely on.
    block = Json::Object();
    if (members > 0) block.Set("a note longer than a short text", "and a value longer than a short text");
    if (members > 1) block.Set("position", Vec3{1, 2, 3});
    // Set returns the stored value, so Append works on the array inside the block and not on a
    // copy.
    if (members > 2) block.Set("list", Json::Array()).Append(Vec2{4, 5});
    if (members > 3) block.Set("flag", true);
}

TEST(Json, WrittenOverKeepsItsRoomAndHoldsOnlyTheNewValue) {
    Json document;
    WriteBlock(document.Set("block", Json::Object()), 4);
    // Taken after the fullest block was written; the same address at the end means that the text
    // was rewritten in place throughout.
    const char* const roomOfText = document["block"]["a note longer than a short text"].AsText()->data();

    // Fewer members, then more again, then a value of another kind in between: each time the same as one made afresh.
    for (const int members : {1, 4, 0, 3, 2, 4}) {
        Json& block = document.Set("block", Json::Object());
        WriteBlock(block, members);
        Json fresh;
        WriteBlock(fresh, members);
        EXPECT_EQ(block, fresh) << members;
        EXPECT_EQ(block.Print(Json::Layout::Indented), fresh.Print(Json::Layout::Indented)) << members;
        EXPECT_EQ(block.Members().size(), static_cast<size_t>(members));
        // Set on the number 7 turns it into an object. The next round then has to clear away a
        // member that WriteBlock does not know.
        if (members == 0) document.Set("block", 7).Set("now an object", Json::Array({1, 2}));
    }
    EXPECT_EQ(document["block"]["a note longer than a short text"].AsText()->data(), roomOfText);

    Json copy = Json::Object({{"x", 1}, {"y", 2}, {"z", 3}});
    // Three members are replaced by one, so nothing of x, y or z may show in the comparison or
    // after the erase.
    copy = document;
    EXPECT_EQ(copy, document);
    copy.Erase("block");
    EXPECT_EQ(copy, Json::Object());
    copy.Set("b", 1);
    copy.Set("a", 2);
    // Erasing the first member moves the rest up, and c joins at the end instead of filling the
    // gap.
    copy.Erase("b");
    copy.Set("c", 3);
    EXPECT_EQ(copy.Print(), R"({"a":2,"c":3})");

    Json items = Json::Array({1, 2, 3});
    items = Json::Array();
    items.Append("one");
    EXPECT_EQ(items.Print(), R"(["one"])");
    // A value may take over a part of itself.
    Json nested = Json::Object({{"a", Json::Array({4, 5})}, {"b", 6}});
    // The source lives inside the value being assigned, so it has to be taken out before the old
    // content is dropped.
    nested = std::move(*nested.Find("a"));
    EXPECT_EQ(nested.Print(), "[4,5]");
}

TEST(Json, RoomToGrowHoldsNothingOfItsOwn) {
    Json document;
    WriteBlock(document.Set("block", Json::Object()), 2);
    document.Set("list", Json::Array({"a text longer than a short one", 2}));
    const Json before = document;
    // The spare room must not show, neither in comparison nor in print.
    document.KeepRoomToGrow(4);
    EXPECT_EQ(document, before);
    EXPECT_EQ(document.Print(Json::Layout::Indented), before.Print(Json::Layout::Indented));
    // Read after KeepRoomToGrow, which may move the text to larger storage.
    const char* const roomOfText = document["list"].Items()[0].AsText()->data();

    // Grown, then shrunk, then grown again: each time the same as one made afresh.
    for (const int members : {4, 1, 3}) {
        Json fresh;
        WriteBlock(fresh.Set("block", Json::Object()), members);
        // Both the text and the list outgrow what the document held when the room was set aside.
        fresh.Set("list", Json::Array({"a text longer than a short one, twice as long", 2, 3, Vec2{}}));
        Json& block = document.Set("block", Json::Object());
        WriteBlock(block, members);
        Json& list = document.Set("list", Json::Array());
        for (const Json& item : fresh["list"].Items()) list.Append(item);
        EXPECT_EQ(document, fresh) << members;
        EXPECT_EQ(document.Print(), fresh.Print()) << members;
    }
    // The longer text fitted into the room kept for it, so its address did not change.
    EXPECT_EQ(document["list"].Items()[0].AsText()->data(), roomOfText);
}

}  // namespace
}  // namespace engine
