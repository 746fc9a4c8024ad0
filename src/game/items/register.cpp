/*
 * Adds the item components to the type registry in one call. The types are template arguments, so
 * a new one needs both its header included and a place in a list; SwitcherBehaviour, being
 * abstract, is not listed.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/items/bullet_hole.h"
#include "game/items/candle_item.h"
#include "game/items/crosshair_reticle.h"
#include "game/items/flashlight_item.h"
#include "game/items/impact_effect.h"
#include "game/items/interactive_light.h"
#include "game/items/item_switcher.h"
#include "game/items/lantern_item.h"
#include "game/items/melee_controller.h"
#include "game/items/stabilize_kickback.h"
#include "game/items/weapon_controller.h"

void RegisterItemsTypes(engine::TypeRegistry& types) {
    types.Add<ItemSwitcher, LowersHeldItems, CommonItemsInArms, FlashlightItem, LanternItem, CandleItem>();
    types.Add<WeaponController, MeleeController, StabilizeKickback, CrosshairReticle, ImpactEffect, BulletHole>();
    types.Add<InteractiveLight>();
}
