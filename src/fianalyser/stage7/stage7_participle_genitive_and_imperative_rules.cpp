// Stage 7, first rules: the present participle in -van/-vän (a genitive,
// "will" before a verb), the genitives -den and -n, the partitive -llista of
// adjectives in -llinen, and the imperatives -kaa/-kää and -kaapa/-kääpä.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "to be " before the translation, as a phrase led by a function word.
void To_Be_Phrase() {
    Prefix_T(U"to be ");
    WordClass = 9;
}

// The -van/-vän group, for words of eight letters or more. Most of its rules
// repeat the probe of the first one; a lookup answers alike for the same
// key, so after a miss there they find nothing, and they are kept so that
// the group reads as one list.
bool Van_Group(Stage7Word& word) {
    if (Probe(1)) return Genitive_Hit();

    if (TargetIndex > 3 &&
        (Whole_Word(U"lisäävän") || PrevPendingWord == U"also"sv || (Tag(-1) == U"pp"sv && Gen(-3) > 0)) &&
        Probe(1)) {
        To_Be_Phrase();
        Set_Tag(-2, U"  ");
        return true;
    }
    if (TargetIndex > 1 && Gen(-1) > 0 && Probe(1)) {
        if (WordClass == 5) return Genitive_Hit();
        Undo_Hit();
    }
    if (TargetIndex == 0 && Probe(1)) return Genitive_Hit();
    if (CodesEnd(U"010301") && Gen(-1) > 0 && Probe(1)) {
        Gen(-2) = 0;
        Set_Code(-2, U"09");
        Set_Tag(-2, U"  ");
        Prefix_T(U"to be ");
        return true;
    }
    if (CodesEnd(U"05") && Probe(1)) {
        if (WordClass < 3) return Genitive_Hit();
        To_Be_Phrase();
        return true;
    }
    if (CodesEnd(U"0301") && Gen(-1) > 0 && Probe(1)) {
        Set_Genitive();
        Gen(-2) = 0;
        Set_Code(-2, U"09");
        Set_Tag(-2, U"  ");
        return true;
    }
    // After a possessive or a genitive, a form of a verb with "a" is the
    // future: "will".
    if (TargetIndex > 1 && (InList(PrevPendingWord, U" his their its ") || Gen(-1) > 0) && Probe(3, U"a")) {
        if (WordClass == 3) return Pending_Hit(U"will");
        Undo_Hit();
    }
    word.RuleFlag = 0;
    if (CodesEnd(U"03")) word.RuleFlag = 1;
    if (word.RuleFlag > 0 && Probe(1)) {
        if (WordClass == 5) {
            To_Be_Phrase();
            return true;
        }
        Undo_Hit();
    }
    if ((Occurs(U":3", EntryList) || PrevWordClass == 3) && Gen(-1) > 0 && Probe(1)) {
        if (WordClass != 5) {
            Undo_Hit();
        } else {
            return Genitive_Hit();
        }
    }
    if ((Occurs(U":3", EntryList) || PrevWordClass == 3) && Probe(1)) {
        if (Right(T(0), 3) == U"ing"sv && WordClass == 5) {
            To_Be_Phrase();
            return true;
        }
        if (WordClass == 5) return Pending_Hit(U"to be");
        return Genitive_Hit();
    }
    if (Probe(1)) {
        if (WordClass != 5) {
            Undo_Hit();
            return false;
        }
        if (Right(T(0), 3) == U"ing"sv && TargetIndex > 2 && (Tag(-2) == U"vg"sv || Gen(-2) > 0)) {
            Gen(-2) = 0;
            Prefix_T(PrevPlural > 0 ? U"are " : U"is ");
            return true;
        }
        return Genitive_Hit();
    }
    return false;
}

}  // namespace

bool Stage7_Participle_Genitive_And_Imperative_Rules(Stage7Word& word) {
    if (Len(LookupWord) > 7 && Tail_In(3, U" van vän ") && !Whole_Word(U"vahvan") && Van_Group(word))
        return true;

    if (Tail_In(3, U" den ") && Probe(3, U"si")) {
        if (WordClass != 3) return Genitive_Hit();
        Undo_Hit();
    }
    if (Tail_In(1, U" n ") && Probe(1)) {
        if (WordClass != 3) return Genitive_Hit();
        Undo_Hit();
    }
    if (Tail_In(6, U" llista llistä ") && Probe(3, U"nen")) {
        if (WordClass == 5) return true;
        Undo_Hit();
    }
    word.CutCount = 0;
    if (Tail_In(3, U" kaa kää ")) word.CutCount = 3;
    if (Tail_In(5, U" kaapa kääpä ")) word.CutCount = 5;
    if (word.CutCount > 0 && Probes({{word.CutCount, U"la"}, {word.CutCount, U"a"}})) return true;
    return false;
}

}  // namespace quorva
