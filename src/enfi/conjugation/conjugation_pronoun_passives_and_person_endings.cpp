// Conjugation rules for a personal pronoun one to three words before the
// verb: a pronoun, an auxiliary and a past participle become the Finnish
// impersonal passive with the pronoun as its object (partitive after a past
// auxiliary, "minua luettiin"; accusative after another, "minut luetaan");
// a pronoun, an auxiliary and an -ing verb, or a pronoun right before the
// verb, become the verb with the pronoun's person ending.
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/third_person_present.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr TextView kPastAuxiliaries = U" was were oli olivat ";

// Pronouns as the partitive object of a past passive.
struct PartitiveRow {
    const char32_t* words;
    const char32_t* object;
};
constexpr PartitiveRow kPartitiveObjects[] = {
    {U" i minä ", U"minua"}, {U" you sinä ", U"sinua"}, {U" we me ", U"meitä"}, {U" they he ", U"heitä"},
    {U" he hän ", U"häntä"}, {U" she hän ", U"häntä"},  {U" it se ", U"sitä"},
};

// Subject pronouns of an -ing verb after an auxiliary; the third person
// plural ending follows the verb's final vowel.
enum class IngEnding { Keep, Listed, Plural };
struct IngSubjectRow {
    const char32_t* word;
    IngEnding ending;
    const char32_t* text;     // the listed ending
    const char32_t* subject;  // the word put in front of the verb
    Person person;
};
constexpr IngSubjectRow kIngSubjects[] = {
    {U"i", IngEnding::Listed, U"n", U"", Person::Any},
    {U"you", IngEnding::Listed, U"t", U"", Person::Any},
    {U"we", IngEnding::Listed, U"mme", U"", Person::Any},
    {U"they", IngEnding::Plural, U"", U"he ", Person::ThirdPlural},
    {U"hän", IngEnding::Keep, U"", U"hän ", Person::ThirdSingular},
    {U"she", IngEnding::Keep, U"", U"hän ", Person::ThirdSingular},
    {U"it", IngEnding::Keep, U"", U"se ", Person::ThirdSingular},
};

// Pronouns as the accusative object of a present passive.
struct AccusativeRow {
    const char32_t* word;
    const char32_t* object;
};
constexpr AccusativeRow kAccusativeObjects[] = {
    {U"i", U"minut"},    {U"you", U"sinut"},  {U"we", U"meidät"}, {U"they", U"heidät"},
    {U"hän", U"hänet "}, {U"she", U"hänet "}, {U"it", U"sitä "},
};

// The slot's pronoun as the partitive object; every row is tried on the
// slot's text as the rows before it left it.
void Partitive_Object(Text& slot) {
    for (const auto& row : kPartitiveObjects)
        if (In_List_Lower(slot, row.words)) slot = row.object;
}

bool Pronoun_Passives(VerbConjugation&) {
    // Pronoun, past auxiliary, neutral slot and participle.
    if (CodesEnd(U"299588") && Tense > 0 && InList(T(-4), kPastAuxiliaries)) {
        Rebuild_Verb(6);
        Partitive_Object(T(-6));
        T(-4).clear();
        Set_Code_At(TargetIndex - 6, U"888888");
        return Fire(U"03");
    }
    // Pronoun, past auxiliary and participle: the past passive takes the
    // auxiliary's slot.
    if (CodesEnd(U"2995") && Tense > 0 && InList(T(-2), kPastAuxiliaries)) {
        Rebuild_Verb(6);
        T(-2) = T(0);
        Partitive_Object(T(-4));
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"03");
        return Fire();
    }
    return false;
}

