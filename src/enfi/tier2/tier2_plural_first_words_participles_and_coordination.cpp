// Second-tier rules for a plural noun that opens the sentence, a past
// participle after an article, a verb with the English -s ending, words
// after a possessor with "'s", "ja", "tai" and "vai" after a noun, a
// preposition phrase closed by punctuation and the second of two nouns
// coordinated after a preposition.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Plural_First_Words_Participles_And_Coordination() {
    // A plural noun as the first word: the nominative plural, or the
    // partitive plural before "of". The trail starts afresh with it.
    if (TargetIndex == 1 && WordClass < 3 && Plural > 0) {
        const bool of_follows = S(2) == U"of";
        Decline(T(0), 1, of_follows ? 4 : 3);
        ClassCodes = U"01";
        Set_Tag(0, of_follows ? U"  " : U"pl");
        return true;
    }

    // A past participle after a lower-case article is an adjective.
    if (SourceIndex > 2 && WordClass == 3 && Tense > 0) {
        if (InList(S(-2), U" a an the ") && InStr(T(0), U" ") == 0) {
            Decline(T(0), 2, 3);
            WordClass = 5;
            Tense = 0;
        }
    }

    // A verb with the -s ending after a noun: the third person singular,
    // the present stem with its last letter doubled.
    if (CodesEnd(U"01") && WordClass == 3 && Plural > 0) {
        Get_Finnish_Endings(2, T(0));
        Text stem;
        if (Finnish_Form(T(0), 1, stem)) T(0) = stem + Right(FinnishEndings[1], 1);
        return Complete(U"03");
    }

    // A past participle after a possessor with "'s": its genitive joins the
    // possessor, and the joined slot is an adjective.
    if (CodesEnd(U"01") && WordClass == 3 && Tense > 0) {
        if (Right(S(-2), 2) == U"'s") {
            Decline(T(0), 2, 3);
            Decline(T(0), 1, 1);
            Join_Back(T(-2) + U" " + T(0));
            Set_Code(0, U"05");
            return true;
        }
    }

    // An adjective after a possessor with "'s" does the same.
    if (CodesEnd(U"01") && WordClass == 5) {
        if (Right(S(-2), 2) == U"'s") {
            Decline(T(0), 1, 1 + Plural);
            Join_Back(T(-2) + U" " + T(0));
            Set_Code(0, U"05");
            return true;
        }
    }

    // A noun with "'s" after a postposition is a possessor in the genitive.
    if (CodesEnd(U"61") && WordClass < 3) {
        if (Right(S(0), 2) == U"'s") {
            Decline(T(0), 1, 1 + Plural);
            Append_Code(U"01");
            Set_Tag(0, U"g1");
            return true;
        }
    }

    // "ja", "tai" or "vai" joins the noun before it.
    if (CodesEnd(U"01") && InList(T(0), U" ja tai vai ")) {
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }

    // A preposition phrase that punctuation or the sentence's end closes.
    if (CodesEnd(U"90") && WordClass < 3 && S(1) != U" ") {
        Inflect_Preposition_Phrase();
        return true;
    }

    // The second of two nouns coordinated after a preposition takes the
    // illative, built on its case stem, and joins the first.
    if (CodesEnd(U"9001") && WordClass < 3) {
        if (Right(T(-2), 4) == U"n ja") {
            Get_Finnish_Endings(1, T(0));
            Text& stem = FinnishEndings[5 + Plural];
            stem = stem + Right(stem, 1) + U"n";
            Join_Back(T(-2) + U" " + Form_Or_Word(T(0), 5 + Plural));
            return true;
        }
    }
    return false;
}

}  // namespace quorva
