/*
 * Makes a prop float, plays its grab sound and saves its state. Entering water cuts the collider
 * into sample points, once; each physics step then lifts the prop at every point below the surface
 * and sets its drag by how much of it is wet. The grab and release messages bracket a carry, and
 * the flag they share also decides which body flags are saved. `DragSound` offers the sound alone,
 * for objects without the rest.
 */
#include "game/interaction/draggable_object.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/shapes.h"
#include "engine/physics/water_body.h"
#include "engine/render/mesh_view.h"
#include "game/interaction/handling.h"
#include "game/save/saved_block.h"

void DraggableObject::Describe(Type<DraggableObject>& type) {
    type.Field("dragDistance", &DraggableObject::dragDistance);
    type.Field("automaticDistance", &DraggableObject::automaticDistance);
    type.Field("dragAndUse", &DraggableObject::dragAndUse);
    type.Field("soundType", &DraggableObject::soundType);
    type.Field("dragSound", &DraggableObject::dragSound);
    type.Field("dragVolume", &DraggableObject::dragVolume);
    type.Field("enableWaterFloating", &DraggableObject::enableWaterFloating);
    type.Field("enableWaterFoam", &DraggableObject::enableWaterFoam);
    type.Field("calculateDensity", &DraggableObject::calculateDensity);
    type.Field("density", &DraggableObject::density);
    type.Field("normalizedVoxelSize", &DraggableObject::normalizedVoxelSize);
    type.Field("dragInWater", &DraggableObject::dragInWater);
    type.Field("angularDragInWater", &DraggableObject::angularDragInWater);
    type.State("isInCollision", &DraggableObject::isInCollision);
    type.State("isPlayed", &DraggableObject::isPlayed);
    type.Operation("OnRigidbodyDrag", &DraggableObject::OnRigidbodyDrag);
    type.Operation("OnRigidbodyRelease", &DraggableObject::OnRigidbodyRelease);
}

void DraggableObject::OnCreate() {
    m_collider = Find<Collider>();
    m_rigidbody = Find<Body>();
    if (!m_rigidbody) return;
    // The dry values are noted before water changes them, as `SetWetness` blends from them and
    // returns to them.
    initialDrag = m_rigidbody->Drag();
    initialAngularDrag = m_rigidbody->AngularDrag();
    if (calculateDensity) MeasureDensity();
}

// Mass over volume: a mass of 3 in a volume of 4 gives 0.75. Without a mesh or a positive volume
// the configured density stays, which also avoids dividing by zero.
void DraggableObject::MeasureDensity() {
    const Ref<MeshView> view = Object().FindInChildren<MeshView>();
    const float volume = view ? MeshVolume(*view->GetMesh(), view->Object().Scale()) : 0;
    if (volume > 0) density = m_rigidbody->Mass() / volume;
}

// `water` is set only after the body and collider are known to exist, so the physics step can use
// both unchecked.
void DraggableObject::OnTriggerEnter(Collider& other) {
    if (!enableWaterFloating || !m_rigidbody || !m_collider || !other.Find<WaterBody>()) return;
    water = other.Find<WaterBody>();
    if (voxels.empty()) CutIntoVoxels();
}

void DraggableObject::OnTriggerExit(Collider& other) {
    // After passing straight from one water into another, `water` already names the second, and
    // leaving the first must not end the floating.
    if (!water || water != other.Find<WaterBody>()) return;
    water = nullptr;
    SetWetness(0);
}

