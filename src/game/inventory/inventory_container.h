#pragma once

#include "game/inventory/container_item_data.h"
#include "game/save/saveable.h"

class ContainerItem;

/// A chest, locker or cabinet with contents of its own.
class InventoryContainer : public Component, public ISaveable {
public:
    struct ItemKeyValue {
        int ItemID = 0;
        int Amount = 0;

        static void Describe(Type<ItemKeyValue>& type);
    };

    std::vector<ItemKeyValue> StartingItems;
    std::string containerName;  ///< A phrase id or a plain text.
    int containerSpace = 0;     ///< In stacks.
    Asset<AudioClip> OpenSound;
    float Volume = 1;

    ContainerContents ContainterItemsData;
    bool isOpened = false;  ///< The panel shows it.

    static void Describe(Type<InventoryContainer>& type);

    void UseObject();
    int GetContainerCount() const { return static_cast<int>(ContainterItemsData.size()); }
    bool IsFull() const { return GetContainerCount() >= containerSpace; }
    bool ContainsItemID(int id) { return FindStack(ContainterItemsData, id) != nullptr; }
    Ref<ContainerItem> GetSelectedItem() const;
    bool IsSelecting() const { return static_cast<bool>(GetSelectedItem()); }

    /// An emptied container writes an empty block, so that it stays empty.
    void OnSave(Json& block) override { SaveContents(ContainterItemsData, block); }
    void OnLoad(const SavedBlock& block) override;

private:
    void OnStart() override;

    bool restored = false;  ///< One that is first switched on after a restore must not take its starting items.
};

/// One of any number of ways into the stash, which the inventory keeps.
class InventoryFixedContainer : public Component {
public:
    std::string ContainerName;  ///< A phrase id or a plain text.

    static void Describe(Type<InventoryFixedContainer>& type);

    void UseObject();
};
