#include "runtime/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace quorva {

namespace {

constexpr size_t kLargePage = size_t{2} << 20;
// The step the heap grows by: more than a long text's run needs, so that
// nearly all of its memory lies in the advised stretch. Address space only:
// pages are backed as they are first touched.
constexpr size_t kHeapStep = size_t{64} << 20;
// Blocks up to this size come from the heap. Above it, a block is rare and
// big enough to be worth a mapping of its own.
constexpr size_t kLargestHeapBlock = size_t{32} << 20;

uintptr_t Round_Up_To(uintptr_t at, size_t to) {
    return (at + to - 1) & ~(uintptr_t{to} - 1);
}

}  // namespace

size_t Use_Large_Heap_Pages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapStep));
    mallopt(M_TOP_PAD, static_cast<int>(kHeapStep));
    // A block a little larger than the heap's free top makes it grow now,
    // by the block and the step; freed again, the step stays as free top.
    const uintptr_t before = reinterpret_cast<uintptr_t>(sbrk(0));
    const size_t top = mallinfo2().keepcost;
    void* block = std::malloc(top + 4096);
    if (block == nullptr) return 0;
    std::free(block);
    const uintptr_t after = reinterpret_cast<uintptr_t>(sbrk(0));
    // Where the heap could not grow in place, malloc mapped memory of its
    // own: nothing is advised. The advice starts at the free top the heap
    // had before, which the next blocks are cut from.
    const uintptr_t from = Round_Up_To(before - top, kLargePage);
    const uintptr_t to = after & ~(uintptr_t{kLargePage} - 1);
    if (after <= before || to <= from) return 0;
    if (madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0) return 0;
    return to - from;
#else
    return 0;
#endif
}

}  // namespace quorva
