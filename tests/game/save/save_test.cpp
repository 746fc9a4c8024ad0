/*
 * Takes saves through their whole life: written, numbered, listed in the menus, loaded, carried to
 * the next level, and refused when they are damaged or cannot be written. Most tests enter a scene
 * in this process and talk to SaveGameHandler directly, passing the choice of save through Prefs
 * as the menus do; the round trip and the screenshots start whole playtest runs instead. All of
 * them work in the test's own folder, so a test can plant files there beforehand and inspect what
 * is left. Errors are collected with TakeErrors, and several tests demand that there are none.
 */
#include <chrono>
#include <csignal>

#include <sys/resource.h>

#include "engine/base/cipher.h"
#include "engine/base/text.h"
#include "engine/input/devices.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/tools.h"
#include "game/inventory/inventory.h"
#include "game/menu/passing_time.h"
#include "game/player/health_manager.h"
#include "game/player/player_controller.h"
#include "game/save/autosave.h"
#include "game/save/game_load_manager.h"
#include "game/save/load_manager.h"
#include "game/save/prefs.h"
#include "game/save/save_game_handler.h"
#include "game/save/save_object.h"
#include "game/save/serialization_settings.h"
#include "support/failing_calls.h"
#include "support/game_test.h"
#include "support/playtest_run.h"

namespace {

using Duskard::Prefs::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public GameTest {
protected:
    static SaveGameHandler& Handler() { return *SaveGameHandler::Instance(); }

    // The frames after the call let the save finish, so a test can look at the files and lastSave
    // straight away.
    void Save() {
        Handler().SaveSerializedData(true);
        RunFrames(3);
    }

    // The preferences have to be set before the scene is entered, since that is when the handler
    // learns what to load.
    void EnterFrom(std::string_view saveName) {
        Prefs::Game_LoadState(Duskard::Prefs::LoadSave);
        Prefs::Game_SaveName(saveName);
        Enter("Sandbox");
    }

    Json Saved(const std::string& name) const { return *Json::Parse(*ReadFile(data / name)); }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data)) names.push_back(entry.path().filename());
        // A directory is iterated in no particular order, so the names are sorted to compare them
        // as a list.
        std::ranges::sort(names);
        return names;
    }

    static bool Shows(std::string_view text) {
        return std::ranges::any_of(FindAllInScene<UiText>(), [text](Ref<UiText> label) { return label->text == text; });
    }

    // Built after GameTest, whose folder it needs, and before the body of SaveListTest's
    // constructor, which writes into it.
    const Path data = folder.path / "home/persistent/Data";
};

/// What moves or counts on by itself between a load and the next save.
bool Drifts(std::string_view block, std::string_view key) {
    // These creatures walk about and count their timers, so their place and times differ; their
    // other values still have to match.
    if (block.starts_with("ZombieBehaviourAI"))
        return key == "position" || key == "rotation_y" || key == "last_waypoint" || key.ends_with("_time");
    // The date is that of the save itself, and the played time is left out as a whole block.
    return key == "dateTime" || block.starts_with("PassingTime");
}

// Compares two saves member by member and reports each difference with its path. The block is the
// key of the object being compared, which Drifts needs to tell a creature's position from another
// one's.
void ExpectAlike(const Json& first, const Json& second, const std::string& place, std::string_view block = {}) {
    if (first.AsNumber() && second.AsNumber()) {
        // The first letter is left off so that names written with a capital match too. Angles are
        // compared round the circle: 359.5 and 0.5 are 1 degree apart, not 359, and up to 2 are
        // allowed. Other numbers get 0.03.
        const bool isAngle = place.find("otation") != place.npos || place.find("ngle") != place.npos;
        const auto difference = static_cast<float>(*first.AsNumber() - *second.AsNumber());
        EXPECT_LT(std::abs(isAngle ? DeltaAngle(0, difference) : difference), isAngle ? 2 : 0.03) << place;
    } else if (first.IsObject() && first.Members().size() == second.Members().size()) {
        for (size_t i = 0; i < first.Members().size(); ++i) {
            const auto& [key, value] = first.Members()[i];
            // The blocks of a spawned object get new keys, of which only the type's name stays.
            const size_t kept =
                place.ends_with("runtime_saveablesData/" + std::string(block)) ? key.find('_') : key.size();
            // Members are paired by position, so their order counts. Directly inside a spawned
            // object a key is compared only up to its underscore; everywhere else the whole key
            // has to match.
            EXPECT_EQ(key.substr(0, kept), second.Members()[i].key.substr(0, kept)) << place;
            if (!Drifts(block, key) && key != "object_path")
                ExpectAlike(value, second.Members()[i].value, fmt::format("{}/{}", place, key), key);
        }
    } else {
        // Strings, arrays and objects with different numbers of members end up here and have to be
        // equal as they are.
        EXPECT_EQ(first, second) << place;
    }
}

