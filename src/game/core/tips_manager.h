#pragma once

#include "game/prelude.h"

/// Shows one tip after another, at random.
class TipsManager : public Component {
public:
    std::vector<std::string> Tips;
    Ref<UiText> TipsText;
    std::string TipPrefix;  ///< Without one, tip 3 is the phrase "tip3" and `Tips` only counts them.
    float TipTime = 0;      ///< Seconds.

    static void Describe(Type<TipsManager>& type);

    void ChangeTip();
    /// Starts one more round of changes.
    void ResetInvoke();
    /// A tip not shown yet, or else 0.
    int GetTipNumber();

private:
    void OnEnable() override { ResetInvoke(); }
    void OnFrame() override;

    std::vector<int> tipsCache;
};
