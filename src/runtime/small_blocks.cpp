#include "runtime/small_blocks.h"

#if QUORVA_SMALL_BLOCKS

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace quorva {

namespace {

// Size class c holds blocks of (c + 1) * kSmallBlockGrain bytes, in a region
// of its own: a block's size is known from which region holds it.
constexpr size_t kSmallBlockClasses = kLargestSmallBlock / kSmallBlockGrain;
constexpr unsigned kSmallBlockRegionBits = 26;  // 64 MiB of address space a size
constexpr size_t kSmallBlockRegionBytes = size_t{1} << kSmallBlockRegionBits;
constexpr size_t kSmallBlockArenaBytes = kSmallBlockClasses * kSmallBlockRegionBytes;
// A region is handed out a chunk at a time, its blocks cut off in order.
constexpr size_t kSmallBlockChunkBytes = 64 * 1024;

struct SmallFreeBlock {
    SmallFreeBlock* next;
};

// The free lists and the chunks being cut, of the thread that owns them.
struct SmallBlockLists {
    SmallFreeBlock* free[kSmallBlockClasses];
    uintptr_t next[kSmallBlockClasses];  // the rest of the chunk being cut
    uintptr_t end[kSmallBlockClasses];
    size_t handed_out[kSmallBlockClasses];  // bytes of each region in chunks so far
};

SmallBlockLists small_block_owner_lists;
// The owner thread's lists; null on every other thread (and on the owner
// before its first allocation). Constant-initialised, so reading it costs no
// check of a first use.
thread_local SmallBlockLists* my_small_block_lists = nullptr;

enum : int { kSmallBlocksUnclaimed, kSmallBlocksClaiming, kSmallBlocksReady, kSmallBlocksUnavailable };
std::atomic<int> small_block_arena_state{kSmallBlocksUnclaimed};
// Until the stretch is reserved, an address that no user block has: the top
// of the address space, whose offsets from it no pointer's are below the
// arena's size (a null pointer's included).
std::atomic<uintptr_t> small_block_arena_begin{~uintptr_t{0} & ~(kSmallBlockArenaBytes - 1)};

// Blocks of the owner that other threads freed, taken back by the owner when
// a list of its own runs empty.
std::mutex small_block_returned_mutex;
SmallFreeBlock* small_blocks_returned[kSmallBlockClasses] = {};
std::atomic<bool> small_blocks_returned_any{false};

// Reserves the stretch for the thread that asks first. Reserved address
// space costs no memory until a block in it is first written.
[[gnu::noinline]] void Claim_For_This_Thread() {
    int expected = kSmallBlocksUnclaimed;
    if (!small_block_arena_state.compare_exchange_strong(expected, kSmallBlocksClaiming)) return;
    void* stretch = mmap(nullptr, kSmallBlockArenaBytes, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (stretch == MAP_FAILED) {
        small_block_arena_state.store(kSmallBlocksUnavailable);
        return;
    }
    small_block_arena_begin.store(reinterpret_cast<uintptr_t>(stretch), std::memory_order_relaxed);
    my_small_block_lists = &small_block_owner_lists;
    small_block_arena_state.store(kSmallBlocksReady);
}

[[gnu::noinline]] void Take_Returned_Blocks(SmallBlockLists& lists) {
    std::lock_guard<std::mutex> lock(small_block_returned_mutex);
    for (size_t c = 0; c < kSmallBlockClasses; ++c) {
        while (SmallFreeBlock* block = small_blocks_returned[c]) {
            small_blocks_returned[c] = block->next;
            block->next = lists.free[c];
            lists.free[c] = block;
        }
    }
    small_blocks_returned_any.store(false, std::memory_order_relaxed);
}

// A block of class c when its free list is empty: one that another thread
// gave back, else the next one cut from the class's chunk (a new chunk when
// that one is used up); null when the class's region is used up.
[[gnu::noinline]] void* Cut_Block(SmallBlockLists& lists, size_t c) {
    if (small_blocks_returned_any.load(std::memory_order_relaxed)) {
        Take_Returned_Blocks(lists);
        if (SmallFreeBlock* block = lists.free[c]) {
            lists.free[c] = block->next;
            return block;
        }
    }
    const size_t bytes = (c + 1) * kSmallBlockGrain;
    if (lists.end[c] - lists.next[c] < bytes) {
        if (lists.handed_out[c] + kSmallBlockChunkBytes > kSmallBlockRegionBytes) return nullptr;
        lists.next[c] = small_block_arena_begin.load(std::memory_order_relaxed) + c * kSmallBlockRegionBytes +
                        lists.handed_out[c];
        lists.end[c] = lists.next[c] + kSmallBlockChunkBytes;
        lists.handed_out[c] += kSmallBlockChunkBytes;
    }
    void* block = reinterpret_cast<void*>(lists.next[c]);
    lists.next[c] += bytes;
    return block;
}

// Anything not served from the lists, as the standard operator new does it.
[[gnu::noinline]] void* Allocate_From_Malloc(size_t size) {
    if (size == 0) size = 1;
    while (true) {
        if (void* p = std::malloc(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

[[gnu::noinline]] void Return_From_Other_Thread(SmallFreeBlock* block, size_t c) {
    std::lock_guard<std::mutex> lock(small_block_returned_mutex);
    block->next = small_blocks_returned[c];
    small_blocks_returned[c] = block;
    small_blocks_returned_any.store(true, std::memory_order_relaxed);
}

inline void* Small_Block_Allocate(size_t size) {
    if (SmallBlockLists* lists = my_small_block_lists; lists != nullptr) {
        // size - 1 wraps for 0, which goes to malloc as every large size.
        if (size - 1 < kLargestSmallBlock) {
            const size_t c = (size - 1) / kSmallBlockGrain;
            if (SmallFreeBlock* block = lists->free[c]) {
                lists->free[c] = block->next;
                return block;
            }
            if (void* block = Cut_Block(*lists, c)) return block;
        }
    } else if (small_block_arena_state.load(std::memory_order_relaxed) == kSmallBlocksUnclaimed) {
        Claim_For_This_Thread();
        if (my_small_block_lists != nullptr) return Small_Block_Allocate(size);
    }
    return Allocate_From_Malloc(size);
}

inline void Small_Block_Release(void* p) {
    const uintptr_t offset =
        reinterpret_cast<uintptr_t>(p) - small_block_arena_begin.load(std::memory_order_relaxed);
    if (offset >= kSmallBlockArenaBytes) {
        std::free(p);
        return;
    }
    const size_t c = offset >> kSmallBlockRegionBits;
    auto* block = static_cast<SmallFreeBlock*>(p);
    if (SmallBlockLists* lists = my_small_block_lists; lists != nullptr) {
        block->next = lists->free[c];
        lists->free[c] = block;
        return;
    }
    Return_From_Other_Thread(block, c);
}

}  // namespace

size_t Small_Block_Size(const void* p) {
    const uintptr_t offset =
        reinterpret_cast<uintptr_t>(p) - small_block_arena_begin.load(std::memory_order_relaxed);
    if (offset >= kSmallBlockArenaBytes) return 0;
    return ((offset >> kSmallBlockRegionBits) + 1) * kSmallBlockGrain;
}

}  // namespace quorva

// The replaceable global allocation functions. The nothrow and aligned forms
// stay the library's: its nothrow forms call these, and its aligned forms
// allocate and free by themselves.
void* operator new(std::size_t size) {
    return quorva::Small_Block_Allocate(size);
}
void* operator new[](std::size_t size) {
    return quorva::Small_Block_Allocate(size);
}
void operator delete(void* p) noexcept {
    quorva::Small_Block_Release(p);
}
void operator delete[](void* p) noexcept {
    quorva::Small_Block_Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    quorva::Small_Block_Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    quorva::Small_Block_Release(p);
}

#else

namespace quorva {

size_t Small_Block_Size(const void*) {
    return 0;
}

}  // namespace quorva

#endif
