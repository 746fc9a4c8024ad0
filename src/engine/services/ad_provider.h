#pragma once

#include <span>
#include <string>

namespace engine {

enum class AdKind { Interstitial, RewardedVideo };

/// What the game asks of an advertising network.
class AdProvider {
public:
    virtual ~AdProvider() = default;

    /// Video ads are to be silent whenever the device's calls are.
    virtual void MuteVideosWithCalls(bool mute) = 0;
    virtual void Connect(const std::string& applicationKey, std::span<const AdKind> kinds) = 0;
    virtual bool HasAd(AdKind kind) const = 0;
    virtual void ShowAd(AdKind kind) = 0;
    /// Starts to load one for a later `ShowAd`.
    virtual void FetchAd(AdKind kind) = 0;
};

}  // namespace engine
