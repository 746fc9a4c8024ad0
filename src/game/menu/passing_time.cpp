/*
 * Keeps the time played as a stored total plus the game time since `StartTime`. Wherever a new
 * total is stored, `StartTime` moves to the present too, or the stretch before it would be counted
 * twice.
 */
#include "game/menu/passing_time.h"

#include "game/menu/my_game_services.h"
#include "game/save/prefs.h"
#include "game/save/saved_block.h"

namespace {

constexpr auto timeKey = "passage_time";
constexpr float longestPlay = 1e9f;
constexpr std::string_view carriedKey = "TimePlayed";

}  // namespace

void PassingTime::Describe(Type<PassingTime>& type) {
    type.Field("MyServices", &PassingTime::MyServices);
    type.State("PassageTime", &PassingTime::PassageTime);
    type.State("StartTime", &PassingTime::StartTime);
    type.Operation("TimePlayed", &PassingTime::TimePlayed);
    type.Operation("LoadResultOnLeaderboard", &PassingTime::LoadResultOnLeaderboard);
}

void PassingTime::OnStart() {
    StartTime = GameTime();
    LogInfo("{}", StartTime);
}

void PassingTime::OnQuit() {
    // The total must be taken before `StartTime` moves. With 100 stored, a start at 20 and 50 now,
    // it becomes 130, and the new start at 50 keeps it at 130.
    PassageTime = TimePlayed();
    StartTime = GameTime();
}

void PassingTime::LoadResultOnLeaderboard() {
    MyServices->LoadResultOnLeaderboard(TimePlayed());
}

void PassingTime::CarryOver() const {
    Duskard::Prefs::Prefs::Save(carriedKey, TimePlayed());
}

void PassingTime::TakeCarriedOver() {
    // The range check below is negated so that a NaN, which fails every comparison, is refused as
    // well.
    const float carried = Duskard::Prefs::Prefs::Load<float>(carriedKey);
    // The preferences are a file that anyone can edit.
    if (!(carried >= 0 && carried <= longestPlay))
        return LogError("[PassingTime] Skipping a time played of {}", carried);
    PassageTime = carried;
    StartTime = GameTime();
}

void PassingTime::OnSave(Json& block) {
    block.Set(timeKey, TimePlayed());
}

void PassingTime::OnLoad(const SavedBlock& block) {
    // A refused value leaves the running count as it was.
    if (block.ReadInRange(timeKey, PassageTime, 0, longestPlay)) StartTime = GameTime();
}
