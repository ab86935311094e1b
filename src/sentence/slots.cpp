/*
 * Keeps the two-character grids ClassCodes and SlotTags in step with the target slots, with
 * whole-word replacement and the direction letters beside them. Nearly all of it works on the
 * global sentence state: adding a slot moves TargetIndex, and codes and tags are then written
 * relative to that index. Writes by position go through Mid_Set, while appending and removing
 * codes change the length of the trail. Searches for codes step two characters at a time, so they
 * start only at slot positions.
 */
#include "sentence/slots.h"

#include <algorithm>

#include "runtime/fast_find.h"

namespace quorva {

namespace {

long SlotsAdded = 0;

}  // namespace

void Add_Target_Slot(TextArg text) {
    TargetIndex += 1;
    SlotsAdded += 1;
    TargetWords[TargetIndex].assign(text);
}

long Target_Slots_Added() {
    return SlotsAdded;
}

void Set_Code_At(long i, TextArg code) {
    Mid_Set(ClassCodes, i, code);
}

Text Last_Code() {
    return Right(ClassCodes, 2);
}

void Append_Code(TextArg code) {
    // The current word stands at TargetIndex, or one slot earlier when its
    // separator has already been added; its code belongs right after the code
    // of the slot before it.
    long word_slot = (TargetIndex % 2 != 0) ? TargetIndex : TargetIndex - 1;
    // With TargetIndex 5 or 6 the word slot is 5 and four characters stay, the codes of slots 1
    // and 3. At TargetIndex 0 the word slot is -1, and the maximum keeps the length from going
    // negative.
    long keep = std::max(0L, word_slot - 1);
    if (Len(ClassCodes) > keep) ClassCodes.resize(static_cast<size_t>(keep));
    ClassCodes += code;
}

void Remove_Last_Code() {
    if (ClassCodes.size() >= 2)
        ClassCodes.resize(ClassCodes.size() - 2);
    else
        ClassCodes.clear();
}

Text Class_Code(long word_class) {
    Text code = CStr(word_class);
    if (Len(code) == 1) code = U"0" + code;
    return code;
}

long Find_Code(TextArg codes, long start) {
    if (codes.empty()) return 0;
    if (start < 1) start = 1;
    if (start % 2 == 0) start += 1;
    // The trail holds a few codes: a walk over the grid, the first character
    // compared before the rest, costs less than a search of the whole text.
    const size_t length = codes.size();
    const size_t end = ClassCodes.size();
    const Char* trail = ClassCodes.data();
    // p < end is tested first, so the unsigned end - p cannot wrap round.
    for (size_t p = static_cast<size_t>(start - 1); p < end && length <= end - p; p += 2) {
        if (trail[p] == codes[0] && Same_Chars(trail + p + 1, codes.data() + 1, length - 1))
            return static_cast<long>(p) + 1;
    }
    return 0;
}

bool Has_Code(TextArg codes) {
    return Find_Code(codes) > 0;
}

void Replace_Code(TextArg from, TextArg to) {
    if (from.empty() || from.size() != to.size()) return;
    long p = Find_Code(from);
    while (p > 0) {
        Mid_Set(ClassCodes, p, to);
        // Going on behind the replaced codes ends the loop even when `to` equals `from`.
        p = Find_Code(from, p + Len(from));
    }
}

void Set_Tag_At(long i, TextArg tag) {
    Mid_Set(SlotTags, i, tag);
}

bool Is_In_Capitals(TextView s) {
    for (const Char c : s)
        if (UCase_Char(c) != c) return false;
    return true;
}

namespace {

bool Is_Word_Char(Char c) {
    return Is_Letter(c) || Is_Digit(c);
}

}  // namespace

Text Replace_Word(TextView text, TextArg word, TextArg with) {
    if (word.empty()) return Text(text);
    Text out;
    size_t from = 0;
    size_t p = Find_Text(text, word);
    while (p != TextView::npos) {
        size_t end = p + word.size();
        // A side is checked only where the word itself has a letter or digit there: ", he" is
        // replaced in "and, he" although "d" stands before it.
        bool starts = p == 0 || !Is_Word_Char(text[p - 1]) || !Is_Word_Char(word.front());
        bool ends = end >= text.size() || !Is_Word_Char(text[end]) || !Is_Word_Char(word.back());
        if (starts && ends) {
            out.append(text.substr(from, p - from));
            out.append(with);
            from = end;
            p = Find_Text(text, word, end);
        } else {
            p = Find_Text(text, word, p + 1);
        }
    }
    out.append(text.substr(from));
    return out;
}

Char Source_Letter() {
    return Char_At(Direction, 8);
}

Char Target_Letter() {
    return Char_At(Direction, 9);
}

void Set_Tag(long k, TextArg tag) {
    Set_Tag_At(TargetIndex + k, tag);
}

void Blank_Tags(long k, long n) {
    Set_Tag_At(TargetIndex + k, Space(n));
}

void Set_Code(long k, TextArg code) {
    Set_Code_At(TargetIndex + k, code);
}

}  // namespace quorva
