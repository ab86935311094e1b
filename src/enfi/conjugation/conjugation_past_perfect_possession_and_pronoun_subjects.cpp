// Conjugation rules for the past and the perfect, for possession phrases
// that stood for an English "have", and for pronoun subjects. The form
// follows the English tense and the word before the verb; "minulla on" or
// "olen" before a verb goes back to the plain pronoun; a pronoun before the
// verb gives its person ending and merges with it into one verb phrase.
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Possession phrases before a verb and the subject pronoun they stand for:
// in the past, in the present.
struct PossessionPronounRow {
    const char32_t* past;
    const char32_t* present;
    const char32_t* pronoun;
};
constexpr PossessionPronounRow kPossessionPhrases[] = {
    {U"minulla oli", U"minulla on", U"minä"}, {U"sinulla oli", U"sinulla on", U"sinä"},
    {U"meillä oli", U"meillä on", U"me"},     {U"heillä oli", U"heillä on", U"he"},
    {U"hänellä oli", U"hänellä on", U"hän"},  {U"sillä oli", U"sillä on", U"se"},
};

// Forms of be before an -ing verb and the English pronoun they began with.
struct BeFormRow {
    const char32_t* text;
    const char32_t* pronoun;
};
constexpr BeFormRow kBeForms[] = {
    {U"olen", U"i"},    {U"olet", U"you"},     {U"olemme", U"we"},
    {U"hän on", U"he"}, {U"he ovat", U"they"}, {U"se on", U"it"},
};

// A possession phrase of the slot before the verb becomes its pronoun, with
// the pronoun code; the tense follows the phrase.
void Possession_Phrase_To_Pronoun(VerbConjugation& v, bool past) {
    if (TargetIndex <= 2) return;
    v.VerbSuffix.clear();
    const Text phrase = LCase(T(-2));
    for (const auto& row : kPossessionPhrases) {
        if (phrase != (past ? row.past : row.present)) continue;
        Set_Code_At(TargetIndex - 2, U"29");
        T(-2) = row.pronoun;
        Tense = past ? 1 : 0;
        return;
    }
}

bool Past_And_Perfect_Forms(VerbConjugation& v) {
    // "sillä on" before a participle is the perfect "se on".
    if (TargetIndex > 2 && Lower_Is(T(-2), U"sillä on") && Tense > 0) {
        T(-2) = U"se on";
        Tense = 2;
    }
    // A participle after a noun is the simple past.
    if (CodesEnd(U"01") && Tense == 2) Tense = 1;
    // A participle before "by": the agent participle, "by" taken with it.
    if (S(2) == U"by" && Tense > 0) {
        v.VerbSuffix = By_Harmony(U"man", U"män");
        T(0) = Strong_Stem_Form(v, v.VerbSuffix);
        Consume(2);
        return Fire(U"61");
    }
    // A passive participle after an adjective: the essive of the participle.
    if (CodesEnd(U"05") && Tense == 3) {
        Text& participle = FinnishEndings[3];
        if (Ends_With(participle, U"ttu")) participle = Replace(participle, U"tu", U"tuna");
        if (Ends_With(participle, U"tty")) participle = Replace(participle, U"ty", U"tynä");
        Set_Verb_Form(v, 3);
        return Fire(U"03");
    }
    // A past verb after a pronoun, a singular noun, or a noun and an unmarked
    // adjective: the past stem.
    if ((CodesEnd(U"29") && Tense > 0) || (CodesEnd(U"01") && PrevPlural == 0 && Tense > 0) ||
        (CodesEnd(U"0105") && Tense > 0 && TagAt(TargetIndex - 4) == U"  ")) {
        Set_Verb_Form(v, 2);
        return Fire(U"03");
    }
    // A perfect with no auxiliary, preposition or postposition before it in
    // the sentence: the active past participle.
    if (ClauseCodePos == 0 && Tense == 2) {
        Set_Verb_Form(v, 4);
        return Fire(U"03");
    }
    // The simple past after a noun; after a plural noun in "t", or one with
    // a possessive suffix after its pronoun ("minun vanhempani"), with the
    // ending of the third person plural.
    if (CodesEnd(U"01") && Tense == 1) {
        if ((Ends_With(T(-2), U"t") || CodeAt(TargetIndex - 4) == U"89") && TagAt(TargetIndex - 2) == U"pl")
            v.VerbSuffix = By_Harmony(U"vat", U"vät");
        Set_Verb_Form(v, 2, v.VerbSuffix);
        return Fire(U"03");
    }
    return false;
}

