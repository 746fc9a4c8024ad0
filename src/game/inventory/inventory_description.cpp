/*
 * Publishes the inventory's settings, running state and methods to the type system under text
 * names, and checks the settings once they are read. Inventory::Describe splits the work into
 * three lists and then hooks in Validate. A name is a plain string beside a pointer to a member or
 * method, so the compiler checks the pointer but not the text. Renaming a C++ member therefore
 * leaves the published name as it was, while editing the string changes the name for whatever
 * looks it up. The odd spellings are part of those names.
 */
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/inventory/container_item.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_container.h"
#include "game/inventory/inventory_contex.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"

// The order is the one in which OptionsFor fills the struct and ShowContexMenu unpacks it. That
// unpacking goes by position and has to list all members, so a new option must be added there as
// well as here.
void ItemOptions::Describe(Type<ItemOptions>& type) {
    type.Field("use", &ItemOptions::use);
    type.Field("combine", &ItemOptions::combine);
    type.Field("examine", &ItemOptions::examine);
    type.Field("drop", &ItemOptions::drop);
    type.Field("shortcut", &ItemOptions::shortcut);
    type.Field("store", &ItemOptions::store);
    type.Field("remove", &ItemOptions::remove);
}

void Inventory::SlotGrid::Describe(Type<SlotGrid>& type) {
    type.State("row", &SlotGrid::row);
    type.State("column", &SlotGrid::column);
    type.State("slotID", &SlotGrid::slotID);
}

void Inventory::ShortcutModel::Describe(Type<ShortcutModel>& type) {
    type.State("item", &ShortcutModel::item);
    // The stack in a slot carries a shortcut string of its own, from which its icon picks the
    // control's picture, so a changed binding has to reach both places.
    type.State("slot", &ShortcutModel::slot);
    type.State("shortcut", &ShortcutModel::shortcut);
}

void Inventory::Describe(Type<Inventory>& type) {
    DescribeFields(type);
    DescribeState(type);
    DescribeOperations(type);
    // The check is hooked in to run after reading, because slotsInRow does not have its configured
    // value before then.
    type.AfterRead(&Inventory::Validate);
}

void Inventory::DescribeFields(Type<Inventory>& type) {
    type.Field("inventoryDatabase", &Inventory::inventoryDatabase);
    type.Field("inventorySlot", &Inventory::inventorySlot);
    type.Field("inventoryItem", &Inventory::inventoryItem);
    type.Field("containerItem", &Inventory::containerItem);
    type.Field("slotAmount", &Inventory::slotAmount);
    // Tells which slots end a row, and so to which side the context menu opens. With 4 in a row,
    // slot 3 gives (3 + 1) % 4 == 0 and is the last of its row, while slot 4 starts the next.
    type.Field("slotsInRow", &Inventory::slotsInRow);
    type.Field("maxSlots", &Inventory::maxSlots);
    type.Field("sizeDelta", &Inventory::sizeDelta);
    type.Field("shortcutActions", &Inventory::shortcutActions);
    // Toss multiplies this by 10 to get the force of a drop, so 5 pushes the item with 50 newtons
    // and 0 lets it fall without a push.
    type.Field("itemDropStrength", &Inventory::itemDropStrength);
    type.Field("takeBackOneByOne", &Inventory::takeBackOneByOne);
    type.Field("SlotsContent", &Inventory::SlotsContent);
    type.Field("ItemInfoPanel", &Inventory::ItemInfoPanel);
    type.Field("ButtonsInfoPC", &Inventory::ButtonsInfoPC);
    type.Field("ButtonsInfoConsole", &Inventory::ButtonsInfoConsole);
    type.Field("ItemLabel", &Inventory::ItemLabel);
    type.Field("ItemDescription", &Inventory::ItemDescription);
    type.Field("InventoryNotification", &Inventory::InventoryNotification);
    // The entries have to sit beneath this object: ShowContexMenu collects them from its children,
    // and ShowContext selects the first one found. Their order in the scene thus decides which
    // entry starts out selected.
    type.Field("contexMenu", &Inventory::contexMenu);
    type.Field("contexUse", &Inventory::contexUse);
    type.Field("contexCombine", &Inventory::contexCombine);
    type.Field("contexExamine", &Inventory::contexExamine);
    type.Field("contexDrop", &Inventory::contexDrop);
    type.Field("contexStore", &Inventory::contexStore);
    type.Field("contexShortcut", &Inventory::contexShortcut);
    type.Field("contexRemovable", &Inventory::contexRemovable);
    // InventoryContex reads this pair through the inventory whenever an entry is highlighted or
    // released.
    type.Field("NormalContex", &Inventory::NormalContex);
    type.Field("SelectedContex", &Inventory::SelectedContex);
    type.Field("slotWithItem", &Inventory::slotWithItem);
    type.Field("slotSelected", &Inventory::slotSelected);
    type.Field("slotFrameEmpty", &Inventory::slotFrameEmpty);
    type.Field("slotFrameItem", &Inventory::slotFrameItem);
    type.Field("slotDisabled", &Inventory::slotDisabled);
    // Tints the icon of a stack whose slot is not selectable. Other icons are drawn white, which
    // leaves the sprite's own colours as they are.
    type.Field("itemDisabled", &Inventory::itemDisabled);
    type.Field("ContainterPanel", &Inventory::ContainterPanel);
    type.Field("ContainterContent", &Inventory::ContainterContent);
    type.Field("ContainerNameText", &Inventory::ContainerNameText);
    type.Field("ContainerEmptyText", &Inventory::ContainerEmptyText);
    type.Field("ContainerCapacityText", &Inventory::ContainerCapacityText);
}

