/*
 * Passes requests for two kinds of ad to the provider, which Initialize connects when the
 * component starts.
 */
#include "game/menu/ads_manager.h"

#include "engine/scene/type.h"
#include "engine/services/outside_services.h"
#include "game/menu/service_settings.h"

namespace {

// Fetching does not lead on to showing: the ad can appear on a later request, if it has loaded by
// then.
void ShowOrFetch(AdKind kind) {
    AdProvider& ads = *OutsideServices::Get().ads;
    if (ads.HasAd(kind)) {
        ads.ShowAd(kind);
    } else {
        ads.FetchAd(kind);
    }
}

}  // namespace

void AdsManager::Describe(Type<AdsManager>& type) {
    type.Operation("Initialize", &AdsManager::Initialize);
    type.Operation("ShowInterstitial", &AdsManager::ShowInterstitial);
    type.Operation("ShowRewarded", &AdsManager::ShowRewarded);
}

void AdsManager::Initialize() {
    // Names both kinds that the Show methods ask for.
    constexpr AdKind kinds[] = {AdKind::Interstitial, AdKind::RewardedVideo};
    AdProvider& ads = *OutsideServices::Get().ads;
    ads.MuteVideosWithCalls(true);
    ads.Connect(ServiceSettings::Get().adApplicationKey, kinds);
}

void AdsManager::ShowInterstitial() {
    ShowOrFetch(AdKind::Interstitial);
}

void AdsManager::ShowRewarded() {
    ShowOrFetch(AdKind::RewardedVideo);
}
