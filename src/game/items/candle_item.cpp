/*
 * Runs a candle from being drawn to being blown out or burnt out. The switcher's calls start
 * routines that play a clip, wait for its end and then change the state, while Burn shortens the
 * candle alongside them. The y scale of the model is the one record of what is left: it goes to
 * the inventory as a percentage and to a saved game as it is. isSelected and letGo tell how far
 * the handling has come.
 */
#include "game/items/candle_item.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "game/core/script_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/inventory/inventory.h"
#include "game/items/item_switcher.h"
#include "game/save/saved_block.h"

namespace {

constexpr float blowOutVolume = 0.35f;
constexpr float burntOutPause = 1;  ///< Seconds for which a dead candle stays in the hand.

}  // namespace

void CandleItem::Describe(Type<CandleItem>& type) {
    type.Extends<SwitcherBehaviour>();
    type.Field("CandleGO", &CandleItem::CandleGO);
    type.Field("Candle", &CandleItem::Candle);
    type.Field("CandleFlame", &CandleItem::CandleFlame);
    type.Field("CandleLight", &CandleItem::CandleLight);
    type.Field("FlamePosition", &CandleItem::FlamePosition);
    type.Field("InventoryID", &CandleItem::InventoryID);
    type.Field("BlowOut", &CandleItem::BlowOut);
    type.Field("blowOutKeepCandle", &CandleItem::blowOutKeepCandle);
    type.Field("scaleKeepCandle", &CandleItem::scaleKeepCandle);
    type.Field("DrawAnimation", &CandleItem::DrawAnimation);
    type.Field("HideAnimation", &CandleItem::HideAnimation);
    type.Field("BlowOutAnimation", &CandleItem::BlowOutAnimation);
    type.Field("IdleAnimation", &CandleItem::IdleAnimation);
    type.Field("DrawSpeed", &CandleItem::DrawSpeed);
    type.Field("HideSpeed", &CandleItem::HideSpeed);
    type.Field("candleReduction", &CandleItem::candleReduction);
    type.Field("reductionRate", &CandleItem::reductionRate);
    type.Field("maxScale", &CandleItem::maxScale);
    type.Field("minScale", &CandleItem::minScale);
    type.Field("isSelected", &CandleItem::isSelected);
    type.State("IsBlocked", &CandleItem::IsBlocked);
    type.State("letGo", &CandleItem::letGo);
    type.Operation("OnGetValue", &CandleItem::OnGetValue);
    type.Operation("OnSetValue", &CandleItem::OnSetValue);
    type.Operation("BlowOut_Event", &CandleItem::BlowOut_Event);
    type.Operation("FlameBurnOut", &CandleItem::FlameBurnOut);
    type.Operation("OnItemBlock", &CandleItem::OnItemBlock);
}

void CandleItem::OnCreate() {
    input = CrossPlatformInput::Instance();
    inventory = Inventory::Instance();
    itemSwitcher = ScriptManager::Instance()->GetScript<ItemSwitcher>();
    clips = CandleGO->Find<ClipPlayer>();
}

void CandleItem::OnStart() {
    // The speeds come first, so that a candle drawn at the start already uses them.
    clips->SetSpeed(DrawAnimation, DrawSpeed);
    clips->SetSpeed(HideAnimation, HideSpeed);
    if (isSelected) OnSwitcherSelect();
}

void CandleItem::OnFrame() {
    if (!CandleGO->IsActiveSelf()) return;
    // The flame is moved every frame because its place sinks as the candle shortens.
    CandleFlame->SetPosition(FlamePosition->Position());
    if (IsBlocked || !IsAtRest() || !input->ActionExist("HideItem") || !input->GetInput<bool>("HideItem")) return;
    OnSwitcherDeselect();
    EmptyHands();
}

bool CandleItem::IsAtRest() const {
    return isSelected && CandleGO->IsActiveSelf() && !clips->IsPlaying();
}

/// Were the switcher to go on counting it as held, the next candle used would be spent on putting it away.
void CandleItem::EmptyHands() const {
    if (itemSwitcher && itemSwitcher->GetCurrentItem().Get() == &Object()) itemSwitcher->DeselectItems();
}

void CandleItem::OnSwitcherSelect() {
    // A request made while a clip plays is dropped, not queued.
    if (!clips->IsPlaying()) Start(Draw());
}

