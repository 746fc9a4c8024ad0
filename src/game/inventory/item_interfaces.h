#pragma once

#include <string>

struct CustomItemData;

/// Something that happens when an item is picked up.
class IItemEvent {
public:
    virtual void DoEvent() = 0;

protected:
    ~IItemEvent() = default;
};

/// Asks the player for an item through `Inventory::OnInventorySelect`.
class IItemSelect {
public:
    /// Returns whether it takes the item. Only then does one unit leave the inventory.
    virtual bool OnItemSelect(int ID, const CustomItemData& data) = 0;

protected:
    ~IItemSelect() = default;
};

/// A held item whose state is the "Value" of its inventory entry while it is put away.
class IItemValueProvider {
public:
    virtual std::string OnGetValue() = 0;
    virtual void OnSetValue(const std::string& value) = 0;

protected:
    ~IItemValueProvider() = default;
};
