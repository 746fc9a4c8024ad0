/*
 * Starts the inventory tests in a freshly opened Sandbox with its Inventory at hand. Reenter can
 * be called again to open the scene anew, for instance between a save and its restore, and it
 * renews `inventory` as well.
 */
#pragma once

#include "game/core/game_manager.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item_data.h"
#include "game/save/saved_block.h"
#include "support/game_test.h"

namespace ids {
inline constexpr int bandage = 1, kit = 2, flashlight = 3, battery = 4, candle = 7, pistol = 8, rounds = 9;
inline constexpr int key = 15, tape = 19, fuse = 20, crowbar = 21, leftHalf = 22, rightHalf = 23, medallion = 24;
}  // namespace ids

/// The sandbox, where the player starts with twelve empty slots.
class InventoryTest : public GameTest {
protected:
    InventoryTest() { Reenter(); }

    void Reenter() {
        Enter("Sandbox");
        inventory = Inventory::Instance();
    }

    /// Changes apply to the items added afterwards.
    Item::Entry& Entry(int id) const { return inventory->inventoryDatabase->ItemDatabase.at(id); }

    // Ends only because keys do not stack: each one must take up a slot of its own.
    void FillFreeSlots() const {
        while (inventory->CheckInventorySpace()) inventory->AddItem(ids::key, 1);
    }

    // The order matters: the first slot must be selected before combining begins, and the second
    // is then chosen as its partner.
    void Combine(int firstSlot, int secondSlot) const {
        inventory->SelectSlot(firstSlot);
        inventory->CombineItem();
        inventory->CombineWith(secondSlot);
    }

    static CustomItemData Data(const std::string& key, const std::string& value) {
        return CustomItemData(CustomItemData::Map{{key, value}});
    }

    static Json Parse(std::string_view text) { return *Json::Parse(text); }

    Ref<Inventory> inventory;
};
