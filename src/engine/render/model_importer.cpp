/*
 * Turns a model's flat list of nodes into nested JSON objects. The import starts from the nodes
 * whose parent is -1, and each node's children are then gathered by recursion, so a node's whole
 * subtree is finished before it is added to its parent.
 */
#include "engine/render/model_importer.h"

#include "engine/model/model.h"
#include "engine/scene/assets.h"

namespace engine {
namespace {

Json ChildrenOf(int parent, const Model& model, const std::string& file) {
    Json children = Json::Array();
    // Starting after the parent relies on parents being listed before their children; a child
    // listed earlier would be left out.
    for (int index = parent + 1; index < std::ssize(model.nodes); ++index) {
        const Model::Node& node = model.nodes[index];
        if (node.parent != parent) continue;
        Json child = Json::Object({{"name", node.name},
                                   {"position", node.position},
                                   {"rotation", ToEuler(node.rotation)},
                                   {"scale", node.scale},
                                   {"children", ChildrenOf(index, model, file)}});
        if (node.mesh) {
            child.Set("components", Json::Object({{"MeshView", Json::Object({{"mesh", file + "#" + node.path}})}}));
        }
        children.Append(std::move(child));
    }
    return children;
}

}  // namespace

Json ImportModel(const std::string& name) {
    // This may run on the task pool, so it cannot share the model with the asset cache.
    const Model model = Model::Read(Assets::Get().PathOf(name));
    return Json::Object({{"children", ChildrenOf(-1, model, name)}});
}

}  // namespace engine
