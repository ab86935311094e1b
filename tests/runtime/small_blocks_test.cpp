#include "runtime/small_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/text.h"

namespace quorva {
namespace {

// Every size up to the largest small block is served from the lists, in a
// block of the next multiple of the grain, aligned as operator new promises;
// blocks alive together never overlap, and each keeps what was written into
// it until it is freed.
TEST(SmallBlocks, ServesEverySmallSizeInDistinctAlignedBlocks) {
    if (!kSmallBlocksServed) GTEST_SKIP() << "a sanitizer's operator new serves every block";
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (size_t round = 0; round < 3; ++round) {
        for (size_t size = 1; size <= kLargestSmallBlock; ++size) {
            auto* p = static_cast<unsigned char*>(::operator new(size));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % kSmallBlockGrain, 0u) << size;
            const size_t block = Small_Block_Size(p);
            ASSERT_GE(block, size);
            ASSERT_LT(block, size + kSmallBlockGrain) << size;
            std::memset(p, static_cast<int>(size & 0xFF), size);
            blocks.emplace_back(p, size);
        }
    }
    for (const auto& [p, size] : blocks) {
        for (size_t i = 0; i < size; ++i)
            ASSERT_EQ(p[i], static_cast<unsigned char>(size & 0xFF)) << size;
        ::operator delete(p);
    }
}

// A larger block, and a block of no bytes, come from malloc; a null pointer
// is freed as nothing.
TEST(SmallBlocks, LeavesLargeAndEmptyBlocksToMalloc) {
    for (size_t size : {size_t{0}, kLargestSmallBlock + 1, size_t{4096}, size_t{1} << 20}) {
        void* p = ::operator new(size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Small_Block_Size(p), 0u) << size;
        ::operator delete(p);
    }
    int on_stack = 0;
    EXPECT_EQ(Small_Block_Size(&on_stack), 0u);
    EXPECT_EQ(Small_Block_Size(nullptr), 0u);
    ::operator delete(nullptr);
}

// The block freed last is the one taken next of its size, whichever form of
// delete freed it; one of another size is not.
TEST(SmallBlocks, TakesTheLastFreedBlockOfTheSizeAgain) {
    if (!kSmallBlocksServed) GTEST_SKIP() << "a sanitizer's operator new serves every block";
    void* a = ::operator new(40);
    void* b = ::operator new(40);
    // The addresses are compared as numbers: a freed pointer is not read.
    const auto address = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    const uintptr_t a_at = address(a);
    const uintptr_t b_at = address(b);
    ::operator delete(a, 40);
    a = ::operator new(33);
    EXPECT_EQ(address(a), a_at);
    void* other = ::operator new(200);
    EXPECT_NE(address(other), b_at);
    ::operator delete(b);
    b = ::operator new(48);
    EXPECT_EQ(address(b), b_at);
    ::operator delete(a);
    ::operator delete(b);
    ::operator delete(other);
}

// A block freed on another thread comes back to the lists of the thread that
// owns them, and that thread's own blocks come from malloc; texts made and
// freed on both threads keep their characters.
TEST(SmallBlocks, TakesBackBlocksFreedOnOtherThreads) {
    if (!kSmallBlocksServed) GTEST_SKIP() << "a sanitizer's operator new serves every block";
    std::vector<std::unique_ptr<Text>> made_here;
    for (int i = 0; i < 1000; ++i)
        made_here.push_back(std::make_unique<Text>(U"sana numero " + CStr(static_cast<long>(i))));
    ASSERT_NE(Small_Block_Size(made_here.front().get()), 0u);
    const auto first = reinterpret_cast<uintptr_t>(made_here.front().get());
    bool other_thread_blocks_from_malloc = false;
    std::thread other([&] {
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(*made_here[static_cast<size_t>(i)], U"sana numero " + CStr(static_cast<long>(i)));
        made_here.clear();
        auto own = std::make_unique<Text>(U"toisen säikeen oma teksti");
        other_thread_blocks_from_malloc = Small_Block_Size(own.get()) == 0;
    });
    other.join();
    EXPECT_TRUE(other_thread_blocks_from_malloc);
    // The blocks given back are taken again once the lists of their size run
    // empty: the first one freed is among the next blocks of its size.
    std::vector<std::unique_ptr<Text>> again;
    bool reused = false;
    for (int i = 0; i < 500000 && !reused; ++i) {
        again.push_back(std::make_unique<Text>(U"x"));
        reused = reinterpret_cast<uintptr_t>(again.back().get()) == first;
    }
    EXPECT_TRUE(reused);
}

}  // namespace
}  // namespace quorva
