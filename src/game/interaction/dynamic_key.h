#pragma once

#include "game/inventory/item_interfaces.h"
#include "game/prelude.h"

class DynamicObject;

/// Gives a fixture its key when it is used, without taking up a place in the inventory.
class DynamicKey : public Component, public IItemEvent {
public:
    Ref<DynamicObject> dynamicObject;

    static void Describe(Type<DynamicKey>& type);

    void DoEvent() override { UseObject(); }
    void UseObject();
};