Routine CandleItem::Draw() {
    Show();
    clips->Play(DrawAnimation);
    co_await ClipEnd(clips);
    // Set only after the clip, so IsAtRest refuses to put the candle away while it is still being
    // drawn.
    isSelected = true;
}

void CandleItem::OnSwitcherDeselect() {
    if (!IsAtRest()) return;
    // This ends Burn. Left running, it could reach the end of the candle during the blow-out clip
    // and start the hide clip over it.
    StopRoutines();
    Start(Leave(BlowOutAnimation));
}

// The name is taken by value, so the routine keeps its own copy while it waits.
Routine CandleItem::Leave(std::string clip) {
    clips->Play(clip);
    // Cleared before the wait, so that IsAtRest is false and a second request cannot start another
    // Leave.
    isSelected = false;
    co_await ClipEnd(clips);
    CandleGO->SetActive(false);
}

void CandleItem::OnSwitcherActivate() {
    isSelected = true;
    Show();
    clips->Play(IdleAnimation);
}

// Puts the candle away at once, without a clip, and gives nothing back to the inventory.
void CandleItem::OnSwitcherDeactivate() {
    StopRoutines();
    isSelected = false;
    SetLit(false);
    CandleGO->SetActive(false);
}

void CandleItem::Show() {
    // A candle used earlier may have left this set, and IsKeptInHands would then deny that the new
    // one is held.
    letGo = false;
    CandleGO->SetActive(true);
    SetLit(true);
    if (candleReduction) Start(Burn());
}

Routine CandleItem::Burn() {
    // The inventory gives the length just after drawing it.
    co_await NextFrame{};
    while (CandleLength() >= minScale) {
        // The loss is a share of the length left, so burning slows as the candle shortens. At a
        // rate of 0.1 and a frame of 0.02 seconds, a length of 1 becomes 0.998.
        SetCandleLength(CandleLength() * (1 - FrameTime() * reductionRate));
        co_await NextFrame{};
    }
    FlameBurnOut();
    letGo = true;
    co_await Seconds{burntOutPause};
    // Leave is started directly, since OnSwitcherDeselect would play the blow-out clip, whose
    // event could give the stub back.
    Start(Leave(HideAnimation));
    EmptyHands();
}

void CandleItem::BlowOut_Event() {
    PlayAt(BlowOut, ScriptManager::Instance()->MainCamera->Position(), blowOutVolume);
    SetLit(false);
    GiveBack();
    letGo = true;
}

void CandleItem::GiveBack() {
    // The stub is lost if keeping is off, if it is too short or if the inventory is full. With
    // scaleKeepCandle at 0.2, a length of exactly 0.2 is too short.
    if (!blowOutKeepCandle || CandleLength() <= scaleKeepCandle || !inventory->CheckInventorySpace()) return;
    inventory->AddItem(InventoryID, 1, CustomItemData({{CustomItemData::valueKey, OnGetValue()}}));
}

void CandleItem::SetLit(bool lit) {
    CandleFlame->SetActive(lit);
    CandleLight->SetActive(lit);
}

void CandleItem::SetCandleLength(float length) {
    const Vec3 scale = Candle->LocalScale();
    Candle->SetLocalScale({scale.x, length, scale.z});
}

std::string CandleItem::OnGetValue() {
    // With minScale 0.25 and maxScale 1.25, a length of 0.75 gives 0.5 / 1 * 100, which is 50.
    return fmt::format("{:.7g}", FractionOf(CandleLength() - minScale, maxScale - minScale) * 100);
}

void CandleItem::OnSetValue(const std::string& value) {
    LogInfo("{}", value);
    // The reverse of OnGetValue: with the same scales, 50 gives 0.75 again. Text that is not a
    // number leaves the length alone.
    if (const std::optional<float> percent = ParseNumber<float>(value))
        SetCandleLength(Lerp(minScale, maxScale, *percent / 100));
}

void CandleItem::OnSave(Json& block) {
    block.Set("candleScale", CandleLength());
}

void CandleItem::OnLoad(const SavedBlock& block) {
    constexpr float greatestScale = 100;
    // The scale itself is read here, not a percentage, and without a usable value the candle keeps
    // its length.
    if (const std::optional<float> length = block.GetInRange("candleScale", 0.f, greatestScale))
        SetCandleLength(*length);
}
