/*
 * Moves items in and out of the player's hands, one at a time. SelectSwitcherItem starts Switch,
 * which waits until the old model is hidden before Draw brings the new one; DeselectItems starts
 * PutAway, which waits likewise and then clears currentItem. Both routines share one handle, and
 * StopChange must end the running one before another begins, or two would write currentItem.
 * DisableItems and ActivateItem change the hands without waiting. OnFrame lowers the hands before
 * walls and close work and reads the mouse wheel.
 */
#include "game/items/item_switcher.h"

#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/interaction/drag_rigidbody.h"
#include "game/interaction/examine_manager.h"
#include "game/interaction/interact_manager.h"
#include "game/inventory/inventory.h"
#include "game/items/weapon_controller.h"

namespace {

/// The wheel also moves a carried prop, so it is left alone for this long after.
constexpr float wheelRestTime = 1;

// An item's first child is its model, and that child's own active flag tells whether the item is
// out. An empty slot counts as hidden.
bool IsShown(Ref<SceneObject> item) {
    const Ref<SceneObject> model = item ? item->Child(0) : nullptr;
    return model && model->IsActiveSelf();
}

}  // namespace

void ItemSwitcher::Describe(Type<ItemSwitcher>& type) {
    type.Field("ItemList", &ItemSwitcher::ItemList);
    type.Field("currentItem", &ItemSwitcher::currentItem);
    type.Field("HitMask", &ItemSwitcher::HitMask);
    type.Field("detectWall", &ItemSwitcher::detectWall);
    type.Field("wallHitRange", &ItemSwitcher::wallHitRange);
    type.Field("WallHitTransform", &ItemSwitcher::WallHitTransform);
    type.Field("WallHitSpeed", &ItemSwitcher::WallHitSpeed);
    type.Field("WallHitHideWeapon", &ItemSwitcher::WallHitHideWeapon);
    type.Field("WallHitShowWeapon", &ItemSwitcher::WallHitShowWeapon);
    type.Field("FreeHandsPosition", &ItemSwitcher::FreeHandsPosition);
    type.Field("startWithCurrentItem", &ItemSwitcher::startWithCurrentItem);
    type.Field("startWithoutAnimation", &ItemSwitcher::startWithoutAnimation);
    type.Field("startingItemID", &ItemSwitcher::startingItemID);
    type.Field("weaponItem", &ItemSwitcher::weaponItem);
    type.State("hideWeapon", &ItemSwitcher::hideWeapon);
    type.State("handsFreed", &ItemSwitcher::handsFreed);
    type.Operation("SelectSwitcherItem", &ItemSwitcher::SelectSwitcherItem);
    type.Operation("DeselectItems", &ItemSwitcher::DeselectItems);
    type.Operation("DisableItems", &ItemSwitcher::DisableItems);
    type.Operation("ActivateItem", &ItemSwitcher::ActivateItem);
    type.Operation("FreeHands", &ItemSwitcher::FreeHands);
    type.Operation("GetCurrentItem", &ItemSwitcher::GetCurrentItem);
    type.Operation("GetIDByObject", &ItemSwitcher::GetIDByObject);
    type.Operation("IsBusy", &ItemSwitcher::IsBusy);
    type.Operation("IsItemsDeactivated", &ItemSwitcher::IsItemsDeactivated);
}

void ItemSwitcher::OnCreate() {
    scriptManager = ScriptManager::Instance();
    inventory = Inventory::Instance();
    gameManager = Duskard_GameManager::Instance();
    input = CrossPlatformInput::Instance();
    examine = Object().Root().FindInChildren<ExamineManager>();
    drag = Object().Root().FindInChildren<DragRigidbody>();
    interact = Object().Root().FindInChildren<InteractManager>();
}

void ItemSwitcher::OnStart() {
    if (!startWithCurrentItem) return;
    // The inventory item is handed over only with startWithCurrentItem on, and an id below 0 adds
    // nothing.
    if (startingItemID >= 0) inventory->AddItem(startingItemID, 1);
    // Selecting the item that counts as held would put it away.
    const int first = std::exchange(currentItem, none);
    startWithoutAnimation ? ActivateItem(first) : SelectSwitcherItem(first);
}

void ItemSwitcher::SelectSwitcherItem(int itemID) {
    if (IsBusy() || !CheckID(itemID)) return;
    if (itemID == currentItem) return DeselectItems();
    // Say 0 is held and 1 is on its way when 2 is chosen: this cancels 1, item 0 is still shown,
    // and a new Switch goes on emptying the hands for 2.
    StopChange();
    if (IsItemsDeactivated()) return Draw(itemID);
    if (Held()) change = Start(Switch(itemID));
}

Routine ItemSwitcher::Switch(int switchID) {
    newItem = switchID;
    // An item that is busy refuses, so it is asked until it goes.
    while (IsShown(GetCurrentItem())) {
        Held()->OnSwitcherDeselect();
        co_await NextFrame{};
    }
    // newItem is cleared before the item is told, so IncomingItem() no longer reports it from
    // inside OnSwitcherSelect.
    Draw(std::exchange(newItem, none));
}

void ItemSwitcher::StopChange() {
    change.Stop();
    // For a put-away newItem is none, which finds no behaviour, so only an item awaited by a
    // switch hears of the cancel.
    if (const Ref<SwitcherBehaviour> waiting = BehaviourOf(std::exchange(newItem, none))) waiting->OnSwitcherCancel();
}

void ItemSwitcher::Draw(int switchID) {
    currentItem = switchID;
    // Held() is not checked for null here: callers pass an id that has been through CheckID.
    Held()->OnSwitcherSelect();
}

void ItemSwitcher::DeselectItems() {
    if (!Held()) return;
    Held()->OnSwitcherDeselect();
    StopChange();
    change = Start(PutAway());
}