class RoundTripTest : public SaveTest, public testing::WithParamInterface<const char*> {};

TEST_P(RoundTripTest, AContinuedGameSavesWhatWasSaved) {
    const std::string key = GetParam();
    Json settings = Assets::Get().ReadJson("data/serialization_settings.json");
    // The parameter is the key itself, and an empty one stands for plain files. The changed
    // settings go into the folder's assets, which both runs are told to use.
    settings.Set("EncryptData", !key.empty());
    settings.Set("EncryptionKey", key);
    WriteAsset("data/serialization_settings.json", settings.Print());
    const std::string assets = fmt::format("--strict --assets '{}/assets'", folder.path.string());

    // Gives the sections of the save something to hold that a new game lacks: items, a selected
    // item, an objective, lost health, used devices and objects spawned along the way. A section
    // left at its start values would look alike even if it were never loaded.
    const Outcome played = RunPlaytest(folder, R"(
        wait 0.5
        call Inventory.AddItem 8 5 null true
        call Inventory.AddItem 1 4 null false
        call Inventory.AddItem 17 1 null false
        call ItemSwitcher.SelectSwitcherItem 3
        call ObjectiveManager.AddObjective 0 1 true
        call HealthManager.ApplyDamage 25
        goto Devices/Radio
        act Use
        goto Devices/Keycard
        act Use
        act Inventory
        click Hud/Main/Inventory/Window/Items/Body/Slots/Slot1
        click Hud/Main/Inventory/Window/Items/Body/Slots/Slot1
        click Hud/Main/Inventory/Menu/Drop
        wait 1
        act Crouch
        wait 5
        expect SaveGameHandler.spawnedCount == 2
        call SaveGameHandler.SaveSerializedData true
        wait 0.1)",
                                       assets + " --scene Sandbox");
    ASSERT_EQ(played.exitCode, 0) << played.log;
    // No scene is named here, so the run starts at the menu and reaches Sandbox through Continue.
    // Its own save becomes Save1, as Save0 is taken.
    const Outcome continued = RunPlaytest(folder, R"(
        wait 0.5
        click Hud/Menu/Front/Continue
        until scene == "Sandbox"
        wait 2
        call SaveGameHandler.SaveSerializedData true
        wait 0.1)",
                                          assets + " --seed 1");
    ASSERT_EQ(continued.exitCode, 0) << continued.log;

    // With a key the file has to decrypt before it can be parsed, so a file written plainly by
    // mistake does not pass.
    const auto read = [&](const char* name) {
        const std::string bytes = *ReadFile(data / name);
        return *Json::Parse(key.empty() ? bytes : *Decrypt(bytes, key));
    };
    const Json first = read("Save0.sav");
    EXPECT_THAT(KeysOf(first), ElementsAre("scene", "dateTime", "playerData", "itemSwitcherData", "inventoryData",
                                           "objectivesData", "saveablesData", "runtime_saveablesData"));
    // A block's key is a name, an underscore and 32 hexadecimal digits. This also makes sure that
    // the underscore on which ExpectAlike relies is there.
    EXPECT_THAT(KeysOf(first["saveablesData"]), testing::Each(testing::MatchesRegex("[A-Za-z0-9]+_[0-9a-f]{32}")));
    ExpectAlike(first, read("Save1.sav"), "");
}

// The second key is exactly sixteen bytes long, spaces included.
INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, RoundTripTest, testing::Values("", "sixteen byte key"));

