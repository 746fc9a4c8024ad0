#include "engine/render/pipeline/batcher.h"

#include <bit>
#include <tuple>

#include "engine/render/pipeline/bundles.h"

namespace engine {
namespace {

/// Metres from the camera within which a batch counts as near.
constexpr float nearDistance = 5;

/// A software rasteriser makes every pixel of a batch pay for its lamps, up to the last of its copy's own, so a near
/// batch, which has many pixels, shares fewer.
int MostSharedLamps(const Batcher::Batch& batch) {
    constexpr int mostWhenNear = 8;
    return batch.distance < nearDistance ? mostWhenNear : mostLampsInOneBatch;
}

bool IsSkinned(const DrawItem& item) {
    return item.mesh && !item.mesh->bones.empty();
}

bool IsMirrored(const DrawList& list, const DrawItem& item) {
    const Vec4* rows = &list.placements[item.placement];
    return Dot(Cross(rows[0], rows[1]), rows[2]) < 0;
}

/// All the parts in one bundle are alike, whatever their meshes.
auto Likeness(const Batcher::Entry& entry) {
    using Shape = std::tuple<const Bundle*, const Mesh*, std::uint32_t, std::uint32_t>;
    const DrawItem& item = *entry.item;
    const Shape shape =
        item.bundle ? Shape(item.bundle, nullptr, 0, 0) : Shape(nullptr, item.mesh, item.firstIndex, item.indexCount);
    return std::pair(entry.look, std::pair(shape, entry.mirrored));
}

/// An entry whose lamps the batch already has adds nothing to what the batch's pixels pay.
bool CanJoin(const Batcher::Batch& batch, const Batcher::Entry& entry) {
    const LampSet lamps = batch.lamps | entry.lamps;
    return !batch.blended && !IsSkinned(*entry.item) && Likeness(batch.entries.front()) == Likeness(entry) &&
           batch.entries.size() < gpu::maxInstances &&
           (lamps == batch.lamps || std::popcount(lamps) <= MostSharedLamps(batch));
}

/// Which of the batch's lamps, as the shader numbers them, light the entry: the first of its own that one draw takes.
float LampSlots(const Batcher::Batch& batch, const Batcher::Entry& entry) {
    std::uint32_t slots = 0;
    LampSet own = entry.lamps;
    for (int count = 0; own != 0 && count < mostLampsInOneDraw; own &= own - 1, ++count) {
        const LampSet before = (own & -own) - 1;
        slots |= std::uint32_t{1} << std::popcount(batch.lamps & before);
    }
    return static_cast<float>(slots);
}

}  // namespace

std::span<const Batcher::Batch> Batcher::Arrange(const DrawList& list, std::span<const LampSet> lamps, Vec3 eye) {
    quads.Upload(list.vertices, list.indices);

    looks.clear();
    entries.clear();
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        const float distance = Distance(eye, glm::clamp(eye, item.bounds.min, item.bounds.max));
        entries.push_back(
            {&item, LookOf(item.material), lamps.empty() ? 0 : lamps[i], distance, IsMirrored(list, item)});
    }
    // Near entries and far ones never share a batch, and those under the same lamps follow each other.
    std::ranges::sort(entries, {}, [](const Entry& entry) {
        return std::tuple(Likeness(entry), entry.distance >= nearDistance, entry.lamps, entry.distance);
    });

    batches.clear();
    for (const Entry& entry : entries) {
        if (!batches.empty() && CanJoin(batches.back(), entry)) {
            Batch& batch = batches.back();
            batch.entries = {batch.entries.data(), batch.entries.size() + 1};
            batch.lamps |= entry.lamps;
            batch.distance = std::min(batch.distance, entry.distance);
        } else {
            batches.push_back({{&entry, 1}, entry.lamps, entry.distance, entry.item->material->IsBlended()});
        }
    }
    std::ranges::sort(batches, {}, [](const Batch& batch) {
        return std::tuple(batch.blended, batch.blended ? -batch.distance : batch.distance, &batch.Item());
    });
    return batches;
}

/// Materials that are alike count as one, so that copies with materials of their own still share draw calls.
const Material* Batcher::LookOf(const Material* material) {
    const auto known = std::ranges::find(looks, material, &std::pair<const Material*, const Material*>::first);
    if (known != looks.end()) return known->second;
    const auto alike = std::ranges::find_if(looks, [&](const auto& look) { return *look.second == *material; });
    return looks.emplace_back(material, alike != looks.end() ? alike->second : material).second;
}

gpu::Program& Batcher::Begin(const Batch& batch, std::string_view fragment, std::uint32_t features,
                             gpu::DrawState state) {
    const DrawItem& item = batch.Item();
    if (IsSkinned(item)) features |= feature::skinned;
    if (item.material->blend == Material::Blend::Cutout) features |= feature::cutout;
    // Only quads, such as particles and letters, have colours of their own; every mesh's vertices are white.
    if (!item.mesh) features |= feature::tinted;
    if (state.cull == gpu::Cull::Back && batch.entries.front().mirrored) state.cull = gpu::Cull::Front;

    gpu::Program& program = studio.shaders.Find("surface", fragment, features);
    studio.device.Use(program, state);
    program.Set("tilesByScale", item.mesh && item.mesh->tilesByScale ? 1.f : 0.f);
    program.Set("uvTransform", Vec4(item.material->tiling, item.material->offset));
    const Texture* albedo = item.albedo ? item.albedo : item.material->albedo.Get();
    studio.device.Bind("albedoMap", studio.uploads.LimitedImageOf(albedo), gpu::Sampling::Repeat);
    return program;
}

void Batcher::Draw(const DrawList& list, const Batch& batch, gpu::Program& program) {
    const DrawItem& item = batch.Item();
    if (item.bundle) {
        DrawBundle(list, batch, program);
        return;
    }
    const size_t rows = IsSkinned(item) ? item.mesh->bones.size() * DrawList::boneRows : DrawList::placementRows;
    placements.clear();
    for (const Entry& entry : batch.entries) {
        const auto first = list.placements.begin() + entry.item->placement;
        placements.insert(placements.end(), first, first + rows);
        if (!IsSkinned(item)) placements.back().w = LampSlots(batch, entry);
    }
    program.Set("placements", placements);
    studio.device.Draw(item.mesh ? studio.uploads.GeometryOf(*item.mesh) : quads, item.firstIndex, item.indexCount,
                       static_cast<int>(batch.entries.size()));
}

/// Each part is placed at its own seat, and those of the bundle that are not in the batch collapse to a point. The draw
/// covers the seats from the batch's first to its last.
void Batcher::DrawBundle(const DrawList& list, const Batch& batch, gpu::Program& program) {
    const Bundle& bundle = *batch.Item().bundle;
    placements.assign(bundle.seats.size() * DrawList::placementRows, Vec4(0));
    std::uint32_t first = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t end = 0;
    for (const Entry& entry : batch.entries) {
        const auto from = list.placements.begin() + entry.item->placement;
        const auto to = placements.begin() + std::ptrdiff_t{entry.item->seat} * DrawList::placementRows;
        std::copy(from, from + DrawList::placementRows, to);
        to[DrawList::placementRows - 1].w = LampSlots(batch, entry);
        const Bundle::Seat& seat = bundle.seats[entry.item->seat];
        first = std::min(first, seat.firstIndex);
        end = std::max(end, seat.firstIndex + seat.meshIndexCount);
    }
    program.Set("placements", placements);
    studio.device.Draw(*bundle.geometry, first, end - first);
}

}  // namespace engine
