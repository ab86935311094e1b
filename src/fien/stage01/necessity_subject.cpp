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

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Necessity_Verb {
    TextView finnish;        // the source token, or the joined phrase
    TextView english;        // after a singular third person
    TextView english_other;  // after I, you, we, they
    bool nouns_too;          // a genitive noun is its subject as well
};

// "pitää" and "piti" with a genitive noun are often a noun phrase and the
// verb "hold"/"like" ("Suomen hallitus pitää ..."); they take a pronoun
// subject only.
constexpr Necessity_Verb kNecessityVerbs[] = {
    {U"täytyy", U"must", U"must", true},
    {U"täytyi", U"had to", U"had to", true},
    {U"täytyisi", U"would have to", U"would have to", true},
    {U"on pakko", U"must", U"must", true},
    {U"oli pakko", U"had to", U"had to", true},
    {U"tarvitsee", U"needs to", U"need to", true},
    {U"ei tarvitse", U"does not need to", U"do not need to", true},
    {U"ei tarvinnut", U"did not need to", U"did not need to", true},
    {U"pitää", U"must", U"must", false},
    {U"piti", U"had to", U"had to", false},
    {U"pitäisi", U"should", U"should", false},
};

struct Subject_Pronoun {
    TextView possessive;
    TextView subject;
    bool third_singular;
};

constexpr Subject_Pronoun kSubjectPronouns[] = {
    {U"my", U"I", false},  {U"your", U"you", false}, {U"our", U"we", false}, {U"their", U"they", false},
    {U"his", U"he", true}, {U"her", U"she", true},   {U"its", U"it", true},
};

const Necessity_Verb* Necessity_Of_Word() {
    // A joined phrase ("on pakko", "ei tarvitse") stands in the headword;
    // the token may hold its first word only.
    const Text token = LCase(SourceWord);
    const Text head = LCase(Headword);
    for (const auto& verb : kNecessityVerbs)
        if (token == verb.finnish || head == verb.finnish) return &verb;
    return nullptr;
}

}  // namespace

bool Necessity_With_Genitive_Subject() {
    if (TargetIndex <= 2 || WordClass != 3 || !PendingWord.empty()) return false;
    const Necessity_Verb* verb = Necessity_Of_Word();
    if (verb == nullptr) return false;
    // The verb follows its genitive directly: "minun täytyy", not "minun
    // mielestäni täytyy".
    if (!Is_Word(S(-1), U" "sv)) return false;

    Text& subject = T(-2);
    bool third_singular = true;
    if (CodesEnd(U"98")) {
        const Text lower = LCase(subject);
        const Subject_Pronoun* found = nullptr;
        for (const auto& row : kSubjectPronouns)
            if (lower == row.possessive) found = &row;
        if (found == nullptr) return false;
        subject = Text(found->subject);
        third_singular = found->third_singular;
        Set_Code_At(TargetIndex - 2, U"29");
    } else if (verb->nouns_too && CodesEnd(U"01") && Gen(-2) > 0 && Ends_With(S(-2), U"n") &&
               !Has_Blank(subject) && !subject.empty()) {
        // A genitive noun: a common noun is a known one ("the boy"), a name
        // stays as it is.
        if (PrevWordClass == 1 && (Lower_Proof(S(-2)) || TargetIndex == 3))
            subject = U"the " + LCase(Left(subject, 1)) + Mid(subject, 2);
        Gen(-2) = 0;
        Set_Tag_At(TargetIndex - 2, U"  ");
        third_singular = PrevPlural == 0;
    } else {
        return false;
    }
    T(0) = Text(third_singular ? verb->english : verb->english_other);
    return Complete(U"03");
}

}  // namespace quorva