TEST_F(SaveTest, SavesInQuickSuccessionEachGetAFreeNumber) {
    folder.Write(data / "Save2.sav", "{}");
    folder.Write(data / "Save0.sav", "{}");
    // Counted, but not the name of save 3; and a name that is only the extension has none.
    folder.Write(data / "Save03.sav", "{}");
    folder.Write(data / ".sav", "{}");
    Enter("Sandbox");
    for (const float health : {60, 50}) {
        FindInScene<HealthManager>()->Health = health;
        // No frame passes between the two calls, so each save has to keep the health of its own
        // moment instead of the value found when it is written.
        Handler().SaveSerializedData(true);
    }
    RunFrames(6);
    // Three names are counted, so the first save gets 3 and the second 4. The gap at 1 is not
    // filled.
    EXPECT_EQ(Saved("Save3.sav")["playerData"]["playerHealth"], 60);
    EXPECT_EQ(Saved("Save4.sav")["playerData"]["playerHealth"], 50);
    EXPECT_EQ(Prefs::Game_SaveName(), "Save4.sav");
}

TEST_F(SaveTest, AFailedOrRefusedSaveLosesNothingAndTellsThePlayer) {
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Going over the size limit raises this signal, which would end the whole test program.
    // Ignored, it leaves a write that fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<FailingCall> failing;
    // The inner lambda copies the call's name, because it runs long after failStep has returned.
    // It arms the shared failing call, which stays in force until it is reset.
    const auto failStep = [&](const char* call) { return [&failing, this, call] { failing.emplace(call, data); }; };
    const std::function<void()> mishaps[] = {[&] {
                                                 // Files are cut off at 2000 bytes. The hard limit is
                                                 // kept as it was, so that the usual limit can be set
                                                 // again.
                                                 const rlimit tight{2000, usual.rlim_max};
                                                 setrlimit(RLIMIT_FSIZE, &tight);
                                             },
                                             [&] {
                                                 folder.Write(data / "SavedGame", "a file where the folder should be");
                                                 Handler().SaveLoadSettings->SerializePath =
                                                     SerializationPath::GameSavesPath;
                                             },
                                             failStep("mkostemp"),
                                             failStep("write"),
                                             failStep("fsync"),
                                             failStep("rename")};

    Enter("Sandbox");
    // The one good save, which has to outlive every mishap below.
    Save();
    for (const auto& mishap : mishaps) {
        // Entering anew clears the last message from the screen and makes Save0 the last save
        // again.
        EnterFrom("Save0.sav");
        mishap();
        Save();
        // Makes sure that the chosen call was really reached and failed; otherwise the save would
        // have gone wrong for another reason. The first two mishaps arm no call.
        EXPECT_TRUE(!failing || failing->Failed());
        // All mishaps are undone before the checks and the next round, whichever of them was in
        // force.
        failing.reset();
        setrlimit(RLIMIT_FSIZE, &usual);
        Handler().SaveLoadSettings->SerializePath = SerializationPath::GameDataPath;
        std::filesystem::remove(data / "SavedGame");

        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The game was not saved")));
        EXPECT_TRUE(Shows("THE GAME COULD NOT BE SAVED"));
        EXPECT_FALSE(At("Hud/Saved").IsActive());
        // Nothing but the old save may be left, so a temporary file that was begun has to be gone
        // too.
        EXPECT_THAT(Files(), ElementsAre("Save0.sav"));
        EXPECT_EQ(Handler().lastSave, "Save0.sav");
        EXPECT_EQ(Prefs::Game_SaveName(), "Save0.sav");
    }
}