void Inventory::DescribeState(Type<Inventory>& type) {
    type.State("AllItems", &Inventory::AllItems);
    type.State("Slots", &Inventory::Slots);
    type.State("SlotsGrid", &Inventory::SlotsGrid);
    type.State("Shortcuts", &Inventory::Shortcuts);
    type.State("FixedContainerData", &Inventory::FixedContainerData);
    type.State("ContainterItemsCache", &Inventory::ContainterItemsCache);
    type.State("selectedSwitcherID", &Inventory::selectedSwitcherID);
    type.State("selectedSlotID", &Inventory::selectedSlotID);
    type.State("isInventoryShown", &Inventory::isInventoryShown);
    // ShowContexMenu returns nothing, so ShowContext reads this flag to learn whether a menu
    // really opened. HideContexMenu clears it together with the list of entries.
    type.State("isContexVisible", &Inventory::isContexVisible);
    // Shared by all icons, so that a second drag can't begin while one is under way. It is set and
    // cleared together with the dragged icon's own itemDrag, and the two must stay in step.
    type.State("isDragging", &Inventory::isDragging);
    type.State("currentInputDevice", &Inventory::currentInputDevice);
    type.State("isNavDisabled", &Inventory::isNavDisabled);
    type.State("isSelecting", &Inventory::isSelecting);
    type.State("InventoryContexts", &Inventory::InventoryContexts);
    // An index into InventoryContexts, not a slot number. It goes back to 0 when the menu is
    // hidden, which matches the first entry that ShowContext selects.
    type.State("selectedContex", &Inventory::selectedContex);
    type.State("itemToMove", &Inventory::itemToMove);
    type.State("firstCandidate", &Inventory::firstCandidate);
    type.State("selectedScript", &Inventory::selectedScript);
    type.State("isShortcutBind", &Inventory::isShortcutBind);
    type.State("selectedBind", &Inventory::selectedBind);
    type.State("currentContainer", &Inventory::currentContainer);
    type.State("isContainerFixed", &Inventory::isContainerFixed);
    // Changes what OptionsFor offers: while it is true, store appears, use and shortcut go away,
    // and an item used through the switcher can't be combined.
    type.State("isStoring", &Inventory::isStoring);
    type.State("isNavContainer", &Inventory::isNavContainer);
    // Published through a method instead of a member. InventoryContainer::GetSelectedItem asks the
    // same method while its container is open.
    type.State("selectedCoItem", &Inventory::SelectedContainerItem);
    // The cache holds references to components, so a small object is built for each stack with its
    // item and custom data. Amount, slot and shortcut are left out. Two cached stacks give an
    // array of two objects, and an empty cache gives an empty array, not null. The references are
    // followed without a test, so the cache must not hold a null one.
    type.State("ItemsCache", [](const Inventory& self) {
        Json stacks = Json::Array();
        for (const Ref<InventoryItemData> stack : self.ItemsCache) {
            stacks.Append(Json::Object({{"item", ToJson(stack->item)}, {"customData", ToJson(stack->customData)}}));
        }
        return stacks;
    });
}

