#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/pipeline/studio.h"

namespace engine {

/// One bit for each of the lamps in view.
using LampSet = std::uint64_t;
/// The most that light one thing.
inline constexpr int mostLampsInOneDraw = 12;
/// As many as lighting.glsl has room for. Each copy in a draw call picks its own from them.
inline constexpr int mostLampsInOneBatch = 24;

/// Orders a draw list and folds copies of one mesh and material into single draw calls.
class Batcher {
public:
    struct Entry {
        const DrawItem* item;
        const Material* look;  ///< The first of the list's materials that is equal to the item's.
        LampSet lamps;
        float distance;
        bool mirrored;
    };

    struct Batch {
        const DrawItem& Item() const { return *entries.front().item; }

        std::span<const Entry> entries;
        LampSet lamps = 0;
        float distance = 0;
        bool blended = false;
    };

    explicit Batcher(Studio& studio) : studio(studio) {}

    /// Solid batches come first, nearest first so that they hide the rest; blended ones follow, farthest first.
    /// `lamps` has one set for each item, or is empty. The result holds until the next call.
    std::span<const Batch> Arrange(const DrawList& list, std::span<const LampSet> lamps, Vec3 eye);

    /// Readies `fragment` for the batch, in the variant that its mesh needs.
    gpu::Program& Begin(const Batch& batch, std::string_view fragment, std::uint32_t features, gpu::DrawState state);
    void Draw(const DrawList& list, const Batch& batch, gpu::Program& program);

private:
    void DrawBundle(const DrawList& list, const Batch& batch, gpu::Program& program);
    const Material* LookOf(const Material* material);

    Studio& studio;
    gpu::Geometry quads;
    std::vector<std::pair<const Material*, const Material*>> looks;  ///< Each material met, and its look.
    std::vector<Entry> entries;
    std::vector<Batch> batches;
    std::vector<Vec4> placements;
};

}  // namespace engine
