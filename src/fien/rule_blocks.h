// The ordered list of rule blocks that a stage runs, written as a type: the
// blocks are called one after the other, each by a direct call, until one of
// them completes the word. (A table of function pointers walked in a loop
// makes one indirect call a block, which the processor has to predict anew
// at every word; the list is fixed when the program is built.)
#pragma once

namespace quorva {

template <auto... Blocks>
struct Rule_Blocks {
    // True as soon as a block returns true, in the order of the list; the
    // blocks after it are not called.
    template <typename... Shared>
    static bool First_Completes(Shared&... shared) {
        return (Blocks(shared...) || ...);
    }
};

}  // namespace quorva
