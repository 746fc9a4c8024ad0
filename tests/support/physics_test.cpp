/*
 * Builds scenery from the "box" mesh as triangles, sized by the object's scale in the way Block
 * sizes its BoxShape.
 */
#include "support/physics_test.h"

#include "engine/model/mesh.h"

using namespace engine;

SceneObject& PhysicsTest::MeshBlock(Vec3 center, Vec3 size, Vec3 angles) {
    SceneObject& block = CreateObject("MeshBlock");
    block.SetPosition(center);
    block.SetEulerAngles(angles);
    block.SetLocalScale(size);
    block.Add<MeshShape>().mesh = Load<Mesh>("box");
    return block;
}
