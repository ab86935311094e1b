/*
 * Edits or reads the current target word T(0) through state shared with the calling rules: the
 * split parks the remainder in Tier1, and forms and harmony come from the ending table loaded
 * last, so that table must already belong to this word.
 */
#include "enfi/tier1/tier1_word_form_steps.h"

#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/third_person_present.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/slots.h"

namespace quorva {

void Tier1_Split_Current_Word() {
    Text& word = T(0);
    Tier1.WorkPos = InStr(word, U" ");
    Tier1.WorkText.clear();
    if (Tier1.WorkPos > 0) {
        // Copied before the word is cut in place: "ottaa pois" has WorkPos 6, giving " pois" and
        // then "ottaa".
        Tier1.WorkText = U" " + Right(word, Len(word) - Tier1.WorkPos);
        word = Left(word, Tier1.WorkPos - 1);
    }
}

Text Tier1_Current_Form(long k) {
    // Preset to the whole word because the result of Finnish_Form is not checked.
    Text form = T(0);
    Finnish_Form(T(0), k, form);
    return form;
}

Text Tier1_Strong_Stem() {
    Text stem;
    if (Third_Person_Stem(T(0), stem)) return stem;
    return Tier1_Current_Form(1);
}

Text Tier1_Harmony(TextView back, TextView front) {
    // Any other ending, an empty slot included, gives the front variant.
    return Right(FinnishEndings[3], 1) == U"u" ? Text(back) : Text(front);
}

void Tier1_Exchange(Text& a, Text& b) {
    // Overwrites WorkWord, which afterwards still holds the old a.
    Tier1.WorkWord = a;
    a = b;
    b = Tier1.WorkWord;
}

namespace {

struct PronounNegation {
    const char32_t* pronoun;
    const char32_t* negation;
};

// "they" stands for the Finnish "he" until the sentence is polished.
constexpr PronounNegation kPronounNegations[] = {
    {U"minä", U"en"}, {U"sinä", U"et"}, {U"me", U"emme"}, {U"te", U"ette"}, {U"they", U"eivät"},
};

}  // namespace

Text Tier1_Negative_Verb_Of(const Text& subject) {
    // Lowercased so that a sentence-initial "Minä" matches too.
    const Text pronoun = LCase(subject);
    for (const auto& row : kPronounNegations)
        if (pronoun == row.pronoun) return row.negation;
    return {};
}

}  // namespace quorva
