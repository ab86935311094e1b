// Pronoun forms for Finnish passives and genitive subjects: a pronoun with
// "was" or "were" before a past participle becomes the partitive pronoun with
// the past passive, a Finnish pronoun with its form of "olla" becomes the
// partitive pronoun with the present passive, and an English subject pronoun
// becomes the Finnish genitive pronoun.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_routines.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct PronounForm {
    const char32_t* from;
    const char32_t* to;
};

// English or Finnish subject pronouns, lower case, and their partitive; a
// later row wins, so "me" (also "we" in Finnish) is "meitä".
constexpr PronounForm kPartitiveBySubject[] = {
    {U" i me minä ", U"minua"},   {U" you sinä ", U"sinua"},         {U" we me ", U"meitä"},
    {U" they heidän ", U"heitä"}, {U" he she hänen hän ", U"häntä"}, {U" it se ", U"sitä"},
};

// A Finnish subject with its form of "olla", lower case, and the partitive.
constexpr PronounForm kPartitiveByBePhrase[] = {
    {U"olen", U"minua"},    {U"olet", U"sinua"},   {U"olemme", U"meitä"},
    {U"he ovat", U"heitä"}, {U"hän on", U"häntä"}, {U"se on", U"sitä"},
};

// English subject pronouns as written and their Finnish genitive.
constexpr PronounForm kGenitiveBySubject[] = {
    {U"i", U"minun"},  {U"you", U"sinun"}, {U"we", U"meidän"}, {U"they", U"heidän"},
    {U"he", U"hänen"}, {U"she", U"hänen"}, {U"it", U"sen"},
};

}  // namespace

void Object_Pronoun_To_Partitive() {
    const EntryWords verb = Split_Entry(T(0));
    T(0) = verb.first;
    Get_Finnish_Endings(2, T(0));

    Text object = T(-4);
    const Text subject = LCase(T(-4));
    for (const auto& row : kPartitiveBySubject)
        if (InList(subject, row.from)) object = row.to;

    // The passive past in -ttiin, the rest of the entry after it.
    T(0) = Entry_Form({T(0), verb.rest}, 6);
    T(-4) = object;
    T(-2).clear();
    Set_Code_At(TargetIndex - 4, U"8888");
    Append_Code(U"03");
}

void Make_Pronoun_Passive() {
    const Text subject = LCase(T(-2));
    for (const auto& row : kPartitiveByBePhrase)
        if (subject == row.from) T(-2) = row.to;

    Get_Finnish_Endings(2, T(0));
    // The passive past in -tiin becomes the present in -taan/-tään.
    const Text present = Right(T(0), 1) == U"a" ? U"taan" : U"tään";
    FinnishEndings[6] = Replace(Present_Passive_Base(FinnishEndings[6]), U"tiin", present);
    Text passive;
    if (Finnish_Form(T(0), 6, passive)) T(0) = passive;
    Append_Code(U"03");
}

Text Present_Passive_Base(const Text& past) {
    if (!Ends_With(past, U"ttiin")) return past;
    return Left(past, Len(past) - 5) + U"tiin";
}

void Subject_To_Genitive_Pronoun(long index) {
    Text& slot = TargetWords[index];
    for (const auto& row : kGenitiveBySubject) {
        if (slot == row.from) {
            slot = row.to;
            return;
        }
    }
}

}  // namespace quorva
