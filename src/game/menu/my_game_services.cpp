/*
 * Passes sign-in, scores and achievements from the menu to the account provider. Signing in
 * happens at the start and signing out on quitting, and the screens and achievements check the
 * sign-in state at each call.
 */
#include "game/menu/my_game_services.h"

#include "engine/scene/type.h"
#include "engine/services/outside_services.h"
#include "game/menu/service_settings.h"

namespace {

// Sent as the progress of an achievement, which is thus reported complete in one step.
constexpr double unlocked = 100;

AccountProvider& Account() {
    return *OutsideServices::Get().account;
}

}  // namespace

void MyGameServices::Describe(Type<MyGameServices>& type) {
    type.Operation("LoadResultOnLeaderboard", &MyGameServices::LoadResultOnLeaderboard);
    type.Operation("ShowLeaderBoard", &MyGameServices::ShowLeaderBoard);
    type.Operation("ShowAchievements", &MyGameServices::ShowAchievements);
    type.Operation("SetProgressAchievement", &MyGameServices::SetProgressAchievement);
}

void MyGameServices::OnStart() {
    if (Account().IsSignedIn()) return;
    Account().SetVerbose(false);
    Account().Activate();
    Account().SignIn();
}

void MyGameServices::OnQuit() {
    Account().SignOut();
}

void MyGameServices::LoadResultOnLeaderboard(float score) {
    // The cast cuts toward zero: 12.9 is sent as 12.
    Account().SendScore(ServiceSettings::Get().leaderboard, static_cast<int64_t>(score));
}

void MyGameServices::ShowLeaderBoard() {
    if (Account().IsSignedIn()) Account().OpenLeaderboard();
}

void MyGameServices::ShowAchievements() {
    if (Account().IsSignedIn()) Account().OpenAchievements();
}

void MyGameServices::SetProgressAchievement(int achievementNumber) {
    const auto& identifiers = ServiceSettings::Get().AchievementsID;
    // The number becomes an enumerator's name, and that name is the key: 1 looks up "Seeker".
    // Renaming an enumerator therefore means renaming its key in the settings.
    const auto found = identifiers.find(std::string(EnumName(static_cast<AchievementsNameEnum>(achievementNumber))));
    if (found != identifiers.end() && Account().IsSignedIn()) Account().SendProgress(found->second, unlocked);
}
