/*
 * Prepares an item for examination and undoes that in two stages. The constructor notes layers,
 * shadow casters, solid colliders and body settings as it changes them. Lower gives back all but
 * the bodies, whose settings wait for RestoreBodies or for whoever takes the list from Bodies.
 */
#include "game/interaction/lifted_item.h"

#include "engine/physics/body.h"
#include "engine/physics/shapes.h"
#include "engine/render/mesh_view.h"
#include "game/interaction/interactive_item.h"

void RigidbodyExamine::Restore() const {
    if (!rbObject) return;
    rbObject->SetKinematic(isKinematic);
    rbObject->SetUseGravity(useGravity);
}

LiftedItem::LiftedItem(InteractiveItem& lifted, Layer layer) : item(lifted) {
    SceneObject& object = lifted.Object();
    // Comes before MoveToLayer, which walks the noted layers: with nothing noted it would move
    // nothing, and noting afterwards would record the new layer as the old one.
    NoteLayers(object);
    MoveToLayer(layer);
    for (const Ref<MeshView> view : object.FindAllInChildren<MeshView>()) {
        if (std::exchange(view->castShadows, false)) shadowCasters.push_back(view);
    }
    for (const Ref<Collider> collider : object.FindAllInChildren<Collider>()) {
        // A collider that is a trigger already must stay out of the list, or Lower would make it
        // solid.
        if (collider->IsTrigger() || dynamic_cast<MeshShape*>(collider.Get())) continue;
        collider->SetTrigger(true);
        solids.push_back(collider);
    }
    for (const Ref<Body> body : object.FindAllInChildren<Body>()) {
        // Noted before the change, so a body that was kinematic already is kinematic again after
        // Restore.
        bodies.push_back({body, body->IsKinematic(), body->UsesGravity()});
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }
    SwitchColliders(true);
}

void LiftedItem::NoteLayers(SceneObject& object) {
    layers.emplace_back(object, object.GetLayer());
    for (SceneObject* child : object.Children()) NoteLayers(*child);
}

void LiftedItem::MoveToLayer(Layer layer) const {
    for (const auto& [object, before] : layers) {
        // A part taken off the item since the lift is skipped here, though Lower still gives it
        // its old layer.
        if (item && object && object->IsWithin(item->Object())) object->SetLayer(layer);
    }
}

void LiftedItem::Lower() const {
    for (const auto& [object, before] : layers) {
        if (object) object->SetLayer(before);
    }
    for (const Ref<MeshView> view : shadowCasters) {
        if (view) view->castShadows = true;
    }
    for (const Ref<Collider> collider : solids) {
        if (collider) collider->SetTrigger(false);
    }
    if (item) SwitchColliders(false);
}

void LiftedItem::RestoreBodies() const {
    for (const RigidbodyExamine& body : bodies) body.Restore();
}

void LiftedItem::SwitchColliders(bool examined) const {
    // This is a flip, not a set, so each lift needs exactly one Lower: a second would put these
    // colliders back in their examined state.
    if (item->runCollidersInExamine) item->ShowHideColliders();
    if (item->examineType != InteractiveItem::ExamineType::AdvancedObject) return;
    for (const Ref<Collider> collider : item->CollidersDisable) {
        if (collider) collider->SetEnabled(!examined);
    }
    for (const Ref<Collider> collider : item->CollidersEnable) {
        if (collider) collider->SetEnabled(examined);
    }
}
