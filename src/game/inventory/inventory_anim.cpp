/*
 * Opens and closes the on-screen inventory and slides its slots sideways. ShowHideInventory flips
 * a flag kept in the game manager, which OnFrame reads too. MoveSlotContent sets a target, and
 * OnFrame carries the slots there and clears it.
 */
#include "game/inventory/inventory_anim.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"

void InventoryAnim::Describe(Type<InventoryAnim>& type) {
    type.Field("animator", &InventoryAnim::animator);
    type.Field("itemInfo", &InventoryAnim::itemInfo);
    type.Field("slotContentRect", &InventoryAnim::slotContentRect);
    type.Field("moveOffset", &InventoryAnim::moveOffset);
    type.Field("moveSpeed", &InventoryAnim::moveSpeed);
    type.Operation("ShowHideInventory", &InventoryAnim::ShowHideInventory);
    type.Operation("MoveSlotContentRight", &InventoryAnim::MoveSlotContentRight);
    type.Operation("MoveSlotContentLeft", &InventoryAnim::MoveSlotContentLeft);
}

void InventoryAnim::ShowHideInventory() {
    bool& shown = Duskard_GameManager::Instance()->MobileInventoryShow;
    shown = !shown;
    animator->SetBool("Show", shown);
    if (shown) {
        CrossPlatformInput::Instance()->HideRightMobileButtons();
    } else {
        itemInfo->SetActive(false);
        CrossPlatformInput::Instance()->ShowRightMobileButtons();
    }
}

void InventoryAnim::MoveSlotContent(int distance) {
    // A set pageEnd means a move is running, so further requests are dropped. From offset 0 with a
    // moveOffset of 100, a move to the right sets -100.
    if (slotContentRect && !pageEnd) pageEnd = slotContentRect->offset.x + static_cast<float>(distance);
}

void InventoryAnim::OnFrame() {
    // Closing the panel pauses a move; pageEnd stays set, so it resumes on reopening.
    if (!pageEnd || !Duskard_GameManager::Instance()->MobileInventoryShow) return;
    float& x = slotContentRect->offset.x;
    // A speed of 0 or less jumps straight to the target.
    x = moveSpeed > 0 ? MoveTowards(x, *pageEnd, moveSpeed * FrameTime()) : *pageEnd;
    if (x == *pageEnd) pageEnd.reset();
}
