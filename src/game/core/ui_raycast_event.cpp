/*
 * Describes the hover flag as state of its component type.
 */
#include "game/core/ui_raycast_event.h"

#include "engine/scene/type.h"

void UIRaycastEvent::Describe(Type<UIRaycastEvent>& type) {
    type.State("pointerEnter", &UIRaycastEvent::pointerEnter);
}
