/*
 * Gives items of a draw list lasting seats in shared geometries, grouped by equal material. Seat
 * first frees the seats of owners that no longer resolve, then finds or makes a seat for each item
 * that qualifies, and last rebuilds the bundles marked as changed. A Place holds a plain pointer
 * to its bundle and a seat number, so bundles live behind unique_ptr and seats are emptied in
 * place, not erased or moved.
 */
#include "engine/render/pipeline/scenery.h"

#include <limits>

namespace engine {
namespace {

/// Without them the texture coordinates do not matter, so a box, whose coordinates follow its scale, looks the same
/// among other meshes.
bool UsesTextures(const Material& material) {
    return material.albedo || material.normal || material.emissionMap || !material.textures.empty();
}

// Build writes the seat number into each vertex's joints, so a mesh with bones, which needs them
// itself, cannot join. It also copies the mesh's texture coordinates as they are, which rules out
// textured meshes whose coordinates follow their scale.
bool CanShareDraws(const DrawItem& item) {
    return item.owner.generation != 0 && item.mesh && item.indexCount > 0 && item.mesh->bones.empty() &&
           (!item.mesh->tilesByScale || !UsesTextures(*item.material)) && !item.albedo && !item.material->IsBlended();
}

}  // namespace

void Scenery::Seat(DrawList& list) {
    FreeSeatsOfTheGone();
    for (DrawItem& item : list.items) {
        if (!CanShareDraws(item)) continue;
        const Key key{item.owner, item.part};
        auto found = places.find(key);
        if (found == places.end()) found = Join(item, key);
        const auto [bundle, seat] = found->second;
        const Bundle::Seat& place = bundle->seats[seat];
        // The seat still holds the range that the item had when it joined. If the item now shows
        // another mesh or range, it is not pointed at the seat, whose triangles would be the old
        // ones.
        if (place.mesh.get() != item.mesh || place.meshFirstIndex != item.firstIndex ||
            place.meshIndexCount != item.indexCount)
            continue;
        item.bundle = bundle;
        item.seat = seat;
    }
    for (const auto& bundle : bundles) {
        if (bundle->changed) Build(*bundle);
    }
}

void Scenery::FreeSeatsOfTheGone() {
    for (auto place = places.begin(); place != places.end();) {
        if (Entity::Resolve(place->first.owner)) {
            ++place;
            continue;
        }
        // The bundle is not marked as changed: the old triangles stay in its geometry, where no
        // place leads to them, until a newcomer causes a rebuild.
        place->second.bundle->seats[place->second.seat] = {};
        place = places.erase(place);
    }
    // No place can still point into a bundle removed here, since every seat that has a place has a
    // mesh.
    std::erase_if(bundles, [](const auto& bundle) {
        return std::ranges::none_of(bundle->seats, [](const Bundle::Seat& seat) { return seat.mesh != nullptr; });
    });
}

Scenery::Places::iterator Scenery::Join(const DrawItem& item, Key key) {
    const auto hasRoom = [](const Bundle& bundle) {
        return bundle.seats.size() < gpu::maxInstances ||
               std::ranges::any_of(bundle.seats, [](const Bundle::Seat& seat) { return seat.mesh == nullptr; });
    };
    auto found = std::ranges::find_if(
        bundles, [&](const auto& bundle) { return hasRoom(*bundle) && bundle->look == *item.material; });
    if (found == bundles.end()) {
        bundles.push_back(std::make_unique<Bundle>());
        bundles.back()->look = *item.material;
        found = bundles.end() - 1;
    }
    Bundle& bundle = **found;
    // A freed seat is taken before a new one is added, which keeps the other seats' numbers as
    // they are.
    auto seat = std::ranges::find(bundle.seats, nullptr, &Bundle::Seat::mesh);
    if (seat == bundle.seats.end()) seat = bundle.seats.emplace(seat);
    *seat = {
        .mesh = item.mesh->shared_from_this(), .meshFirstIndex = item.firstIndex, .meshIndexCount = item.indexCount};
    bundle.changed = true;
    return places.emplace(key, Place{&bundle, static_cast<std::uint32_t>(seat - bundle.seats.begin())}).first;
}

/// Copies each seat's triangles, with only the vertices that they use.
void Scenery::Build(Bundle& bundle) {
    constexpr std::uint32_t unused = std::numeric_limits<std::uint32_t>::max();
    vertices.clear();
    indices.clear();
    for (size_t number = 0; number < bundle.seats.size(); ++number) {
        Bundle::Seat& seat = bundle.seats[number];
        seat.firstIndex = static_cast<std::uint32_t>(indices.size());
        if (!seat.mesh) continue;
        const Mesh& mesh = *seat.mesh;
        renumbered.assign(mesh.positions.size(), unused);
        for (std::uint32_t i = seat.meshFirstIndex; i < seat.meshFirstIndex + seat.meshIndexCount; ++i) {
            // Indices 7, 8, 9, 9, 8, 10, met when 100 vertices are already copied, add vertices
            // 100 to 103 and are written as 100, 101, 102, 102, 101, 103.
            std::uint32_t& vertex = renumbered[mesh.indices[i]];
            if (vertex == unused) {
                vertex = static_cast<std::uint32_t>(vertices.size());
                const std::uint32_t original = mesh.indices[i];
                // The seat number is stored in eight bits, so gpu::maxInstances must not exceed
                // 256.
                vertices.push_back({.position = mesh.positions[original],
                                    .normal = mesh.normals[original],
                                    .uv = mesh.uvs[original],
                                    .joints = {static_cast<std::uint8_t>(number), 0, 0, 0}});
            }
            indices.push_back(vertex);
        }
    }
    bundle.geometry.emplace();
    bundle.geometry->Upload(vertices, indices);
    bundle.changed = false;
}

}  // namespace engine
