#include "engine/render/pipeline/bundles.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/render/roster.h"

namespace engine {
namespace {

/// Without them the texture coordinates do not matter, so a box, whose coordinates follow its scale, looks the same
/// among other meshes.
bool UsesTextures(const Material& material) {
    return material.albedo || material.normal || material.emissionMap || !material.textures.empty();
}

bool CanShareDraws(const DrawItem& item) {
    return item.owner.generation != 0 && item.mesh && item.indexCount > 0 && item.mesh->bones.empty() &&
           (!item.mesh->tilesByScale || !UsesTextures(*item.material)) && !item.albedo && !item.material->IsBlended();
}

/// How many indices the copies of one part of a mesh, with one material, in a view may hold together and still be
/// copied into bundles. Past that they are drawn as copies of the mesh, whose vertices the driver then keeps once; a
/// smaller part with many copies costs more draw calls than its vertices are worth.
constexpr std::int64_t mostBundledIndices = 14000;

/// The bundle's look with seats in it that is drawn with this material, if any.
template <class Looks>
auto FindLook(Looks& looks, const Material& material) {
    return std::ranges::find_if(looks,
                                [&](const Bundle::Look& look) { return look.seats > 0 && look.material == material; });
}

}  // namespace

int Bundle::Occupied() const {
    return static_cast<int>(std::ranges::count_if(seats, [](const Seat& seat) { return seat.mesh != nullptr; }));
}

void Bundles::Seat(DrawList& list) {
    FreeSeatsOfTheDestroyed();
    JoinNewcomers(list);
    for (DrawItem& item : list.items) {
        if (!CanShareDraws(item)) continue;
        Place& place = PlaceOf(item);
        if (!place.bundle) continue;
        const Bundle::Seat& seat = place.bundle->seats[place.seat];
        if (seat.mesh.get() != item.mesh || seat.meshFirstIndex != item.firstIndex ||
            seat.meshIndexCount != item.indexCount) {
            Leave(place);
            continue;
        }
        item.bundle = place.bundle;
        item.seat = place.seat;
    }
    std::erase_if(bundles, [](const auto& bundle) { return bundle->Occupied() == 0; });
    bool built = false;
    for (const auto& bundle : bundles) {
        if (!bundle->changed) continue;
        Build(*bundle);
        built = true;
    }
    // Parts join seldom, mostly all at once when a scene opens, so the room for copying them is not kept.
    if (built) {
        vertices = {};
        indices = {};
        renumbered = {};
    }
}

void Bundles::FreeSeatsOfTheDestroyed() {
    std::vector<Entity::Handle>& destroyed = Roster::Get().destroyed;
    for (const Entity::Handle owner : destroyed) {
        const auto found = places.find(owner);
        if (found == places.end()) continue;
        for (Place& place : found->second) {
            if (place.bundle) Leave(place);
        }
        places.erase(found);
    }
    destroyed.clear();
}

void Bundles::Leave(Place& place) {
    Bundle::Seat& seat = place.bundle->seats[place.seat];
    Bundle::Look& look = place.bundle->looks[seat.look];
    if (--look.seats == 0) look.material = {};  // Lets go of its textures.
    seat = {};
    place.bundle = nullptr;
}

/// Parts that look alike join together, so that each look fills as few bundles as it can.
void Bundles::JoinNewcomers(const DrawList& list) {
    newcomers.clear();
    for (const DrawItem& item : list.items) {
        if (CanShareDraws(item) && !PlaceOf(item).known) newcomers.push_back(&item);
    }
    if (newcomers.empty()) return;
    // A large part with several copies in view is drawn as copies of its own mesh.
    copies.clear();
    materials.clear();
    for (const DrawItem& item : list.items) {
        if (CanShareDraws(item)) ++copies[PartOf(item)];
    }
    std::erase_if(newcomers, [&](const DrawItem* item) {
        const int count = copies[PartOf(*item)];
        if (count == 1 || std::int64_t{count} * item->indexCount <= mostBundledIndices) return false;
        PlaceOf(*item).known = true;
        return true;
    });
    const auto alike = [](const DrawItem* a, const DrawItem* b) {
        return a->castsShadows == b->castsShadows && (a->material == b->material || *a->material == *b->material);
    };
    for (size_t first = 0; first < newcomers.size();) {
        const DrawItem* model = newcomers[first];
        const auto end = std::stable_partition(newcomers.begin() + static_cast<std::ptrdiff_t>(first), newcomers.end(),
                                               [&](const DrawItem* item) { return alike(item, model); });
        const int parts = static_cast<int>(end - newcomers.begin()) - static_cast<int>(first);
        for (int joined = 0; joined < parts;) {
            const DrawItem& leader = *newcomers[first + joined];
            Bundle& bundle = RoomFor(leader, std::min(parts - joined, gpu::maxInstances));
            for (int room = gpu::maxInstances - bundle.Occupied(); room > 0 && joined < parts; --room, ++joined) {
                Join(*newcomers[first + joined], bundle);
            }
        }
        first += static_cast<size_t>(parts);
    }
}

/// A bundle that has the look already, or else the one that the parts fill best, or else a new one.
Bundle& Bundles::RoomFor(const DrawItem& item, int parts) {
    Bundle* best = nullptr;
    int bestRoom = gpu::maxInstances + 1;
    for (const auto& bundle : bundles) {
        const int room = gpu::maxInstances - bundle->Occupied();
        if (bundle->castsShadows != item.castsShadows || room == 0) continue;
        if (FindLook(bundle->looks, *item.material) != bundle->looks.end() && room >= parts) return *bundle;
        if (room >= parts && room < bestRoom) {
            best = bundle.get();
            bestRoom = room;
        }
    }
    if (best) return *best;
    bundles.push_back(std::make_unique<Bundle>());
    bundles.back()->castsShadows = item.castsShadows;
    return *bundles.back();
}

void Bundles::Join(const DrawItem& item, Bundle& bundle) {
    auto look = FindLook(bundle.looks, *item.material);
    if (look == bundle.looks.end()) look = std::ranges::find(bundle.looks, 0, &Bundle::Look::seats);
    if (look == bundle.looks.end()) look = bundle.looks.emplace(look);
    if (look->seats++ == 0) look->material = *item.material;

    auto seat = std::ranges::find(bundle.seats, nullptr, &Bundle::Seat::mesh);
    if (seat == bundle.seats.end()) seat = bundle.seats.emplace(seat);
    *seat = {.mesh = item.mesh->shared_from_this(),
             .meshFirstIndex = item.firstIndex,
             .meshIndexCount = item.indexCount,
             .look = static_cast<std::uint32_t>(look - bundle.looks.begin())};
    bundle.changed = true;
    PlaceOf(item) = {&bundle, static_cast<std::uint32_t>(seat - bundle.seats.begin()), true};
}

Bundles::Part Bundles::PartOf(const DrawItem& item) {
    auto material = std::ranges::find(materials, item.material);
    if (material == materials.end()) {
        material = std::ranges::find_if(materials, [&](const Material* each) { return *each == *item.material; });
        if (material == materials.end()) material = materials.insert(material, item.material);
    }
    return {item.mesh, item.firstIndex, item.indexCount, *material};
}

Bundles::Place& Bundles::PlaceOf(const DrawItem& item) {
    std::vector<Place>& parts = places[item.owner];
    if (parts.size() <= item.part) parts.resize(item.part + 1);
    return parts[item.part];
}

/// Copies each seat's triangles, with only the vertices that they use, one look after another.
void Bundles::Build(Bundle& bundle) {
    constexpr std::uint32_t unused = std::numeric_limits<std::uint32_t>::max();
    order.resize(bundle.seats.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::uint32_t number) { return bundle.seats[number].look; });
    vertices.clear();
    indices.clear();
    for (const std::uint32_t number : order) {
        Bundle::Seat& seat = bundle.seats[number];
        seat.firstIndex = static_cast<std::uint32_t>(indices.size());
        if (!seat.mesh) continue;
        const Mesh& mesh = *seat.mesh;
        renumbered.assign(mesh.positions.size(), unused);
        for (std::uint32_t i = seat.meshFirstIndex; i < seat.meshFirstIndex + seat.meshIndexCount; ++i) {
            std::uint32_t& vertex = renumbered[mesh.indices[i]];
            if (vertex == unused) {
                vertex = static_cast<std::uint32_t>(vertices.size());
                const std::uint32_t original = mesh.indices[i];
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
