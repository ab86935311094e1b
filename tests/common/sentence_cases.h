// Tables of whole sentences through the headless main window: each row names
// a text that must stand in the translation and one that must not.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "runtime/text.h"
#include "shell/headless.h"

namespace quorva::testing_support {

struct SentenceCase {
    Text source;
    Text wanted;     // stands in the translation
    Text forbidden;  // does not
};

inline void Expect_Sentences(std::initializer_list<SentenceCase> cases, bool english_to_finnish = false) {
    for (const auto& c : cases) {
        const Text translation = Headless_Translate(c.source, english_to_finnish);
        SCOPED_TRACE(To_Utf8(c.source) + " -> " + To_Utf8(translation));
        EXPECT_NE(translation.find(c.wanted), Text::npos);
        EXPECT_EQ(translation.find(c.forbidden), Text::npos);
    }
}

}  // namespace quorva::testing_support
