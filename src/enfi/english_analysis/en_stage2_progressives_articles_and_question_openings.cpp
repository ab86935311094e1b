// Second English-source stage: progressive forms after a form of "be", nouns
// after articles and adjectives, verbs after "as", "when", "while" and
// "olevan", an -ing verb over a conjunction and a noun, and the first word of
// a question.
#include "enfi/declension/finnish_endings.h"
#include "enfi/english_analysis/en_stage2_rules.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier3/enfi_tier3.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

namespace {

// A verb in "-ing" after "am", "is", "are", "was" or "were": the auxiliary's
// slot is emptied and the verb carries the number or the tense.
bool Progressive_After_Be() {
    if (!(CodesEnd(U"95") && Word_Ends(U"ing") && InList(Previous_Word(), U" am is are was were ")))
        return false;
    if (!Ing_Verb_Probes()) return false;
    if (InList(Previous_Word(), U" am is are "))
        Plural = 1;
    else
        Tense = 1;
    T(-2).clear();
    Set_Code_At(TargetIndex - 2, U"88");
    return Finish_Handled();
}

// After an adjective as the previous English word: a noun, or a past verb
// read as a participle.
bool Word_After_Adjective() {
    if (!(LastTaggedClass == 5 && TargetIndex > 1)) return false;
    if (Noun_Probe(0) && WordClass > 2) Undo();
    if (!Found()) Affix_Analysis();
    if (Found() && WordClass == 3 && Tense == 1) {
        Tense = 2;
        return Finish();
    }
    if (Found() && WordClass > 2) Undo();
    if (Found()) return Finish_With_Flag_2();
    return false;
}

// The slot of a conjunction tagged "ww" followed by blank tags, on the slot
// grid; 0 when there is none.
long Conjunction_Tag_Slot() {
    for (long p = InStr(SlotTags, U"ww    "); p > 0; p = InStr(p + 1, SlotTags, U"ww    "))
        if (p % 2 == 1) return p;
    return 0;
}

// "... when the car is turning": after a conjunction tagged "ww", a noun and
// an auxiliary, an -ing verb becomes the Finnish form in "-essa"/"-essä";
// the conjunction and the auxiliary disappear and the noun is tagged "g1".
bool Ing_Verb_After_Conjunction_Noun_And_Auxiliary() {
    long p = Conjunction_Tag_Slot();
    if (!(p > 0 && Mid(ClassCodes, p + 2, 4) == U"0195" && Word_Ends(U"ing"))) return false;
    Verb_Probe(3);
    Undo_Unless(WordClass == 3);
    if (!Found()) return false;
    Get_Finnish_Endings(2, T(0));
    Text& verb = T(0);
    // The ending keeps the harmony of the whole verb, judged before its last
    // vowel is dropped.
    Text ending = U"ess" + Harmony_Vowel(verb);
    if (Len(verb) >= 2 && InStr(U"aeiouyäö", Mid(verb, Len(verb) - 1, 1)) > 0)
        verb = Left(verb, Len(verb) - 1);
    verb += ending;
    TargetWords[p].clear();
    TargetWords[p + 4].clear();
    Set_Tag_At(p + 2, U"g1");
    WordClass = 8;
    return Finish_With_Flag_2();
}

}  // namespace

bool Stage2_Progressives_Articles_And_Question_Openings() {
    if (Progressive_After_Be()) return true;

    // After an auxiliary, an adjective.
    if (CodesEnd(U"95")) {
        if (Noun_Probe(0) && WordClass == 5) return Finish_With_Flag_2();
        Undo();
    }

    // "to" before the word and an article after it: a verb.
    if (CodesEnd(U"90") && InList(Next_Word(), U" a an the ") && Previous_Target_Word() == U"to") {
        if (Verb_Probe(0) && WordClass == 3) return Finish_Handled();
        Undo();
    }

    if (Word() == U"part" && Next_Word() == U"from") {
        Append_As(U"osa", 1);
        return Finish_With_Flag_2();
    }

    // After an article in any letter case: anything but a verb.
    if (SourceIndex > 2 && Lower_In(Previous_Word(), U" a an the ")) {
        if (Noun_Probe(0) && WordClass != 3) return Finish_With_Flag_2();
        Undo();
    }

    // Before "of": a noun through its base form.
    if (Next_Word() == U"of" && Base_Probe(1, 0) && WordClass < 3) return Finish_With_Flag_2();

    if (Word_After_Adjective()) return true;

    // "as", "when" or "while" and an -ing verb: the conjunction's code becomes
    // "ww".
    if (Word_Ends(U"ing") && TargetIndex > 1 && InList(Previous_Word(), U" as when while ") &&
        Ing_Verb_Probes()) {
        Set_Code_At(TargetIndex - 2, U"ww");
        return Finish_With_Flag_2();
    }

    // After a lower-case article the word ends here, found or not, unless the
    // class is a verb's.
    if (SourceIndex > 2 && InList(Previous_Word(), U" a an the ")) {
        Noun_Probe(0);
        if (WordClass != 3) return Finish();
        Undo();
    }

    // "olevan" and an -ing verb: the verb takes over, "olevan" leaves "van"
    // waiting.
    if (Word_Ends(U"ing") && TargetIndex > 2 && InList(Previous_Target_Word(), U" olevan ") &&
        Ing_Verb_Probes()) {
        T(-2).clear();
        Set_Code_At(TargetIndex - 2, U"88");
        PendingWord = U"van";
        return Finish_Handled();
    }

    // After a noun and "has": a verb, unless "has" is possession ("The boys
    // have cats").
    if (CodesEnd(U"0195") && !(In_List_Lower(S(-2), U" has have had ") && Have_Is_Possession(-2))) {
        Verb_Probe(0);
        if (WordClass == 3) return Finish_Handled();
        Undo();
    }

    if (CodesEnd(U"01") && TagAt(Previous_Slot()) == U"pl") {
        Base_Probe(3, 0);
        if (WordClass == 3) return Finish_Handled();
    }

    if (Ing_Verb_After_Conjunction_Noun_And_Auxiliary()) return true;

    // Two words after "has", "have" or "had": a verb, unless "has" is
    // possession ("I have some bread").
    if (SourceIndex > 4 && InList(S(-4), U" has have had ") && !Have_Is_Possession(-4)) {
        Verb_Probe(0);
        if (WordClass == 3) return Finish_With_Flag_2();
        Undo();
    }

    // A question opening with "Do", "Does", "Did" or "Will" keeps the word as
    // written in the first slot.
    if (SourceIndex == 1 && InList(As_Written(), U" Do Does Did Will ") && Is_Question()) {
        Undo();
        LookupFound = 1;
        TargetIndex = 1;
        TargetWords[1] = As_Written();
        WordClass = 8;
        return Finish_With_Flag_2();
    }

    // A question word or modal verb opening the sentence, as the dictionary has it.
    if (SourceIndex == 1 && InList(Word(), U" what where when why how can could would should ") && Probe(0))
        return Finish_Handled();
    return false;
}

}  // namespace quorva::en_stage2
