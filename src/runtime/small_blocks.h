// The program's own allocation of small blocks. Nearly every text of a run is
// a word or a short phrase that outgrows the few characters a Text holds in
// itself, so a translation makes and frees hundreds of thousands of small
// heap blocks, a sentence's worth at a time; the general allocator spends far
// more on each of those than the work it does.
//
// The global operator new and delete (small_blocks.cpp) serve every block of
// up to kLargestSmallBlock bytes from free lists of blocks of one size each:
// a block is taken from its list and given back to it in a few instructions,
// and the last one freed is the first one taken again, still in the cache.
// The blocks lie in one reserved stretch of address space, a region for each
// size, so the size of any block is known from its address alone. Larger
// blocks, and every block when the stretch cannot be reserved, come from
// malloc as before. A build with a sanitizer keeps the sanitizer's own
// operator new, which checks every block.
//
// The lists belong to the thread that first allocates (the program's main
// thread, which builds the globals); a block that another thread frees is
// handed back to that thread through a locked list, and other threads take
// their own blocks from malloc. Memory given to the lists stays with them for
// the rest of the run: the peak of small blocks, never more.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUORVA_SMALL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QUORVA_SMALL_BLOCKS 0
#endif
#endif
#ifndef QUORVA_SMALL_BLOCKS
#define QUORVA_SMALL_BLOCKS 1
#endif

namespace quorva {

// Whether this build serves small blocks from its own lists.
constexpr bool kSmallBlocksServed = QUORVA_SMALL_BLOCKS != 0;

// Blocks are multiples of this many bytes (the alignment operator new
// promises) up to kLargestSmallBlock.
constexpr size_t kSmallBlockGrain = 16;
constexpr size_t kLargestSmallBlock = 512;

// The number of bytes of the small block at `p`, 0 when `p` is none (a
// block from malloc, or no block at all). For tests and checks.
size_t Small_Block_Size(const void* p);

}  // namespace quorva
