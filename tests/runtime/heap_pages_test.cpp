#include "runtime/heap_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace quorva {
namespace {

// The flags of the mapping that holds `p`, as /proc/self/smaps lists them
// ("rd wr mr ... hg"); empty when no mapping holds it.
std::string Mapping_Flags_Of(const void* p) {
    std::ifstream smaps("/proc/self/smaps");
    const uintptr_t at = reinterpret_cast<uintptr_t>(p);
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= at && at < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line.substr(8) + " ";
        }
    }
    return {};
}

// Whether the kernel offers large pages to a process that asks for them.
bool Kernel_Offers_Large_Pages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(setting, line) && line.find("[never]") == std::string::npos;
}

// After the call, a block of megabytes comes from the heap, not from a
// mapping of its own that is faulted in anew each time; where the kernel
// took the advice, the block's mapping is marked for large pages (past
// its first large page, which may start below the advised stretch). Every
// block still holds what is written into it.
TEST(HeapPages, LargeBlocksComeFromTheAdvisedHeap) {
    const size_t advised = Use_Large_Heap_Pages();
    constexpr size_t kSize = size_t{4} << 20;
    auto* block = static_cast<unsigned char*>(std::malloc(kSize));
    ASSERT_NE(block, nullptr);
    std::memset(block, 0x5A, kSize);
    for (size_t i = 0; i < kSize; i += 4093)
        ASSERT_EQ(block[i], 0x5A) << i;
#ifdef __GLIBC__
    if (Kernel_Offers_Large_Pages()) {
        EXPECT_GT(advised, 0u);
    }
    if (advised > 0) {
        EXPECT_LT(reinterpret_cast<uintptr_t>(block), reinterpret_cast<uintptr_t>(sbrk(0)));
        const std::string flags = Mapping_Flags_Of(block + kSize / 2);
        if (!flags.empty()) {
            EXPECT_NE(flags.find(" hg "), std::string::npos) << flags;
        }
    }
#endif
    std::free(block);
    // A second call grows and advises the heap again, or does nothing.
    Use_Large_Heap_Pages();
    void* small = std::malloc(100);
    ASSERT_NE(small, nullptr);
    std::free(small);
}

}  // namespace
}  // namespace quorva
