// Second English-source stage: noun or verb by the words around the word
// ("of" after it, the sentence's first or last word, "no", "on ollut",
// "-ainen" before it, a preposition), and the past participle after the
// codes "37" and "97".
#include "enfi/english_analysis/en_stage2_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

namespace {

// After "on ollut": a verb with the perfect tense, else the base verb.
bool Verb_After_Perfect_Olla() {
    if (!(TargetIndex > 1 && Previous_Target_Word() == U"on ollut")) return false;
    if (Verb_Probe(0) && WordClass == 3) {
        Tense = 3;
        return Finish_Handled();
    }
    Undo();
    return Base_Probe(3, 0) && WordClass == 3 && Finish_Handled();
}

// After a preposition other than "to": anything but a verb.
bool Word_After_Preposition() {
    if (!CodesEnd(U"90")) return false;
    if (Previous_Word() != U"to") {
        if (Noun_Probe(0) && WordClass == 3) Undo();
        if (!Found() && Affix_Analysis() && WordClass == 3) Undo();
        if (Found()) return Finish_With_Flag_2();
    }
    Restore_Word();
    return false;
}

// The last word of the sentence: a noun through its base form.
bool Noun_At_Sentence_End() {
    if (!(SourceIndex + 2 > SourceCount)) return false;
    if (Base_Probe(1, 0) && WordClass < 3) return Finish_Handled();
    return Word_Ends(U"s") && Base_Probe(1, 1) && WordClass < 3 && Finish_Handled();
}

// After the code "37": the verb found without its "d", "ed" or "ied" ending
// is a past participle and the previous word's code becomes "37" too.
bool Participle_After_37() {
    if (!CodesEnd(U"37")) return false;
    for (long cut = 1; cut <= 3; ++cut) {
        if (!Found()) {
            Probe(cut);
            Undo_Unless(WordClass == 3);
        }
    }
    if (Found() && WordClass == 3) {
        Set_Code_At(TargetIndex - 2, U"37");
        Tense = 2;
        return Finish_Handled();
    }
    if (Base_Probe(3, 0) && WordClass == 3) {
        Set_Code_At(TargetIndex - 2, U"37");
        return Finish_Handled();
    }
    return false;
}

// After the code "97": an -ing verb in the past participle; the previous word
// keeps only its first word.
bool Ing_Participle_After_97() {
    if (!(CodesEnd(U"97") && Word_Ends(U"ing"))) return false;
    if (!Found()) {
        Probe(3, U"e");
        Undo_Unless(WordClass == 3);
    }
    if (Len(Word()) > 5 && !Found()) {
        Probe(3);
        Undo_Unless(WordClass == 3);
    }
    if (Len(Word()) > 6 && !Found()) {
        Probe(4);
        Undo_Unless(WordClass == 3);
    }
    if (!Found()) Base_Probe(3, 0);
    if (!(Found() && WordClass == 3)) return false;
    Text& previous = T(-2);
    if (Contains(previous, U" ")) previous = Left(previous, InStr(previous, U" ") - 1);
    Tense = 2;
    return Finish_Handled();
}

}  // namespace

bool Stage2_Participles_And_Noun_Or_Verb_By_Neighbours() {
    // Before "of": a noun or a name.
    if (Next_Word() == U"of") {
        if (Noun_Probe(0) && WordClass > 2) Undo();
        if (Found()) return Finish_With_Flag_2();
    }
    // The first word of a longer sentence: a noun if there is one.
    if (SourceIndex == 1 && SourceCount > 3 && Noun_Probe(0)) return Finish_With_Flag_2();

    if (Verb_After_Perfect_Olla()) return true;

    // After a noun in "-ainen"/"-äinen", with no blank after the word: a
    // plural noun.
    if (CodesEnd(U"01") && Next_Token() != U" " && Word_Ends(U"s") &&
        InList(Right(Previous_Target_Word(), 5), U" ainen äinen ")) {
        if (!Noun_Probe(1)) Probe(2);
        if (Found() && WordClass < 3) {
            Plural = 1;
            return Finish_Handled();
        }
        Undo();
    }

    if (Word_After_Preposition()) return true;

    // An adjective and a preposition before the word: a verb.
    if (CodesEnd(U"0590")) {
        if (Verb_Probe(0) && WordClass == 3) return Finish_Handled();
        Undo();
        Restore_Word();
    }

    if (Noun_At_Sentence_End()) return true;
    if (SourceIndex > 2 && Previous_Word() == U"no" && Base_Probe(1, 0) && WordClass < 3)
        return Finish_Handled();
    if (CodesEnd(U"05") && Base_Probe(1, 0) && WordClass < 3) return Finish_Handled();
    if (CodesEnd(U"98") && Base_Probe(1, 0) && WordClass < 3) return Finish_Handled();
    if (CodesEnd(U"08") && Word_Ends(U"s") && Base_Probe(1, 0) && WordClass < 3) {
        Plural = 1;
        return Finish_Handled();
    }
    // A past form after a verb of a plural subject.
    if (CodesEnd(U"03") && Word_Ends(U"d") && PrevPlural > 0) {
        if (Verb_Probe(1) && WordClass == 3) {
            Tense = 1;
            return Finish_Handled();
        }
        Undo();
    }
    // A plural noun after a verb.
    if (CodesEnd(U"03") && Word_Ends(U"s") && Base_Probe(1, 1) && WordClass < 3) {
        Plural = 1;
        return Finish_Handled();
    }

    if (Participle_After_37()) return true;
    return Ing_Participle_After_97();
}

}  // namespace quorva::en_stage2
