#pragma once

#include <map>

#include "game/prelude.h"

/// What the outside services know the game by. All are empty until a publisher fills them in.
struct ServiceSettings {
    std::string adApplicationKey;
    std::string leaderboard;
    std::map<std::string, std::string> AchievementsID;  ///< Identifiers, by the names of `AchievementsNameEnum`.
    std::string storeAddress;

    static void Describe(Type<ServiceSettings>& type);

    /// Those of "data/services.json".
    static ServiceSettings& Get();
};