void Inventory::DescribeOperations(Type<Inventory>& type) {
    type.Operation("AddItem", &Inventory::AddItem);
    type.Operation("AddItemToSlot", &Inventory::AddItemToSlot);
    type.Operation("RemoveItem", &Inventory::RemoveItem);
    type.Operation("RemoveItemAmount", &Inventory::RemoveItemAmount);
    type.Operation("RemoveSlotItem", &Inventory::RemoveSlotItem);
    type.Operation("RemoveSelectedItem", &Inventory::RemoveSelectedItem);
    type.Operation("RemoveSelectedItemAmount", &Inventory::RemoveSelectedItemAmount);
    type.Operation("SetItemAmount", &Inventory::SetItemAmount);
    type.Operation("ExpandSlots", &Inventory::ExpandSlots);
    type.Operation("CheckInventorySpace", &Inventory::CheckInventorySpace);
    type.Operation("CheckItemInventory", &Inventory::CheckItemInventory);
    type.Operation("CheckItemInventoryStack", &Inventory::CheckItemInventoryStack);
    type.Operation("CheckSWIDInventory", &Inventory::CheckSWIDInventory);
    type.Operation("AnyInventroy", &Inventory::AnyInventroy);
    type.Operation("GetItem", &Inventory::GetItem);
    type.Operation("GetItemAmount", &Inventory::GetItemAmount);
    type.Operation("GetItemSlotID", &Inventory::GetItemSlotID);
    // The cast picks the const overload that takes a slot ID. The bare name of an overloaded
    // method would not tell the compiler which one to register.
    type.Operation("HasSlotItem", static_cast<bool (Inventory::*)(int) const>(&Inventory::HasSlotItem));
    type.Operation("GetSlot", &Inventory::GetSlot);
    type.Operation("GetSlotItem", &Inventory::GetSlotItem);
    type.Operation("GetSlotItemData", &Inventory::GetSlotItemData);
    type.Operation("GetItemData", &Inventory::GetItemData);
    type.Operation("GetFixedContainerData", &Inventory::GetFixedContainerData);
    type.Operation("ShortcutBind", &Inventory::ShortcutBind);
    type.Operation("AutoBindShortcut", &Inventory::AutoBindShortcut);
    type.Operation("BindShortcutItem", &Inventory::BindShortcutItem);
    type.Operation("UpdateShortcut", &Inventory::UpdateShortcut);
    type.Operation("UseItem", &Inventory::UseItem);
    type.Operation("UseSelectedItem", &Inventory::UseSelectedItem);
    type.Operation("TriggerItemAction", &Inventory::TriggerItemAction);
    type.Operation("CombineItem", &Inventory::CombineItem);
    type.Operation("CombineWith", &Inventory::CombineWith);
    type.Operation("IsCombineSlot", &Inventory::IsCombineSlot);
    // Takes no slot ID, like ExamineItem: both work on the stack in selectedSlotID and return
    // without effect if there is none, so a slot has to be selected first.
    type.Operation("DropItemGround", &Inventory::DropItemGround);
    type.Operation("ExamineItem", &Inventory::ExamineItem);
    type.Operation("OnInventorySelect", &Inventory::OnInventorySelect);
    type.Operation("SelectSlot", &Inventory::SelectSlot);
    // Answers what the menu would offer for a slot without opening it. An empty slot, or one with
    // isItemSelect set, gives all options as false.
    type.Operation("OptionsFor", &Inventory::OptionsFor);
    // Runs at the start and end of an icon's drag too, and when an InventoryDeselect area is
    // clicked.
    type.Operation("ResetInventory", &Inventory::ResetInventory);
    type.Operation("ResetSlotProperties", &Inventory::ResetSlotProperties);
    type.Operation("SetSlotsState", &Inventory::SetSlotsState);
    type.Operation("Deselect", &Inventory::Deselect);
    type.Operation("GetCloseSlot", &Inventory::GetCloseSlot);
    type.Operation("GetSlotWitItem", &Inventory::GetSlotWitItem);
    type.Operation("ShowNotification", &Inventory::ShowNotification);
    type.Operation("ShowNotificationFixed", &Inventory::ShowNotificationFixed);
    type.Operation("OnNavigateAlt", &Inventory::OnNavigateAlt);
    type.Operation("OnSubmit", &Inventory::OnSubmit);
    type.Operation("OnCancel", &Inventory::OnCancel);
    type.Operation("OnInventoryMove", &Inventory::OnInventoryMove);
    type.Operation("ShowFixedInventoryContainer", &Inventory::ShowFixedInventoryContainer);
    type.Operation("StoreSelectedItem", &Inventory::StoreSelectedItem);
    type.Operation("TakeBackToInventory", &Inventory::TakeBackToInventory);
    type.Operation("GetContainerItem", &Inventory::GetContainerItem);
    type.Operation("DeselectContainerItem", &Inventory::DeselectContainerItem);
    type.Operation("UpdateLocalization", &Inventory::UpdateLocalization);
}

void Inventory::Validate() {
    // PlaceContexMenu takes a remainder by slotsInRow, which is undefined for 0. A value of 1 is
    // fine: each slot then ends its row, and the menu opens to the left.
    if (slotsInRow < 1) throw ContentError("slotsInRow must be at least 1");
}
