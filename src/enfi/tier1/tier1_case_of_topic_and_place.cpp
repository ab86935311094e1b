// The English preposition after the current word, where the phrase it opens
// decides the Finnish case: the topic of telling, reading or thinking after
// "about" is the elative ("He told me about his trip.": kertoi minulle
// matkastaan), never "noin", which stays for an amount ("about ten
// people", "about an hour"); what one thanks for is the elative too
// ("Thank you for the dinner.": kiitos päivällisestä); and a building or a
// workplace after "at" is where one is inside, the inessive ("works at a
// hospital": sairaalassa), not the adessive that "at" gives a place by
// default, and one gone to is gone into, the illative ("went to church":
// kirkkoon). The preposition's source word becomes the one whose case the
// phrase takes, before the phrase is read.
#include "enfi/shared/building_words.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr const char32_t* kDeterminersOfAPhrase = U" the a an this that these those my your his her its our their ";
constexpr const char32_t* kObjectPronounsAfterAVerb = U" him her it them me us you ";
// Words after "about" that give an amount, a time or a clause, not a topic.
constexpr const char32_t* kNoTopicWords =
    U" to as half once twice noon midnight time same much many more less here there now how what why where "
    U"when "
    U"whether who whom which if it's that's ";
// Units after "about a" or "about an" that make it an amount.
constexpr const char32_t* kUnits =
    U" hundred thousand million billion dozen half third quarter minute hour day week month year decade "
    U"mile kilometre kilometer metre meter kilo kilogram litre liter percent ";
constexpr const char32_t* kArriving = U" arrive arrives arrived arriving ";
constexpr const char32_t* kThanking = U" thanks grateful thankful ";

// The phrase that opens at source slot `k` is a topic: a determiner and
// no amount, an object pronoun, a name, or a word that is no number.
bool Topic_At(long k) {
    const Text& word = SourceWords[k];
    if (word.empty() || SourceWords[k - 1] != U" ") return false;
    if (Is_Digit(word[0])) return false;
    const Text lower = LCase(word);
    if (InList(lower, U" a an ")) {
        const Text next = LCase(SourceWords[k + 2]);
        return !next.empty() && !InList(next, kUnits) && !InList(Left(next, Len(next) - 1), kUnits) &&
               !In_List_Lower(next, NumberWords) && !InList(next, U" few couple lot ");
    }
    if (InList(lower, kDeterminersOfAPhrase)) return !Lower_Is(SourceWords[k + 2], U"same");
    if (InList(lower, kObjectPronounsAfterAVerb)) return true;
    return !InList(lower, kNoTopicWords) && !In_List_Lower(lower, NumberWords) && Is_Letter(word[0]);
}

// Words after a noun that end its phrase.
constexpr const char32_t* kAfterPhrase =
    U" in on at of for with and or but to from by near when while because after before until today tonight "
    U"yesterday tomorrow every last this next again now ";

// The building word at source slot `j` ends its phrase: no noun follows
// it whose place it names ("at the hospital entrance").
bool Phrase_Ends_After(long j) {
    return SourceWords[j + 1] != U" " || Trim(SourceWords[j + 2]).empty() ||
           In_List_Lower(SourceWords[j + 2], kAfterPhrase);
}

// The phrase that opens at source slot `k` has a building for its noun:
// the noun itself, or after a determiner and at most one adjective.
bool Building_At(long k) {
    if (In_List_Lower(SourceWords[k], kBuildingWords)) return Phrase_Ends_After(k);
    if (!In_List_Lower(SourceWords[k], kDeterminersOfAPhrase)) return false;
    for (long j = k + 2; j <= k + 4; j += 2) {
        if (SourceWords[j - 1] != U" ") return false;
        if (In_List_Lower(SourceWords[j], kBuildingWords)) return Phrase_Ends_After(j);
    }
    return false;
}

}  // namespace

void Case_Of_Topic_And_Place() {
    if (S(1) != U" " || S(3) != U" ") return;
    Text& preposition = SourceWords[SourceIndex + 2];
    if (Len(preposition) < 2 || Len(preposition) > 5) return;
    const Char first = preposition[0];
    const long after = SourceIndex + 4;
    if (first == U'a') {
        // A verb's own "about" is left to the case the verb governs
        // ("think about it": ajattele sitä).
        if (preposition == U"about" && WordClass != 3 && Topic_At(after))
            preposition = U"from";
        else if (preposition == U"at" && Building_At(after))
            // Arriving at a building is arriving into it: "saapui hotelliin".
            preposition = In_List_Lower(SourceWord, kArriving) ? U"into" : U"in";
    } else if (first == U't' && preposition == U"to") {
        // Into a building after a verb of going: "went to church": kirkkoon.
        if (In_List_Lower(SourceWord, kGoingVerbsBeforePlaces) && Building_At(after)) preposition = U"into";
    } else if (first == U'f' && preposition == U"for") {
        // "Thank you for", "thanks for", "grateful for": the reason of the
        // thanks, not a doing ("thank you for coming" keeps its verb).
        const bool thanks = LCase(Headword) == U"thank you" || In_List_Lower(SourceWord, kThanking);
        if (thanks && !Ends_With(LCase(S(4)), U"ing") && Topic_At(after)) preposition = U"from";
    }
}

}  // namespace quorva
