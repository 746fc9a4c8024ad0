/*
 * Builds a binary glTF file in memory from a JSON text and a block of floats. ModelFile edits and
 * pads the JSON, puts a length and a type before each of the two chunks, and sets the file header
 * in front. The byte offsets in the JSON and the order of the floats in Numbers describe the same
 * layout, so a change to one needs the same change in the other.
 */
#include "support/model_file.h"

#include <cstdint>
#include <vector>

namespace {

// Each accessor begins where the one before it ends: three VEC3 of floats take 3 * 3 * 4 = 36
// bytes, so the normals start at 36 and the matrix at 72. The last starts at 168 and takes 32,
// which gives the buffer's 200.
constexpr auto description = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0]}],
  "nodes": [
    {"name": "Rig", "children": [1, 2, 3]},
    {"name": "Plate", "mesh": 0, "translation": [2, 0, 0]},
    {"name": "Skin", "mesh": 0, "skin": 0},
    {"name": "Bone", "translation": [1, 0, 0]}
  ],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "material": 0}]}],
  "materials": [{"name": "plate"}],
  "skins": [{"joints": [3], "inverseBindMatrices": 2}],
  "animations": [{
    "name": "Swing",
    "samplers": [{"input": 3, "output": 4}, {"input": 3, "output": 5}],
    "channels": [
      {"sampler": 0, "target": {"node": 3, "path": "translation"}},
      {"sampler": 1, "target": {"node": 3, "path": "rotation"}}
    ]
  }],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "byteOffset": 0, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 36, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 72, "count": 1, "type": "MAT4"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 136, "count": 2, "type": "SCALAR"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 144, "count": 2, "type": "VEC3"},
    {"bufferView": 0, "componentType": 5126, "byteOffset": 168, "count": 2, "type": "VEC4"}
  ],
  "bufferViews": [{"buffer": 0, "byteLength": 200}],
  "buffers": [{"byteLength": 200}]
})";

std::string Word(size_t number) {
    const auto word = static_cast<std::uint32_t>(number);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

// One row for each accessor, in the same order, 50 floats in all. The matrix is stored by columns,
// so its -1 is a shift along x that undoes the bone's rest position at x = 1.
std::string Numbers() {
    const std::vector<std::vector<float>> accessors{{0, 0, 0, 1, 0, 0, 0, 1, 0},
                                                    {0, 0, 1, 0, 0, 1, 0, 0, 1},
                                                    {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1},
                                                    {0, 2},
                                                    {1, 0, 0, 3, 0, 0},
                                                    {0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f}};
    std::string bytes;
    for (const std::vector<float>& numbers : accessors) {
        bytes.append(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    }
    return bytes;
}

}  // namespace

// With both arguments empty the replacement changes nothing. A `from` that the JSON does not
// contain makes std::string::replace throw std::out_of_range.
std::string ModelFile(const std::string& from, const std::string& to) {
    std::string json = description;
    json.replace(json.find(from), from.size(), to);
    // Chunks must end on a multiple of four bytes, and JSON may be padded with spaces: 10 bytes
    // become 12.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string numbers = Numbers();
    // The zero byte is added as a char because a string literal would be cut off at it.
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(numbers.size()) + "BIN" + '\0' + numbers;
    // The total length counts the header's own 12 bytes: the magic, the version and this length.
    return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}
