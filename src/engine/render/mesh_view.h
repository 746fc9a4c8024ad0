#pragma once

#include "engine/model/mesh.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// Shows a mesh, with one material for each submesh. A mesh with a skin follows the bone objects of its model.
class MeshView : public Drawable {
public:
    static void Describe(Type<MeshView>& type);
    void OnCreate() override;

    const Asset<Mesh>& GetMesh() const { return mesh; }
    bool IsSkinned() const { return !mesh->bones.empty(); }

    int MaterialCount() const { return static_cast<int>(materials.size()); }
    /// What it is drawn with now.
    const Material& GetMaterial(int index = 0) const;
    /// A copy for this view alone, made when first asked for.
    Material& OwnMaterial(int index = 0);
    /// The asset, which everything else that uses it shares.
    const Asset<Material>& SharedMaterial(int index = 0) const { return materials.at(index); }
    /// Also drops the view's own copy. No material gives plain white.
    void SetMaterial(Asset<Material> material, int index = 0);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list, const Viewpoint& view) const override;

private:
    struct Copy {
        Material material;  ///< Kept when out of use, so that swapping materials every frame allocates nothing.
        bool inUse = false;
    };

    void FillInMaterials();
    const SceneObject& BoneObject(size_t index) const;

    Asset<Mesh> mesh;
    std::vector<Asset<Material>> materials;  ///< Those left out are the ones that the model names.
    std::vector<Copy> copies;
    std::vector<Ref<SceneObject>> bones;
    Vec3 patternAnchor;  ///< Where it first stood, so that the patterns of adjoining boxes line up.
};

}  // namespace engine
