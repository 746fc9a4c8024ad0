/*
 * Makes 5000 random moves of items between the slots, the containers, the stash and the ground,
 * and compares the totals with those at the start after each one. Count adds up all those places,
 * so a move that loses or doubles a unit shows at once. The generator has a fixed seed, so each
 * run draws from the same sequence.
 */
#include <random>

#include "engine/render/mesh_view.h"
#include "game/interaction/interact_manager.h"
#include "game/interaction/interactive_item.h"
#include "game/inventory/container_item.h"
#include "game/inventory/inventory_container.h"
#include "inventory_test.h"

namespace {

using namespace ids;

/// Plays at random with everything that moves items without using them up.
class Conservation : public InventoryTest {
protected:
    using Units = std::map<int, int>;

    // A taken pickup can stay in the scene with its mesh disabled. Counting it along with the
    // stack in the inventory would count its units twice.
    static std::vector<Ref<InteractiveItem>> LyingAround() {
        std::vector<Ref<InteractiveItem>> pickups = FindAllInScene<InteractiveItem>();
        std::erase_if(pickups, [](Ref<InteractiveItem> pickup) {
            return !pickup->GoesInInventory() || !pickup->Object().FindInChildren<MeshView>() ||
                   !pickup->Object().FindInChildren<MeshView>()->IsEnabled();
        });
        return pickups;
    }

    /// A gun counts once whatever its magazine holds, and a medallion as its halves.
    Units Count() const {
        Units units;
        const auto add = [&](int id, int amount) {
            if (Entry(id).itemType == ItemType::Weapon) amount = 1;
            // After one combination, 39 left halves, 39 right halves and a medallion still add up
            // to 40 and 40.
            for (const int part : id == medallion ? std::vector{leftHalf, rightHalf} : std::vector{id})
                units[part] += amount;
        };
        for (int slot = 0; slot < inventory->slotAmount; ++slot) {
            if (const auto stack = inventory->GetSlotItemData(slot)) add(stack->item.ID, stack->itemAmount);
        }
        for (const ContainerItemData& stack : inventory->FixedContainerData) add(stack.item.ID, stack.amount);
        for (const Ref<InventoryContainer> container : containers) {
            for (const ContainerItemData& stack : container->ContainterItemsData) add(stack.item.ID, stack.amount);
        }
        for (const Ref<InteractiveItem> pickup : LyingAround()) add(pickup->inventoryID, pickup->pickupAmount);
        return units;
    }

    // Gives 0 to `count` - 1, so `count` must not be 0.
    int Below(size_t count) { return static_cast<int>(random() % count); }

    template <class T>
    Ref<T> AnyOf(const std::vector<Ref<T>>& list) {
        return list.empty() ? nullptr : list[Below(list.size())];
    }

    void CombineHalves() {
        const int left = inventory->GetItemSlotID(leftHalf), right = inventory->GetItemSlotID(rightHalf);
        if (left >= 0 && right >= 0) Combine(left, right);
    }

    void SaveAndRestore() {
        // The inventory is closed and given time to settle before it is written.
        Duskard_GameManager::Instance()->ShowInventory(false);
        RunFrames();
        const Json saved = Written(*inventory);
        // Emptied so that what the stash holds afterwards comes from the save alone.
        inventory->FixedContainerData.clear();
        inventory->RestoreState(SavedBlock(saved, "test"));
        for (const Ref<InventoryContainer> container : containers) {
            const Json block = Written(*container);
            container->OnLoad(SavedBlock(block, "test"));
        }
    }

    void DoSomething() {
        const int slot = Below(inventory->Slots.size());
        // Selected first, since dropping and storing act on the selected slot.
        inventory->SelectSlot(slot);
        // The repeated cases set the odds: a pickup is tried 3 times in 13, and the default is
        // reached by 12 alone.
        switch (Below(13)) {
            case 0:
            case 1:
            case 2:
                if (const auto pickup = AnyOf(LyingAround()))
                    FindInScene<InteractManager>()->Interact(pickup->Object());
                return RunFrames();
            case 3: return inventory->DropItemGround();
            case 4:
            case 5: return inventory->StoreSelectedItem();
            case 6:
            case 7:
                inventory->takeBackOneByOne = Below(2) == 0;
                return inventory->TakeBackToInventory(AnyOf(inventory->ContainterItemsCache));
            case 8: return AnyOf(containers)->UseObject();
            case 9: return inventory->ShowFixedInventoryContainer("Stash");
            case 10:
                if (const auto stack = AnyOf(inventory->ItemsCache)) inventory->PutItem(stack, slot);
                return;
            case 11: return CombineHalves();
            default: return SaveAndRestore();
        }
    }

    std::mt19937 random{20};
    // The base constructor has entered the Sandbox by the time this runs, so the containers are
    // there to be found.
    std::vector<Ref<InventoryContainer>> containers = At("Pickups").FindAllInChildren<InventoryContainer>();
};

TEST_F(Conservation, NoUnitIsEverLostOrMade) {
    // Stacks of 40 let the halves be combined again and again during the run.
    Entry(leftHalf).itemToggles.isStackable = Entry(rightHalf).itemToggles.isStackable = true;
    inventory->AddItem(leftHalf, 40);
    inventory->AddItem(rightHalf, 40);
    RunSeconds(2);  // The spawners have added their items by then.
    const Units atFirst = Count();
    for (int step = 0; step < 5000; ++step) {
        DoSomething();
        ASSERT_EQ(Count(), atFirst) << "at step " << step;
    }
}

}  // namespace
