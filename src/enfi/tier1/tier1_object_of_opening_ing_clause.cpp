// The object of the -ing verb of a clause that opens the sentence
// ("Seeking help, he called the police."): the -essa form of the verb took
// a neutral slot, so the object rules that follow a verb's code do not see
// it. The noun right after it, or after an article, takes the case of an
// object of that verb: the case the verb governs, else the partitive of a
// noun without an article ("etsiessään apua") and the whole object's
// genitive or nominative plural after one ("kuullessaan uutisen",
// "nähdessään tulokset").
#include "enfi/declension/finnish_endings.h"
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/shared/verb_government.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

bool Tier1_Object_Of_Opening_Ing_Clause() {
    if (WordClass >= 3 || TargetIndex != 3 || CodeAt(1) != U"88" || !Lower_Proof(SourceWord)) return false;
    if (Ends_With_Lower(SourceWord, U"'s") || Ends_With_Lower(SourceWord, U"s'")) return false;
    // A noun that says where or when is no object ("Walking home": kotiin).
    if (In_List_Lower(SourceWord,
                      U" home today tonight yesterday tomorrow abroad downtown upstairs downstairs "))
        return false;
    // Only articles between the -ing word and the noun.
    bool article = false;
    for (long i = SourceIndex - 2; i > 1; i -= 2) {
        if (SourceWords[i + 1] != U" " || !In_List_Lower(SourceWords[i], U" a an the ")) return false;
        article = true;
    }
    if (SourceWords[2] != U" ") return false;
    // The noun ends its phrase: the comma before the subject follows.
    if (S(1) != U", " && S(1) != U" ") return false;
    if (S(1) == U" " && !In_List_Lower(S(2), U" and or he she it they we i you ")) return false;
    Text english;
    const Text verb = Opening_Ing_Verb(english);
    if (verb.empty()) return false;
    const ObjectCase governed = Governed_Case(verb, english, U"", false);
    if (governed != ObjectCase::Accusative) {
        if (!Make_Object_Case(T(0), governed, Plural)) return false;
        Note_Joined_Object(JoinedObjectForm::Governed, governed);
    } else if (!article) {
        if (!Make_Object_Case(T(0), ObjectCase::Partitive, Plural)) return false;
        Note_Joined_Object(JoinedObjectForm::Partial, ObjectCase::Partitive);
    } else {
        Decline(T(0), 1, Plural > 0 ? 3 : 1);
        Note_Joined_Object(JoinedObjectForm::Whole, ObjectCase::Accusative);
    }
    return Complete(U"01");
}

}  // namespace quorva
