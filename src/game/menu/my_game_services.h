#pragma once

#include "game/prelude.h"

/// Signs the player in to the games service, and reports to it. Only the score is sent without a signed-in player.
class MyGameServices : public Component {
public:
    enum class AchievementsNameEnum {
        Light,
        Seeker,
        StrangePicture,
        FanOfRiddles,
        FanOfWeapon,
        BigWeaponFan,
        GoodSeeker,
        Killer,
        BestWeaponFan,
        AlmostTheFinishLine,
        FirstBoss,
        FinishGame,
    };

    static void Describe(Type<MyGameServices>& type);

    /// The fraction is dropped.
    void LoadResultOnLeaderboard(float score);
    void ShowLeaderBoard();
    void ShowAchievements();
    /// Unlocks the achievement with that value of `AchievementsNameEnum`; any other number does nothing.
    void SetProgressAchievement(int achievementNumber);

private:
    void OnStart() override;
    void OnQuit() override;
};
