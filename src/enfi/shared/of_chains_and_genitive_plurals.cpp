// Genitives of the first English-to-Finnish tier: "postposition noun of noun"
// becomes owner, owned and postposition (talon oven edessä), and a noun with a
// genitive flag or a plural takes its genitive or partitive plural.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Slot k in the genitive, singular or plural after Plural.
void Make_Genitive(long k) {
    Get_Finnish_Endings(1, TargetWords[k]);
    TargetWords[k] = Form_Or_Word(TargetWords[k], 1 + Plural);
}

void Capitalise_After_Source() {
    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
}

}  // namespace

void Join_Of_Chain(long& handled) {
    const long t = TargetIndex;
    auto slot = [](long k) -> Text& { return TargetWords[k]; };
    // The phrase goes on after the current word.
    const bool goesOn = S(1) == U" ";

    if (CodesEnd(U"610191") && WordClass < 3) {
        Make_Genitive(t);
        if (goesOn) {
            // The owner waits in the genitive; the postposition stays in
            // front until the phrase ends.
            Append_Code(U"01");
            handled = 1;
            return;
        }
        // Owner, owned, postposition, in one slot; "of" disappears.
        if (TagAt(t - 4) == U"pl") Plural = 1;
        Make_Genitive(t - 4);
        slot(t - 6) = slot(t) + U" " + slot(t - 4) + U" " + slot(t - 6) + U",";
        TargetIndex = t - 6;
        Drop_Code_Chars(6);
        Append_Code(U"88");
        handled = 1;
        return;
    }

    if (CodesEnd(U"61019101") && WordClass < 3 && !goesOn) {
        // The owner of two nouns: they share one slot.
        Make_Genitive(t);
        slot(t - 2) = slot(t - 2) + U" " + slot(t);
        TargetIndex = t - 2;
        Make_Genitive(t - 6);
        slot(t - 8) = slot(t - 2) + U" " + slot(t - 6) + U" " + slot(t - 8) + U",";
        TargetIndex = t - 8;
        Drop_Code_Chars(8);
        Append_Code(U"88");
        handled = 1;
        return;
    }

    if (CodesEnd(U"61019101") && WordClass > 2) {
        // A word of another class ends the phrase: owner first, then the owned
        // noun with the postposition; "of" and the postposition's slot stay
        // empty.
        const Text owned = slot(t - 6);
        slot(t - 6) = slot(t - 2);
        slot(t - 2) = owned + U" " + slot(t - 8);
        slot(t - 8).clear();
        slot(t - 4).clear();
        Set_Code_At(t - 8, U"88888888");
        handled = 1;
    }
}

void Set_Genitive_Plural(long& index) {
    if (GenitiveFlags[index] > 0) {
        Make_Genitive(index);
        Set_Tag_At(index, U"g1");
        Capitalise_After_Source();
        return;
    }
    if (Plural > 0) {
        Get_Finnish_Endings(1, TargetWords[index]);
        TargetWords[index] = Form_Or_Word(TargetWords[index], 4);
        Set_Tag_At(index, U"pl");
    }
    Capitalise_After_Source();
}

}  // namespace quorva