bool Possession_And_Be_Phrases(VerbConjugation& v) {
    Possession_Phrase_To_Pronoun(v, true);
    Possession_Phrase_To_Pronoun(v, false);
    // "olen" before an -ing verb was "I am": the slot becomes the pronoun.
    if (CodesEnd(U"95") && Tense == 0 && Ends_With(SourceWord, U"ing")) {
        for (const auto& row : kBeForms) {
            if (T(-2) != row.text) continue;
            T(-2) = row.pronoun;
            Set_Code_At(TargetIndex - 2, U"29");
        }
    }
    return false;
}

// Subject pronouns merged with the verb: what the pronoun slot becomes and
// the person ending. The third person plural ending is built from the verb.
struct SubjectRow {
    const char32_t* words;
    const char32_t* pronoun;
    const char32_t* ending;
    Person person;
};
constexpr SubjectRow kSubjectPronouns[] = {
    {U" i minä ", U"", U"n", Person::Any},        {U" you sinä ", U"", U"t", Person::Any},
    {U" we me ", U"", U"mme", Person::Any},       {U" he she hän ", U"hän", U"", Person::ThirdSingular},
    {U" they ", U"he", U"", Person::ThirdPlural}, {U" it se ", U"se", U"", Person::ThirdSingular},
};

// A pronoun before the verb: the verb with the pronoun's person ending takes
// the pronoun's slot; a first- or second-person pronoun is dropped.
bool Pronoun_And_Verb_Merged(VerbConjugation& v) {
    if (!(CodesEnd(U"29") && !CodesEnd(U"9529") && SourceWords[SourceCount] != U"?")) return false;
    Refresh_Verb_Table();
    v.ScratchText.clear();
    // "täytyä" and the modals without person: "minun täytyy".
    Text phrase;
    if (Impersonal_Modal_Phrase(v, T(-2), phrase)) {
        T(-2) = phrase;
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"03");
        return Fire();
    }
    Person person = Person::Any;
    for (const auto& row : kSubjectPronouns) {
        if (!In_List_Lower(T(-2), row.words)) continue;
        T(-2) = row.pronoun;
        person = row.person;
        if (row.person == Person::ThirdPlural)
            v.ScratchText = U"v" + Right(T(0), 1) + U"t";
        else if (*row.ending)
            v.ScratchText = row.ending;
    }
    T(-2) += U" " + Person_Form(v, Tense + 1, person, v.ScratchText);
    TargetIndex -= 2;
    Set_Code_At(TargetIndex, U"03");
    return Fire();
}

bool Pronoun_Subjects(VerbConjugation& v) {
    if (Pronoun_And_Verb_Merged(v)) return true;
    // A participle after "ollut": the passive participle.
    if (!CodesEnd(U"29") && TargetIndex > 4 && Tense > 0) {
        if (Ends_With(T(-4), U" ollut")) Tense = 3;
        if (Tense == 3) {
            Set_Verb_Form(v, 3);
            Set_Code_At(TargetIndex - 4, U"88");
            return Fire(U"88");
        }
    }
    // A pronoun before the verb in a question: the third person plural.
    if (CodesEnd(U"29") && WordClass == 3) {
        Refresh_Verb_Table();
        if (Ends_In(T(0), 3, U" nna nnä ")) {
            EndingCut = 2;
            FinnishEndings[1] = U"e";
            FinnishEndings[2] = U"i";
        }
        v.VerbSuffix = By_Harmony(U"vat", U"vät");
        T(0) = Person_Form(v, Tense + 1, Person::ThirdPlural, v.VerbSuffix);
        return Fire(U"03");
    }
    // Auxiliary, pronoun and verb of a question: one phrase with the person
    // ending and the clitic in the auxiliary's slot.
    if (CodesEnd(U"9529") && WordClass == 3) {
        Refresh_Verb_Table();
        v.VerbSuffix.clear();
        v.SubjectWord.clear();
        v.QuestionSuffix = By_Harmony(U"ko", U"kö");
        Person person = Person::Any;
        for (const auto& row : kSubjectEndings) {
            if (!In_List_Lower(T(-2), row.words)) continue;
            person = row.person;
            if (*row.ending) v.VerbSuffix = row.ending;
            if (row.front == Front::They) {
                v.VerbSuffix = By_Final_Front_A(U"vat", U"vät");
                v.SubjectWord = U"he ";
            }
            if (row.front == Front::AsWritten) v.SubjectWord = T(-2) + U" ";
        }
        T(-4) = v.SubjectWord + Person_Form(v, 1, person, v.VerbSuffix + v.QuestionSuffix);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        return Fire(U"88");
    }
    return false;
}

}  // namespace

bool Conjugation_Past_Perfect_And_Possession_Phrases(VerbConjugation& v) {
    return Past_And_Perfect_Forms(v) || Possession_And_Be_Phrases(v);
}

bool Conjugation_Pronoun_Subjects(VerbConjugation& v) {
    return Pronoun_Subjects(v);
}

}  // namespace quorva
