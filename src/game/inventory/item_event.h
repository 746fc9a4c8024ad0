#pragma once

#include "game/inventory/item_interfaces.h"
#include "game/prelude.h"

/// An authored event for the moment its item is picked up.
class ItemEvent : public Component, public IItemEvent {
public:
    Event InteractEvent;
    bool eventExecuted = false;  ///< Silences it. Only a saved game sets this.

    static void Describe(Type<ItemEvent>& type);

    void DoEvent() override;
};