bool Ing_Verb_After_Pronoun_And_Auxiliary(VerbConjugation& v) {
    if (!(CodesEnd(U"2995") && WordClass == 3 && Right(SourceWord, 3) == U"ing")) return false;
    Tense = InList(T(-2), kPastAuxiliaries) ? 1 : 0;
    Refresh_Verb_Table();
    v.VerbSuffix = Tense == 0 ? Right(Ending(1), 1) : Text();
    Person person = Person::ThirdSingular;
    bool matched = false;
    const Text subject = LCase(T(-4));
    for (const auto& row : kIngSubjects) {
        if (subject != row.word) continue;
        matched = true;
        person = row.person;
        if (row.ending == IngEnding::Listed) v.VerbSuffix = row.text;
        if (row.ending == IngEnding::Plural) v.VerbSuffix = By_Final_Front_A(U"vat", U"vät");
        v.SubjectWord = row.subject;
    }
    // The third person present takes its long vowel from the strong stem.
    if (person == Person::ThirdSingular && Tense == 0) v.VerbSuffix.clear();
    T(0) = v.SubjectWord + Person_Form(v, Tense + 1, person, v.VerbSuffix);
    // A subject that is none of the listed pronouns keeps its slot.
    if (matched) {
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"88");
    }
    T(-2).clear();
    Set_Code_At(TargetIndex - 2, U"88");
    Tense = 0;
    WordClass = 3;
    return Fire_With_Driver_Code();
}

bool Present_Passive_After_Pronoun_And_Auxiliary(VerbConjugation& v) {
    // has/have/had make the perfect with the pronoun as its subject; the
    // perfect rules further on build it.
    if (!(CodesEnd(U"2995") && WordClass == 3 && Tense > 0 && !InList(T(-2), U" has have had ")))
        return false;
    Refresh_Verb_Table();
    if (!InList(T(-2), kPastAuxiliaries)) Tense = 0;
    if (Tense == 0) {
        // The past passive becomes the present passive ("tehtiin": tehdään).
        Set_Present_Passive_Ending(T(0), Right(T(0), 1) == U"a");
    }
    const Text subject = LCase(T(-4));
    bool matched = false;
    for (const auto& row : kAccusativeObjects) {
        if (subject != row.word) continue;
        v.VerbSuffix = row.object;
        matched = true;
    }
    // A subject that is none of the listed pronouns is no object word; it
    // keeps its slot.
    if (matched) {
        T(0) = LCase(v.VerbSuffix) + U" " + Verb_Form(v, 6);
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"88");
    } else {
        Set_Verb_Form(v, 6);
    }
    T(-2).clear();
    Set_Code_At(TargetIndex - 2, U"88");
    Tense = 0;
    WordClass = 3;
    return Fire_With_Driver_Code();
}

bool Person_Ending_After_Pronoun(VerbConjugation& v) {
    if (!(CodesEnd(U"29") && WordClass == 3)) return false;
    Refresh_Verb_Table();
    v.VerbSuffix.clear();
    v.SubjectWord.clear();
    if (Tense > 0) Tense = 1;
    Person person = Person::Any;
    // "täytyä" and the modals without person: "minun täytyy".
    Text phrase;
    if (Impersonal_Modal_Phrase(v, T(-2), phrase)) {
        T(0) = phrase;
        T(-2).clear();
        Set_Code_At(TargetIndex - 2, U"88");
        Tense = 0;
        WordClass = 3;
        return Fire_With_Driver_Code();
    }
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
    T(0) = v.SubjectWord + Person_Form(v, Tense + 1, person, v.VerbSuffix);
    T(-2).clear();
    Set_Code_At(TargetIndex - 2, U"88");
    Tense = 0;
    WordClass = 3;
    return Fire_With_Driver_Code();
}

}  // namespace

bool Conjugation_Pronoun_Passives_And_Person_Endings(VerbConjugation& v) {
    return Pronoun_Passives(v) || Ing_Verb_After_Pronoun_And_Auxiliary(v) ||
           Present_Passive_After_Pronoun_And_Auxiliary(v) || Person_Ending_After_Pronoun(v);
}

}  // namespace quorva
