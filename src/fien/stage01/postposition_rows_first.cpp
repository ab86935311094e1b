// Postposition rows, first part: bare phrases that lack their "of", the
// verbal nouns in "-minen" whose waiting case preposition is built in, and
// the phrases of value, beginning and fullness.
#include "fien/stage01/postposition_rows.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using enum Mark;
using enum Exit;

// A word that fails these tests keeps its text, and the row for the same text in the fourth part
// may still rewrite it, if the token is "suhteen" and the word before has a genitive mark. The
// text tested here has to stay equal to the `is` of the routine's row, because the index offers
// the routine only while T[i] reads that text.
Exit In_Relation_To() {
    if (PrevWordClass < 3 && T(0) == U"to the relationship"sv && PrevPendingWord != U"to"sv) {
        T(0) = U"in relation to";
        WordClass = 81;
    }
    return Next;
}

// "arvosta" after a number: the number becomes the noun, "worth" the preposition.
Exit Worth_After_Number() {
    // Words stand two slots apart and the first is at 1, so an index above 2 means that there is a
    // word before whose tag can be read. With a number there, "100" and "from the value" become
    // "100" and "worth"; after any other word the phrase stays as it is.
    if (TargetIndex > 2 && T(0) == U"from the value"sv && Tag_Is(TargetIndex - 2, U"Nu")) {
        Set_Code_At(TargetIndex - 2, U"01");
        T(0) = U"worth";
        WordClass = 81;
        // "Worth" already serves as the preposition, so one that was still waiting must not stay
        // set beside it.
        PendingWord.clear();
    }
    return Next;
}

// After a word that waited for "to", the word before becomes a genitive noun.
Exit In_Connection_To() {
    if (T(0) != U"in connection to"sv) return Next;
    // The text is a full preposition already, so the class is given whatever stands before it;
    // only the change to the word before depends on the next test.
    WordClass = 81;
    if (PrevWordClass < 3 && PrevPendingWord == U"to"sv) {
        Set_Code_At(TargetIndex - 2, U"01");
        Gen(-2) = 1;
    }
    return Next;
}

// "alun jälkeen": the next source word "jälkeen" is taken into the phrase.
Exit Since_The_Beginning() {
    // S(1) is the gap and S(2) the next word, compared in its exact spelling. Both this word and
    // the one before must carry a genitive mark, as in "vuoden alun jälkeen"; without "jälkeen"
    // the word stays the plain noun "beginning".
    if (Gen(0) == 1 && Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"beginning"sv && S(2) == U"jälkeen"sv) {
        T(0) = U"since the beginning of";
        WordClass = 81;
        // The two slots are the gap and "jälkeen". Left in place, "jälkeen" would be translated
        // once more after a phrase that already holds its meaning.
        Consume(2);
    }
    return Next;
}

// Fires only when nothing was waiting at the word before and this word is not of class 8. A phrase
// turned away by either test can still get its "of" from the fourth part, whose row asks only for
// the code "01" and the token "hallinnassa".
Exit Under_Control_Of() {
    if (PrevPendingWord.empty() && WordClass != 8 && CodesEnd(U"01") && T(0) == U"under control"sv) {
        T(0) = U"under control of";
        WordClass = 81;
    }
    return Next;
}

Exit Full_Of() {
    // Plural is tested on the word before, for which a row has no field. After a singular noun
    // "täynnä" stays the plain "full", without "of" and without the postposition class.
    if (PrevWordClass < 3 && PrevPlural > 0 && T(0) == U"full"sv && S(0) == U"täynnä"sv) {
        T(0) = U"full of";
        WordClass = 81;
    }
    return Next;
}

