// Large pages for the heap of a run that builds its tables and texts in a
// few tens of megabytes and then works over them: a page fault and a TLB
// entry then cover 2 MiB, not 4 KiB. The headless program asks for it as it
// starts; the window program, which lives long and whose memory is watched,
// does not.
#pragma once

#include <cstddef>

namespace quorva {

// Lets malloc keep its large blocks and its freed memory in the heap (not in
// mappings of their own, made and faulted in again each time), grows the
// heap by one large step now, and asks the kernel to back that step with
// large pages where it offers them. Returns the bytes so advised (0 where
// the heap could not grow in place, or the kernel has no large pages for
// it); allocation works the same either way.
size_t Use_Large_Heap_Pages();

}  // namespace quorva
