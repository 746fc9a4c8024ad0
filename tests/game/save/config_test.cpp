/*
 * Checks what configuration files yield when read, how they are written back, and which are
 * refused. Each test puts a file into the test folder, opens a scene with a ConfigHandler, and
 * then looks at the handler, the file or the logged errors.
 */
#include "game/save/config_handler.h"
#include "game/save/prefs.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Vantor::Configuration::ConfigManager;

using ConfigTest = GameTest;

TEST_F(ConfigTest, AFileIsReadLenientlyAndWrittenBackOneEntryALine) {
    // Only Gamma and Key survive: an entry ahead of any section, a line without a value and an
    // empty value are dropped, and the spaces inside the quotes are trimmed.
    const Path file = folder.Write(
        "home/data/Data/Mine.cfg",
        "Early \"ignored\"\r\n[Video]  \r\n  Gamma   \" 1.5 \" trailing\nnonsense\nEmpty \"\"\n[Old]\nKey \"1\"\n");
    OpenScene(R"([{"name": "Menu", "components": {"ConfigHandler": {"ConfigName": "Mine"}}}])");
    ConfigHandler& config = At<ConfigHandler>("Menu");
    EXPECT_EQ(*config.Deserialize<float>("Video", "Gamma"), 1.5f);
    EXPECT_EQ(config.GetKeysSectionCount("Video"), 1);

    // A value has to fit on one line between quotes, so the line break turns into one space and
    // the value with quotes is refused.
    config.Serialize("Video", "Note", "two\r\nlines");
    config.Serialize("Video", "Bad", "a \"quote\"");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("double quote")));
    RunFrames(2);
    EXPECT_EQ(*ReadFile(file), "[Video]\nGamma \"1.5\"\nNote \"two lines\"\n\n[Old]\nKey \"1\"\n");

    // Removing the last key takes its section along, and the file is rewritten without a frame
    // passing.
    config.RemoveSectionKey("Old", "Key");
    EXPECT_EQ(*ReadFile(file), "[Video]\nGamma \"1.5\"\nNote \"two lines\"\n");
}

TEST_F(ConfigTest, ADamagedFileTooLargeToBeRealIsRefusedAtOnce) {
    std::string text = "[Damaged]\n";
    // Read entry by entry, this took minutes.
    for (int i = 0; i < 500000; ++i) text += fmt::format("Key{} \"1\"\n", i);
    folder.Write("home/data/Data/Mine.cfg", text);
    OpenScene(R"([{"name": "Menu", "components": {"ConfigHandler": {"ConfigName": "Mine"}}}])");
    EXPECT_FALSE(ConfigManager::ContainsSection("Damaged"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("larger than")));
}

TEST_F(ConfigTest, ANameFromThePreferencesCannotLeaveTheFolder) {
    folder.Write("home/data/Outside.cfg", "[Secret]\nKey \"1\"\n");
    // The file does exist there, so only the check of the name keeps its section out.
    Duskard::Prefs::Prefs::Save("GameConfig", "../Outside.cfg");
    Enter("SandboxAnnex");
    EXPECT_FALSE(ConfigManager::ContainsSection("Secret"));
    EXPECT_TRUE(FindInScene<ConfigHandler>()->Error);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not a file name"), HasSubstr("does not exist")));
}

}  // namespace
