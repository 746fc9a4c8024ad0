#include "engine/render/pipeline/batcher.h"

#include <bit>
#include <tuple>

namespace engine {
namespace {

/// A software rasteriser makes every pixel of a batch pay for all of its lamps, so a near batch, which has many pixels,
/// shares fewer.
int MostSharedLamps(const Batcher::Batch& batch) {
    constexpr float nearDistance = 5;
    constexpr int mostWhenNear = 4;
    return batch.distance < nearDistance ? mostWhenNear : mostLampsInOneBatch;
}

bool IsSkinned(const DrawItem& item) {
    return item.mesh && !item.mesh->bones.empty();
}

bool IsMirrored(const DrawList& list, const DrawItem& item) {
    const Vec4* rows = &list.placements[item.placement];
    return Dot(Cross(rows[0], rows[1]), rows[2]) < 0;
}

auto Likeness(const Batcher::Entry& entry) {
    const DrawItem& item = *entry.item;
    return std::tuple(entry.look, item.mesh, item.firstIndex, item.indexCount, entry.mirrored);
}

bool CanJoin(const Batcher::Batch& batch, const Batcher::Entry& entry) {
    return !batch.blended && !IsSkinned(*entry.item) && Likeness(batch.entries.front()) == Likeness(entry) &&
           batch.entries.size() < gpu::maxInstances &&
           std::popcount(batch.lamps | entry.lamps) <= MostSharedLamps(batch);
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
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(Likeness(entry), entry.distance); });

    batches.clear();
    for (const Entry& entry : entries) {
        if (!batches.empty() && CanJoin(batches.back(), entry)) {
            Batch& batch = batches.back();
            batch.entries = {batch.entries.data(), batch.entries.size() + 1};
            batch.lamps |= entry.lamps;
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
    if (item.mesh && item.mesh->tilesByScale) features |= feature::box;
    if (item.material->blend == Material::Blend::Cutout) features |= feature::cutout;
    if (state.cull == gpu::Cull::Back && batch.entries.front().mirrored) state.cull = gpu::Cull::Front;

    gpu::Program& program = studio.shaders.Find("surface", fragment, features);
    studio.device.Use(program, state);
    program.Set("uvTransform", Vec4(item.material->tiling, item.material->offset));
    const Texture* albedo = item.albedo ? item.albedo : item.material->albedo.Get();
    studio.device.Bind("albedoMap", studio.uploads.LimitedImageOf(albedo), gpu::Sampling::Repeat);
    return program;
}

void Batcher::Draw(const DrawList& list, const Batch& batch, gpu::Program& program) {
    const DrawItem& item = batch.Item();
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

}  // namespace engine
