/*
 * Keeps the inventory panel's selection, item details and notices in step with whether the panel
 * is shown. FollowPanel compares the panel's active state with the last known one and runs
 * ClosePanel once when it goes from shown to hidden. SelectSlot and Deselect are the two ends of a
 * selection, and ResetInventory wraps Deselect with the checks that protect a pending item choice
 * or shortcut binding. Notices share one fader and one routine, so a new one replaces the last.
 */
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/inventory/container_item.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_anim.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"

namespace {

constexpr UIFader::Plan timedNotice{.fadeInSpeed = 1.2f, .fadeInMax = 0.8f, .fadeOutSpeed = 3, .fadeOutTime = 4};

// Without a custom value the description is returned unchanged. A numeric value loses its
// decimals, so "12.7" is shown as 13, and other text is inserted as it is.
std::string DescriptionOf(const InventoryItemData& stack) {
    std::optional<std::string> value = stack.customData.Get(Inventory::ITEM_VALUE);
    if (!value) return stack.item.Description;
    if (const std::optional<float> number = ParseNumber<float>(*value)) value = fmt::format("{:.0f}", *number);
    return ReplaceAll(stack.item.Description, Item::valueTag, *value);
}

}  // namespace

void Inventory::OnInputsInitialized(Device device) {
    currentInputDevice = device;
    // Any other device is remembered but leaves the button hints as they were.
    if (!ButtonsInfoPC || !ButtonsInfoConsole || (device != Device::Keyboard && device != Device::Gamepad)) return;
    ButtonsInfoPC->SetActive(device == Device::Keyboard);
    ButtonsInfoConsole->SetActive(device == Device::Gamepad);
}

void Inventory::OpenPanel() {
    gameManager->ShowInventory(true);
    FollowPanel();
}

void Inventory::FollowPanel() {
    isInventoryShown = gameManager->TabButtonPanel->IsActiveSelf();
    // isNavDisabled doubles as the record of the previous state, so the exchange yields whether
    // the panel was already closed.
    const bool wasClosed = std::exchange(isNavDisabled, !isInventoryShown);
    if (!isInventoryShown && !wasClosed) ClosePanel();
    if (input->mobileInput && input->InventoryAnim && gameManager->MobileInventoryShow != isInventoryShown) {
        input->InventoryAnim->ShowHideInventory();
    }
}

void Inventory::ClosePanel() {
    // ResetInventory returns at once while selectedScript or isShortcutBind is set, so both must
    // be cleared before it is called.
    selectedScript = nullptr;
    StopBinding();
    for (const Ref<InventoryItemData> stack : ItemsCache) stack->CancelDrag();
    // Needed here because ResetInventory clears the UI selection only while isInventoryShown is
    // true, and FollowPanel has already made it false.
    Ui::Get().Select(nullptr);
    ResetInventory();
    CloseContainerPanel();
    noticeFade.Stop();
}

void Inventory::SelectSlot(int slotID) {
    const Ref<InventoryItemData> stack = GetSlotItemData(slotID);
    // An empty slot or an ID out of range, such as -1, keeps the current selection.
    if (!stack) return;
    for (const Ref<InventorySlot> slot : Slots) slot->isSelected = slot->slotID == slotID;
    LeaveContainerNavigation();
    ItemLabel->text = stack->item.Title;
    ItemDescription->text = DescriptionOf(*stack);
    ItemInfoPanel->SetActive(true);
    selectedSlotID = slotID;
    isSelecting = true;
}

void Inventory::ActivateSlot(int slotID) {
    const Ref<InventorySlot> slot = GetSlot(slotID);
    if (!slot || !slot->itemData) return;
    // A pending combination or item choice takes precedence over using the item or opening its
    // menu.
    if (slot->isCombineCandidate || slot->isItemSelect) {
        CombineWith(slotID);
    } else if (input->mobileInput) {
        UseItem(slotID);
    } else {
        ShowContext(*slot);
    }
}

void Inventory::ResetInventory() {
    if (selectedScript || isShortcutBind) return;
    if (isInventoryShown) Ui::Get().Select(nullptr);
    // EndMove keeps the selected slot marked; Deselect then clears it.
    if (itemToMove) EndMove();
    Deselect();
}

void Inventory::Deselect() {
    ClearItemInfo();
    HideContexMenu();
    ResetSlotProperties();
    selectedSlotID = -1;
    isSelecting = false;
}

void Inventory::ResetSlotProperties(bool exceptSelected) {
    for (const Ref<InventorySlot> slot : Slots) {
        slot->isSelectable = true;
        // Can keep a selection but never creates one.
        slot->isSelected = slot->isSelected && exceptSelected;
        slot->contexVisible = slot->itemIsMoving = slot->isCombineCandidate = slot->isItemSelect = false;
    }
}

// Enabling applies to every slot, whatever except is. Disabling spares except, and changes nothing
// when except is null.
void Inventory::SetSlotsState(bool state, Ref<InventorySlot> except) {
    for (const Ref<InventorySlot> slot : Slots) {
        if (state || (except && slot != except)) slot->isSelectable = state;
    }
}

void Inventory::ClearItemInfo() {
    ItemLabel->text.clear();
    ItemDescription->text.clear();
    ItemInfoPanel->SetActive(false);
}

void Inventory::ShowNotification(const std::string& text) {
    StartNotice(text, fader.StartFadeIO(timedNotice));
}

void Inventory::ShowNotificationFixed(const std::string& text) {
    UIFader::Plan untilTold = timedNotice;
    // The notice stays until fader.fadeOut is raised, as EndMove, ShortcutBind and StopBinding do.
    untilTold.outAfter = UIFader::FadeOutAfter::Bool;
    StartNotice(text, fader.StartFadeIO(untilTold));
}

void Inventory::EchoInPanel(const std::string& text) {
    if (isInventoryShown) ShowNotification(text);
}

void Inventory::StartNotice(const std::string& text, Routine fade) {
    // Inactive children are included because FadeNotice deactivates the notice between uses.
    noticeText = InventoryNotification->Object().FindInChildren<UiText>(Inactive::Include);
    noticeText->text = text;
    noticeFade.Stop();
    noticeFade = Start(std::move(fade));
    // Applied at once so that the notice is active with the new fade's alpha.
    FadeNotice();
}

void Inventory::FadeNotice() {
    const bool shown = noticeFade.IsRunning();
    InventoryNotification->Object().SetActive(shown);
    if (shown) InventoryNotification->color.a = noticeText->color.a = fader.GetFadeAlpha();
}
