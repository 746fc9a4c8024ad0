/*
 * Checks how JSON is stored under the test's own home folder: as plain text, encrypted, damaged,
 * and through a handler that notifies listeners. One helper builds managers that encrypt exactly
 * when they are given a key. What they write is then checked from outside, by a second manager, by
 * the raw bytes or by openssl, so the tests pin down the format on disk and not just a round trip.
 */
#include "engine/scene/template.h"
#include "game/save/serialization_settings.h"
#include "game/storage/json_handler.h"
#include "game/storage/json_listener.h"
#include "support/game_test.h"
#include "support/playtest_run.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Vantor::Json::JsonManager;

class StorageTest : public GameTest {
protected:
    static JsonManager Manager(const std::string& key = {}) {
        return {SerializationSettings{.EncryptData = !key.empty(), .EncryptionKey = key}, false};
    }

    const std::string key = "0123456789abcdef01234567";
    // The bytes of `key` in hexadecimal, as openssl wants them: '0' is 30 and 'a' is 61. The 24
    // characters give 48 digits, which are the 192 bits of the cipher used below.
    const std::string hexKey = "303132333435363738396162636465663031323334353637";
    const Path data = folder.path / "home/persistent/Data";
};

TEST_F(StorageTest, KeysKeepTheirOrderAndAreReadBackByPath) {
    JsonManager writer = Manager();
    ASSERT_TRUE(writer.Add("scene", "Hall"));
    ASSERT_TRUE(writer.Add("player", Json::Object({{"name", "Ada"}})));
    EXPECT_FALSE(writer.Add("scene", "Again"));
    // A name without an extension gets .json, while names such as ours.sav below are kept as they
    // are.
    ASSERT_TRUE(writer.SerializeJsonData("settings"));
    EXPECT_EQ(*ReadFile(data / "settings.json"),
              "{\n  \"scene\": \"Hall\",\n  \"player\": {\n    \"name\": \"Ada\"\n  }\n}");

    JsonManager reader = Manager();
    ASSERT_TRUE(reader.DeserializeData("settings"));
    EXPECT_EQ(*reader.JString(std::string("player.name")), "Ada");
    EXPECT_FALSE(reader.DeserializeData("absent.sav"));
    EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("File ({}/absent.sav) does not exist!", data.string())));
    // This path leads back to a file that does exist, so the refusal is about leaving the data
    // folder and not about absence.
    EXPECT_FALSE(reader.DeserializeData("../Data/settings.json"));
    // The two failed reads must leave the data loaded earlier in place.
    EXPECT_TRUE(*reader.HasKey("scene"));
}

TEST_F(StorageTest, TheEncryptedFormIsWhatOpensslReadsAndWrites) {
    JsonManager manager = Manager(key);
    // The ñ takes two bytes in UTF-8, so the text is longer in bytes than in characters.
    ASSERT_TRUE(manager.Add("año", 1));
    ASSERT_TRUE(manager.SerializeJsonData("ours.sav"));
    const std::string first = *ReadFile(data / "ours.sav");
    ASSERT_TRUE(manager.SerializeJsonData("ours.sav"));
    // The first 16 bytes are the initialisation vector, which must differ even when the same data
    // is written twice with the same key.
    EXPECT_NE(first.substr(0, 16), ReadFile(data / "ours.sav")->substr(0, 16));

    // The file is the vector followed by the ciphertext, so decryption starts at byte 17, as tail
    // counts from 1. The second half builds a file the same way with openssl alone, for the
    // manager to read.
    const Outcome outcome = RunCommand(folder, fmt::format(R"(cd '{0}' &&
        iv=$(head -c 16 ours.sav | od -An -v -tx1 | tr -d ' \n') &&
        tail -c +17 ours.sav | openssl enc -d -aes-192-cbc -K {1} -iv $iv &&
        head -c 16 ours.sav >theirs.sav && echo '{{"b": 2}}' | openssl enc -aes-192-cbc -K {1} -iv $iv >>theirs.sav)",
                                                           data.string(), hexKey));
    EXPECT_EQ(outcome.output, manager.JsonOut()) << outcome.log;
    ASSERT_TRUE(manager.DeserializeData("theirs.sav"));
    EXPECT_EQ((*manager.Json())["b"], 2);
}

TEST_F(StorageTest, DamagedFilesAndBadKeysFailToTheCaller) {
    JsonManager writer = Manager(key);
    ASSERT_TRUE(writer.Add("a", 1) && writer.SerializeJsonData("good.sav"));
    const std::string sealed = *ReadFile(data / "good.sav");
    EXPECT_THAT(Manager("short").SerializeJsonData("good.sav").Reason(), HasSubstr("16, 24 or 32"));
    // The bad key must be refused before the file already there is touched.
    EXPECT_EQ(*ReadFile(data / "good.sav"), sealed);

    // Each pair is a reading key and a file's content. In order: a cut-off object, an empty file,
    // a list at the root, very deep nesting, encrypted data read as plain text, a vector with only
    // 4 bytes after it, one byte beyond whole cipher blocks, and a wrong key of the right length.
    const std::pair<std::string, std::string> cases[] = {{"", R"({"a": )"},   {"", ""},
                                                         {"", "[1]"},         {"", std::string(100000, '[')},
                                                         {"", sealed},        {key, sealed.substr(0, 20)},
                                                         {key, sealed + "x"}, {"fedcba9876543210fedcba98", sealed}};
    for (const auto& [readingKey, content] : cases) {
        folder.Write(data / "bad.sav", content);
        JsonManager reader = Manager(readingKey);
        // The failure may show either in the read itself or in the data asked for afterwards.
        EXPECT_FALSE(reader.DeserializeData("bad.sav") && reader.Json());
    }
}

struct Listener : Component, IJsonListener {
    int notices = 0;
    void OnJsonChanged() override { ++notices; }
};

TEST_F(StorageTest, AHandlerTellsItsListenersOfWritesAndOfReadsFromThePool) {
    const Listener& listener = CreateObject("Look").Add<Listener>();
    WriteAsset("handler.json", R"({"components": {"JsonHandler": {}}})");
    JsonHandler& handler = *Instantiate(Load<Template>("handler.json")).Find<JsonHandler>();
    ASSERT_TRUE(handler.SerializeJsonData());
    // The coroutine reaches `handler` through the closure, so the closure is kept in a variable
    // that outlives the frames run below.
    const auto read = [&handler]() -> Routine {
        const Result<> done = co_await handler.DeserializeDataAsync();
        EXPECT_TRUE(done);
    };
    handler.Start(read());
    RunFrames(2);
    // One notice comes from the write and one from the read, which has to finish within the two
    // frames.
    EXPECT_EQ(listener.notices, 2);
    EXPECT_TRUE(handler.FileExist() && handler.DeleteFile() && !handler.FileExist());
}

}  // namespace
