#include "engine/base/slabs.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr uintptr_t cacheLine = 64;

uintptr_t Address(const void* block) {
    return reinterpret_cast<uintptr_t>(block);
}

TEST(SlabBlocks, AFreedBlockServesOnlyItsOwnSizeAndEveryBlockStartsALine) {
    struct Case {
        size_t freed, taken;
        bool reused;
    };
    const Case cases[] = {{1, 64, true}, {65, 128, true}, {100, 300, false}, {300, 100, false}, {2000, 2000, false}};
    for (const auto [freed, taken, reused] : cases) {
        SCOPED_TRACE(testing::Message() << freed << " then " << taken);
        void* const held = TakeSlabBlock(freed);
        void* const block = TakeSlabBlock(freed);
        EXPECT_NE(block, held);
        GiveBackSlabBlock(block, freed);
        void* const next = TakeSlabBlock(taken);
        // A reused block must be large enough for what is written into it.
        std::fill_n(static_cast<char*>(next), taken, 'x');
        if (taken <= 1024) {
            EXPECT_EQ(next == block, reused);
            EXPECT_EQ(Address(next) % cacheLine, 0u);
        }
        GiveBackSlabBlock(next, taken);
        GiveBackSlabBlock(held, freed);
    }
}

TEST(SlabBlocks, BlocksOfOneSizeTakenOneAfterAnotherLieSideBySide) {
    constexpr size_t size = 1000, taken = 100;
    std::vector<void*> blocks;
    for (size_t i = 0; i < taken; ++i) blocks.push_back(TakeSlabBlock(size));
    // Blocks that earlier tests gave back come first, and a new chunk now and then starts elsewhere.
    int sideBySide = 0;
    for (size_t i = 1; i < taken; ++i) sideBySide += Address(blocks[i]) == Address(blocks[i - 1]) + 1024;
    EXPECT_GE(sideBySide, 80);
    for (void* block : blocks) GiveBackSlabBlock(block, size);
}

}  // namespace
}  // namespace engine
