/*
 * Converts stored stacks to and from their saved form and finds a stack by item id. SaveContents
 * gives each stack its own key, which starts with the item id; LoadContents takes the id back from
 * that key and asks the inventory for the item. Entries whose item or amount is not accepted are
 * left out, and the rest still load.
 */
#include "game/inventory/container_item_data.h"

#include "game/inventory/inventory.h"
#include "game/save/saved_block.h"

void ContainerItemData::Describe(Type<ContainerItemData>& type) {
    type.State("item", &ContainerItemData::item);
    type.State("amount", &ContainerItemData::amount);
    type.State("customData", &ContainerItemData::customData);
}

ContainerItemData* FindStack(ContainerContents& contents, int itemID) {
    const auto found = std::ranges::find(contents, itemID, [](const ContainerItemData& each) { return each.item.ID; });
    // Points into the vector, so adding or erasing stacks can invalidate it.
    return found == contents.end() ? nullptr : &*found;
}

void SaveContents(const ContainerContents& contents, Json& block) {
    block = Json::Object();
    for (auto stack = contents.begin(); stack != contents.end(); ++stack) {
        const int id = stack->item.ID;
        const auto sameItem = [id](const ContainerItemData& each) { return each.item.ID == id; };
        // Counts the earlier stacks of the same item, since keys must differ. Three stacks of item
        // 7 become "7", "7_2" and "7_3".
        const auto ordinal = std::count_if(contents.begin(), stack, sameItem) + 1;
        Json& entry = block.Set(ordinal == 1 ? std::to_string(id) : fmt::format("{}_{}", id, ordinal), Json::Object());
        entry.Set("item_amount", stack->amount);
        WriteJson(stack->customData, entry.Set("item_custom", Json()));
    }
}

ContainerContents LoadContents(const SavedBlock& block, const Inventory& inventory) {
    ContainerContents contents;
    for (const Json::Member& member : block.Members()) {
        // The part before "_" is the id, so "7_2" gives 7. A key that is no number becomes -1,
        // which GetItem refuses.
        const std::optional<Item> item =
            inventory.GetItem(ParseNumber<int>(Split(member.key, "_").front()).value_or(-1));
        if (!item) {
            block.Reject(member.key, "there is no such item");
            continue;
        }
        const SavedBlock stack = block[member];
        if (const std::optional<int> amount = LoadAmount(stack, "item_amount", *item)) {
            contents.push_back({*item, *amount, stack.Get<CustomItemData>("item_custom")});
        }
    }
    return contents;
}

std::optional<int> LoadAmount(const SavedBlock& stack, std::string_view key, const Item& item) {
    // Far more than play can gather, and small enough that adding stacks up cannot overflow.
    constexpr int largestAmount = 1'000'000;
    // An item that counts rounds may be stored empty; others need at least 1.
    return stack.GetInRange(key, item.CountsRounds() ? 0 : 1, largestAmount);
}