// clang-format off
constexpr Postposition_Rule kRowsFirst[] = {
    {.code = U"01", .is = U"inside", .mark = G1_Tag},
    {.code = U"01", .is = U"broke", .word = U"poikki", .mark = G1_Tag, .becomes = U"across"},
    {.is = U"in connection with", .word = U"parissa"},
    {.is = U"on the brink", .becomes = U"on the brink of"},
    {.slot = U"ohitse"},
    {.is = U"on the border between"},
    {.is = U"resulted from"},
    {.is = U"with the help of"},
    {.slot = U"lähtein", .becomes = U"as from"},
    {.slot = U"kanssa"},
    {.is = U"to the beginning", .becomes = U"to the beginning of"},
    {.is = U"as the result", .becomes = U"as a result of"},
    {.is = U"amount", .word_class = 81, .becomes = U"amount of"},
    {.is = U"amount", .prev_noun = true, .becomes = U"amount of"},
    {.code = U"01", .is = U"onto", .word = U"päälle", .becomes = U"on top of"},
    {.ends = U"ing", .word_ends = U"miseksi", .pending = U"for", .prefix = U"for ", .clear_pending = true},
    {.ends = U"ing", .word_ends = U"misesta", .pending = U"from", .prefix = U"from ", .clear_pending = true},
    {.ends = U"ing", .word_ends = U"misestä", .pending = U"from", .prefix = U"from ", .clear_pending = true},
    {.ends = U"ing", .word_ends = U"misella", .pending = U"on", .prefix = U"by ", .clear_pending = true},
    {.ends = U"ing", .word_ends = U"misellä", .pending = U"on", .prefix = U"by ", .clear_pending = true},
    {.ends = U"ing", .word_ends = U"miseen", .pending = U"for", .prefix = U"for ", .clear_pending = true},
    {.is = U"connected", .word = U"liittyen", .becomes = U"associated"},
    {.code = U"01", .is = U"to inside", .mark = G1_Tag, .becomes = U"inside"},
    {.code = U"01", .is = U"participating", .pending = U"from", .becomes = U"from participating in", .clear_pending = true},
    {.code = U"01", .is = U"between", .word = U"välillä"},
    {.code = U"01", .is = U"in fear", .mark = G1_Tag, .becomes = U"in fear of"},
    {.is = U"to the relationship", .own = In_Relation_To},
    {.code = U"01", .is = U"on the side", .becomes = U"on the side of"},
    {.is = U"from the value", .own = Worth_After_Number},
    {.is = U"back", .slot = U"takan", .becomes = U"behind"},
    {.is = U"in connection to", .own = In_Connection_To},
    {.is = U"beside", .slot = U"äärestä"},
    {.code = U"01", .is = U"on the ride", .mark = Genitive, .becomes = U"riding on"},
    {.code = U"01", .is = U"amount", .slot = U"määrän", .prev_noun = true, .becomes = U"amount of"},
    {.code = U"01", .is = U"past", .slot = U"ohi"},
    {.code = U"01", .is = U"guilty", .slot = U"syyllinen", .punctuation_after = true, .mark = G1_Tag, .becomes = U"guilty party of"},
    {.is = U"beginning", .own = Since_The_Beginning},
    {.is = U"opposing", .slot = U"vastaisia", .becomes = U"contrary to"},
    {.is = U"ahead", .slot = U"edessä", .becomes = U"in front of"},
    {.code = U"01", .is = U"in connection", .prev_pending = U"to"},
    {.code = U"01", .is = U"ahead", .slot = U"edelle", .mark = Genitive, .becomes = U"ahead of"},
    {.is = U"with", .slot = U"parissa", .punctuation_after = true, .becomes = U"with regard to"},
    {.lower_is = U"over", .punctuation_after = true},
    {.is = U"to the middle", .prev_noun = true, .becomes = U"to the middle of"},
    {.is = U"with the help of", .slot = U"varassa"},
    {.is = U"under control", .own = Under_Control_Of},
    {.is = U"amount", .slot = U"määrä", .becomes = U"amount of"},
    {.is = U"on the edge", .becomes = U"on the edge of"},
    {.is = U"full", .own = Full_Of},
    {.is = U"among", .slot = U"seassa"},
};
// clang-format on

}  // namespace

// The rows are tried in the order of the array, and each sees the text that earlier ones left.
// "Amount" after a noun-like word becomes "amount of" in an early row, so the later "määrä" row,
// which tests for "amount", no longer matches and serves only the words that the early rows passed
// over. The array lives as long as the program, so the span stays valid.
std::span<const Postposition_Rule> Postposition_Rows_First() {
    return kRowsFirst;
}

}  // namespace quorva
