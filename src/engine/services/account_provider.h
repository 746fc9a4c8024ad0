#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What the game asks of a service that keeps players' scores and achievements. It waits for no answers.
class AccountProvider {
public:
    virtual ~AccountProvider() = default;

    virtual void SetVerbose(bool verbose) = 0;
    /// Before the first `SignIn`.
    virtual void Activate() = 0;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void SendScore(const std::string& leaderboard, int64_t score) = 0;
    virtual void SendProgress(const std::string& achievement, double percent) = 0;
    /// The service's own screens.
    virtual void OpenLeaderboard() = 0;
    virtual void OpenAchievements() = 0;
};

}  // namespace engine
