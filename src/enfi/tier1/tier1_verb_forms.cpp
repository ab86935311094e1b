// The Finnish verb forms of English verb groups: the passive present and past
// (is/are/was/were with a past participle), the perfect (has/have/had with a
// past participle), the present stem of a plural verb and the -va participle
// after "olevan". Each builds on the verb table of the current verb.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/third_person_present.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_verb_steps.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The verb table holds no form: the verb matched no row.
bool Verb_Table_Empty() {
    for (long k = 1; k <= 7; ++k)
        if (!FinnishEndings[k].empty()) return false;
    return true;
}

// The steps every routine starts with: the verb split from the rest of its
// translation, then its table.
Text Verb_And_Table() {
    Text rest = Split_Verb_Phrase();
    Get_Finnish_Endings(2, T(0));
    return rest;
}

}  // namespace

Text Split_Verb_Phrase() {
    Text& verb = T(0);
    const long p = InStr(verb, U" ");
    if (p == 0) return Text();
    Text rest = U" " + Right(verb, Len(verb) - p);
    verb = Left(verb, p - 1);
    return rest;
}

Text Verb_Table_Form(const Text& verb, long k) {
    if (EndingCut > Len(verb) || (EndingCut > 0 && Verb_Table_Empty())) return verb;
    return Left(verb, Len(verb) - EndingCut) + FinnishEndings[k];
}

void Make_Long_Vowel_Verb() {
    const Text rest = Verb_And_Table();
    // The present passive from the past passive ("tehtiin": tehdään), in the
    // harmony of the verb's participle.
    const bool back = Right(FinnishEndings[3], 1) == U"u";
    const Text past = Verb_Table_Form(T(0), 6);
    T(-2) = (past == T(0) ? past : Present_Passive(past, back)) + rest;
    TargetIndex -= 2;
    Set_Code_At(TargetIndex, U"03");
    RuleFired = 1;
}

void Make_Passive_Past_Verb() {
    const Text rest = Verb_And_Table();
    T(-2) = Verb_Table_Form(T(0), 6) + rest;
    TargetIndex -= 2;
    Set_Code_At(TargetIndex, U"03");
}

void Make_Perfect_Verb() {
    const Text rest = Verb_And_Table();
    // "have" takes the plural participle, "has" and "had" the singular.
    const long participle = T(-2) == U"have" ? 5 : 4;
    T(0) = Verb_Table_Form(T(0), participle) + rest;
    T(-2) = T(-2) == U"had" ? U"oli" : U"on";
    Set_Code_At(TargetIndex - 2, U"88");
    RuleFired = 1;
    Append_Code(U"03");
}

void Make_Present_Stem_Verb() {
    const Text rest = Verb_And_Table();
    T(0) = Verb_Table_Form(T(0), 1) + rest;
    RuleFired = 1;
    Append_Code(U"03");
}

void Make_Va_Participle() {
    const Text rest = Verb_And_Table();
    // The passive participle's "ttu"/"tty" becomes the -va participle's
    // genitive "van"/"vän".
    const Text ending = Right(FinnishEndings[3], 1) == U"u" ? U"van" : U"vän";
    FinnishEndings[3] = Replace(FinnishEndings[3], U"ttu", ending);
    FinnishEndings[3] = Replace(FinnishEndings[3], U"tty", ending);
    T(-2) = Verb_Table_Form(T(0), 3) + rest;
    RuleFired = 1;
    TargetIndex -= 2;
    Set_Code_At(TargetIndex, U"88");
}

}  // namespace quorva
