/*
 * Converts a glTF binary into a Model, mirroring x on the way. Parse unpacks the file, then Reader
 * adds the nodes of one scene depth first, and after them the meshes and clips, whose bones and
 * channels need the paths of finished nodes. `nodeIndices` links the file's numbering to the
 * model's. Faults travel as standard exceptions until Model::Read turns them into a ContentError
 * that names the file.
 */
#include <map>
#include <numeric>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/model/gltf_accessor.h"
#include "engine/model/model.h"

namespace engine {
namespace {

constexpr Vec3 mirror{-1, 1, 1};
// For quaternions in the order x, y, z, w. Mirroring x leaves a turn about x as it is and reverses
// turns about y and z.
constexpr Vec4 mirrorRotation{1, -1, -1, 1};

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// The right flip takes a point back to the file's space and the left one returns the result to
// ours. A translation of (3, 0, 0) becomes (-3, 0, 0).
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 flip = glm::scale(Mat4(1), mirror);
    return flip * matrix * flip;
}

void ReadTransform(const tinygltf::Node& source, Model::Node& node) {
    // The model keeps only position, rotation and scale, so skew and perspective are dropped.
    if (source.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        const Mat4 matrix = Mirrored(glm::make_mat4(source.matrix.data()));
        glm::decompose(matrix, node.scale, node.rotation, node.position, skew, perspective);
    }
    // A property that is absent keeps what the node has. Scale needs no mirroring, because a
    // stretch along x is the same on both sides.
    if (source.translation.size() == 3) node.position = Vec3(glm::make_vec3(source.translation.data())) * mirror;
    if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
    if (source.rotation.size() == 4) {
        const Vec4 q = Vec4(glm::make_vec4(source.rotation.data())) * mirrorRotation;
        // The file stores w last, but the constructor takes it first.
        node.rotation = glm::normalize(Quat(q.w, q.x, q.y, q.z));
    }
}

// Holds the state of one conversion. It refers to the file without owning it, so the file must
// outlive it.
class Reader {
public:
    explicit Reader(const tinygltf::Model& file) : file(file) {}

    // Callable only on a temporary, because it moves the model out and leaves the reader spent.
    Model Read() && {
        // A file that names no default scene has -1 here and gets its first scene. Nodes outside
        // the chosen scene are not added.
        for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes) AddNode(root, -1);
        // The node list no longer grows here, so references into it hold. A mesh that two nodes
        // carry is read twice, since its bone paths depend on the node.
        for (const auto& [source, node] : nodeIndices) {
            if (file.nodes[source].mesh >= 0) model.nodes[node].mesh = ReadMesh(file.nodes[source], model.nodes[node]);
        }
        for (const tinygltf::Animation& animation : file.animations) model.clips.push_back(ReadClip(animation));
        return std::move(model);
    }

private:
    // Throws std::out_of_range for a node outside the scene, such as a joint that was never added.
    const std::string& PathOf(int source) const { return model.nodes[nodeIndices.at(source)].path; }

    void AddNode(int sourceIndex, int parent) {
        const tinygltf::Node& source = file.nodes.at(sourceIndex);
        const auto index = static_cast<int>(model.nodes.size());
        // This also stops a cycle of children, which would otherwise recurse without end.
        Require(nodeIndices.emplace(sourceIndex, index).second, "a node has two parents");
        Model::Node node{.name = source.name.empty() ? "Node" + std::to_string(sourceIndex) : source.name};
        std::ranges::replace_if(
            node.name, [](char c) { return c == '/' || c == ':'; }, '_');  // Both mean something in a path.
        node.path = parent < 0 ? node.name : model.nodes[parent].path + "/" + node.name;
        node.parent = parent;
        ReadTransform(source, node);
        // Added before its children, which build their paths from it. Parents therefore come
        // before their children in the list.
        model.nodes.push_back(std::move(node));
        for (const int child : source.children) AddNode(child, index);
    }

