#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/layers.h"

/// Scenery is every solid collider that neither belongs to a body nor is a character.
namespace engine {

/// Three corners for each triangle of the scenery that may reach into a region. Round shapes are approximated.
std::vector<Vec3> SceneryTriangles(const Bounds& region, LayerMask layers);
/// Has `Physics::onSceneryChanged` called for each piece of scenery that there is.
void AnnounceAllScenery();
/// Has it called for each change not yet told.
void AnnounceSceneryChanges();

}  // namespace engine
