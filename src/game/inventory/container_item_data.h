#pragma once

#include "engine/base/json.h"
#include "game/inventory/custom_item_data.h"
#include "game/inventory/item.h"

class Inventory;
class SavedBlock;

/// One stored stack.
struct ContainerItemData {
    Item item;
    int amount = 0;
    std::optional<CustomItemData> customData;

    static void Describe(Type<ContainerItemData>& type);
};

/// What a container or the stash holds, in the order it was stored.
using ContainerContents = std::vector<ContainerItemData>;

/// The first stack of that item, or null.
ContainerItemData* FindStack(ContainerContents& contents, int itemID);

/// Writes an object keyed by item id over `block`. Further stacks of one item have "_2", "_3" and so on after the id.
void SaveContents(const ContainerContents& contents, Json& block);
/// Logs and leaves out the stacks that make no sense.
ContainerContents LoadContents(const SavedBlock& block, const Inventory& inventory);

/// The amount of a stack in a saved game, if a stack of that item can have it.
std::optional<int> LoadAmount(const SavedBlock& stack, std::string_view key, const Item& item);
