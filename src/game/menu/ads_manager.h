#pragma once

#include "game/prelude.h"

/// Shows ads on request. When none is ready it shows nothing, and has one loaded for the next request.
class AdsManager : public Component {
public:
    static void Describe(Type<AdsManager>& type);

    void Initialize();
    void ShowInterstitial();
    void ShowRewarded();

private:
    void OnStart() override { Initialize(); }
};
