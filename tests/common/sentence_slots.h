// Test helpers for sentence states laid from compact strings: the source and
// target slots ("in| |the| |house|."), the code trail and the tags, and the
// word lists of English to Finnish as start-up installs them.
#pragma once

#include <vector>

#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva::testing_support {

// "a| |b" -> {"a", " ", "b"}: the slots in order, the first for slot 1.
inline std::vector<Text> Split_Slots(TextView slots) {
    std::vector<Text> out(1);
    for (Char c : slots) {
        if (c == U'|')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Target slots 1 to `last` (TargetIndex by default) joined by "|".
inline Text Target_Slots(long last = -1) {
    if (last < 0) last = TargetIndex;
    Text out;
    for (long i = 1; i <= last; ++i) {
        if (i > 1) out += U"|";
        out += TargetWords[i];
    }
    return out;
}

// The tags of slots 1 to TargetIndex + 1, trailing blanks cut.
inline Text Tags_Used() {
    return RTrim(Left(SlotTags, TargetIndex + 1));
}

// Source slots from 1 with SourceIndex on `source_index` and SourceWord its
// token; target slots from 1 with TargetIndex on the last; the code trail;
// the tags from slot 1 over blanks.
inline void Lay_Slots(TextView source, long source_index, TextView target, TextView codes,
                      TextView tags = U"") {
    const auto s = Split_Slots(source);
    for (size_t i = 0; i < s.size(); ++i)
        SourceWords[static_cast<long>(i) + 1] = s[i];
    SourceCount = static_cast<long>(s.size());
    SourceIndex = source_index;
    SourceWord = S(0);
    const auto t = Split_Slots(target);
    for (size_t i = 0; i < t.size(); ++i)
        TargetWords[static_cast<long>(i) + 1] = t[i];
    TargetIndex = static_cast<long>(t.size());
    ClassCodes = Text(codes);
    SlotTags = Text(static_cast<size_t>(kSlotTagsLength), U' ');
    Mid_Set(SlotTags, 1, tags);
}

// The word lists of English to Finnish (not the tables of the messages file).
inline void Install_English_To_Finnish_Lists() {
    const int loaded = WordTablesLoaded;
    WordTablesLoaded = 1;
    Direction = U"QUORVA_ES";
    Init_Word_Lists();
    WordTablesLoaded = loaded;
}

}  // namespace quorva::testing_support
