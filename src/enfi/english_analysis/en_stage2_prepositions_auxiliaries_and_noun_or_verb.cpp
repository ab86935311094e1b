// Second English-source stage: a noun before a form of "have" or "be", the
// choice of noun or verb from the previous word's code and neighbours,
// prepositions and auxiliaries passed on as English words, and a preposition
// looked up together with the noun after "a" or "an".
#include "enfi/english_analysis/en_stage2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

namespace {

// A noun (or name) by the noun probe, else by the affix analysis, before a
// form of "have" or "be".
bool Noun_Before_Have_Or_Be() {
    if (!InList(Next_Word(), U" has have had is are am was were be been ")) return false;
    if (Noun_Probe(0) && WordClass < 3) return Finish_With_Flag_2();
    Undo();
    if (Affix_Analysis() && WordClass < 3) return Finish_With_Flag_2();
    Undo();
    return false;
}

// "in a house": the preposition and the noun after the article are looked up
// as one phrase; a hit takes the article and the noun with it.
bool Preposition_And_Noun_Phrase() {
    Save_Word();
    if (!(InList(Word(), CasePrepositions) && InList(Next_Word(), U" a an ") && S(3) == U" " &&
          SourceIndex + 4 <= SourceCount))
        return false;
    LookupWord = Word() + U" " + LCase(S(4));
    if (Probe(0)) {
        SourceIndex += 4;
        return Finish_With_Flag_2();
    }
    Restore_Word();
    return false;
}

}  // namespace

bool Stage2_Prepositions_Auxiliaries_And_Noun_Or_Verb() {
    if (Noun_Before_Have_Or_Be()) return true;

    if (CodesEnd(U"05")) {
        if (Noun_Probe(0) && WordClass < 3) return Finish_With_Flag_2();
        Undo();
    }
    // After a plural noun: a verb.
    if (PrevPlural > 0 && CodesEnd(U"01")) {
        if (Verb_Probe(0) && WordClass == 3) return Finish_Handled();
        Undo();
    }
    // "... and", "... or" after a noun and a function word: a noun.
    if (CodesEnd(U"0108")) {
        if (InList(Previous_Word(), U" and or ") && Noun_Probe(0) && WordClass < 3) return Finish_Handled();
        Undo();
    }
    // After a verbal noun in "-minen": a noun.
    if (CodesEnd(U"01")) {
        if (Ends_With(Previous_Target_Word(), U"minen") && Noun_Probe(0) && WordClass < 3)
            return Finish_Handled();
        Undo();
    }
    // After a noun that follows a genitive: a noun, plural when found only
    // without its "s".
    if (CodesEnd(U"01") && Ends_With(Previous_Word(), U"'s")) {
        if (Noun_Probe(0) && WordClass < 3) return Finish_Handled();
        Undo();
        if (Word_Ends(U"s")) {
            if (Noun_Probe(1) && WordClass < 3) {
                Plural = 1;
                return Finish_Handled();
            }
            Undo();
        }
    }
    // A previous function word in "-massa"/"-mässä" is a verb form.
    if (CodesEnd(U"08") && InList(Right(Previous_Target_Word(), 5), U" massa mässä "))
        Set_Code_At(Previous_Slot(), U"03");

    if (Preposition_And_Noun_Phrase()) return true;

    // Prepositions and auxiliaries pass on as English words.
    if (InList(Word(), CasePrepositions)) {
        Append_As(Word(), 90);
        return Finish_With_Flag_2();
    }
    if (InList(Word(), U" do does did have has had am is are was were ") && Is_Question()) {
        Append_As(Word(), 95);
        return Finish_With_Flag_2();
    }
    if (InList(Word(), U" has have had is am are ")) {
        Append_As(Word(), 95);
        return Finish_With_Flag_2();
    }

    // After a determiner: a noun or a name.
    if (SourceIndex > 2 && InList(Previous_Word(), U" a an the my your our their his her its ")) {
        if (Noun_Probe(0) && WordClass > 2) Undo();
        if (Found()) return Finish_With_Flag_2();
    }
    if (CodesEnd(U"05")) {
        if (Noun_Probe(0) && WordClass < 3) return Finish_Handled();
        Undo();
    }
    if (CodesEnd(U"9005") && Noun_Probe(0)) return Finish_With_Flag_2();
    if (Word_Ends(U"'s") && Noun_Probe(2)) return Finish_With_Flag_2();
    // A sentence opening with a word in "-s": found without it, a plural.
    if (Word_Ends(U"s") && SourceIndex == 1 && Probe(1)) {
        Plural = 1;
        return Finish_With_Flag_2();
    }
    // After a noun with nothing waiting and no genitive mark: a noun.
    if (CodesEnd(U"01") && PrevPendingWord.empty() && GenitiveFlags[Previous_Slot()] == 0 && Noun_Probe(0))
        return Finish_With_Flag_2();
    return false;
}

}  // namespace quorva::en_stage2
