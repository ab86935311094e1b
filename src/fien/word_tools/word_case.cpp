// Letter case of the current target word, taken from its source word; the
// plural form of a word flagged plural is made on the same pass.
#include "dictionary/lookup.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// Capitalises T[0] and the word after every blank. `step` is where the next
// search starts after a blank: 1 for the next character, 2 to skip a blank
// that directly follows another.
void Capitalise_Words(long step, bool yield) {
    Text& t = T(0);
    Upper_Char(t, 1);
    long from = 1;
    for (;;) {
        long p = InStr(from, t, U" ");
        if (yield) Yield_To_Window();
        if (p == 0) return;
        Upper_Char(t, p + 1);
        from = p + step;
    }
}

}  // namespace

void Restore_Word_Case() {
    Yield_To_Window();
    // A source word in capitals, a number or a mark keeps the target as it is.
    if (In_Capitals(SourceWord)) return;
    // The first word of a translation of several words, read in place; a
    // translation of one word has none, and no list holds it.
    const TextView target = T(0);
    const size_t blank = Find_Char(target, U' ');
    const bool several_words = blank != TextView::npos;
    const TextView first_word = several_words ? target.substr(0, blank) : TextView();
    // The waiting preposition has found its place at the front of T[0].
    const bool led_by_preposition = several_words && In_Kept_List(first_word, CasePrepositions);
    if (led_by_preposition && PendingWord == first_word) {
        PendingWord.clear();
        WordClass = 9;
        return;
    }
    // A phrase led by a preposition, and month and weekday names, begin with a capital.
    if (led_by_preposition || (several_words && In_Kept_List(first_word, DateWords)) ||
        In_Kept_List(target, DateWords)) {
        Upper_Char(T(0), 1);
        return;
    }
    // A source word with a capital second letter ("A-luokka"): every word
    // capitalised. (Read now: the plural maker below may rewrite the slots.)
    const Text& source = S(0);
    const bool second_capital_proof = source.size() < 2 || UCase_Char(source[1]) == source[1];
    if (several_words && second_capital_proof && Val(source) == 0) {
        Capitalise_Words(1, true);
        return;
    }
    // A target that already begins with a capital only takes its plural.
    if (Capital_Proof(T(0))) {
        if (Plural > 0) Make_Plural_Form();
        return;
    }
    // An acronym written as its translation.
    if (Is_Upper_Case_Of(S(0), T(0))) {
        T(0) = UCase(T(0));
        return;
    }
    // A noun after a number word is plural.
    if (CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu")) Plural = 1;
    if (Plural > 0) Make_Plural_Form();
    // A name of several words written with capitals in the source.
    if (WordClass < 3 && second_capital_proof && Has_Blank(T(0)) && Capital_Proof(Right(S(0), 1))) {
        if (TargetIndex == 1) {
            Upper_Char(T(0), 1);
            return;
        }
        Capitalise_Words(2, false);
        return;
    }
    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
}

}  // namespace quorva
