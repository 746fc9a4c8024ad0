#pragma once

#include "game/prelude.h"
#include "game/save/saveable.h"

class MyGameServices;

/// Counts the seconds of play, pauses aside, through saves and restores. They are the leaderboard's score.
class PassingTime : public Component, public ISaveable {
public:
    Ref<MyGameServices> MyServices;
    float PassageTime = 0;  ///< Played before `StartTime`.
    float StartTime = 0;    ///< Game time.

    static void Describe(Type<PassingTime>& type);

    float TimePlayed() const { return PassageTime + GameTime() - StartTime; }
    void LoadResultOnLeaderboard();

    /// A carry-over file holds no level's blocks, so the time played so far crosses to the next level in the
    /// preferences instead.
    void CarryOver() const;
    void TakeCarriedOver();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnStart() override;
    void OnQuit() override;
};
