/*
 * Using this object sets `hasKey` on the linked `dynamicObject`, which must be assigned beforehand
 * because it is not checked for null.
 */
#include "game/interaction/dynamic_key.h"

#include "engine/scene/type.h"
#include "game/interaction/dynamic_object.h"

void DynamicKey::Describe(Type<DynamicKey>& type) {
    type.Field("dynamicObject", &DynamicKey::dynamicObject);
    type.Operation("DoEvent", &DynamicKey::DoEvent);
    type.Operation("UseObject", &DynamicKey::UseObject);
}

void DynamicKey::UseObject() {
    dynamicObject->hasKey = true;
}
