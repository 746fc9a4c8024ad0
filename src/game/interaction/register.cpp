/*
 * Hands the interaction components to the engine's type registry, grouped by the feature they
 * serve. Add takes the classes themselves as template arguments, which is why their headers are
 * included here.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/interaction/breakable_object.h"
#include "game/interaction/drag_rigidbody.h"
#include "game/interaction/draggable_object.h"
#include "game/interaction/dynamic_key.h"
#include "game/interaction/dynamic_object.h"
#include "game/interaction/dynamic_object_controller.h"
#include "game/interaction/dynamic_object_plank.h"
#include "game/interaction/examine_manager.h"
#include "game/interaction/examine_object_animation.h"
#include "game/interaction/floating_icon_manager.h"
#include "game/interaction/interact_events.h"
#include "game/interaction/interact_manager.h"
#include "game/interaction/interact_with_item.h"
#include "game/interaction/interactive_item.h"
#include "game/interaction/object_putter.h"
#include "game/interaction/trigger_animation.h"
#include "game/interaction/trigger_event.h"
#include "game/interaction/trigger_hint.h"
#include "game/interaction/ui_object_info.h"

// A new component needs its header above and its name in one of these lists. LiftedItem and
// RigidbodyExamine have no place here, as they are plain values and not components: ObjectPutter,
// for one, carries its bodies' settings as an ordinary vector.
void RegisterInteractionTypes(engine::TypeRegistry& types) {
    types.Add<InteractManager, InteractiveItem, InteractEvents, InteractWithItem, UIObjectInfo>();
    types.Add<FloatingIconManager, FloatingIcon>();
    types.Add<ExamineManager, ExamineObjectAnimation, ObjectPutter>();
    types.Add<DragRigidbody, DraggableObject, DragSound>();
    types.Add<DynamicObjectController, DynamicObject, DynamicObjectPlank, DynamicKey>();
    types.Add<TriggerAnimation, TriggerEvent, TriggerHint, BreakableObject>();
}
