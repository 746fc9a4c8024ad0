/*
 * Copies a described field to the object's collider every frame, so a change to the field shows
 * without any further call.
 */
#include "game/core/scene_markers.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

void TestScript::Describe(Type<TestScript>& type) {
    type.Field("ColliderIsActive", &TestScript::ColliderIsActive);
}

void TestScript::OnFrame() {
    Find<Collider>()->SetEnabled(ColliderIsActive);
}
