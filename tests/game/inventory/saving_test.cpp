/*
 * Writes the inventory, a chest and the objectives to Json, and checks both the layout and the
 * state that a restore brings back. In the round trips Reenter comes between the two, so that
 * nothing but the Json carries over. One test restores a damaged block instead, to see that each
 * bad member costs no more than itself.
 */
#include "game/inventory/inventory_container.h"
#include "game/inventory/objective_manager.h"
#include "inventory_test.h"

namespace {

using namespace ids;
using InventorySaving = InventoryTest;

TEST_F(InventorySaving, TheBlockKeepsItsLayoutAndComesBackWhole) {
    EXPECT_EQ(Written(*inventory).Members().size(), 2u) << "no shortcuts and no stash";
    // Twelve slots become sixteen, so slot 14 can be filled again only if the restore brings back
    // the number of slots first.
    inventory->ExpandSlots(4);
    inventory->AddItemToSlot(14, bandage, 3, Data("Tag", "old"), true);
    // Both stacks have the ID 19. One of them is saved under that key, and the other must not
    // overwrite it, as two are expected back.
    for (const char* tag : {"A", "B"})
        inventory->FixedContainerData.push_back({*inventory->GetItem(tape), 1, Data("Tag", tag)});

    const Json saved = Written(*inventory);
    // An empty slot is written as the text "null" and is not left out.
    EXPECT_EQ(saved["slotsData"]["inv_slot_0"], Json("null"));
    EXPECT_EQ(saved["slotsData"]["inv_slot_14"].Print(), Parse(R"({"slotID": 14, "itemID": 1, "itemAmount": 3,
        "itemData": {"dataDictionary": {"Tag": "old"}, "canUse": true, "canCombine": true}})")
                                                             .Print());
    EXPECT_EQ(saved["shortcutsData"], Parse(R"({"shortcut_14": {"itemID": 1, "shortcutKey": "Digit1"}})"));
    EXPECT_EQ(saved["fixedContainerData"]["19"]["item_amount"], Json(1));

    Reenter();
    inventory->AddItem(bandage, 1);  // As a level's starting item is, before the restore.
    inventory->RestoreState(SavedBlock(saved, "test"));
    EXPECT_EQ(Written(*inventory).Print(), saved.Print());
    EXPECT_EQ(inventory->FixedContainerData.size(), 2u);
}

TEST_F(InventorySaving, BadMembersAreLoggedAndTheRestIsKept) {
    // Eleven members are bad: the slot count, one thing in each of the six slots, two shortcuts
    // and two stash entries. Slot 3 loses only its canUse and keeps its two bandages, so the kit
    // that names the same slot is turned away. The stash keeps its entry 21.
    const Json saved = Parse(R"({"inv_slots_count": 2000000000, "slotsData": {
        "inv_slot_0": {"slotID": 0, "itemID": 999, "itemAmount": 1},
        "inv_slot_1": {"slotID": -1, "itemID": 1, "itemAmount": 1},
        "inv_slot_2": {"slotID": 2, "itemID": 1, "itemAmount": -4},
        "inv_slot_3": {"slotID": 3, "itemID": 1, "itemAmount": 2, "itemData": {"canUse": 7}},
        "inv_slot_4": {"slotID": 3, "itemID": 2, "itemAmount": 1},
        "inv_slot_5": 5},
      "shortcutsData": {"shortcut_99": {"itemID": 1, "shortcutKey": "Digit1"}, "x": {}},
      "fixedContainerData": {"tape": {"item_amount": 1}, "20": {"item_amount": "many"}, "21": {"item_amount": 1}}})");
    inventory->RestoreState(SavedBlock(saved, "test"));

    EXPECT_EQ(TakeErrors().size(), 11u);
    EXPECT_EQ(inventory->slotAmount, 12);
    EXPECT_EQ(inventory->ItemsCache.size(), 1u);
    EXPECT_EQ(inventory->GetItemAmount(bandage), 2);
    EXPECT_TRUE(inventory->Shortcuts.empty());
    EXPECT_EQ(inventory->FixedContainerData.size(), 1u);
}

TEST_F(InventorySaving, AnEmptiedContainerStaysEmpty) {
    At<InventoryContainer>("Pickups/Chest").UseObject();
    while (!inventory->ContainterItemsCache.empty())
        inventory->TakeBackToInventory(inventory->ContainterItemsCache.front());
    const Json saved = Written(At<InventoryContainer>("Pickups/Chest"));
    EXPECT_EQ(saved, Json::Object());

    Reenter();
    auto& chest = At<InventoryContainer>("Pickups/Chest");
    EXPECT_EQ(chest.GetContainerCount(), 3);
    // The chest has its three starting stacks again after Reenter. An empty block still counts as
    // a save, so it has to clear them.
    chest.OnLoad(SavedBlock(saved, "test"));
    EXPECT_EQ(chest.GetContainerCount(), 0);
}

TEST_F(InventorySaving, ObjectivesKeepTheirProgressAndStayCompleted) {
    constexpr int keys = 0, light = 1, stash = 2;
    Ref<ObjectiveManager> manager = ObjectiveManager::Instance();
    manager->AddObjectives({keys, light}, 1);
    for (int i = 0; i < 3; ++i) manager->CompleteObjective(keys);
    // Completed before it is given, so it is saved among the touched objectives and not the active
    // ones.
    manager->PreCompleteObjective(stash);
    const Json saved = Written(*manager);
    EXPECT_EQ(saved, Parse(R"({
        "activeObjectives": {"0": {"completion": 3, "isCompleted": true}, "1": {"completion": 0, "isCompleted": false}},
        "touchedObjectives": {"2": {"completion": 1, "isCompleted": true}}})"));

    Reenter();
    manager = ObjectiveManager::Instance();
    manager->RestoreState(SavedBlock(saved, "test"));
    // Gives the same objectives again. Only the light is unfinished, so it alone is listed, and
    // one more completion of the keys must not raise their count above 3.
    manager->AddObjectives({keys, light, stash, 99}, 1);
    manager->CompleteObjective(keys);
    RunFrames();
    EXPECT_EQ(Written(*manager), saved);
    EXPECT_EQ(manager->ObjectivesUI->ChildCount(), 1);
    EXPECT_EQ(std::ranges::count_if(manager->PushObjectivesUI->Children(), &SceneObject::IsActiveSelf), 0)
        << "no notice shows";
    EXPECT_FALSE(At("Pickups/KeysFoundLight").IsActive()) << "its event does not run again";
}

}  // namespace
