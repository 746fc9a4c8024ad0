/*
 * Resolves a name to a built-in shape or to a mesh inside a model, and measures bounds and bone
 * reach from the vertices.
 */
#include "engine/model/mesh.h"

#include "engine/model/model.h"
#include "engine/model/shapes.h"
#include "engine/scene/assets.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::Load(const std::string& name) {
    if (std::optional<Mesh> shape = MakeShape(name)) return std::make_shared<Mesh>(std::move(*shape));

    const size_t mark = name.find('#');
    const std::string file = name.substr(0, mark);
    const std::string wanted = mark == name.npos ? "" : name.substr(mark + 1);
    const std::vector<Model::Node>& nodes = engine::Load<Model>(file)->nodes;
    // All paths are tried before any name, so an exact path wins over an earlier node that merely
    // has that name.
    for (const auto label : {&Model::Node::path, &Model::Node::name}) {
        for (const Model::Node& node : nodes) {
            if (node.mesh && (wanted.empty() || node.*label == wanted)) return node.mesh;
        }
    }
    throw ContentError(file, "there is no mesh \"" + wanted + "\"");
}

void Mesh::Measure() {
    // Starting at a vertex keeps the origin out of the bounds unless the mesh reaches it.
    bounds = {positions.front(), positions.front()};
    for (const Vec3& position : positions) bounds.Include(position);
    for (size_t vertex = 0; vertex < influences.size(); ++vertex) {
        for (int i = 0; i < 4; ++i) {
            // Unused slots still name a bone, whose reach they would stretch.
            if (influences[vertex].weights[i] <= 0) continue;
            Bone& bone = bones[influences[vertex].bones[i]];
            bone.reach = std::max(bone.reach, Length(Vec3(bone.meshToBone * Vec4(positions[vertex], 1))));
        }
    }
}

}  // namespace engine
