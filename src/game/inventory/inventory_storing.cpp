/*
 * Shows one container at a time and moves stacks between it and the inventory. The contents on
 * show are either `FixedContainerData` or those of `currentContainer`, and `ShownContents` makes
 * that choice for the other methods. `ContainterItemsCache` holds one row for each stored entry in
 * the same order, so an index into one is also an index into the other. Both ways of opening close
 * the previous container first and name the new source before `OpenContainerPanel`, which fills
 * the rows at once.
 */
#include "engine/localization/localization.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "game/core/tools.h"
#include "game/inventory/container_item.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_container.h"
#include "game/inventory/inventory_item_data.h"
#include "game/items/item_switcher.h"

void Inventory::ShowInventoryContainer(Ref<InventoryContainer> container) {
    CloseContainerPanel();
    currentContainer = container;
    container->isOpened = true;
    OpenContainerPanel(container->containerName);
}

void Inventory::ShowFixedInventoryContainer(const std::string& name) {
    CloseContainerPanel();
    // Set only after `CloseContainerPanel`, which clears it. `currentContainer` is null by then,
    // so just one source is in force.
    isContainerFixed = true;
    OpenContainerPanel(name);
}

void Inventory::OpenContainerPanel(const std::string& name) {
    const std::string title = name.empty() ? Translate("Container", "Container") : Translate(name, name);
    ContainerNameText->text = ToUpper(title);
    ContainerEmptyText->text = ReplaceAll(Translate("ContainerEmpty", "{0} is Empty!"), "{0}", Tools::TitleCase(title));
    ContainterPanel->SetActive(true);
    isStoring = true;
    RefreshContainer();
    OpenPanel();
}

void Inventory::CloseContainerPanel() {
    // The cache is already empty while the rows are discarded, so the next container starts
    // without rows from this one.
    for (const Ref<ContainerItem> row : std::exchange(ContainterItemsCache, {})) row->Discard();
    if (currentContainer) std::exchange(currentContainer, nullptr)->isOpened = false;
    ContainterPanel->SetActive(false);
    isStoring = isContainerFixed = isNavContainer = false;
}

// Null when no container is open, which callers must check. The pointer refers to the live
// contents, so changes made through it are kept.
ContainerContents* Inventory::ShownContents() {
    if (isContainerFixed) return &FixedContainerData;
    return currentContainer ? &currentContainer->ContainterItemsData : nullptr;
}

// Reuses the rows there are and makes only those that are lacking: 3 entries with 2 rows update
// both and add a third. It never removes a row, so whoever erases an entry must erase its row as
// well.
void Inventory::RefreshContainer() {
    const ContainerContents* contents = ShownContents();
    if (!contents) return;
    for (size_t i = 0; i < contents->size(); ++i) {
        if (i == ContainterItemsCache.size()) {
            ContainterItemsCache.push_back(
                Instantiate(containerItem, {.parent = ContainterContent}).Find<ContainerItem>());
        }
        ContainterItemsCache[i]->Show((*contents)[i]);
    }

    ContainerEmptyText->Object().SetActive(contents->empty());
    // Only the fixed container goes without a capacity. In the other case `currentContainer`
    // cannot be null, since `contents` was found through it.
    const std::string capacity = isContainerFixed ? Translate("StashCount", "Items Count: {0}")
                                                  : ReplaceAll(Translate("ContainerCapacity", "Capacity {0}/{1}"),
                                                               "{1}", std::to_string(currentContainer->containerSpace));
    ContainerCapacityText->text = ReplaceAll(capacity, "{0}", std::to_string(contents->size()));
}

void Inventory::StoreSelectedItem() {
    const Ref<InventoryItemData> stack = GetSlotItemData(selectedSlotID);
    ContainerContents* contents = ShownContents();
    if (!stack || !contents) return;

    // Looking for a stack to join comes before the check for a full container, because joining one
    // takes no new entry. A full container therefore still accepts more of a stackable item it
    // already has.
    if (ContainerItemData* stored = stack->item.isStackable ? FindStack(*contents, stack->item.ID) : nullptr) {
        stored->amount += stack->itemAmount;
    } else if (currentContainer && currentContainer->IsFull()) {
        ShowNotification(Translate("NoSpaceInContainer", "No Space in Container!"));
        return ResetInventory();
    } else {
        contents->push_back({stack->item, stack->itemAmount, stack->customData});
    }
    // The stack is copied into the container before it is removed from the inventory, as its item,
    // amount and custom data are read from it.
    RefreshContainer();
    if (IsInHands(stack->item)) itemSwitcher->DeselectItems();
    RemoveSelectedItem(/*all=*/true);
}

void Inventory::TakeBackToInventory(Ref<ContainerItem> row) {
    ContainerContents* contents = ShownContents();
    const auto index = RowIndex(row);
    if (!contents || index == std::ssize(ContainterItemsCache)) return;
    // Checked before anything is taken, because the stored amount is reduced below whatever
    // `AddItem` returns.
    if (!CheckInventorySpace()) {
        ResetInventory();
        return ShowNotification(Translate("NoSpaceInInventory", "No Space in Inventory!"));
    }

    ContainerItemData& stored = (*contents)[index];
    // With `takeBackOneByOne`, a stack of 5 gives 1 and keeps 4. Weapons and bullets move whole,
    // since their amount is a number of rounds: 12 rounds come over as 12.
    const int taken = takeBackOneByOne && !stored.item.CountsRounds() ? 1 : stored.amount;
    AddItem(stored.item.ID, taken, stored.customData);
    stored.amount -= taken;
    // The entry and its row go together at the same index. Otherwise each later row would stand
    // for the wrong entry. An amount of 0, which an empty weapon may have, also ends here.
    if (stored.amount <= 0) {
        contents->erase(contents->begin() + index);
        ContainterItemsCache.erase(ContainterItemsCache.begin() + index);
        row->Discard();
    }
    RefreshContainer();
    isNavContainer = false;
}

// Gives the size of the cache for a row that is not in it, and callers compare against that before
// they use the index.
std::ptrdiff_t Inventory::RowIndex(Ref<ContainerItem> row) const {
    return std::ranges::find(ContainterItemsCache, row) - ContainterItemsCache.begin();
}

Ref<ContainerItem> Inventory::GetContainerItem(int id) const {
    for (const Ref<ContainerItem> row : ContainterItemsCache) {
        if (row->item.ID == id) return row;
    }
    LogError("Item with ID ({}) does not found!", id);
    return {};
}

Ref<ContainerItem> Inventory::SelectedContainerItem() const {
    const auto found =
        std::ranges::find_if(ContainterItemsCache, [](Ref<ContainerItem> row) { return row->IsSelected(); });
    return found == ContainterItemsCache.end() ? nullptr : *found;
}

void Inventory::DeselectContainerItem() {
    if (currentContainer && SelectedContainerItem()) Ui::Get().Select(nullptr);
}
