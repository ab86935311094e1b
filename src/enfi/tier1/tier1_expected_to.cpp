// "X is expected to rise": English says what people expect, believe or say
// of a subject with a passive and "to"; Finnish says it with the impersonal
// passive of the verb of saying and the subject in the genitive before it,
// the verb in the active present participle ("Hintojen odotetaan nousevan",
// "Sen sanotaan olevan totta").
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/third_person_present.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The English participle and the Finnish passive, present and past.
struct SayingVerb {
    const char32_t* english;
    const char32_t* present;
    const char32_t* past;
};
constexpr SayingVerb kSayingVerbs[] = {
    {U"expected", U"odotetaan", U"odotettiin"},   {U"said", U"sanotaan", U"sanottiin"},
    {U"believed", U"uskotaan", U"uskottiin"},     {U"thought", U"arvellaan", U"arveltiin"},
    {U"estimated", U"arvioidaan", U"arvioitiin"}, {U"reported", U"kerrotaan", U"kerrottiin"},
};

// The genitive of a subject pronoun, English or Finnish, empty for any
// other word.
Text Genitive_Of_Pronoun(const Text& english, const Text& finnish) {
    static constexpr struct {
        const char32_t* english;
        const char32_t* finnish;
        const char32_t* genitive;
    } kGenitives[] = {
        {U"i", U"minä", U"minun"},   {U"you", U"sinä", U"sinun"}, {U"he", U"hän", U"hänen"},
        {U"she", U"hän", U"hänen"},  {U"it", U"se", U"sen"},      {U"we", U"me", U"meidän"},
        {U"they", U"he", U"heidän"},
    };
    for (const auto& row : kGenitives)
        if (LCase(english) == row.english) return row.genitive;
    for (const auto& row : kGenitives)
        if (LCase(Trim(finnish)) == row.finnish) return row.genitive;
    return {};
}

}  // namespace

bool Tier1_Passive_Of_Saying_And_To() {
    if (WordClass != 3 || TargetIndex < 9 || Tense != 0 || !Lower_Is(S(-2), U"to") ||
        !In_List_Lower(S(-6), U" is are was were ") || !InList(CodeAt(TargetIndex - 8), U" 01 29 ") ||
        S(-1) != U" " || S(-3) != U" " || S(-5) != U" ")
        return false;
    const Text participle = LCase(S(-4));
    const SayingVerb* saying = nullptr;
    for (const auto& row : kSayingVerbs)
        if (participle == row.english) saying = &row;
    if (saying == nullptr) return false;
    const bool past = In_List_Lower(S(-6), U" was were ");

    // The subject in the genitive.
    Text& subject = T(-8);
    Text genitive = Genitive_Of_Pronoun(S(-8), subject);
    if (genitive.empty() && CodeAt(TargetIndex - 8) == U"01") {
        const bool plural = TagAt(TargetIndex - 8) == U"pl";
        genitive = subject;
        Decline_Last_Word(genitive, plural ? 2 : 1, 1);
    }
    if (genitive.empty()) return false;
    if (UCase_Char(subject[0]) == subject[0] && LCase_Char(subject[0]) != subject[0]) Upper_Char(genitive, 1);
    subject = genitive;

    // The verb in the active present participle, in the genitive.
    const EntryWords verb = Split_Entry(T(0));
    Get_Finnish_Endings(2, verb.first);
    Text stem;
    if (!Third_Person_Stem(verb.first, stem)) return false;
    T(0) = stem + (Last_Harmony_Vowel_Back(verb.first) ? U"van" : U"vän") + verb.rest;

    T(-6) = past ? saying->past : saying->present;
    T(-4).clear();
    T(-3).clear();
    T(-2).clear();
    T(-1).clear();
    Set_Code_At(TargetIndex - 8, U"88");
    Set_Code_At(TargetIndex - 6, U"88");
    Set_Code_At(TargetIndex - 4, U"88");
    Set_Code_At(TargetIndex - 2, U"88");
    Tense = 0;
    RuleFired = 1;
    return Complete(U"03");
}

}  // namespace quorva
