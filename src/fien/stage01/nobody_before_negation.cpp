// "kukaan" and "mikään" at the head of a clause, before the negation verb,
// are its subject: English says the negation in the pronoun and keeps the
// verb positive ("Kukaan ei tullut": nobody came, "Mikään ei auttanut":
// nothing helped).
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Nobody_Before_Negation() {
    if (WordClass != 3 || TargetIndex < 5 || !PendingWord.empty() || !CodesEnd(U"8878")) return false;
    if (Tense != 2) return false;
    if (!Lower_Is(S(-2), U"ei"sv)) return false;
    Text pronoun;
    if (Lower_Is(S(-4), U"kukaan"sv)) pronoun = U"nobody";
    if (Lower_Is(S(-4), U"mikään"sv)) pronoun = U"nothing";
    if (pronoun.empty()) return false;
    // The pronoun opens the sentence or a clause after a comma or a
    // conjunction.
    static constexpr Short_List kClauseOpeners(U" that and but when because if so ");
    if (TargetIndex > 5 && !Starts_With(T(-5), U",") && !In_Short_List_Lower(T(-6), kClauseOpeners))
        return false;
    // The verb is the participle of the past after "ei"; a word of several
    // parts is some other phrase.
    if (Has_Blank(T(0))) return false;

    const bool capital = Capital_Proof(Left(T(-4), 1));
    T(-4) = pronoun;
    if (capital) Upper_Char(T(-4), 1);
    // The negation leaves no word of its own.
    T(-2).clear();
    Set_Code(-2, U"88");
    Tense = 1;
    Make_Past_Form();
    return Complete(U"03");
}

}  // namespace quorva
