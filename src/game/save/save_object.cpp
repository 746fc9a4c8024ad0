/*
 * Writes one chosen aspect of a scene object into a JSON block and applies it again on load.
 * `saveType` picks the members in `OnSave`, and `OnLoad` tests the same field, so the two must
 * agree on keys and conditions. The pose types share the members for visibility, position and
 * angles, and the rigidbody type adds the body's own through `SaveBody` and `LoadBody`. A member
 * that is missing or unusable leaves that part of the object as it stands.
 */
#include "game/save/save_object.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/ui/ui_button.h"
#include "game/interaction/interactive_item.h"
#include "game/save/saved_block.h"

namespace {

/// A model keeps its meshes on its children.
bool IsShown(const SceneObject& object) {
    // An object without a mesh view counts as shown. The one view found answers for all the
    // others.
    const Ref<MeshView> view = object.FindInChildren<MeshView>(Inactive::Include);
    return !view || view->IsEnabled();
}

}  // namespace

void SaveObject::Describe(Type<SaveObject>& type) {
    type.Field("saveType", &SaveObject::saveType);
}

void SaveObject::OnSave(Json& block) {
    // Null unless something is set.
    block = Json();
    // The conditions overlap: `TransformRigidbody` passes this one and the next two and then adds
    // seven members in `SaveBody`, ten in all, while `Position` writes just one.
    if (SavesPose() || saveType == SaveType::RendererActive) block.Set("obj_enabled", IsShown(Object()));
    if (SavesPose() || saveType == SaveType::Position) block.Set("position", Position());
    if (SavesPose() || saveType == SaveType::Rotation) block.Set("angles", Object().EulerAngles());
    if (saveType == SaveType::TransformRigidbody) SaveBody(block);
    // The same key as for the meshes, but here it holds the object's own active flag. `OnLoad`
    // tells the two meanings apart by `saveType`, so changing the type makes an old block mean
    // something else.
    if (saveType == SaveType::ObjectActive) block.Set("obj_enabled", Object().IsActiveSelf());
    if (saveType == SaveType::ColliderActive) block.Set("collider_enabled", Find<Collider>()->IsEnabled());
    if (saveType == SaveType::InteractButton) block.Set("interact_button", Find<UiButton>()->interactable);
}

void SaveObject::SaveBody(Json& block) const {
    const Body& body = *Find<Body>();
    block.Set("rigidbody_kinematic", body.IsKinematic());
    block.Set("rigidbody_gravity", body.UsesGravity());
    block.Set("rigidbody_mass", body.Mass());
    block.Set("rigidbody_drag", body.Drag());
    block.Set("rigidbody_angdrag", body.AngularDrag());
    block.Set("rigidbody_freeze", body.IsRotationFrozen());
    block.Set("rigidbody_velocity", body.Velocity());
}

void SaveObject::OnLoad(const SavedBlock& block) {
    if (const auto enabled = block.Get<bool>("obj_enabled")) {
        if (saveType == SaveType::ObjectActive) Object().SetActive(*enabled);
        if (SavesPose() || saveType == SaveType::RendererActive) DisableObject(Object(), *enabled);
    }
    if (SavesPose() || saveType == SaveType::Position) {
        if (const auto position = block.GetPosition("position")) Object().SetPosition(*position);
    }
    if (SavesPose() || saveType == SaveType::Rotation) {
        if (const auto angles = block.Get<Vec3>("angles")) Object().SetEulerAngles(*angles);
    }
    if (saveType == SaveType::TransformRigidbody) LoadBody(block);
    if (saveType == SaveType::ColliderActive) {
        if (const auto enabled = block.Get<bool>("collider_enabled")) Find<Collider>()->SetEnabled(*enabled);
    }
    if (saveType == SaveType::InteractButton) block.Read("interact_button", Find<UiButton>()->interactable);
}

void SaveObject::LoadBody(const SavedBlock& block) const {
    constexpr float leastMass = 1e-4f;
    Body& body = *Find<Body>();
    if (const auto kinematic = block.Get<bool>("rigidbody_kinematic")) body.SetKinematic(*kinematic);
    if (const auto gravity = block.Get<bool>("rigidbody_gravity")) body.SetUseGravity(*gravity);
    // Both ends count as valid, so a saved mass of 0 is logged and skipped and the body keeps its
    // present mass, while a drag of 0 passes.
    if (const auto mass = block.GetInRange("rigidbody_mass", leastMass, infinity)) body.SetMass(*mass);
    if (const auto drag = block.GetInRange("rigidbody_drag", 0.f, infinity)) body.SetDrag(*drag);
    if (const auto drag = block.GetInRange("rigidbody_angdrag", 0.f, infinity)) body.SetAngularDrag(*drag);
    if (const auto frozen = block.Get<bool>("rigidbody_freeze")) body.SetRotationFrozen(*frozen);
    if (const auto velocity = block.Get<Vec3>("rigidbody_velocity")) body.SetVelocity(*velocity);
}

void SaveObject::DisableObject(SceneObject& object, bool active) {
    if (active) return;
    // An interactive item does its own hiding, and the steps below are then left out.
    if (const Ref<InteractiveItem> item = object.Find<InteractiveItem>()) return item->DisableObject(false);
    for (const Ref<MeshView> view : object.FindAllInChildren<MeshView>(Inactive::Include)) view->SetEnabled(false);
    // Unlike the meshes, colliders on children are not looked for.
    if (const Ref<Collider> collider = object.Find<Collider>()) collider->SetEnabled(false);
}
