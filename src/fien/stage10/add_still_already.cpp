// Finnish adverbs after the verb ("jo", "yhä", "myös", "taas", "nyt",
// "jälleen"): their English goes onto the waiting word and the adverb
// leaves the source, so the word between (if any) is translated next. A
// current word "still" goes inside the verb phrase before it.
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr Short_List kAdverbs(U" jo yhä myös taas nyt jälleen ");
constexpr RuleList kBeForms = U" is am are was were ";

// "still" into the verb phrase in slot `k`: in front of a one-word verb or
// an infinitive, after a form of "be" that opens the phrase. True when
// placed.
bool Place_Still(long k) {
    Text& phrase = T(k);
    long p = First_Blank(phrase);
    if (Starts_With(phrase, U"to ")) p = 0;
    if (p == 0) {
        phrase = U"still " + phrase;
    } else if (InList(Left(phrase, p - 1), kBeForms)) {
        const Text Opening = Left(phrase, p);
        phrase = Replace_Word(phrase, Opening, Opening + U"still ");
    } else {
        return false;
    }
    TargetIndex -= 2;
    return true;
}

}  // namespace

void Add_Still_Already(long& handled) {
    if (PrevWordClass < 3 && PrevPlural > 0 && PendingWord == U"is"sv) PendingWord = U"are";
    long d = 0;
    if (In_Short_List(S(2), kAdverbs) && SourceIndex + 2 <= SourceCount) d = 2;
    if (In_Short_List(S(4), kAdverbs) && SourceIndex + 4 <= SourceCount) d = 4;
    if (d > 0) {
        const Text Adverb = SourceWords[SourceIndex + d];
        if (Adverb == U"jo"sv) PendingWord += U" already";
        if (Adverb == U"nyt"sv) PendingWord += U" now";
        if (Adverb == U"yhä"sv) PendingWord += U" still";
        if (Adverb == U"myös"sv) PendingWord += U" also";
        if (Adverb == U"taas"sv) PendingWord += U" again";
        if (Adverb == U"jälleen"sv) PendingWord += U" again";
        if (d == 4) S(4) = S(2);
        Consume(2);
    }
    if (CodesEnd(U"03") && T(0) == U"still"sv) {
        if (Place_Still(-2)) {
            handled = 1;
            return;
        }
    }
    if (CodesEnd(U"0301") && T(0) == U"still"sv && Place_Still(-4)) handled = 1;
}

}  // namespace quorva
