// The vowel harmony of an ending for the current target word, and what an
// English past form becomes in Finnish: the passive past participle used as
// an adjective (kirjoitettu) or the simple past on the past stem (tiesi),
// coded as a finished verb.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

void Get_Harmony_Vowel(Text& vowel) {
    // A capital front vowel counts too: "Äiti" takes "ä".
    const Text word = LCase(T(0));
    vowel = (Contains(word, U"ä") || Contains(word, U"ö") || Contains(word, U"y")) ? U"ä" : U"a";
}

void Make_Participle(long& handled) {
    handled = 0;
    const Text whole = T(0);
    const EntryWords verb = Split_Entry(whole);
    T(0) = verb.first;
    Get_Finnish_Endings(2, T(0));

    bool applied = false;
    // The passive past participle as an adjective; no later rule applies.
    auto participle = [&] {
        T(0) = Entry_Form(verb, 3);
        WordClass = 5;
        Tense = 0;
        applied = true;
    };
    // The simple past (the past stem is also the third person singular) as
    // a finished verb.
    auto pastForm = [&] {
        // After a plural noun subject in the nominative ("hinnat", "minun
        // vanhempani") the past takes the third person plural ending.
        Text ending;
        if (CodesEnd(U"01") && TagAt(TargetIndex - 2) == U"pl" &&
            (Ends_With(T(-2), U"t") || CodeAt(TargetIndex - 4) == U"89"))
            ending = Last_Harmony_Vowel_Back(verb.first) ? U"vat" : U"vät";
        T(0) = Entry_Form(verb, 2, ending);
        Append_Code(U"03");
        handled = 1;
    };

    if (WordClass == 3 && Tense == 3) {
        participle();
        return;
    }
    // A noun, the participle and a preposition: "a letter written in".
    // The end of the sentence counts as a preposition: the case list holds
    // two blanks in a row.
    if (InStr(CasePrepositions, U" " + S(2) + U" ") > 0 && Tense == 2 && WordClass == 3 && CodesEnd(U"01"))
        participle();
    // A past verb after punctuation starts a clause of its own.
    if (Tense == 1 && TargetIndex > 2 && T(-1) != U" ") {
        pastForm();
        return;
    }
    if (WordClass == 3 && CodesEnd(U"88") && Tense == 1) {
        pastForm();
        return;
    }
    if (CodesEnd(U"90") && WordClass == 3 && Tense > 0) participle();
    if (CodesEnd(U"03") && WordClass == 3 && Tense == 1) participle();
    if (Tense == 1) {
        pastForm();
        return;
    }
    if (!applied) T(0) = whole;
}

}  // namespace quorva
