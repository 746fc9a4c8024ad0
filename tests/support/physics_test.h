#pragma once

#include "engine/physics/body.h"
#include "engine/physics/shapes.h"
#include "support/engine_test.h"

/// An engine with a wide floor whose top is at height 0.
class PhysicsTest : public EngineTest {
protected:
    using Vec3 = engine::Vec3;

    /// A piece of scenery.
    static engine::SceneObject& Block(Vec3 center, Vec3 size, Vec3 angles = {}) {
        engine::SceneObject& block = engine::CreateObject("Block");
        block.SetPosition(center);
        block.SetEulerAngles(angles);
        block.SetLocalScale(size);
        block.Add<engine::BoxShape>();
        return block;
    }

    /// The same, made of triangles.
    static engine::SceneObject& MeshBlock(Vec3 center, Vec3 size, Vec3 angles = {});

    static engine::Body& Crate(Vec3 center, Vec3 size = Vec3(0.4f)) { return Block(center, size).Add<engine::Body>(); }

    engine::SceneObject& floor = Block({0, -0.5f, 0}, {40, 1, 40});
};
