/*
 * Changes the tip on screen at a fixed interval. Enabling the component starts the repeating call
 * to ChangeTip, which asks GetTipNumber for an index and writes the text. OnFrame stops the calls
 * once the text is inactive, and ResetInvoke, which OnEnable calls, starts them again.
 */
#include "game/core/tips_manager.h"

#include "engine/base/random.h"
#include "engine/localization/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_text.h"

void TipsManager::Describe(Type<TipsManager>& type) {
    type.Field("Tips", &TipsManager::Tips);
    type.Field("TipsText", &TipsManager::TipsText);
    type.Field("TipPrefix", &TipsManager::TipPrefix);
    type.Field("TipTime", &TipsManager::TipTime);
    type.Operation("ChangeTip", &TipsManager::ChangeTip);
    type.Operation("ResetInvoke", &TipsManager::ResetInvoke);
    type.Operation("GetTipNumber", &TipsManager::GetTipNumber);
}

void TipsManager::ResetInvoke() {
    CallEvery(0, TipTime, [this] { ChangeTip(); });
}

void TipsManager::OnFrame() {
    if (!TipsText->Object().IsActive()) CancelCalls();
}

void TipsManager::ChangeTip() {
    // Without tips GetTipNumber would still return 0, which is no valid index into an empty list.
    if (Tips.empty()) return;
    const int number = GetTipNumber();
    TipsText->text = TipPrefix.empty() ? Translate(fmt::format("tip{}", number)) : TipPrefix + ": " + Tips[number];
}

// With three tips and 2 in the cache, drawing 1 stores and returns it, while drawing 2 again
// returns 0 and stores nothing. Once the cache holds all three, the next call empties it and
// returns 0.
int TipsManager::GetTipNumber() {
    if (tipsCache.size() >= Tips.size()) {
        tipsCache.clear();
        return 0;
    }
    const int number = RandomInt(0, static_cast<int>(Tips.size()));
    if (std::ranges::count(tipsCache, number) > 0) return 0;
    return tipsCache.emplace_back(number);
}