TEST_F(SaveTest, WhatWasDestroyedStaysGoneAndSavingGoesOn) {
    Enter("Sandbox");
    // Counted with the inactive ones, so that the later comparison does not depend on which of
    // them are switched on.
    const size_t autosaves = FindAllInScene<Autosave>(Inactive::Include).size();
    At("Saving/Autosave").Destroy();
    // Only the component goes here and the sign itself stays, while the autosave above vanishes as
    // a whole object.
    At<SaveObject>("Devices/KeypadSign").DestroyComponent();
    RunFrames();
    Save();
    EXPECT_EQ(Handler().lastSave, "Save0.sav");

    // The scene comes up with both of them again, so it is the load that has to remove them a
    // second time.
    EnterFrom("Save0.sav");
    RunFrames();
    EXPECT_EQ(FindAllInScene<Autosave>(Inactive::Include).size(), autosaves - 1);
    EXPECT_FALSE(At("Devices/KeypadSign").Find<SaveObject>());
    Save();
    EXPECT_EQ(Handler().lastSave, "Save1.sav");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveTest, TheLevelIsNotLeftUnlessTheCarryOverIsWritten) {
    Enter("Sandbox");
    // A directory with something in it cannot be replaced by a file, so writing the carry-over
    // fails at that name.
    std::filesystem::create_directories(data / carryOverName / "in the way");
    Duskard_GameManager::Instance()->LoadNextScene("SandboxAnnex");
    RunSeconds(2);
    EXPECT_EQ(Scenes::Get().ActiveName(), "Sandbox");
    EXPECT_TRUE(PlayerController::Instance()->isControllable && Shows("THE GAME COULD NOT BE SAVED"));
    // If the load state were left behind, the next scene entered would look for a carry-over that
    // was never written.
    EXPECT_FALSE(Prefs::Exist(Prefs::loadStateKey));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The game was not saved")));

    std::filesystem::remove_all(data / carryOverName);
    // With the obstacle gone the same request has to work, so the failed attempt must not have
    // left the manager busy.
    Duskard_GameManager::Instance()->LoadNextScene("SandboxAnnex");
    RunFrames(3);
    const Json carried = Saved(std::string(carryOverName));
    // Neither the scene nor its objects are carried along, and of the player only the health: a
    // position in one level means nothing in the next.
    EXPECT_THAT(KeysOf(carried), ElementsAre("playerData", "itemSwitcherData", "inventoryData", "objectivesData"));
    EXPECT_THAT(KeysOf(carried["playerData"]), ElementsAre("playerHealth"));
}

TEST_F(SaveTest, ASaveOnTheWayToTheNextLevelLeavesWhatIsCarriedThere) {
    Enter("Sandbox");
    Inventory::Instance()->AddItem(1, 3, {}, false);
    Duskard_GameManager::Instance()->LoadNextScene("SandboxAnnex");
    // This save falls between the request to leave and the change of scene. The next level must
    // still load the carry-over, with the 3 items in it, and not the new save.
    Handler().SaveSerializedData(true);
    RunSeconds(3);
    EXPECT_EQ(Scenes::Get().ActiveName(), "SandboxAnnex");
    EXPECT_EQ(Inventory::Instance()->GetItemAmount(1), 3);
}

TEST_F(SaveTest, TheTimePlayedGoesOnInTheNextLevelAndIntoItsSaves) {
    Enter("Sandbox");
    RunSeconds(3);
    Duskard_GameManager::Instance()->LoadNextScene("SandboxAnnex");
    RunSeconds(3);
    ASSERT_EQ(Scenes::Get().ActiveName(), "SandboxAnnex");
    // The second level has run for at most 3 seconds, so more than 3.5 is only possible if the
    // time of the first was added.
    EXPECT_GT(FindInScene<PassingTime>()->TimePlayed(), 3.5f);
    Save();
    // The save needs a name of its own, because the reference below points into it.
    const Json save = Saved(Handler().lastSave);
    const Json& saved = save["saveablesData"];
    const auto block = std::ranges::find_if(
        saved.Members(), [](const Json::Member& member) { return member.key.starts_with("PassingTime"); });
    // Nothing below may touch the block unless it was found, so this ends the test at once.
    ASSERT_NE(block, saved.Members().end());
    EXPECT_GT(block->value["passage_time"].AsNumber().value_or(0), 3.5);
}

TEST_F(SaveTest, TheLoaderTakesNoLevelThatTheGameDoesNotHave) {
    // Shown as the level's title before anything else, this took minutes.
    Prefs::Game_LevelName(std::string(8 << 20, 'x'));
    Enter("SceneLoader");
    // The name is 8 MiB of text. It has to be turned down before it is displayed, and a real level
    // name must work afterwards.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no scene to load")));
    Prefs::Game_LevelName("SandboxAnnex");
    Enter("SceneLoader");
    RunSeconds(3);
    EXPECT_EQ(Scenes::Get().ActiveName(), "SandboxAnnex");
}

