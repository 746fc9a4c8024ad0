#pragma once

#include "game/inventory/inventory_scriptable.h"

/// A copy of one entry of the item database, with its toggles, sounds and settings laid flat. Compare items by `ID`.
struct Item : InventoryScriptable::ItemMapper::Booleans,
              InventoryScriptable::ItemMapper::Sounds,
              InventoryScriptable::ItemMapper::Settings {
    using Entry = InventoryScriptable::ItemMapper;

    int ID = 0;
    std::string Title;
    std::string Description;
    ItemType itemType = ItemType::Normal;
    ItemAction useActionType = ItemAction::None;
    Asset<Texture> itemSprite;
    Asset<Template> dropObject;
    Asset<Template> packDropObject;
    Entry::CustomActionSettings customActions;
    std::vector<Entry::CombineSettings> combineSettings;

    Item() = default;
    Item(int ID, const Entry& entry);

    static void Describe(Type<Item>& type);

    /// Whether using it draws a held item.
    bool IsHoldable() const { return itemType == ItemType::Weapon || useItemSwitcher; }
    /// Whether its amount is a number of rounds, which is always shown, moves as one and may be 0.
    bool CountsRounds() const { return itemType == ItemType::Weapon || itemType == ItemType::Bullets; }
    bool DescribesValue() const { return Description.find(valueTag) != Description.npos; }
    /// The last of its recipes that takes that partner, or null.
    const Entry::CombineSettings* RecipeWith(int partnerID) const;

    static constexpr std::string_view valueTag = "{value}";
};