    // Joins all primitives of a mesh into one, with a submesh for each. The bones come first
    // because AddInfluences checks joints against them.
    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Node& source, const Model::Node& node) const {
        auto mesh = std::make_shared<Mesh>();
        if (source.skin >= 0) ReadBones(file.skins.at(source.skin), node, *mesh);
        for (const tinygltf::Primitive& primitive : file.meshes.at(source.mesh).primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
            // A primitive's indices count from its own first vertex. With 100 vertices already in
            // the mesh, its index 5 becomes 105.
            const std::size_t firstVertex = mesh->positions.size();
            AddVertices(primitive, *mesh);
            if (source.skin >= 0) AddInfluences(primitive, *mesh);
            AddTriangles(primitive, firstVertex, *mesh);
        }
        // Measure starts from the first position, so it must not see an empty mesh.
        Require(!mesh->indices.empty(), "a mesh is empty");
        mesh->Measure();
        return mesh;
    }

    /// An attribute that is absent reads as `count` times `fallback`.
    template <class T>
    std::vector<T> Attribute(const tinygltf::Primitive& primitive, const char* name, size_t count, T fallback) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::vector<T>(count, fallback);
        std::vector<T> values = gltf::Read<T>(file, found->second);
        // Vertex data lies in parallel arrays, so one short attribute would shift those of every
        // later primitive.
        Require(values.size() == count, "the attributes of a mesh differ in length");
        return values;
    }

    void AddVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const auto positions = gltf::Read<Vec3>(file, primitive.attributes.at("POSITION"));
        const size_t count = positions.size();
        for (const Vec3& position : positions) mesh.positions.push_back(position * mirror);
        for (const Vec3& normal : Attribute(primitive, "NORMAL", count, axis::up))
            mesh.normals.push_back(normal * mirror);
        for (const Vec2& uv : Attribute(primitive, "TEXCOORD_0", count, Vec2(0))) mesh.uvs.push_back(uv);
    }

    void AddInfluences(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        // The influences lag behind the positions by just this primitive's vertices: 300 positions
        // and 200 influences leave 100 to add.
        const size_t count = mesh.positions.size() - mesh.influences.size();
        const auto joints = Attribute(primitive, "JOINTS_0", count, Vec4(0));
        // Without weights a vertex follows its first joint entirely.
        const auto weights = Attribute(primitive, "WEIGHTS_0", count, Vec4(1, 0, 0, 0));
        for (size_t vertex = 0; vertex < count; ++vertex) {
            Mesh::Influence& influence = mesh.influences.emplace_back(Mesh::Influence{.weights = weights[vertex]});
            for (int i = 0; i < 4; ++i) {
                // Checked even for a joint of weight 0. As a skin has at most 64 bones, the index
                // then fits a byte.
                Require(joints[vertex][i] >= 0 && joints[vertex][i] < mesh.bones.size(), "a vertex names no bone");
                influence.bones[i] = static_cast<std::uint8_t>(joints[vertex][i]);
            }
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive, size_t firstVertex, Mesh& mesh) const {
        const size_t vertexCount = mesh.positions.size() - firstVertex;
        // Without an index list the vertices form triangles in the order in which they stand, so
        // 0, 1, 2, ... takes its place.
        std::vector<double> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        if (primitive.indices >= 0) indices = gltf::ReadNumbers(file, primitive.indices, 1);
        Require(indices.size() % 3 == 0, "a triangle is incomplete");

        // Must come before the loop, while the size of `mesh.indices` is still where this run
        // begins.
        mesh.submeshes.push_back({static_cast<std::uint32_t>(mesh.indices.size()),
                                  static_cast<std::uint32_t>(indices.size()),
                                  primitive.material >= 0 ? file.materials.at(primitive.material).name : ""});
        for (size_t first = 0; first < indices.size(); first += 3) {
            for (const size_t corner : {0, 2, 1}) {  // Mirroring has turned the triangle inside out.
                const double index = indices[first + corner];
                Require(index >= 0 && index < vertexCount, "a triangle names no vertex");
                mesh.indices.push_back(static_cast<std::uint32_t>(firstVertex + index));
            }
        }
    }

    void ReadBones(const tinygltf::Skin& skin, const Model::Node& node, Mesh& mesh) const {
        Require(skin.joints.size() <= Mesh::maxBones, "a skin has more than 64 bones");
        std::vector<Mat4> binds(skin.joints.size());
        if (skin.inverseBindMatrices >= 0) binds = gltf::Read<Mat4>(file, skin.inverseBindMatrices);
        // One step leaves the mesh's node and one more leaves each ancestor. From "Armature/Body"
        // the bone "Armature/Hips" is "../../Armature/Hips".
        std::string toRoot = "../";
        for (int above = node.parent; above >= 0; above = model.nodes[above].parent) toRoot += "../";
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            // A skin with fewer matrices than joints throws here.
            mesh.bones.push_back({toRoot + PathOf(skin.joints[i]), Mirrored(binds.at(i))});
        }
    }

    Model::Clip ReadClip(const tinygltf::Animation& animation) const {
        using enum Model::Channel::Property;
        static const std::map<std::string, Model::Channel::Property> properties{
            {"translation", Position}, {"rotation", Rotation}, {"scale", Scale}};
        Model::Clip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const auto property = properties.find(source.target_path);
            // Other targets, such as morph weights, are skipped.
            if (property == properties.end()) continue;
            Model::Channel channel{.path = PathOf(source.target_node), .property = property->second};
            ReadKeys(animation.samplers.at(source.sampler), channel);
            // The times are sorted and not empty, so the last is the latest. Channels that end at
            // 1 and 2.5 seconds give a clip of 2.5.
            clip.duration = std::max(clip.duration, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        return clip;
    }

    void ReadKeys(const tinygltf::AnimationSampler& sampler, Model::Channel& channel) const {
        using enum Model::Channel::Property;
        channel.stepped = sampler.interpolation == "STEP";
        channel.times = gltf::Read<float>(file, sampler.input);
        // Equal times pass, so two keys may share a moment.
        Require(std::ranges::is_sorted(channel.times), "the keys of a clip are out of order");

        std::vector<Vec4> values;
        if (channel.property == Rotation) {
            for (const Vec4& value : gltf::Read<Vec4>(file, sampler.output)) values.push_back(value * mirrorRotation);
        } else {
            const Vec3 factor = channel.property == Position ? mirror : Vec3(1);
            // Position and scale leave w at 0.
            for (const Vec3& value : gltf::Read<Vec3>(file, sampler.output)) values.emplace_back(value * factor, 0);
        }

        // A spline key is a value between two tangents, of which only the value is kept.
        const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        Require(values.size() == channel.times.size() * stride, "a clip's times and values differ in length");
        // With a stride of 3 this takes values 1, 4, 7 and so on; with a stride of 1 it starts at
        // 0 and takes them all.
        for (size_t i = stride / 2; i < values.size(); i += stride) channel.values.push_back(values[i]);
    }

    const tinygltf::Model& file;
    std::map<int, int> nodeIndices;  ///< From the file's order to ours.
    Model model;
};

tinygltf::Model Parse(const std::string& data) {
    tinygltf::TinyGLTF parser;
    // Materials are ours and are found by name, so any pictures in the file stay undecoded.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, bytes, static_cast<unsigned>(data.size()))) {
        // Only the first line of the parser's report goes into the message.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return file;
}

}  // namespace

Model Model::Read(const Path& file) {
    const Result<std::string> data = ReadFile(file);
    if (!data) throw ContentError(data.Reason());
    try {
        // The parsed file is a temporary that lives until this whole expression ends, which covers
        // the reader's use of it.
        return Reader(Parse(*data)).Read();
    } catch (const std::out_of_range&) {
        throw ContentError(file.string(), "damaged model: it refers to something that it does not hold");
    } catch (const std::runtime_error& error) {
        throw ContentError(file.string(), std::string("damaged model: ") + error.what());
    }
}

}  // namespace engine
