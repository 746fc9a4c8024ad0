/*
 * Checks the script language and the exit codes of the playtest program by running it as a process
 * of its own. The fixture writes a scene with one box, and Play runs a script on it. Some tests
 * skip Play, because they need another scene, other options or an environment that Play does not
 * offer.
 */
#include "engine/model/bitmap.h"
#include "support/engine_test.h"
#include "support/playtest_run.h"

namespace {

using testing::HasSubstr;

class PlaytestTest : public EngineTest {
protected:
    PlaytestTest() { WriteAsset("scenes/Tiny.json", R"({"objects": [{"name": "A box", "position": [1, 2, 3]}]})"); }

    Outcome Play(std::string_view script) const {
        return RunPlaytest(folder, script, fmt::format("--scene Tiny --assets '{}/assets'", folder.path.string()));
    }
};

// The included file lies beside script.play in the test's folder. The "~" on the x position
// accepts a gap of 1.9 at 100, while the test below has it refuse a gap of 0.1 at 3, so the
// tolerance grows with the value.
TEST_F(PlaytestTest, ProbesReadSetAndCall) {
    folder.Write("start.play", "expect scene == \"Tiny\"  # a comment\n");
    const Outcome outcome = Play(R"(
        include start.play
        expect "A box:SceneObject.position" == [1, 2, 3]
        set "A box:SceneObject.position" [100, 0, 0]
        expect "A box:SceneObject.position.x" ~ 101.9
        call "A box:SceneObject.SetActive" false
        wait 0.1
        print "A box:SceneObject.active")");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    // Printed values go to the standard output and the log to the other stream, so the output can
    // be compared whole.
    EXPECT_EQ(outcome.output, "false\n");
}

TEST_F(PlaytestTest, AnUnmetLineExitsWithOneAndABadOneWithTwo) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"\nexpect scene != \"Tiny\"", 1, "script.play:2: expect scene != \"Tiny\": found \"Tiny\""},
        {"expect \"A box:SceneObject.position.z\" ~ 3.1", 1, "found 3.0"},
        {"until Nothing:SceneObject.active == true 0.1", 1, "there is no object Nothing"},
        {"shot picture.png", 2, "run with --window"},
        {"dance", 2, "no such command"},
        {"wait", 2, "usage: wait SECONDS"},
        {"expect scene = 1", 2, "is not one of"},
        {"expect scene == Tiny", 2, "is not JSON"},
        {"print Nonsense.member", 2, "no type Nonsense"},
        {"print \"A box:SceneObject.nonsense\"", 2, "no member nonsense"},
        {"include script.play", 2, "includes itself"},
    };
    for (const auto& [script, exitCode, complaint] : cases) {
        const Outcome outcome = Play(script);
        EXPECT_EQ(outcome.exitCode, exitCode) << script;
        EXPECT_THAT(outcome.log, HasSubstr(complaint));
    }
}

// Writes over the fixture's scene before the program starts. The whole log is compared, which also
// shows that no script line is blamed for a failure at start-up.
TEST_F(PlaytestTest, BadContentExitsWithTwo) {
    WriteAsset("scenes/Tiny.json", R"({"objects": [{"name": "A", "components": {"Nonsense": {}}}]})");
    const Outcome outcome = Play("wait 1");
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.log, "error: scenes/Tiny.json: A: Nonsense: there is no such component type\n");
}

// RunPlaytest always passes --home, so the command is spelled out here without it. The program
// must then make a temporary home, and temp_directory_path throws because TMPDIR names a folder
// that does not exist.
TEST_F(PlaytestTest, ATemporaryHomeThatCannotBeMadeExitsWithOneAndSaysWhy) {
    const Outcome outcome = RunCommand(
        folder, fmt::format("TMPDIR='{0}/missing' '{1}/duskard-playtest' '{2}' --scene Tiny --assets '{0}/assets'",
                            folder.path.string(), DUSKARD_BINARIES, folder.Write("script.play", "wait 0").string()));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.log, HasSubstr("temp_directory_path"));
}

TEST_F(PlaytestTest, AShotIsAPictureOfTheWindow) {
    const engine::Path file = folder.path / "shot.png";
    const Outcome outcome =
        RunPlaytest(folder, "wait 0.05\nshot " + file.string(), "--scene Sandbox --window 320x200 --strict");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.log;
    const engine::Bitmap picture = engine::Bitmap::Read(file);
    EXPECT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(320, 200));
    // A picture of the right size could still be blank, so it is compared with an all-black one.
    EXPECT_NE(picture.pixels, engine::Bitmap(320, 200, engine::colors::black).pixels);
}

TEST_F(PlaytestTest, OnlyAStrictRunFailsOnALoggedError) {
    folder.Write("home/data/preferences.json", "damaged");
    EXPECT_EQ(RunPlaytest(folder, "wait 0", "--scene Sandbox").exitCode, 0);
    // Damaged again so that the strict run meets the same file, whatever the first run did to it.
    folder.Write("home/data/preferences.json", "damaged");
    EXPECT_EQ(RunPlaytest(folder, "wait 0", "--scene Sandbox --strict").exitCode, 1);
}

}  // namespace
