/*
 * Registers the settings under the names their data uses; Get dereferences what it loads, so the
 * JSON file has to be there.
 */
#include "game/menu/service_settings.h"

#include "engine/scene/type.h"

void ServiceSettings::Describe(Type<ServiceSettings>& type) {
    type.Field("adApplicationKey", &ServiceSettings::adApplicationKey);
    type.Field("leaderboard", &ServiceSettings::leaderboard);
    type.Field("AchievementsID", &ServiceSettings::AchievementsID);
    type.Field("storeAddress", &ServiceSettings::storeAddress);
}

ServiceSettings& ServiceSettings::Get() {
    return *Load<ServiceSettings>("data/services.json");
}
