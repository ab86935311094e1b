// What one word's analysis did to the sentence, written as one line for the
// table tests of the English word routines: a snapshot of the slots taken
// before the call, and the pieces of the line that the fixtures share.
#pragma once

#include "runtime/safe_array.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva::testing_support {

struct Slots_Before {
    long target = 0;
    long source = 0;
    SafeArray<Text> sources;
    SafeArray<Text> targets;
    Text codes;

    void Take() {
        target = TargetIndex;
        source = SourceIndex;
        sources = SourceWords;
        targets = TargetWords;
        codes = ClassCodes;
    }
};

// The target slots the call added, "[a|b]".
inline Text New_Target_Words(const Slots_Before& before) {
    Text out = U"[";
    for (long i = before.target + 1; i <= TargetIndex; ++i) {
        if (i > before.target + 1) out += U"|";
        out += TargetWords[i];
    }
    return out + U"]";
}

// The class, whether the word was found (else the word left to the caller),
// a lowered TargetIndex, a moved SourceIndex and the form flags.
inline Text Word_Result(const Slots_Before& before) {
    Text out = U" c" + CStr(WordClass);
    out += LookupFound > 0 ? Text(U" found") : U" w=" + LookupWord;
    if (TargetIndex < before.target) out += U" t" + CStr(TargetIndex - before.target);
    if (SourceIndex != before.source) out += U" s" + CStr(SourceIndex);
    if (Plural != 0) out += U" plural";
    if (Tense != 0) out += U" tense" + CStr(Tense);
    if (IngForm != 0) out += U" ing";
    return out;
}

// Every source token, earlier target word and code that changed.
inline Text Changed_Slots(const Slots_Before& before) {
    Text out;
    for (long i = 1; i <= kSlotCount; ++i)
        if (SourceWords[i] != before.sources[i]) out += U" S" + CStr(i) + U"=" + SourceWords[i];
    for (long i = 1; i <= before.target; ++i)
        if (TargetWords[i] != before.targets[i]) out += U" T" + CStr(i) + U"=" + TargetWords[i];
    if (ClassCodes != before.codes) out += U" codes=" + ClassCodes;
    return out;
}

// The slots with a genitive mark.
inline Text Genitive_Marks() {
    Text out;
    for (long i = 1; i <= kSlotCount; ++i)
        if (GenitiveFlags[i] != 0) out += U" gen" + CStr(i);
    return out;
}

}  // namespace quorva::testing_support
