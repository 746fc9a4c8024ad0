/*
 * Registers the delay of one component and the destroy operation of the other by name.
 */
#include "game/save/destroy_after.h"

#include "engine/scene/type.h"

void DestroyAfter::Describe(Type<DestroyAfter>& type) {
    type.Field("destroyAfter", &DestroyAfter::destroyAfter);
}

void DestroyAfterCall::Describe(Type<DestroyAfterCall>& type) {
    type.Operation("DestroyObject", &DestroyAfterCall::DestroyObject);
}
