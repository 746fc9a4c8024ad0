/*
 * Runs an authored event on request unless `eventExecuted` is set, and since running it does not
 * set that flag, each further call runs it again.
 */
#include "game/inventory/item_event.h"

#include "engine/scene/type.h"

void ItemEvent::Describe(Type<ItemEvent>& type) {
    type.Field("InteractEvent", &ItemEvent::InteractEvent);
    type.Saved("eventExecuted", &ItemEvent::eventExecuted);
    type.Operation("DoEvent", &ItemEvent::DoEvent);
}

void ItemEvent::DoEvent() {
    if (!eventExecuted) InteractEvent();
}
