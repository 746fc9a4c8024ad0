/*
 * Gives the mark a random material at its start, if it has a mesh view and there are materials
 * listed.
 */
#include "game/items/bullet_hole.h"

#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "game/core/random_item.h"

void BulletHole::Describe(Type<BulletHole>& type) {
    type.Field("BulletHoles", &BulletHole::BulletHoles);
}

void BulletHole::OnStart() {
    const Ref<MeshView> view = Find<MeshView>();
    if (view && !BulletHoles.empty()) view->SetMaterial(RandomItem(BulletHoles));
}
