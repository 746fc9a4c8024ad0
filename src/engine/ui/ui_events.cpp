/*
 * Registers the seven events by name with the type description; they are raised in the listener
 * overrides, each of which simply calls its event.
 */
#include "engine/ui/ui_events.h"

#include "engine/scene/type.h"

namespace engine {

void UiEvents::Describe(Type<UiEvents>& type) {
    type.Field("onEnter", &UiEvents::onEnter);
    type.Field("onExit", &UiEvents::onExit);
    type.Field("onDown", &UiEvents::onDown);
    type.Field("onUp", &UiEvents::onUp);
    type.Field("onClick", &UiEvents::onClick);
    type.Field("onSelected", &UiEvents::onSelected);
    type.Field("onDeselected", &UiEvents::onDeselected);
}

}  // namespace engine
