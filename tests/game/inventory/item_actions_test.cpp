/*
 * Checks what becomes of items that are combined, used, dropped, offered to a component, bound to
 * shortcuts or named by a bad ID. Database entries are changed before the items concerned are
 * added. Where room for a result is the question, FillFreeSlots leaves only the slots that the
 * action itself can free. Errors that a test provokes are collected with TakeErrors and counted.
 */
#include "engine/render/mesh_view.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/inventory_slot.h"
#include "game/inventory/item_interfaces.h"
#include "inventory_test.h"

namespace {

using namespace ids;
using ItemActions = InventoryTest;

TEST_F(ItemActions, AResultArrivesInAFullInventoryOrNothingIsSpent) {
    Entry(leftHalf).itemToggles.isStackable = Entry(rightHalf).itemToggles.isStackable = true;
    struct Case {
        int left, right;
        bool leftIsTool;
        int resultSlot;
    };
    // The result needs a slot that the combination empties. With 2 and 1 the right stack runs out
    // and the medallion lands in slot 1, with 1 and 2 it lands in slot 0, and with 2 and 2 there
    // is no room, so nothing is spent. A tool keeps its unit, so 1 and 2 has no room then either.
    for (const auto [left, right, leftIsTool, resultSlot] : {Case{1, 1, false, 1},
                                                             {2, 1, false, 1},
                                                             {1, 2, false, 0},
                                                             {2, 2, false, -1},
                                                             {1, 1, true, 1},
                                                             {1, 2, true, -1}}) {
        SCOPED_TRACE(fmt::format("{} with {}, tool {}", left, right, leftIsTool));
        // Clears what the case before has left, so that the halves land in slots 0 and 1 again.
        for (int slot = 0; slot < inventory->slotAmount; ++slot) inventory->RemoveSlotItem(slot, true);
        Entry(leftHalf).itemToggles.combineNoRemove = leftIsTool;
        inventory->AddItem(leftHalf, left);
        inventory->AddItem(rightHalf, right);
        FillFreeSlots();

        Combine(0, 1);
        const int spent = resultSlot < 0 ? 0 : 1;
        EXPECT_EQ(inventory->GetItemSlotID(medallion), resultSlot);
        EXPECT_EQ(std::max(inventory->GetItemAmount(leftHalf), 0), leftIsTool ? left : left - spent);
        EXPECT_EQ(std::max(inventory->GetItemAmount(rightHalf), 0), right - spent);
    }
}

TEST_F(ItemActions, ACounterFiresAtItsTriggerOnceThereIsRoom) {
    Item::Entry& tool = Entry(crowbar);
    tool.useActionType = ItemAction::Decrease;
    tool.itemToggles.doActionUse = true;
    tool.useActionSettings = {
        .triggerAddItem = fuse, .addItemValue = "spare", .actionAddItem = true, .actionRestrictUse = true};
    inventory->AddItem(crowbar, 1, Data("Value", "2"));
    FillFreeSlots();
    const CustomItemData& data = inventory->GetSlotItemData(0)->customData;

    // The counter goes from 2 to 1. The second use would bring it to 0 and add the fuse, but every
    // slot is full, so it has to stay at 1.
    inventory->UseItem(0);
    inventory->UseItem(0);
    EXPECT_EQ(data.Get("Value"), "1");

    inventory->RemoveItem(key);
    inventory->UseItem(0);
    EXPECT_EQ(inventory->GetItemData(fuse)->customData.Get("Value"), "spare");
    // Frees another slot, so that a lack of room cannot be what stops the next use.
    inventory->RemoveItem(key);
    inventory->UseItem(0);
    EXPECT_EQ(data.Get("Value"), "0") << "it may no longer be used";

    tool.useActionSettings.actionRemove = true;
    // Takes the slot just freed, number 2. Its counter reaches 0 at the first use, and the
    // crowbar's own slot is the only one that the fuse can go to.
    inventory->AddItem(crowbar, 1, Data("Value", "1"));
    inventory->UseItem(2);
    EXPECT_TRUE(inventory->HasSlotItem(2, fuse)) << "the result takes the slot that was freed for it";
}

TEST_F(ItemActions, ADropBringsBackOnlyTheObjectThatWasTaken) {
    auto& taken = At<InteractiveItem>("Pickups/AmmoPistol");
    taken.UseObject();
    inventory->AddItem(rounds, 1, taken.customData);
    inventory->SelectSlot(0);
    inventory->DropItemGround();
    EXPECT_TRUE(taken.Find<MeshView>()->IsEnabled());
    EXPECT_EQ(taken.pickupAmount, 1);

    // The object lies in the scene again, so it no longer counts as taken. Another stack with the
    // same data must leave it where it is and be dropped as a new object. The player moves away
    // first, so that a wrongly moved pickup would show.
    const Vec3 place = taken.Position();
    const size_t pickups = FindAllInScene<InteractiveItem>().size();
    At("Player").SetPosition({3, 1, 3});
    inventory->AddItem(rounds, 1, taken.customData);
    inventory->SelectSlot(0);
    inventory->DropItemGround();
    EXPECT_EQ(taken.Position(), place);
    EXPECT_EQ(FindAllInScene<InteractiveItem>().size(), pickups + 1);
}

TEST_F(ItemActions, APictureComesOnlyFromTheAssets) {
    // Only the first path is accepted. The other three log an error each, yet their tapes are
    // dropped all the same, which leaves the inventory empty.
    for (const char* path :
         {"textures/tape_label_cellar.png", "../assets/textures/note.png", "/etc/passwd", "none.png"}) {
        inventory->AddItem(tape, 1, Data("Path", path));
        inventory->SelectSlot(0);
        inventory->DropItemGround();
        RunFrames();
    }
    EXPECT_EQ(At<MeshView>("ISAVE_Tape[0]").GetMaterial().albedo.Name(), "textures/tape_label_cellar.png");
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_FALSE(inventory->AnyInventroy());
}

// Answers each offer with `accepts` and counts it, so that a refusal can be told from an offer
// that was not made.
struct TapeTaker : Component, IItemSelect {
    bool accepts = false;
    int offers = 0;

