// Small rewrites of the first English-to-Finnish tier: a possession or
// perfect phrase before a verb becomes the Finnish perfect auxiliary, a
// possessive determiner its genitive pronoun, a be-form before an -ing verb
// the subject pronoun from which the verb takes its person ending, and "last"
// before a time word "viime".
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

struct Rewrite {
    const char32_t* from;
    const char32_t* to;
};

// "have been" + an -ing verb: the perfect of "olla" is the auxiliary alone.
constexpr Rewrite kPerfectBeforeIng[] = {
    {U"olen ollut", U"olen"},      {U"olet ollut", U"olet"},         {U"olemme ollut", U"olemme"},
    {U"olemme olleet", U"olemme"}, {U"niiden on ollut", U"he ovat"}, {U"hän on ollut", U"hän on"},
    {U"se on ollut", U"se on"},
};

// "have" translated as possession, before a verb: the perfect auxiliary.
// The keys with "silla" are kept beside the correct "sillä".
constexpr Rewrite kPossessionBeforeVerb[] = {
    {U"minulla on", U"olen"},
    {U"sinulla on", U"olet"},
    {U"meillä on", U"olemme"},
    {U"heillä on", U"he ovat"},
    {U"hänellä on", U"hän on"},
    {U"silla on", U"se on"},
    {U"sillä on", U"se on"},
    {U"minulla ei ole", U"en ole"},
    {U"sinulla ei ole", U"et ole"},
    {U"meillä ei ole", U"emme ole"},
    {U"heillä ei ole", U"he eivät ole"},
    {U"hänellä ei ole", U"hän ei ole"},
    {U"silla ei ole", U"se ei ole"},
    {U"sillä ei ole", U"se ei ole"},
};

constexpr Rewrite kPossessivePronouns[] = {
    {U"my", U"minun"},  {U"your", U"sinun"}, {U"our", U"meidän"}, {U"their", U"heidän"},
    {U"his", U"hänen"}, {U"her", U"hänen"},  {U"its", U"sen"},
};

template <size_t N>
const char32_t* Rewritten(const Text& text, const Rewrite (&rows)[N]) {
    for (const auto& row : rows)
        if (text == row.from) return row.to;
    return nullptr;
}

}  // namespace

void Make_Perfect_Negative() {
    const Text phrase = LCase(T(-2));
    const char32_t* perfect = Ends_With(SourceWord, U"ing") ? Rewritten(phrase, kPerfectBeforeIng)
                                                            : Rewritten(phrase, kPossessionBeforeVerb);
    if (!perfect) return;
    T(-2) = perfect;
    Tense = 2;
}

const char32_t* Genitive_Pronoun_Of(const Text& determiner) {
    return Rewritten(determiner, kPossessivePronouns);
}

void Translate_Possessive_Pronoun() {
    if (const char32_t* pronoun = Genitive_Pronoun_Of(T(0))) T(0) = pronoun;
}

void Be_Form_To_Pronoun(long& handled) {
    if (WordClass != 3) return;
    handled = 0;
    Text subject;
    Text& be = T(-2);
    be = LCase(be);
    if (be == U"olen") subject = U"I";
    if (be == U"olet") subject = U"you";
    if (be == U"olemme") subject = U"we";
    if (subject.empty() && !Contains(be, U" ")) return;
    if (Starts_With(be, U"he ")) subject = U"they";
    if (Starts_With(be, U"hän ")) subject = U"he";
    if (Starts_With(be, U"se ")) subject = U"it";
    if (subject.empty()) return;
    // The Finnish verb after the pronoun ("ovat" in "he ovat") goes; the
    // conjugation builds it again from the pronoun.
    be = subject;
    Set_Code_At(TargetIndex - 2, U"29");
}

void Be_Phrase_To_Pronoun(long& handled) {
    handled = 0;
    Text subject;
    if (PrevHeadword == U"i am") subject = U"i";
    if (PrevHeadword == U"you are") subject = U"you";
    if (PrevHeadword == U"we are") subject = U"we";
    if (subject.empty()) return;
    T(-2) = subject;
    Set_Code_At(TargetIndex - 2, U"29");
    Conjugate_Finnish_Verb();
    handled = RuleFired;
}

void Translate_Last() {
    const long t = TargetIndex;
    // The preposition "in" takes the case ending onto the time word.
    TargetWords[t - 2] = U"in";
    Set_Code_At(t - 2, U"90");
    TargetIndex = t + 1;
    TargetWords[t + 1] = U" ";
    TargetIndex = t + 2;
    TargetWords[t + 2] = TargetWords[t];
    TargetWords[t] = U"viime";
    Append_Code(U"05");
    WordClass = 5;
}

}  // namespace quorva
