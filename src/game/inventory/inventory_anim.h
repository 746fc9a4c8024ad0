#pragma once

#include "game/prelude.h"

/// The inventory's panel with the on-screen controls: it animates in, makes room among the buttons, and can slide its
/// slots a page at a time.
class InventoryAnim : public Component {
public:
    Ref<Animator> animator;  ///< With the flag "Show".
    Ref<SceneObject> itemInfo;
    Ref<UiRect> slotContentRect;  ///< Unset where all the slots fit on one page.
    int moveOffset = 100;         ///< Interface units to a page.
    float moveSpeed = 2;          ///< Units a second.

    static void Describe(Type<InventoryAnim>& type);

    /// The inventory calls this whenever the panel opens or closes.
    void ShowHideInventory();
    /// Neither interrupts a move that is running.
    void MoveSlotContentRight() { MoveSlotContent(-moveOffset); }
    void MoveSlotContentLeft() { MoveSlotContent(moveOffset); }

private:
    void OnFrame() override;
    void MoveSlotContent(int distance);

    std::optional<float> pageEnd;  ///< Where the running move takes the slots.
};
