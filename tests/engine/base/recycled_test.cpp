#include "engine/base/recycled.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RecycledBlocks, AFreedBlockServesOnlyItsOwnSizeAndNoneIsSharedWhileHeld) {
    struct Case {
        size_t freed, taken;
        bool reused;
    };
    const Case cases[] = {{0, 1, true}, {24, 32, true}, {40, 200, false}, {200, 40, false}};
    for (const auto [freed, taken, reused] : cases) {
        SCOPED_TRACE(testing::Message() << freed << " then " << taken);
        void* const held = TakeBlock(freed);
        void* const block = TakeBlock(freed);
        EXPECT_NE(block, held);
        GiveBackBlock(block, freed);
        void* const next = TakeBlock(taken);
        // A reused block must be large enough for what is written into it.
        std::fill_n(static_cast<char*>(next), taken, 'x');
        EXPECT_EQ(next == block, reused);
        GiveBackBlock(next, taken);
        GiveBackBlock(held, freed);
    }
}

TEST(RecycledBlocks, NewBlocksCutFromKeptRoomDoNotOverlap) {
    struct Held {
        char* block;
        size_t size;
        char mark;
    };
    std::vector<Held> held;
    // Over several slabs, one of them larger than the rest, and sizes up to the largest kept.
    for (size_t size = 1, round = 0; round < 200; ++round, size = size * 7 % 4096 + 1) {
        if (round == 100) KeepRoomForBlocks(100'000);
        const auto mark = static_cast<char>(round);
        held.push_back({static_cast<char*>(TakeBlock(size)), size, mark});
        std::fill_n(held.back().block, size, mark);
    }
    for (const Held& each : held) {
        EXPECT_EQ(std::count(each.block, each.block + each.size, each.mark), static_cast<ptrdiff_t>(each.size));
        GiveBackBlock(each.block, each.size);
    }
}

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

TEST(ScratchList, ListsInUseAtOnceAreApartAndEachKeepsItsRoom) {
    const int* outerItems = nullptr;
    {
        ScratchList<int> outer;
        (*outer).assign(100, 1);
        outerItems = (*outer).data();
        ScratchList<int> inner;
        EXPECT_TRUE((*inner).empty());
        (*inner).push_back(2);
        EXPECT_EQ((*outer).size(), 100u);
    }
    // The outer list was given back last, so it is lent first.
    ScratchList<int> again;
    EXPECT_TRUE((*again).empty());
    EXPECT_EQ((*again).data(), outerItems);
}

}  // namespace
}  // namespace engine
