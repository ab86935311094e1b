// Necessity with its subject in the genitive: "minun täytyy lähteä" is "I
// must leave", "pojan täytyi odottaa" "the boy had to wait", "sinun ei
// tarvitse tulla" "you do not need to come". The genitive before the verb of
// necessity is the English subject, not an owner: a possessive determiner
// becomes the subject pronoun and the verb the English modal of its tense,
// so that the infinitive after it follows as after any modal.
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Necessity_Verb {
    TextView finnish;        // the source token, or the joined phrase
    TextView english;        // after a singular third person
    TextView english_other;  // after I, you, we, they
    bool nouns_too;          // a genitive noun is its subject as well
    bool after_negation;     // the form after a separate "ei" ("ei tarvinnut")
};

// "pitää" and "piti" with a genitive noun are often a noun phrase and the
// verb "hold"/"like" ("Suomen hallitus pitää ..."); they take a pronoun
// subject only.
constexpr Necessity_Verb kNecessityVerbs[] = {
    {U"täytyy", U"must", U"must", true, false},
    {U"täytyi", U"had to", U"had to", true, false},
    {U"täytyisi", U"would have to", U"would have to", true, false},
    {U"on pakko", U"must", U"must", true, false},
    {U"oli pakko", U"had to", U"had to", true, false},
    {U"tarvitsee", U"needs to", U"need to", true, false},
    {U"ei tarvitse", U"does not need to", U"do not need to", true, false},
    {U"ei tarvinnut", U"did not need to", U"did not need to", true, false},
    {U"pitää", U"must", U"must", false, false},
    {U"piti", U"had to", U"had to", false, false},
    {U"pitäisi", U"should", U"should", false, false},
    {U"ei pitäisi", U"should not", U"should not", false, false},
    {U"ei pidä", U"must not", U"must not", false, false},
    {U"ei täydy", U"does not have to", U"do not have to", true, false},
    {U"tarvitse", U"does not need to", U"do not need to", true, true},
    {U"tarvinnut", U"did not need to", U"did not need to", true, true},
    {U"täydy", U"does not have to", U"do not have to", true, true},
    {U"täytynyt", U"did not have to", U"did not have to", true, true},
    {U"pidä", U"must not", U"must not", false, true},
    {U"pitäisi", U"should not", U"should not", false, true},
};

struct Subject_Pronoun {
    TextView possessive;
    TextView subject;
    bool third_singular;
};

constexpr Subject_Pronoun kPossessiveSubjects[] = {
    {U"my", U"I", false},  {U"your", U"you", false}, {U"our", U"we", false}, {U"their", U"they", false},
    {U"his", U"he", true}, {U"her", U"she", true},   {U"its", U"it", true},  {U"whose", U"who", true},
};

// The verb of necessity of the current word: `negated` tells whether a
// separate "ei" stands between it and its genitive.
const Necessity_Verb* Necessity_Of_Word(bool negated) {
    // A joined phrase ("on pakko", "ei tarvitse") stands in the headword;
    // the token may hold its first word only.
    for (const auto& verb : kNecessityVerbs)
        if (verb.after_negation == negated &&
            (Lower_Is(SourceWord, verb.finnish) || Lower_Is(Headword, verb.finnish)))
            return &verb;
    return nullptr;
}

}  // namespace

bool Necessity_With_Genitive_Subject() {
    if (TargetIndex <= 2 || WordClass != 3 || !PendingWord.empty() || SourceWord.empty()) return false;
    // Every form of the table begins with one of these letters: most verbs
    // are passed over without a copy.
    if (TextView(U"tTpPoOeEkK").find(SourceWord[0]) == TextView::npos) return false;
    // The verb follows its genitive directly ("minun täytyy", not "minun
    // mielestäni täytyy"), or after the negative verb ("minun ei tarvitse").
    if (!Is_Word(S(-1), U" "sv)) return false;
    const bool negated =
        Lower_Is(S(-2), U"ei") && Code(-2) == U"78"sv && TargetIndex > 4 && Is_Word(S(-3), U" "sv);
    const Necessity_Verb* verb = Necessity_Of_Word(negated);
    if (verb == nullptr) return false;
    const long k = negated ? -4 : -2;

    Text& subject = T(k);
    bool third_singular = true;
    const Text lower = LCase(subject);
    const Subject_Pronoun* found = nullptr;
    for (const auto& row : kPossessiveSubjects)
        if (lower == row.possessive) found = &row;
    const bool whose = lower == U"whose"sv && Lower_Is(S(k), U"kenen");
    if (found != nullptr && (Code(k) == U"98"sv || whose)) {
        subject = Is_Capitalised(subject) || found->subject == U"I"sv
                      ? UCase(Left(found->subject, 1)) + Mid(Text(found->subject), 2)
                      : Text(found->subject);
        third_singular = found->third_singular;
        Set_Code(k, U"29");
    } else if (verb->nouns_too && Code(k) == U"01"sv && Gen(k) > 0 && Ends_With(S(k), U"n") &&
               !Has_Blank(subject) && !subject.empty()) {
        // A genitive noun: a common noun is a known one ("the boy"), a name
        // stays as it is.
        // Before "ei" the word's class is no longer at hand: only a word in
        // small letters is known to be no name.
        const bool common =
            negated ? Lower_Proof(S(k)) : PrevWordClass == 1 && (Lower_Proof(S(k)) || TargetIndex == 3);
        if (common) subject = U"the " + LCase(Left(subject, 1)) + Mid(subject, 2);
        Gen(k) = 0;
        Set_Tag(k, U"  ");
        third_singular = negated ? true : PrevPlural == 0;
    } else {
        return false;
    }
    if (negated) {
        T(-2).clear();
        Set_Code(-2, U"88");
    }
    T(0) = Text(third_singular ? verb->english : verb->english_other);
    return Complete(U"03");
}

}  // namespace quorva
