/*
 * Builds objects from template files. `Load` drops its trial build and keeps the blueprint, from
 * which `Instantiate` builds a new copy each time, under a staging object that the world then
 * admits.
 */
#include "engine/scene/template.h"

#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace engine {

std::shared_ptr<Template> Template::Load(const std::string& name) {
    auto loaded = std::make_shared<Template>(Template{ReadTemplateFile(name)});
    Builder::BuildTemplate(loaded->root, nullptr);
    return loaded;
}

SceneObject& Instantiate(const Asset<Template>& original, const Placement& placement) {
    World& world = World::Get();
    SceneObject& parent = placement.parent ? *placement.parent : world.Top();
    const std::unique_ptr<SceneObject> staging = Builder::BuildTemplate(original->root, &world.Top());
    SceneObject& copy = *staging->Child(0);
    if (placement.position) copy.SetLocalPosition(parent.PointToLocal(*placement.position));
    // Undoes the parent's turn: with the parent at 90 degrees and 120 wanted about the same axis,
    // the local turn is 30.
    if (placement.rotation) copy.SetLocalRotation(Inverse(parent.Rotation()) * *placement.rotation);
    world.Admit(*staging, parent);
    return copy;
}

}  // namespace engine
