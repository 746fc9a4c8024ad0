/*
 * Builds in two passes over a private staging object. Create makes the whole tree and attaches the
 * components, noting each in `unread`; ReadFields then decodes their values, when even an object
 * that comes later in the file exists to be referred to. `unread` points into the blueprints,
 * which must stay put until both passes are done.
 */
#include "engine/scene/builder.h"

#include "engine/scene/type_registry.h"

namespace engine {

Builder::Builder() : staging(new SceneObject({}, nullptr)) {}

std::unique_ptr<SceneObject> Builder::BuildScene(std::span<const Blueprint> objects) {
    Builder builder;
    for (const Blueprint& object : objects) builder.Create(object, *builder.staging);
    builder.ReadFields(builder.staging.get());
    return std::move(builder.staging);
}

std::unique_ptr<SceneObject> Builder::BuildTemplate(const Blueprint& root, SceneObject* sceneTop) {
    Builder builder;
    builder.Create(root, *builder.staging);
    builder.ReadFields(sceneTop);
    return std::move(builder.staging);
}

void Builder::Create(const Blueprint& blueprint, SceneObject& parent) {
    auto* object = new SceneObject(blueprint.name, &parent);
    object->tag = blueprint.tag;
    object->layer = blueprint.layer;
    object->activeSelf = blueprint.active;
    object->local = {blueprint.position, blueprint.rotation, blueprint.scale};
    for (const Blueprint::Part& part : blueprint.components) {
        // "Light#2" looks up "Light"; without a # the whole key is used.
        const TypeInfo* type = TypeRegistry::Get().Find(std::string_view(part.key).substr(0, part.key.find('#')));
        if (!type || !type->create) throw ContentError(part.layers.front().place, "there is no such component type");
        unread.emplace_back(&object->Attach(*type), &part);
    }
    for (const Blueprint& child : blueprint.children) Create(child, *object);
}

void Builder::ReadFields(SceneObject* sceneTop) const {
    for (const auto& [component, part] : unread) {
        for (const Blueprint::Fields& fields : part->layers) {
            Scope scope{.holder = &component->Object(), .fileTop = &component->Object(), .sceneTop = sceneTop};
            // The layers of one component can come from different files, so each finds its own
            // top. Depth 0, as for a template's root, stays at the object itself.
            for (int i = 0; i < fields.depth; ++i) scope.fileTop = scope.fileTop->parent;
            component->GetType().ReadFields(component->Self(), Source(fields.values, fields.place, &scope));
        }
        // Finishing runs once, after all layers, and reports errors at the last one.
        const Blueprint::Fields& last = part->layers.back();
        component->GetType().FinishReading(component->Self(), Source(last.values, last.place));
    }
}

}  // namespace engine