Routine ItemSwitcher::PutAway() {
    while (!IsItemsDeactivated()) co_await NextFrame{};
    // Cleared only now, so that until the model is gone Held() still finds the item, and Lower and
    // OnSwitcherDisable reach it.
    currentItem = none;
}

void ItemSwitcher::DisableItems() {
    // A switch that was waiting for these hands to empty would fill them again.
    StopChange();
    if (Held()) Held()->OnSwitcherDeactivate();
    currentItem = none;
}

void ItemSwitcher::ActivateItem(int switchID) {
    // Checked before DisableItems, so that a bad id leaves the hands as they were.
    if (!CheckID(switchID)) return;
    DisableItems();
    currentItem = switchID;
    Held()->OnSwitcherActivate();
}

void ItemSwitcher::FreeHands(bool free) {
    // Raising also works with empty hands, since the item may have gone meanwhile.
    if (free == handsFreed || (free && !Held())) return;
    handsFreed = free;
    Lower(free);
}

void ItemSwitcher::Lower(bool lowered) {
    if (Held()) Held()->OnSwitcherWallHit(lowered);
    hideWeapon = lowered;
}

int ItemSwitcher::SavedItem() const {
    const bool changing = change.IsRunning();
    // On the way from 0 to 3 the result is 3, or 0 if item 0 asks to be kept. While 0 is being put
    // away newItem is none, so nothing is saved as held unless item 0 asks.
    if (Held() && Held()->IsKeptInHands(changing)) return currentItem;
    return changing ? newItem : none;
}

Ref<SceneObject> ItemSwitcher::GetItem(int switchID) const {
    return switchID >= 0 && switchID < std::ssize(ItemList) ? ItemList[switchID] : nullptr;
}

int ItemSwitcher::GetIDByObject(Ref<SceneObject> item) const {
    const auto found = std::ranges::find(ItemList, item);
    return found == ItemList.end() ? none : static_cast<int>(found - ItemList.begin());
}

bool ItemSwitcher::CheckID(int switchID) const {
    const Ref<SceneObject> item = GetItem(switchID);
    if (item && item->Find<SwitcherBehaviour>()) return true;
    if (item) {
        LogError("[Item Switcher] Object does not contains SwitcherBehaviour subcalss!");
    } else {
        LogError("[Item Switcher] There is no item with the switcher id {}", switchID);
    }
    return false;
}

Ref<SwitcherBehaviour> ItemSwitcher::BehaviourOf(int switchID) const {
    const Ref<SceneObject> item = GetItem(switchID);
    return item ? item->Find<SwitcherBehaviour>() : nullptr;
}

bool ItemSwitcher::IsBusy() const {
    return (examine && examine->isExamining) || (drag && drag->CheckHold());
}

bool ItemSwitcher::IsItemsDeactivated() const {
    return std::ranges::none_of(ItemList, IsShown);
}

void ItemSwitcher::OnPhysicsStep() {
    if (weaponItem != none && !inventory->CheckSWIDInventory(weaponItem)) weaponItem = none;
}

void ItemSwitcher::OnFrame() {
    // Runs before the check of ScriptGlobalState, so the hands keep sliding to their place while
    // that is off.
    if (WallHitTransform) WatchWalls();
    if (!scriptManager->ScriptGlobalState) return;
    // Stays at 1 while a prop is grabbed and counts down after release; the wheel is read again
    // once this lands exactly on 0.
    wheelWait = gameManager->isGrabbed ? wheelRestTime : MoveTowards(wheelWait, 0, FrameTime());
    if (wheelWait == 0) FollowWheel();
    if (Held()) Held()->OnSwitcherDisable(gameManager->isGrabbed);
}

void ItemSwitcher::WatchWalls() {
    // While the hands are freed the walls have no say, otherwise an open view would raise the item
    // in the middle of a climb.
    if (detectWall && !handsFreed && Held()) Lower(FacesWall() || FacesCloseWork());
    const Vec3 place = handsFreed ? FreeHandsPosition : hideWeapon ? WallHitHideWeapon : WallHitShowWeapon;
    // At a WallHitSpeed of 5, a frame of 0.02 s moves it at most 0.1 metres.
    WallHitTransform->SetLocalPosition(
        MoveTowards(WallHitTransform->LocalPosition(), place, FrameTime() * WallHitSpeed));
}

bool ItemSwitcher::FacesWall() const {
    const SceneObject& eye = scriptManager->MainCamera->Object();
    return CastRay({eye.Position(), eye.Forward()}, wallHitRange, HitMask, Triggers::Skip).has_value();
}

bool ItemSwitcher::FacesCloseWork() const {
    const Ref<SceneObject> target = interact ? interact->RaycastObject : nullptr;
    const Ref<LowersHeldItems> work = target ? target->FindInParents<LowersHeldItems>() : nullptr;
    // Measured to the part under the crosshair, not to the object that carries LowersHeldItems.
    // With a range of 1.5, a part exactly 1.5 metres away does not count.
    return work && Distance(target->Position(), scriptManager->MainCamera->Position()) < work->range;
}

void ItemSwitcher::FollowWheel() {
    const float scroll = input->GetMouseScroll().y;
    if (scroll < 0) DeselectItems();
    // Selecting the weapon already held would put it away, so a positive scroll stops here in that
    // case.
    if (scroll <= 0 || weaponItem == currentItem) return;
    const Ref<SceneObject> weapon = GetItem(weaponItem);
    if (weapon && weapon->Find<WeaponController>() && inventory->CheckSWIDInventory(weaponItem)) {
        SelectSwitcherItem(weaponItem);
    }
}

void LowersHeldItems::Describe(Type<LowersHeldItems>& type) {
    type.Field("range", &LowersHeldItems::range);
}
