/*
 * Fills OutsideServices with providers that do nothing and answer false, so that callers can use
 * `ads` and `account` without a null test before other providers are assigned.
 */
#include "engine/services/outside_services.h"

namespace engine {
namespace {

// The overrides are private, so they are reached only through the AdProvider interface.
class OfflineAds final : public AdProvider {
    void MuteVideosWithCalls(bool) override {}
    void Connect(const std::string&, std::span<const AdKind>) override {}
    bool HasAd(AdKind) const override { return false; }
    void ShowAd(AdKind) override {}
    void FetchAd(AdKind) override {}
};

class OfflineAccount final : public AccountProvider {
    void SetVerbose(bool) override {}
    void Activate() override {}
    void SignIn() override {}
    void SignOut() override {}
    bool IsSignedIn() const override { return false; }
    void SendScore(const std::string&, int64_t) override {}
    void SendProgress(const std::string&, double) override {}
    void OpenLeaderboard() override {}
    void OpenAchievements() override {}
};

}  // namespace

OutsideServices::OutsideServices() : ads(std::make_shared<OfflineAds>()), account(std::make_shared<OfflineAccount>()) {}

}  // namespace engine
