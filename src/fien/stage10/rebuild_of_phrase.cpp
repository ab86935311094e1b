// A sentence that opens "first word, genitive noun, (adjective,) noun" is
// turned from the Finnish genitive order into one English "of" phrase in
// slot 1: the noun (with its adjective), " of (the) ", the genitive noun and
// the first word. A comma follows the phrase.
#include "fien/stage10/stage10_blocks.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

void Write_Phrase(long& handled, const Text& head) {
    const Text Joiner = Plural > 0 ? Text(U" of ") : Text(U" of the ");
    TargetWords[1] = head + Joiner + TargetWords[3] + U" " + TargetWords[1];
    // The comma goes only where a plain blank followed the word: a
    // sentence's final mark stays as it is.
    if (S(1) == U" "sv) S(1) = U", ";
    TargetIndex = 1;
    ClassCodes = U"88";
    Mid_Set(SlotTags, 1, 4, U"    ");
    handled = 1;
}

}  // namespace

void Rebuild_Of_Phrase(long& handled) {
    if (Mid(SlotTags, 1, 4) != U"prg1"sv) return;
    if (Codes_Is(U"8801")) {
        Restore_Word_Case();
        Write_Phrase(handled, TargetWords[5]);
    } else if (Codes_Is(U"880105")) {
        Restore_Word_Case();
        TargetWords[5] = TargetWords[5] + U" " + TargetWords[7];
        Write_Phrase(handled, TargetWords[5]);
    }
}

}  // namespace quorva
