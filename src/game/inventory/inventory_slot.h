#pragma once

#include "engine/ui/ui_listeners.h"
#include "game/prelude.h"

class Inventory;
class InventoryItemData;

/// One cell of the inventory's grid. A first press selects it and a second acts on it.
class InventorySlot : public Component, public PressListener, public DropListener {
public:
    Ref<UiImage> SlotBackground, SlotFrame;
    Ref<UiText> ItemAmount;

    Ref<Inventory> inventory;
    int slotID = 0;
    Ref<InventoryItemData> itemData;  ///< Also while it is being dragged.

    bool isSelectable = true;
    bool isSelected = false;
    bool contexVisible = false;
    bool itemIsMoving = false;
    bool isCombineCandidate = false;
    bool isItemSelect = false;  ///< The panel is waiting for the player to pick an item.

    static void Describe(Type<InventorySlot>& type);

    /// Makes that stack, or none, its own and shows it in place.
    void Hold(Ref<InventoryItemData> stack);
    void Select();
    /// Selected, and with nothing under way that a second press would cut across.
    bool IsReady() const { return itemData && isSelected && isSelectable && !contexVisible && !itemIsMoving; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

private:
    void OnAfterFrame() override;
    void ShowAmount();

    bool isPointerDown = false;
};