TEST_F(SaveTest, AnUnreadableSaveIsReportedAndLeftAloneAndOneElsewhereIsNeverRead) {
    // The text breaks off in the middle of a string, as a file would that was only partly written.
    folder.Write(data / "Save0.sav", R"({"scene": "Sand)");
    EnterFrom("Save0.sav");
    EXPECT_TRUE(Shows("THE SAVED GAME COULD NOT BE READ"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot load Save0.sav")));
    // The file must not be overwritten or deleted, since its contents may still be of use to the
    // player.
    EXPECT_EQ(*ReadFile(data / "Save0.sav"), R"({"scene": "Sand)");

    // This one is complete and would load. Health at 100 instead of 5 shows that it was not read,
    // and the load state falls back to a new game.
    folder.Write(data / "../Save0.sav", R"({"scene": "Sandbox", "playerData": {"playerHealth": 5}})");
    EnterFrom("../Save0.sav");
    EXPECT_EQ(FindInScene<HealthManager>()->Health, 100);
    EXPECT_EQ(Prefs::Game_LoadState(), Duskard::Prefs::NewGame);
}

TEST_F(SaveTest, ASaveOfCountlessEntriesIsRestoredInTimeProportionalToIt) {
    Enter("Sandbox");
    Save();
    // A damaged or hostile save: looking each entry up again among its neighbours would take minutes over these.
    constexpr int entries = 100000;
    // Doubled braces come out of the formatting as single ones, so the form gives "inv_slot_0":{},
    // and so on. The comma after each lets the lot stand in front of members that are already
    // there.
    const auto many = [](std::string_view form) {
        std::string members;
        for (int i = 0; i < entries; ++i) members += fmt::format(fmt::runtime(form), i);
        return members;
    };
    std::string text =
        ReplaceAll(Saved("Save0.sav").Print(), R"("slotsData":{)", R"("slotsData":{)" + many(R"("inv_slot_{}":{{}},)"));
    // The last "1":{} has no comma and closes the list. Its key is also the beginning of all the
    // others, so a search by prefix would meet every one of them.
    text = ReplaceAll(text, R"("inventoryData":{)",
                      R"("inventoryData":{"fixedContainerData":{)" + many(R"("1_{}":{{}},)") + R"("1":{}},)");
    // Padded to 32 digits, these keys have the shape of real ones but belong to no object in the
    // scene.
    text = ReplaceAll(text, R"("saveablesData":{)", R"("saveablesData":{)" + many(R"("Radio_{:032x}":{{}},)"));
    // The save's closing brace becomes a comma so that one more member can follow. The last two
    // braces of the next piece close that member and then the whole save.
    text.back() = ',';
    text += R"("runtime_saveablesData":{)" + many(R"("e{}":{{}},)") + R"("f":{}}})";
    folder.Write(data / "Save1.sav", text);

    const auto start = std::chrono::steady_clock::now();
    EnterFrom("Save1.sav");
    RunFrames(3);
    // Four lists of 100000 entries fit into this limit if each entry is handled once. Searching
    // the neighbours for each would take about 5 billion steps a list.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The save has to be accepted and loaded; turning it down would be quick as well, but is not
    // what is wanted.
    EXPECT_EQ(Handler().lastSave, "Save1.sav");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// The same members, with every plain value replaced.
Json Spoilt(const Json& json, const Json& value) {
    // An array counts as a plain value and is replaced as a whole; only objects keep their keys
    // and are entered.
    if (!json.IsObject()) return value;
    Json spoilt = Json::Object();
    for (const auto& [key, inner] : json.Members()) spoilt.Set(key, Spoilt(inner, value));
    return spoilt;
}

TEST_F(SaveTest, BadMembersAreLoggedAndSkippedAndTheRestIsRestored) {
    Enter("Sandbox");
    // The inventory has to hold something, or there would be little in it to spoil.
    Inventory::Instance()->AddItem(8, 5, {}, true);
    RunSeconds(1);
    Save();
    // Text, a number too large for a float, two that fit into 32 bits but make no sensible count
    // or place, and an array where single values belong.
    for (const Json& junk : {Json("junk"), Json(1e300), Json(-2000000000), Json(2000000000), Json::Array({1})}) {
        SCOPED_TRACE(junk.Print());
        Json save = Spoilt(Saved("Save0.sav"), junk);
        // The scene has to be valid for the load to begin at all. The health is the one good
        // member among the bad, and must still be restored.
        save.Set("scene", "Sandbox");
        save.Find("playerData")->Set("playerHealth", 42);
        folder.Write(data / "Spoilt.sav", save.Print());
        EnterFrom("Spoilt.sav");
        EXPECT_EQ(FindInScene<HealthManager>()->Health, 42);
        // Had a spoilt coordinate been taken, the player would be far away; instead they are near
        // where the level puts them.
        EXPECT_LT(Length(At("Player").Position()), 2);
        // Each also holds for an empty list, so the list has to be checked for being filled as
        // well.
        EXPECT_THAT(TakeErrors(),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("Skipping"))));
    }
}

TEST_F(SaveTest, ASpawnedObjectNeverTakesTheNumberOfOneThatIsLeft) {
    Enter("Sandbox");
    const Asset<Template> oil = Load<Template>("templates/items/oil.json");
    SceneObject& first = Handler().InstantiateSaveable(oil, {1, 1, 3}, {});
    Handler().InstantiateSaveable(oil, {2, 1, 3}, {});
    // Numbers 0 and 1 were given out and 0 is free again. Counting the objects left would give 1 a
    // second time, so the next number has to be 2.
    Handler().RemoveSaveableObject(first, true);
    EXPECT_EQ(Handler().InstantiateSaveable(oil, {3, 1, 3}, {}).name, "Oil[2]");
    Save();
    EXPECT_THAT(KeysOf(Saved("Save0.sav")["runtime_saveablesData"]),
                ElementsAre(Tools::EncodeBase64Short("Oil?1"), Tools::EncodeBase64Short("Oil?2")));
    // Loading numbers the objects afresh from 0, so the former 1 and 2 become 0 and 1. The one
    // found at x 3 is the oil that was spawned last.
    EnterFrom("Save0.sav");
    EXPECT_NEAR(At("Oil[1]").Position().x, 3, 0.1);
}

class SaveListTest : public SaveTest {
protected:
    SaveListTest() {
        // Two readable saves of different levels, Save0 being the newer, with a damaged one
        // between them. The carry-over lies in the same folder but is no save to choose, so no
        // list may show it.
        folder.Write(data / "Save0.sav", R"({"scene": "Sandbox", "dateTime": "2024-01-02 10:00:00"})");
        folder.Write(data / "Save1.sav", "damaged");
        folder.Write(data / "Save2.sav", R"({"scene": "SandboxAnnex", "dateTime": "2024-01-01 12:00:00"})");
        folder.Write(data / carryOverName, "{}");
        Prefs::Game_SaveName("Save0.sav");
    }

    static std::vector<std::string> Rows(const SceneObject& content) {
        std::vector<std::string> names;
        for (const SceneObject* row : content.Children()) names.push_back(row->name);
        return names;
    }
};

TEST_F(SaveListTest, TheMenuListsReadableSavesNewestFirstAndContinuesWhatIsThere) {
    Enter("MainMenu");
    GameLoadManager& list = *FindInScene<GameLoadManager>(Inactive::Include);
    list.LoadSaves();
    // The list is filled while the game runs, so the rows are looked at only after a moment.
    RunSeconds(0.2f);
    EXPECT_THAT(Rows(*list.SavedGameContent), ElementsAre("Save0", "Save2"));
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Cannot list Save1.sav")));
    EXPECT_TRUE(list.ContinueButton->interactable);

    // The preferences still name Save0 as the game to continue. Once it is deleted, the button
    // must not offer it any longer.
    list.OnSelect(list.SavedGameContent->Child(0));
    list.DeleteSelectedSave();
    EXPECT_FALSE(FileExists(data / "Save0.sav") || list.ContinueButton->interactable);

    // With the carry-over named instead, continuing is possible again, but with its own load state
    // rather than the one for a save.
    Prefs::Game_SaveName(carryOverName);
    list.InitializeContinue();
    list.Continue();
    EXPECT_TRUE(list.ContinueButton->interactable);
    EXPECT_EQ(Prefs::Game_LoadState(), Duskard::Prefs::CarryOver);
}

TEST_F(SaveListTest, ASaveDeletedWhileTheListIsReadIsLeftOutQuietly) {
    // A link to nowhere is listed like a save but is gone by the time it is read.
    std::filesystem::remove(data / "Save1.sav");
    std::filesystem::remove(data / "Save2.sav");
    std::filesystem::create_symlink(data / "Deleted.sav", data / "Save2.sav");
    // And the one save left is deleted after it is found, as it is about to be read.
    const FailingCall deleted("open", data / "Save0.sav");
    Enter("MainMenu");
    GameLoadManager& list = *FindInScene<GameLoadManager>(Inactive::Include);
    list.LoadSaves();
    RunSeconds(0.2f);
    // Without this an empty list would prove little: it shows that Save0 was found and that
    // opening it was tried.
    EXPECT_TRUE(deleted.Failed());
    EXPECT_THAT(Rows(*list.SavedGameContent), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(SaveListTest, ASaveOfNoLevelOrTimeThatTheGameHasIsNotListed) {
    // Shown as a row's title and time, texts like these took minutes to lay out.
    const std::string huge(8 << 20, 'x');
    // Each file is at fault in one member only, so each has to be turned down for its own reason.
    folder.Write(data / "Save1.sav", fmt::format(R"({{"scene": "{}", "dateTime": "2024-01-03 10:00:00"}})", huge));
    folder.Write(data / "Save3.sav", fmt::format(R"({{"scene": "Sandbox", "dateTime": "{}"}})", huge));
    Enter("MainMenu");
    GameLoadManager& list = *FindInScene<GameLoadManager>(Inactive::Include);
    // Switches on the list and everything above it up to the root. Text that is hidden need not be
    // laid out, and then the time limit below would prove nothing.
    for (Ref<SceneObject> shown = list.SavedGameContent; shown; shown = shown->Parent()) shown->SetActive(true);
    const auto start = std::chrono::steady_clock::now();
    list.LoadSaves();
    RunSeconds(0.2f);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_THAT(Rows(*list.SavedGameContent), ElementsAre("Save0", "Save2"));
    // The number of errors is left open, as a file may be reported more than once, but both
    // reasons have to appear and nothing else may.
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::Each(HasSubstr("Cannot list")),
                               testing::IsSupersetOf({HasSubstr("Cannot list Save1.sav: it is of no level"),
                                                      HasSubstr("Cannot list Save3.sav: its time")})));
}

TEST_F(SaveListTest, TheOtherListFollowsTheSelection) {
    std::filesystem::remove(data / "Save1.sav");
    Enter("SandboxMenu");
    LoadManager& list = *FindInScene<LoadManager>();
    // Nothing is selected yet, so there is nothing to load.
    EXPECT_FALSE(list.loadButton->interactable);
    list.SavedGameContent->Child(0)->Find<UiButton>()->Select();
    RunFrames(2);
    list.deleteButton->Use();
    RunSeconds(0.2f);
    EXPECT_THAT(Rows(*list.SavedGameContent), ElementsAre("Save2"));

    // The selection went with the deleted row, and the first row is now Save2, so it has to be
    // selected before loading. Its level is SandboxAnnex.
    list.SavedGameContent->Child(0)->Find<UiButton>()->Select();
    RunFrames(2);
    list.loadButton->Use();
    RunSeconds(0.5f);
    EXPECT_EQ(Scenes::Get().ActiveName(), "SandboxAnnex");
}

TEST_F(SaveTest, AManualLoaderWaitsForAPressOnceTheLevelIsReady) {
    WriteAsset("scenes/Manual.json", R"({"objects": [{"name": "Music", "components": {"DontDestroyLoad": {}}},
        {"template": "templates/menu/loading_screen.json", "components": {"SceneLoader": {"SwitchManually": true}}}]})");
    Prefs::Game_LevelName("SandboxAnnex");
    Enter("Manual");
    RunSeconds(1);
    // One second is enough to get the level ready, yet the loading screen is still there and asks
    // for a key.
    EXPECT_TRUE(At("Loading/Prompt").IsActive());
    Devices::Get().SetKey(Key::Space, true);
    RunSeconds(1);
    EXPECT_EQ(Scenes::Get().ActiveName(), "SandboxAnnex");
    // Music carries DontDestroyLoad and still has to be gone once the new level has begun.
    EXPECT_FALSE(FindObject("Music"));
}

TEST_F(SaveTest, ScreenshotsTakeTheNextUnusedNumber) {
    // Number 0 is taken, so the picture has to become 1 and the older file must keep its contents.
    folder.Write("Assets/Screenshots/Screenshot_0.png", "from an earlier run");
    const Outcome outcome = RunPlaytest(folder, "tap F12\nwait 0.1", "--strict --scene SandboxAnnex --window 640x360");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    EXPECT_EQ(*ReadFile(folder.path / "Assets/Screenshots/Screenshot_0.png"), "from an earlier run");
    EXPECT_TRUE(FileExists(folder.path / "Assets/Screenshots/Screenshot_1.png"));
}

}  // namespace
