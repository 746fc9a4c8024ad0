#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/inventory/custom_item_data.h"
#include "game/inventory/item.h"

class Inventory;

/// The stack in a slot, and its icon, which the player can drag to another.
class InventoryItemData : public Component, public DragListener {
public:
    Ref<UiImage> Icon;
    Ref<UiImage> ShortcutImg;

    Ref<Inventory> inventory;
    Item item;
    CustomItemData customData;
    int slotID = 0;
    int itemAmount = 0;
    std::string shortcut;   ///< The control bound to its slot, if any.
    bool isMoving = false;  ///< By keys or pad.

    static void Describe(Type<InventoryItemData>& type);

    /// Whether taking one unit empties the slot.
    bool IsLastUnit() const { return !item.isStackable || itemAmount <= 1; }
    bool IsDragged() const { return itemDrag; }
    /// Puts a dragged icon back into its slot.
    void CancelDrag();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnAfterFrame() override;
    bool IsDisabled() const;

    Vec2 offset;  ///< From the pointer to the icon, in pixels.
    bool itemDrag = false;
};