    bool OnItemSelect(int, const CustomItemData&) override {
        ++offers;
        return accepts;
    }
};

TEST_F(ItemActions, APickedItemLeavesOnlyWhenItIsAccepted) {
    auto& taker = CreateObject("Taker").Add<TapeTaker>();
    inventory->AddItem(tape, 1, Data("Tag", "B"));
    inventory->AddItem(tape, 1, Data("Tag", "A"));
    // Frames run on both sides of the request, so that an earlier closing and the new opening have
    // time to take effect.
    const auto ask = [&] {
        RunFrames(2);
        inventory->OnInventorySelect({tape}, {"A"}, taker);
        RunFrames(2);
    };

    ask();
    EXPECT_FALSE(inventory->GetSlot(0)->isSelectable);
    EXPECT_TRUE(inventory->GetSlot(1)->isSelectable);
    inventory->OnCancel();
    EXPECT_EQ(taker.offers, 0);

    // The refusal comes first, because accepting takes the tape out of slot 1 and would leave
    // nothing to offer the second time.
    for (const bool accepts : {false, true}) {
        taker.accepts = accepts;
        ask();
        inventory->ActivateSlot(1);
        RunFrames();
        EXPECT_EQ(inventory->HasSlotItem(1), !accepts);
        EXPECT_FALSE(inventory->isInventoryShown);
    }
    EXPECT_EQ(taker.offers, 2);
}

TEST_F(ItemActions, ShortcutsSwapMoveAndEndWithTheirItem) {
    const auto labels = [&] {
        std::string all;
        for (const Ref<InventoryItemData> stack : inventory->ItemsCache) all += stack->shortcut + ",";
        return all;
    };
    EXPECT_EQ(inventory->AddItem(bandage, 1, {}, true), "UseItem1");
    EXPECT_EQ(inventory->AddItem(kit, 1, {}, true), "UseItem2");
    inventory->AddItem(flashlight, 1);

    // Digit2 belongs to the kit and the bandage already has Digit1, so the two swap. The
    // flashlight has no key to give in return, so when it takes Digit1 the kit is left without
    // one.
    inventory->ShortcutBind(bandage, 0, "Digit2");
    EXPECT_EQ(labels(), "Digit2,Digit1,,");
    inventory->ShortcutBind(flashlight, 2, "Digit1");
    EXPECT_EQ(labels(), "Digit2,,Digit1,");

    inventory->RemoveItem(bandage);
    // Digit2 went with the bandage, so it is the free key that the pistol gets.
    EXPECT_EQ(inventory->AddItem(pistol, 1, {}, true), "UseItem2");
}

TEST_F(ItemActions, UpAndDownFindTheNearestItemOfTheRow) {
    // The slots form rows of four. Slots 4 and 6 are each one column away from slot 1, in the row
    // below it, and slot 11 is alone in the last row.
    for (const int slot : {1, 4, 6, 11}) inventory->AddItemToSlot(slot, key, 1);
    EXPECT_EQ(inventory->GetCloseSlot(1, true), 4) << "the left one wins a tie";
    EXPECT_EQ(inventory->GetCloseSlot(11, false), 6);
    EXPECT_EQ(inventory->GetCloseSlot(4, true), 11);
    EXPECT_EQ(inventory->GetCloseSlot(11, true), -1);
    EXPECT_EQ(inventory->GetCloseSlot(1, false), -1);
}

TEST_F(ItemActions, IdsOutsideTheirListsAreSkipped) {
    // Adding and using log one error each time, three in all. The four calls after them must be
    // silent, or the next count would be too high.
    for (const int id : {-2, 1000}) {
        inventory->AddItem(id, 1);
        inventory->AddItemToSlot(id, key, 1);
        inventory->UseItem(id);
        EXPECT_EQ(TakeErrors().size(), 3u);
        inventory->RemoveItem(id);
        inventory->RemoveSlotItem(id);
        inventory->ShortcutBind(bandage, id, "Digit1");
        inventory->SelectSlot(id);
    }
    EXPECT_FALSE(inventory->AnyInventroy());
    EXPECT_TRUE(inventory->Shortcuts.empty());

    // With no held item to put the battery in, combining must fail without spending it.
    Entry(flashlight).itemSettings.useSwitcherID = -1;
    inventory->AddItem(battery, 1);
    inventory->AddItem(flashlight, 1);
    Combine(0, 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(inventory->GetItemAmount(battery), 1);
}

}  // namespace
