/*
 * Exposes the two events, and the operations that raise them, by name to the type system.
 */
#include "game/menu/tab_panel_events.h"

#include "engine/scene/type.h"

void TabPanelEvents::Describe(Type<TabPanelEvents>& type) {
    type.Field("OnCancel", &TabPanelEvents::OnCancel);
    type.Field("OnApply", &TabPanelEvents::OnApply);
    type.Operation("Cancel", &TabPanelEvents::Cancel);
    type.Operation("Apply", &TabPanelEvents::Apply);
}
