// English yes/no questions in Finnish: the verb comes first and takes the
// question suffix "ko" or "kö" after its person ending, where English uses
// "do", "does" or "did" or puts a modal first.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_verb_steps.h"
#include "sentence/rule_helpers.h"

namespace quorva {

void Make_Do_Question() {
    RuleFired = 0;
    // Only the verb of "do" + subject + verb: the third word.
    if (TargetIndex != 5) return;
    const Text rest = Split_Verb_Phrase();
    Get_Finnish_Endings(2, T(0));
    const bool back = Right(T(0), 1) == U"a";
    Text suffix = back ? U"ko" : U"kö";
    const Text plural_ending = back ? U"vat" : U"vät";
    if (Tense > 0) Tense = 1;
    if (LCase(SourceWords[1]) == U"did") Tense = 1;
    T(0) = Verb_Table_Form(T(0), Tense + 1);
    // A subject pronoun gives its person ending and goes; any other subject stays.
    const Text& subject = T(-2);
    if (subject == U"minä")
        suffix = U"n" + suffix;
    else if (subject == U"sinä")
        suffix = U"t" + suffix;
    else if (subject == U"me")
        suffix = U"mme" + suffix;
    else if (subject == U"he")
        suffix = plural_ending + suffix;
    if (InList(subject, U" minä sinä me he hän se ")) T(-2).clear();
    TargetWords[1] = T(0) + suffix + rest;
    // The code goes where the verb stood (its text is now in the first slot);
    // the codes of the first two slots stay.
    Append_Code(U"03");
    TargetIndex -= 2;
    RuleFired = 1;
}

void Make_Modal_Question() {
    RuleFired = 0;
    const Text& modal = T(0);
    Text question;
    if (modal == U"voi") question = U"voiko";
    if (modal == U"pitäisi") question = U"pitäisikö";
    if (modal == U"voisi") question = U"voisiko";
    if (modal == U"olisi") question = U"olisiko";
    if (modal == U"täytyä") question = U"täytykö";
    if (question.empty()) return;
    T(0) = question;
    RuleFired = 1;
    Append_Code(U"03");
}

}  // namespace quorva