void DraggableObject::CutIntoVoxels() {
    if (normalizedVoxelSize <= 0) return;
    const Quat rotation = Rotation();
    // The world bounds follow the world's axes, so the prop is turned upright to make them fit its
    // shape, and turned back at the end.
    Object().SetRotation({});
    const Bounds bounds = m_collider->WorldBounds();
    const Vec3 voxelSize = bounds.Size() * normalizedVoxelSize;
    const int perSide = RoundToInt(1 / normalizedVoxelSize);
    for (int i = 0; i < perSide * perSide * perSide; ++i) {
        // Splits one index into three. With a size of 0.5 there are 2 cells a side and 8 in all;
        // index 5 gives cell (1, 0, 1), whose centre lies at 0.75, 0.25 and 0.75 of the bounds.
        const Vec3 cell(i / (perSide * perSide), i / perSide % perSide, i % perSide);
        const Vec3 point = bounds.min + (cell + 0.5f) * voxelSize;
        if (m_collider->Contains(point)) voxels.push_back(Object().PointToLocal(point));
    }
    Object().SetRotation(rotation);
}

void DraggableObject::OnPhysicsStep() {
    if (!water || voxels.empty() || density <= 0) return;
    const auto count = static_cast<float>(voxels.size());
    // Mass over density is the volume, so this is the weight of the water displaced, shared among
    // the points. At a density of 0.75 in water of density 1, the prop floats with about three
    // quarters of its volume sunk.
    const Vec3 fullLift = -Physics::Get().Gravity() * (water->density * m_rigidbody->Mass() / density / count);
    const float height = m_collider->WorldBounds().Size().y * normalizedVoxelSize;
    const float level = water->Level();

    float wetness = 0;
    for (const Vec3& voxel : voxels) {
        const Vec3 point = Object().PointToWorld(voxel);
        // A cell centred on the surface counts as 0.5, half a cell higher as 0, and half a cell
        // lower as 1.
        const float sunk = Clamp01(FractionOf(height / 2 + level - point.y, height));
        // Pushing at the point itself lets a prop that is deeper on one side right itself.
        m_rigidbody->AddForceAt(fullLift * sunk, point);
        wetness += sunk / count;
    }
    SetWetness(wetness);
}

void DraggableObject::SetWetness(float share) const {
    m_rigidbody->SetDrag(Lerp(initialDrag, dragInWater, share));
    m_rigidbody->SetAngularDrag(Lerp(initialAngularDrag, angularDragInWater, share));
}

void DraggableObject::OnContactEnter(const Contact& contact) {
    if (contact.other.Object().tag != "Player") isInCollision = true;
}

void DraggableObject::OnContactExit(Collider& other) {
    if (other.Object().tag != "Player") isInCollision = false;
}

void DraggableObject::OnRigidbodyDrag() {
    // The exchange stands first so that the flag is set even when there is no sound to play.
    if (std::exchange(isPlayedOnce, true) || !dragSound || soundType == DragSoundType::None) return;
    // `isPlayed` is set for `Once` alone and is saved, so such a sound stays silent after a load
    // as well.
    if (soundType == DragSoundType::Once && std::exchange(isPlayed, true)) return;
    PlayAt(dragSound, Position(), dragVolume);
}

void DraggableObject::OnSave(Json& block) {
    SavePose(Object(), block);
    block.Set("isPlayed", isPlayed);
    // Nobody holds it after a load, so a carried prop is saved as let go.
    (isPlayedOnce ? BodyFlags{} : BodyFlags::Of(m_rigidbody)).Save(block);
}

void DraggableObject::OnLoad(const SavedBlock& block) {
    LoadPoseAndBody(Object(), block);
    block.Read("isPlayed", isPlayed);
}

void DragSound::Describe(Type<DragSound>& type) {
    type.Field("soundType", &DragSound::soundType);
    type.Field("dragSound", &DragSound::dragSound);
    type.Field("dragVolume", &DragSound::dragVolume);
    type.Saved("isPlayed", &DragSound::isPlayed);
    type.Operation("OnRigidbodyDrag", &DragSound::OnRigidbodyDrag);
    type.Operation("OnRigidbodyRelease", &DragSound::OnRigidbodyRelease);
}

void DragSound::OnRigidbodyDrag() {
    // Further drag messages are ignored until a release clears the flag.
    if (std::exchange(once, true)) return;
    if (soundType == dragSoundType::Once && std::exchange(isPlayed, true)) return;
    PlayAt(dragSound, Position(), dragVolume);
}
