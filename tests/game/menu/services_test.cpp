/*
 * Checks which calls the game's ad and account components make to outside services. A recording
 * provider stands in for both services and notes the calls as text in one list, so their order
 * across the two can be checked too. The fixture installs it, opens a scene with the components
 * and sets aside the calls made at the start, so that each test sees just its own.
 */
#include "engine/services/outside_services.h"
#include "game/menu/ads_manager.h"
#include "game/menu/my_game_services.h"
#include "game/menu/passing_time.h"
#include "game/menu/service_settings.h"
#include "game/save/saved_block.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

/// Notes what is asked of it. An ad is ready as soon as it has been fetched.
struct RecordingProvider : AdProvider, AccountProvider {
    std::vector<std::string> calls;
    // Holds one kind at a time, so fetching another kind replaces it. Showing an ad does not clear
    // it.
    std::optional<AdKind> ready;
    bool signedIn = false;

    // Hands over the calls and leaves the list empty, so each expectation covers only what came
    // since the last.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    void MuteVideosWithCalls(bool mute) override { calls.push_back(fmt::format("mute {}", mute)); }
    void Connect(const std::string& key, std::span<const AdKind> kinds) override {
        calls.push_back(fmt::format("connect {} {}", key, kinds.size()));
    }
    bool HasAd(AdKind kind) const override { return ready == kind; }
    void ShowAd(AdKind kind) override { calls.push_back(fmt::format("show {}", EnumName(kind))); }
    // Not noted in the list: a fetch shows itself only by the next request succeeding.
    void FetchAd(AdKind kind) override { ready = kind; }

    void SetVerbose(bool verbose) override { calls.push_back(fmt::format("verbose {}", verbose)); }
    void Activate() override { calls.emplace_back("activate"); }
    void SignIn() override { calls.emplace_back("sign in"); }
    void SignOut() override { calls.emplace_back("sign out"); }
    bool IsSignedIn() const override { return signedIn; }
    void SendScore(const std::string& board, int64_t score) override {
        calls.push_back(fmt::format("{} {}", board, score));
    }
    void SendProgress(const std::string& id, double percent) override {
        calls.push_back(fmt::format("{} {}", id, percent));
    }
    void OpenLeaderboard() override { calls.emplace_back("leaderboard"); }
    void OpenAchievements() override { calls.emplace_back("achievements"); }
};

class ServicesTest : public GameTest {
protected:
    ServicesTest() {
        // Provider and settings have to be in place before the scene opens, because the components
        // connect and sign in at that point. The provider itself exists by then, since members are
        // initialised before the constructor's body runs.
        OutsideServices::Get().ads = provider;
        OutsideServices::Get().account = provider;
        ServiceSettings::Get() = {
            .adApplicationKey = "key", .leaderboard = "board", .AchievementsID = {{"Killer", "k"}}};
        OpenScene(
            R"([{"name": "Game", "components": {"AdsManager": {}, "MyGameServices": {}, "PassingTime": {"MyServices": "."}}}])");
        atStart = provider->Take();
    }

    // Shared with OutsideServices, so the test can still read it after a restart.
    std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
    std::vector<std::string> atStart;
};

TEST_F(ServicesTest, ConnectsAtTheStartAndSignsOutAtTheEnd) {
    EXPECT_THAT(atStart, ElementsAre("mute true", "connect key 2", "verbose false", "activate", "sign in"));
    Restart();
    // The provider never reported a signed-in player, so signing out does not depend on that.
    EXPECT_THAT(provider->Take(), ElementsAre("sign out"));
}

TEST_F(ServicesTest, AnAdThatIsNotReadyIsFetchedForTheNextRequest) {
    // The first request finds nothing ready and fetches, and the second shows the ad. The third
    // asks for another kind than the one held, so it fetches again, and the fourth shows that one.
    for (const char* request : {"ShowInterstitial", "ShowInterstitial", "ShowRewarded", "ShowRewarded"})
        At("Game").Send(request);
    EXPECT_THAT(provider->Take(), ElementsAre("show Interstitial", "show RewardedVideo"));
}

TEST_F(ServicesTest, OnlyTheScoreIsSentWithoutASignedInPlayer) {
    const auto askForAll = [&] {
        MyGameServices& services = At<MyGameServices>("Game");
        services.LoadResultOnLeaderboard(41.9f);
        services.ShowLeaderBoard();
        services.ShowAchievements();
        // Of the three numbers, just one leads to a call, and only with a signed-in player. The
        // others are passed over silently.
        for (const int number : {-1, 7, 12}) services.SetProgressAchievement(number);
        return provider->Take();
    };
    // The score goes out even without a player, cut to a whole number: 41.9 becomes 41.
    EXPECT_THAT(askForAll(), ElementsAre("board 41"));
    provider->signedIn = true;
    EXPECT_THAT(askForAll(), ElementsAre("board 41", "leaderboard", "achievements", "k 100"));
}

TEST_F(ServicesTest, SavesAndScoresIncludeTheTimePlayedSoFarButNoPauses) {
    PassingTime& time = At<PassingTime>("Game");
    const Json earlier = Json::Object({{"passage_time", 100}});
    time.OnLoad(SavedBlock(earlier, "a save"));
    RunSeconds(2.5f);
    SetTimeScale(0);
    RunSeconds(5);
    // The 100 loaded and the 2.5 played make 102.5. Had the 5 seconds of pause counted, it would
    // be 107.5.
    EXPECT_NEAR(*Written(time)["passage_time"].AsNumber(), 102.5, 0.05);
    time.LoadResultOnLeaderboard();
    // The score drops the fraction, so 102.5 is sent as 102.
    EXPECT_THAT(provider->Take(), ElementsAre("board 102"));
}

}  // namespace
