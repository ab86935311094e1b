// Second-tier rules that keep an English case preposition waiting in a slot
// of its own, rebuild "noun of my noun" as a Finnish possessive phrase, turn
// "minulla on" before a verb into "olen", choose the sense of "party", lower
// a postposition that opens the sentence, make "when" opening a statement a
// conjunction, and settle the name codes of the trail for every word.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr Replacement kPossessionToAuxiliary[] = {
    {U"minulla on", U"olen"}, {U"sinulla on", U"olet"}, {U"meillä on", U"olemme"}};

void Possession_To_Auxiliary(Text& word) {
    for (const Replacement& row : kPossessionToAuxiliary)
        if (LCase(word) == row.from) word = row.to;
}

// The possessive suffix for a genitive pronoun; `vowel` is the harmony of
// the noun that takes it.
Text Suffix_For(const Text& pronoun, const Text& vowel) {
    if (pronoun == U"minun") return U"ni";
    if (pronoun == U"sinun") return U"si";
    if (pronoun == U"meidän") return U"mme";
    if (InList(pronoun, U" heidän hänen sen ")) return U"ns" + vowel;
    return Text();
}

}  // namespace

bool Tier2_Case_Prepositions_Possessor_Chains_And_Clean_Up() {
    // An English case preposition waits in a slot of its own before the
    // word's translation.
    if (In_List_Lower(SourceWord, CasePrepositions) && WordClass == 9) {
        if (CodesEnd(U"6101")) {
            Swap_Slots(-4, -2);
            Set_Code(-4, U"8888");
        }
        Append_Code(U"90");
        Open_Slot_After();
        T(-2) = LCase(SourceWord);
        WordClass = 27;
    }

    // Noun "of" my noun: the second noun with the possessive suffix, then
    // the first noun in the genitive; the first noun and "of" empty.
    if (CodesEnd(U"01919801") && WordClass > 2) {
        if (Tag(-2) == U"pl") Plural = 1;
        Get_Finnish_Endings(1, T(-2));
        // The suffix follows the harmony of the noun that takes it.
        const Text vowel = Right(FinnishEndings[4], 1) == U"ä" ? U"ä" : U"a";
        Text genitive;
        if (Finnish_Form(T(-2), Plural + 1, genitive))
            T(-2) = Left(genitive, Len(genitive) - 1) + Suffix_For(T(-4), vowel);
        T(-2) = T(-2) + U" " + Declined_Form(-8, Plural + 1);
        T(-8).clear();
        T(-6).clear();
        Set_Code(-8, U"88888888");
    }

    if (TargetIndex > 2 && WordClass == 3) Possession_To_Auxiliary(T(-2));
    if (TargetIndex > 4 && WordClass == 3) Possession_To_Auxiliary(T(-4));

    // "party" after a lower-case word is a celebration.
    if (T(0) == U"puolue" && TargetIndex > 2) {
        if (Lower_Proof(S(-2))) T(0) = U"juhla";
    }

    if (Codes_Is(U"61")) T(-2) = LCase(T(-2));

    // "when" opening a statement is the conjunction, with a comma after it.
    if (TargetIndex == 1 && T(0) == U"milloin" && SourceWords[SourceCount] != U"?") {
        T(0) = U"kun";
        S(1) = U", ";
    }

    // Names count as nouns from here on.
    Replace_Code(U"02", U"01");
    Replace_All(SlotTags, U"g2", U"g1");
    return false;
}

}  // namespace quorva
