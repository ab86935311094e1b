// A row of the post-editing tests' tables: a finished sentence and the
// sentence as polishing leaves it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "runtime/text.h"

namespace quorva {

struct Sentence_Case {
    Text in;
    Text out;
};

// Runs `rule` on the sentence of each row and expects the row's result.
inline void Expect_Each_Mended(void (*rule)(Text&), const std::vector<Sentence_Case>& cases) {
    for (const Sentence_Case& c : cases) {
        Text s = c.in;
        rule(s);
        EXPECT_EQ(To_Utf8(s), To_Utf8(c.out)) << To_Utf8(c.in);
    }
}

}  // namespace quorva
