// A listed given name followed by a capitalised word: the possessive
// pronoun becomes "his" or "her", and the next word is looked up. A word
// that the look-up carried over unchanged (a surname) joins the name's
// slot; any other hit is taken back so the word is translated in its turn.
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

long NamePossessiveSet = 0;

namespace {

// What the look-up of the next word overwrites of the name's own flags; put
// back when the look-up is taken back, so the name keeps its class.
struct Name_Flags {
    long word_class = WordClass;
    long original_class = OriginalWordClass;
    long plural = Plural;
    long tense = Tense;
    Text headword = Headword;
    Text pending_word = PendingWord;

    void Restore() const {
        WordClass = word_class;
        OriginalWordClass = original_class;
        Plural = plural;
        Tense = tense;
        Headword = headword;
        PendingWord = pending_word;
    }
};

void Join_Next_Word_To_Name(long& handled) {
    Restore_Word_Case();
    T(-1) = T(-1) + U" " + T(0);
    TargetIndex -= 1;
    Consume(2);
    handled = 1;
}

}  // namespace

void Name_Possessive_Pronoun(long& handled) {
    if (S(1) != U" "sv || Lower_Proof(S(2))) return;
    const Text Name = LCase(S(0));
    if (In_Long_List(Name, FemaleNames)) {
        PossessivePronoun = U"her";
        NamePossessiveSet = 1;
    }
    if (In_Long_List(Name, MaleNames)) {
        PossessivePronoun = U"his";
        NamePossessiveSet = 1;
    }
    if (NamePossessiveSet <= 0) return;
    const Name_Flags name_flags;
    LookupWord = LCase(S(2));
    Look_Up_Word(0, U"");
    if (LookupFound == 0) {
        LookupWord = LCase(S(2));
        Fi_Analyse_Stage_1();
    }
    if (!PendingWord.empty() && LookupFound > 0 && T(-1) == S(0)) return Join_Next_Word_To_Name(handled);
    if (WordClass < 3 && Plural > 0 && PrevPlural > 0 && LookupFound > 0) {
        LookupFound = 0;
        Gen(0) = 0;
        TargetIndex -= 1;
        name_flags.Restore();
        PendingWord.clear();
        handled = 1;
        return;
    }
    if (Gen(0) > 0 && LookupFound > 0 && Has_Blank(T(-1))) {
        TargetIndex -= 1;
        WordClass = 1;
        Gen(0) = 0;
        S(1) = U", ";
        return;
    }
    LookupWord = LCase(S(2));
    if (T(0) == LookupWord && LookupFound > 0) return Join_Next_Word_To_Name(handled);
    if (LookupFound > 0) {
        TargetIndex -= 1;
        LookupFound = 0;
        LookupWord = LCase(S(0));
        name_flags.Restore();
        handled = 1;
    }
}

}  // namespace quorva
