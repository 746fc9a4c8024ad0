/*
 * Connects the inventory to the systems around it, requests its slots and looks items up in the
 * database. OnCreate must have run before OnFrame, which reads the held item through itemSwitcher.
 * GetItem builds a new Item from the database on each call, so lookups after UpdateLocalization
 * start from the translated entries.
 */
#include "game/inventory/inventory.h"

#include "engine/localization/localization.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/items/item_switcher.h"
#include "game/player/health_manager.h"
#include "game/player/player_controller.h"

void Inventory::OnCreate() {
    Localization::Get().changed.Subscribe(*this, &Inventory::UpdateLocalization);
    input = CrossPlatformInput::Instance();
    input->OnInputsInitialized.Subscribe(*this, &Inventory::OnInputsInitialized);
    gameManager = Find<Duskard_GameManager>();
    scriptManager = ScriptManager::Instance();
    healthManager = PlayerController::Instance()->Find<HealthManager>();
    itemSwitcher = scriptManager->GetScript<ItemSwitcher>();

    if (!inventoryDatabase) return LogError("Inventory Database was not set!");
    for (const Item::Entry& entry : inventoryDatabase->ItemDatabase) AllItems.emplace_back(entry.ID, entry);
    // ExpandSlots gets the authored count while slotAmount is already back at 0.
    ExpandSlots(std::exchange(slotAmount, 0));
}

void Inventory::OnStart() {
    ClearItemInfo();
    HideContexMenu();
}

void Inventory::OnFrame() {
    selectedSwitcherID = itemSwitcher->currentItem;
    FollowPanel();
    ServeShortcuts();
    FadeNotice();
}

void Inventory::UpdateLocalization() {
    if (!inventoryDatabase) return;
    for (Item::Entry& entry : inventoryDatabase->ItemDatabase) {
        entry.Title = Translate(entry.TitleID, entry.Title);
        // An entry with the TitleID "Key" looks for its description under "KeyDescription".
        entry.Description = Translate(entry.TitleID + "Description", entry.Description);
    }
}

std::optional<Item> Inventory::GetItem(int ID) const {
    // The id is a position in the database: with 10 entries, 0 to 9 are valid, and -1 finds
    // nothing.
    if (!inventoryDatabase || ID < 0 || ID >= std::ssize(inventoryDatabase->ItemDatabase)) return std::nullopt;
    return Item(ID, inventoryDatabase->ItemDatabase[ID]);
}

std::optional<Item> Inventory::RequireItem(int ID) const {
    std::optional<Item> item = GetItem(ID);
    if (!item) LogError("[Inventory] There is no item with the ID {}!", ID);
    return item;
}
