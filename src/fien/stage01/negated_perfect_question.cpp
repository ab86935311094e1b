// A negated question of the perfect: "Etkö ole syönyt?" comes to the
// participle as "Aren't you" (the negative verb's question form and "ole"
// read as "be"), which fits an adjective ("Etkö ole väsynyt?": Aren't you
// tired?) but not a verb's participle: "Haven't you eaten?".
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

bool Negated_Perfect_Question() {
    if (WordClass != 3 || Tense != 2 || TargetIndex < 3 || !PendingWord.empty()) return false;
    if (!Is_Word(SourceWords[SourceCount], U"?"sv)) return false;
    static constexpr TextView kRows[][2] = {
        {U"aren't you", U"haven't you"}, {U"aren't we", U"haven't we"}, {U"aren't they", U"haven't they"},
        {U"aren't i", U"haven't I"},     {U"isn't he", U"hasn't he"},   {U"isn't she", U"hasn't she"},
        {U"isn't it", U"hasn't it"},
    };
    const Text before = LCase(Trim(T(-2)));
    for (const auto& row : kRows) {
        if (before != row[0]) continue;
        Text made(row[1]);
        // The capital of the sentence's head stays where it was.
        const Text trimmed = Trim(T(-2));
        if (!trimmed.empty() && trimmed[0] != LCase_Char(trimmed[0])) made[0] = UCase_Char(made[0]);
        T(-2) = made;
        return false;
    }
    return false;
}

}  // namespace quorva
