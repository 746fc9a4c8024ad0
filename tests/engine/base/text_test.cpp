#include "engine/base/text.h"

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "support/matchers.h"

namespace engine {
namespace {

TEST(Text, NumbersMustBeWholeTextsAndFinite) {
    EXPECT_EQ(ParseNumber<float>(" +1.5 "), 1.5f);
    for (const char* bad : {"", "1,5", "1x", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(ParseNumber<float>(bad)) << bad;
    EXPECT_FALSE(ParseNumber<int>("3000000000"));
}

TEST(Text, LetterCaseGoesBeyondAscii) {
    EXPECT_EQ(ToUpper("señal \xff"), "SEÑAL \uFFFD");
}

TEST(Text, ColoursRoundTrip) {
    EXPECT_EQ(ToHex(*ParseColor("#1a2B3c4D")), "#1A2B3C4D");
    EXPECT_EQ(ParseColor("Red"), ParseColor("#f00"));
    EXPECT_FALSE(ParseColor("#12345g"));
}

enum class Gappy { First, Far = 11 };

TEST(Text, EnumerationsKnowTheirNames) {
    EXPECT_EQ(EnumName(Gappy::Far), "Far");
    EXPECT_EQ(EnumName(Gappy{3}), "");
    EXPECT_EQ(EnumFromName<Gappy>("First"), Gappy::First);
    EXPECT_FALSE(EnumFromName<Gappy>(""));
}

TEST(Json, KeepsOrderPrintsFloatsBrieflyAndRefusesBadText) {
    const Json json = Json::Object({{"z", 0.1f}, {"a", Vec2{1, 2}}, {"n", 3}});
    EXPECT_EQ(json.Print(), R"({"z":0.1,"a":{"x":1.0,"y":2.0},"n":3})");
    EXPECT_EQ(*Json::Parse(json.Print(Json::Layout::Indented)), json);
    EXPECT_THAT(Json::Parse("{\n\"a\": }").Reason(), testing::HasSubstr("line 2"));
    EXPECT_FALSE(Json::Parse(std::string(100000, '[')));
    EXPECT_FALSE(Json::Parse("1e999"));
    EXPECT_THAT(Json::Parse("{\"a\": 1,\n \"b\": 1e999}").Reason(), testing::HasSubstr("line 2"));
}

}  // namespace
}  // namespace engine
