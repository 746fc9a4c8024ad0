#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/model/mesh.h"

namespace engine {

/// What a glTF binary file holds, converted to our space by negating x.
struct Model {
    struct Node {
        std::string name;
        std::string path;  ///< From the model's root object, such as "Armature/Hips".
        int parent = -1;   ///< Index of an earlier node, or -1 at the top.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::shared_ptr<Mesh> mesh;  ///< May be null.
    };

    /// The keys of one property of one node.
    struct Channel {
        enum class Property { Position, Rotation, Scale };

        std::string path;
        Property property = Property::Position;
        bool stepped = false;      ///< Holds each value until the next key instead of moving toward it.
        std::vector<float> times;  ///< Seconds, ascending; never empty.
        std::vector<Vec4> values;  ///< One a time: x, y, z, and w for a rotation.
    };

    struct Clip {
        std::string name;
        float duration = 0;  ///< Seconds.
        std::vector<Channel> channels;
    };

    /// Throws ContentError.
    static Model Read(const Path& file);
    static std::shared_ptr<Model> Load(const std::string& name);

    std::vector<Node> nodes;
    std::vector<Clip> clips;
};

}  // namespace engine
