// Stage 2: English phrases that stand for a Finnish postposition, word senses
// that read or take the following source words ("next 5", "until 6"), the
// waiting preposition placed before a noun, numbers, and capitalised genitives.
#include <cstdint>

#include "fien/stage02/stage2_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kFeelFeltFeelingFeels = U" feel felt feeling feels ";

// A phrase that stands for a postposition: the class 81 and, where it needs
// one, its closing word. An empty Finnish word matches any source word.
struct Postposition_Phrase {
    TextView english;
    TextView finnish;
    bool postposition;
    TextView full;
};

constexpr Postposition_Phrase kPostpositionPhrases[] = {
    {U"at the edge", U"äärellä", true, U"at the edge of"},
    {U"through", U"läpi", true, U""},
    {U"from alongside", U"", true, U""},
    {U"from the front", U"", true, U"from the front of"},
    {U"in favour of", U"", true, U""},
    {U"in connection with", U"", true, U""},
    {U"by way of", U"", true, U""},
    {U"on behalf of", U"", true, U""},
    {U"with", U"kanssa", true, U""},
    {U"in addition", U"", false, U"in addition to"},
};

// A bit for the length of each phrase above: a slot of another length is
// none of them. (A phrase of 64 letters or more would not compile: the shift
// is worked out at compile time.)
constexpr uint64_t kPostpositionPhraseLengths = [] {
    uint64_t lengths = 0;
    for (const auto& phrase : kPostpositionPhrases)
        lengths |= uint64_t{1} << phrase.english.size();
    return lengths;
}();

}  // namespace

bool Stage2_Postposition_Phrases_And_Look_Ahead_Senses() {
    // The slot is looked up once for every rule: a rule that moves
    // TargetIndex returns, and one that fires rewrites the slot in place.
    Text& word = T(0);
    // A slot of no phrase's length is passed over (a phrase that a row
    // lengthens matches no later row).
    if (word.size() < 64 && ((kPostpositionPhraseLengths >> word.size()) & 1)) {
        for (const auto& phrase : kPostpositionPhrases) {
            if (word != phrase.english) continue;
            if (!phrase.finnish.empty() && S(0) != phrase.finnish) continue;
            if (phrase.postposition) WordClass = 81;
            if (!phrase.full.empty()) word = Text(phrase.full);
        }
    }
    if (Ends_With(PendingWord, U" its")) PendingWord = Replace_Word(PendingWord, U" its", U"");
    // "next" and "until" take the number after them.
    if (Gen(0) > 0 && word == U"next"sv && Val(S(2)) > 0) {
        word = U"next " + S(2);
        Consume(2);
        WordClass = 5;
    }
    if (S(4) == U"asti"sv && word == U"clock"sv && Val(S(2)) > 0) {
        word = U"until " + S(2);
        Consume(4);
        WordClass = 8;
    }
    if (S(0) == U"maata"sv && word == U"countries"sv) word = U"country";
    if (S(4) == U"kaduille"sv && word == U"left"sv) {
        word = U"took to the streets";
        S(4).clear();
    }
    if (Ends_With(word, U" maine")) {
        word = Replace_Word(word, U" maine", U"-like");
        WordClass = 5;
    }
    if (TargetIndex > 2 && PrevWordClass < 3 && word == U"more"sv && SourceWord == U"lisää"sv) {
        word = U"increase";
        WordClass = 3;
        Plural = 1;
    }
    if (Ends_With(word, U" views") && Ends_With(SourceWord, U"kannat")) {
        word = Replace_Word(word, U" views", U" population");
        WordClass = 2;
    }
    if (WordClass == 5 && PendingWord == U"as"sv && S(1) != U" "sv) {
        word = U"as " + word;
        return Complete(U"05");
    }
    if (!PrevPendingWord.empty() && word == U"between"sv && SourceWord == U"kesken"sv) {
        word = U"in the middle of";
        WordClass = 8;
    }
    if (word == U"believes"sv) return Complete(U"03");
    if (word == U"companies"sv) {
        Plural = 1;
        Append_Code(U"01");
        PluralSubjectMark = TargetIndex;
        return true;
    }
    if (word == U"threatens"sv) {
        Plural = 1;
        return Complete(U"03");
    }
    if (word == U"would be left"sv) return Complete(U"88");
    // A figure before a noun with a waiting preposition is a number phrase.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Ends_In_Digit(T(-2)))
        Set_Tag_At(TargetIndex - 2, U"Nu");
    // After a "to be" phrase: the case preposition and the article before the noun.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && Starts_With(T(-2), U"to be ") &&
        Ends_With(S(-2), U"n") && In_Kept_List(PendingWord, CasePrepositions)) {
        Text article;
        Choose_Article(TargetIndex, article);
        Restore_Word_Case();
        word = PendingWord + U" " + article + U" " + word;
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 62) return Complete(U"08");
    // "from" after a verb of feeling.
    if (const long verb = WordClass == 5 && PendingWord == U"from"sv ? First_Code(U"03") : 0;
        verb > 0 && In_Short_List_Lower(TargetWords[verb], kFeelFeltFeelingFeels))
        return Complete(U"88");
    // The next four rules need a noun after a trail that ends in "01"; they
    // only neutralise codes ("88") or merge and return, so one test skips them.
    if (WordClass < 3 && CodesEnd(U"01")) {
        if (WordClass < 3 && CodesEnd(U"01") && Starts_With(PendingWord, U"in ") &&
            Starts_With(T(-2), U"in ")) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" " + word);
            return true;
        }
        // A lower-case genitive before a capitalised word is no noun of its own.
        if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
            Capital_Proof(S(0)) && Lower_Proof(T(-2)))
            Set_Code_At(TargetIndex - 2, U"88");
        if (WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"01") &&
            Capital_Proof(S(0)) && PendingWord == PrevPendingWord && Lower_Proof(T(-2)))
            Set_Code_At(TargetIndex - 2, U"88");
        // Two capitalised genitives: one name.
        if (TargetIndex > 3 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") &&
            Tag_Is(TargetIndex - 2, U"g1") && Capital_Proof(T(-2))) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + T(-1) + word);
            return true;
        }
    }
    if (WordClass == 3 && PendingPhrase.empty() && DeferredVerb.empty() && PendingWord == U"to"sv &&
        First_Code(U"78") == 0) {
        word = U"to " + word;
        return Complete(U"03");
    }
    // A number and its noun: one plural slot.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1") && Val(Left(T(-2), 1)) > 0) {
        Plural = 1;
        Merge_Back(2, T(-2) + U" " + word);
        Restore_Word_Case();
        Set_Tag_At(TargetIndex - 2, U"  ");
        return true;
    }
    // "to be" goes in front of the adverb before it.
    if (WordClass == 9 && CodesEnd(U"05") && Starts_With(word, U"to be ") && Ends_With(T(-2), U"ly")) {
        Replace_In_Place(word, U"to be ", U"");
        Merge_Back(2, U"to be " + T(-2) + U" " + word);
        return true;
    }
    return false;
}

}  // namespace quorva
