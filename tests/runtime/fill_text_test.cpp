#include <gtest/gtest.h>

#include "runtime/text.h"

namespace quorva {
namespace {

// Fill_Text leaves the text exactly as assign does, whatever the text held
// before (empty, shorter, longer, the same length) and for every count
// around the widths of its stores, the grid length of the sentence reset
// included.
TEST(FillText, LeavesTheTextAsAssignDoes) {
    const Text before[] = {Text(), U"ä", U"abc", Text(40, U'x'), Text(2000, U'ö'), Text(2100, U'-')};
    const Char fills[] = {U' ', U'ä', U'\0', U'\U0010FFFF'};
    for (const Text& start : before) {
        for (Char c : fills) {
            for (size_t count = 0; count <= 2001; count += (count < 80 ? 1 : 307)) {
                Text filled = start;
                Fill_Text(filled, count, c);
                Text assigned = start;
                assigned.assign(count, c);
                ASSERT_EQ(filled, assigned) << start.size() << " " << count << " " << static_cast<uint32_t>(c);
            }
            Text filled = start;
            Fill_Text(filled, 2000, c);
            EXPECT_EQ(filled, Text(2000, c));
        }
    }
}

}  // namespace
}  // namespace quorva
