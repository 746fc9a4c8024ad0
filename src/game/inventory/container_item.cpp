/*
 * Fills one row of the container list and tints its background. Show copies the stack's item and
 * amount and derives the texts from the stack. Select, Deselect and the pointer handlers set
 * fadeColor, and OnFrame moves the visible colour towards it. While hold is set, pointer movement
 * and presses leave that target alone.
 */
#include "game/inventory/container_item.h"

#include "engine/scene/type.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/inventory/inventory.h"

namespace {

std::string TitleOf(const ContainerItemData& stack) {
    // Needs both the value and showContainerDesc: "Lamp" with the value "40" becomes "Lamp (40)",
    // otherwise the plain title stays.
    const auto value = stack.customData ? stack.customData->Get(Inventory::ITEM_VALUE) : std::nullopt;
    return value && stack.item.showContainerDesc ? fmt::format("{} ({})", stack.item.Title, *value) : stack.item.Title;
}

std::string CountOf(const ContainerItemData& stack) {
    // A single unit shows no number; 5 gives "x5", or plain "5" for a weapon.
    if (stack.amount < 2) return {};
    return fmt::format("{}{}", stack.item.itemType == ItemType::Weapon ? "" : "x", stack.amount);
}

}  // namespace

void ContainerItem::Describe(Type<ContainerItem>& type) {
    type.Field("ItemSprite", &ContainerItem::ItemSprite);
    type.Field("ItemTitle", &ContainerItem::ItemTitle);
    type.Field("ItemCount", &ContainerItem::ItemCount);
    type.Field("NormalColor", &ContainerItem::NormalColor);
    type.Field("HoverColor", &ContainerItem::HoverColor);
    type.Field("PressedColor", &ContainerItem::PressedColor);
    type.Field("HoldColor", &ContainerItem::HoldColor);
    type.State("item", &ContainerItem::item);
    type.State("amount", &ContainerItem::amount);
    type.Operation("Select", &ContainerItem::Select);
    type.Operation("Deselect", &ContainerItem::Deselect);
    type.Operation("IsSelected", &ContainerItem::IsSelected);
}

void ContainerItem::OnCreate() {
    // Must come before Deselect, which writes through background.
    background = Find<UiImage>();
    Deselect();
}

void ContainerItem::OnFrame() {
    constexpr float fadeSpeed = 12;
    // Covers a share of the remaining difference, about a fifth per frame at 60 frames a second.
    background->color = Lerp(background->color, fadeColor, FrameTime() * fadeSpeed);
}

void ContainerItem::Show(const ContainerItemData& stack) {
    item = stack.item;
    amount = stack.amount;
    Object().name = "CoItem_" + ReplaceAll(item.Title, " ", "");
    ItemSprite->sprite = item.itemSprite;
    ItemSprite->SetEnabled(static_cast<bool>(item.itemSprite));
    ItemTitle->text = TitleOf(stack);
    ItemCount->text = CountOf(stack);
}

void ContainerItem::Discard() {
    Object().SetActive(false);
    Object().Destroy();
}

void ContainerItem::Select() {
    // Must run before hold is set: if this row is already the selected one, it deselects itself
    // here and is selected again below.
    if (const Ref<ContainerItem> other = Inventory::Instance()->SelectedContainerItem()) other->Deselect();
    hold = true;
    fadeColor = HoldColor;
    Ui::Get().Select(&Object());  // So that a long list scrolls to it.
}

void ContainerItem::Deselect() {
    hold = false;
    // Sets both colours, so the row changes at once instead of fading.
    background->color = fadeColor = NormalColor;
}

void ContainerItem::FadeUnlessHeld(Color color) {
    if (!hold) fadeColor = color;
}

void ContainerItem::OnPointerClick(const PointerEvent&) {
    Inventory::Instance()->TakeBackToInventory(this);
}
