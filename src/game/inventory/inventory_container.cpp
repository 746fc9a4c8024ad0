/*
 * Gives a world object its own list of item stacks, filled from StartingItems or from a saved
 * block, and opens that list in the inventory's panel when the object is used. The container owns
 * the data, while the single Inventory does the showing and knows which entry is selected. The
 * fixed variant keeps no stacks and hands over just a name.
 */
#include "game/inventory/inventory_container.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/type.h"
#include "game/inventory/container_item.h"
#include "game/inventory/inventory.h"

void InventoryContainer::ItemKeyValue::Describe(Type<ItemKeyValue>& type) {
    type.Field("ItemID", &ItemKeyValue::ItemID);
    type.Field("Amount", &ItemKeyValue::Amount);
}

void InventoryContainer::Describe(Type<InventoryContainer>& type) {
    type.Field("StartingItems", &InventoryContainer::StartingItems);
    type.Field("containerName", &InventoryContainer::containerName);
    type.Field("containerSpace", &InventoryContainer::containerSpace);
    type.Field("OpenSound", &InventoryContainer::OpenSound);
    type.Field("Volume", &InventoryContainer::Volume);
    type.State("ContainterItemsData", &InventoryContainer::ContainterItemsData);
    type.State("isOpened", &InventoryContainer::isOpened);
    type.State("selectedItem", &InventoryContainer::GetSelectedItem);
    type.Operation("UseObject", &InventoryContainer::UseObject);
    type.Operation("GetContainerCount", &InventoryContainer::GetContainerCount);
    type.Operation("ContainsItemID", &InventoryContainer::ContainsItemID);
    type.Operation("GetSelectedItem", &InventoryContainer::GetSelectedItem);
    type.Operation("IsSelecting", &InventoryContainer::IsSelecting);
}

void InventoryContainer::OnStart() {
    // A load that ran earlier has already set the contents, perhaps to nothing. Adding the
    // starting items then would double the stacks or refill an emptied chest.
    if (restored) return;
    for (const auto [itemID, amount] : StartingItems) {
        // An entry for which RequireItem returns nothing is skipped and the rest still go in. Two
        // entries with the same ID become two stacks, since nothing merges them here.
        if (const std::optional<Item> item = Inventory::Instance()->RequireItem(itemID)) {
            ContainterItemsData.push_back({*item, amount, std::nullopt});
        }
    }
}

void InventoryContainer::UseObject() {
    PlayAt(OpenSound, Position(), Volume);
    Inventory::Instance()->ShowInventoryContainer(this);
}

Ref<ContainerItem> InventoryContainer::GetSelectedItem() const {
    // The selection belongs to the inventory, not to this object, so a closed container answers
    // null instead of reporting an item selected elsewhere.
    return isOpened ? Inventory::Instance()->SelectedContainerItem() : nullptr;
}

void InventoryContainer::OnLoad(const SavedBlock& block) {
    ContainterItemsData = LoadContents(block, *Inventory::Instance());
    restored = true;
}

void InventoryFixedContainer::Describe(Type<InventoryFixedContainer>& type) {
    type.Field("ContainerName", &InventoryFixedContainer::ContainerName);
    type.Operation("UseObject", &InventoryFixedContainer::UseObject);
}

void InventoryFixedContainer::UseObject() {
    Inventory::Instance()->ShowFixedInventoryContainer(ContainerName);
}
