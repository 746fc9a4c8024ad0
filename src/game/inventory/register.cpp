/*
 * Adds the component types of the inventory, its containers and its objectives to the registry
 * that it is given.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/inventory/container_item.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_anim.h"
#include "game/inventory/inventory_container.h"
#include "game/inventory/inventory_contex.h"
#include "game/inventory/inventory_item_data.h"
#include "game/inventory/inventory_slot.h"
#include "game/inventory/inventory_touch_actions.h"
#include "game/inventory/item_event.h"
#include "game/inventory/objective_manager.h"
#include "game/inventory/pad_glyph.h"
#include "game/inventory/trigger_objective.h"

// A new component of this folder needs its header above and its name in one of these lists. One
// header may bring several types, so the two lists differ in length.
void RegisterInventoryTypes(engine::TypeRegistry& types) {
    types.Add<Inventory, InventoryAnim, InventoryContex, InventoryDeselect, InventoryItemData, InventorySlot,
              InventoryTouchActions, PadGlyph>();
    types.Add<ContainerItem, InventoryContainer, InventoryFixedContainer>();
    types.Add<ItemEvent, ObjectiveManager, TriggerObjective>();
}
