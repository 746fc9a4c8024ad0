/*
 * Shows a mesh with one material for each submesh, and turns it into draw items. After reading,
 * FillInMaterials completes the material list; OnCreate then looks up the bones' objects, in the
 * order of the mesh's bones. Submit relies on both, since it walks submeshes and bones by index.
 * Materials may be shared with other views, so OwnMaterial makes a private copy, which GetMaterial
 * prefers while it is in use.
 */
#include "engine/render/mesh_view.h"

#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

Asset<Material> PlainMaterial() {
    return std::make_shared<Material>();
}

}  // namespace

void MeshView::Describe(Type<MeshView>& type) {
    type.Extends<Drawable>();
    type.CreateEarly();
    type.Field("mesh", &MeshView::mesh);
    type.Field("materials", &MeshView::materials);
    type.State("material", [](const MeshView& view) { return view.GetMaterial(); });
    type.AfterRead(&MeshView::FillInMaterials);
}

void MeshView::FillInMaterials() {
    if (!mesh) throw ContentError("there is no mesh");
    if (materials.size() > mesh->submeshes.size()) throw ContentError("there are more materials than submeshes");
    // Slots that the file leaves out are empty now and filled below: a submesh whose material is
    // "wood" loads materials/wood.json, and one without a name gets a plain material.
    materials.resize(mesh->submeshes.size());
    for (size_t i = 0; i < materials.size(); ++i) {
        const std::string& name = mesh->submeshes[i].material;
        if (!materials[i])
            materials[i] = name.empty() ? PlainMaterial() : Load<Material>("materials/" + name + ".json");
    }
}

void MeshView::OnCreate() {
    // The position along the object's own axes, taken once, so that moving the object later does
    // not change it.
    patternAnchor = Inverse(Rotation()) * Position();
    for (const Mesh::Bone& bone : mesh->bones) {
        bones.push_back(Object().FindChild(bone.path));
        if (!bones.back()) throw ContentError(Object().FullPath(), "there is no bone at " + bone.path);
    }
}

const Material& MeshView::GetMaterial(int index) const {
    // `copies` is empty until OwnMaterial is first called, hence the size check before the lookup.
    return index < std::ssize(copies) && copies.at(index).inUse ? copies[index].material : *materials.at(index);
}

Material& MeshView::OwnMaterial(int index) {
    copies.resize(materials.size());
    Copy& copy = copies.at(index);
    // Only the call that takes the copy into use copies the shared material; later calls return it
    // with the changes made so far.
    if (!std::exchange(copy.inUse, true)) copy.material = *materials[index];
    return copy.material;
}

void MeshView::SetMaterial(Asset<Material> material, int index) {
    materials.at(index) = material ? std::move(material) : PlainMaterial();
    // Puts the private copy out of use, or it would go on hiding the new material. The next
    // OwnMaterial copies afresh.
    if (!copies.empty()) copies[index].inUse = false;
}

/// What hung from a bone that has been destroyed falls back to the view's own object.
const SceneObject& MeshView::BoneObject(size_t index) const {
    return index < bones.size() && bones[index] ? *bones[index] : Object();
}

Bounds MeshView::WorldBounds() const {
    if (!IsSkinned()) return mesh->bounds.Transformed(Object().WorldMatrix());
    std::optional<Bounds> bounds;
    for (size_t i = 0; i < mesh->bones.size(); ++i) {
        if (mesh->bones[i].reach == 0) continue;
        const SceneObject& bone = BoneObject(i);
        const Vec3 scale = glm::abs(bone.Scale());
        // The largest scale covers the bone whichever way it is turned: reach 0.5 at scale (1, 2,
        // 1) counts as 1 in all directions.
        const float reach = mesh->bones[i].reach * std::max({scale.x, scale.y, scale.z});
        if (!bounds) bounds = {bone.Position(), bone.Position()};
        bounds->Include(bone.Position() - reach);
        bounds->Include(bone.Position() + reach);
    }
    return bounds.value_or(Bounds{});
}

void MeshView::Submit(DrawList& list, const Viewpoint&) const {
    // The placement index is the list's length at this point, so it has to be read before
    // AddPlacement is called.
    DrawItem item{.mesh = mesh.Get(),
                  .placement = static_cast<std::uint32_t>(list.placements.size()),
                  .bounds = WorldBounds(),
                  .layer = Object().GetLayer(),
                  .owner = GetHandle()};
    if (!IsSkinned()) list.AddPlacement(Object().WorldMatrix(), patternAnchor);
    for (size_t i = 0; i < mesh->bones.size(); ++i)
        list.AddBone(BoneObject(i).WorldMatrix() * mesh->bones[i].meshToBone);

    for (int i = 0; i < MaterialCount(); ++i) {
        item.firstIndex = mesh->submeshes[i].firstIndex;
        item.indexCount = mesh->submeshes[i].indexCount;
        // The item holds a pointer, so the material has to outlast the list's use of it.
        item.material = &GetMaterial(i);
        item.part = static_cast<std::uint32_t>(i);
        list.items.push_back(item);
    }
}

}  // namespace engine
