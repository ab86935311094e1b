// Second English-source stage: names copied as written, "of" after a number
// word, three-word dictionary phrases, and the base form of the word read as
// verb or noun by its context, with the noun as the general fallback.
#include "enfi/english_analysis/en_stage2_rules.h"
#include "enfi/shared/english_source_words.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

namespace {

// "one of the ...", "three of a ...": "of" becomes "from" for the later
// tiers; a number word before "from" is taken as the dictionary has it.
bool Number_Word_Before_Of() {
    if (!(InList(Word(), NumberWords) || Word() == U"one")) return false;
    if (Next_Word() == U"of" && InList(Word_After_Next(), U" a an the ")) S(2) = U"from";
    return Next_Word() == U"from" && Probe(0) && Finish();
}

// "at the moment": the word, "#" for an article (or the next word as
// written) and the word after it, looked up as one phrase and consumed whole.
bool Three_Word_Phrase() {
    if (!(S(3) == U" " && SourceIndex + 4 <= SourceCount)) return false;
    Text middle = InList(Next_Word(), U" a an the ") ? Text(U"#") : Next_Word();
    LookupWord = EnStage2.SavedWord + U" " + middle + U" " + LCase(Word_After_Next());
    if (Probe(0)) {
        SourceIndex += 4;
        return Finish_Handled();
    }
    Restore_Word();
    return false;
}

// After an article: the noun through its base form, or an adjective; a plural
// noun after a verb; "and stop".
bool Noun_After_Article_Or_Verb() {
    if (!(TargetIndex > 1)) return false;
    if (InList(Previous_Word(), U" a an the ")) {
        if (Base_Probe(1, 0) && WordClass < 3) return Finish_Handled();
        if (Probe(0) && WordClass == 5) return Finish_Handled();
    }
    if (CodesEnd(U"03") && Word_Ends(U"s") && Base_Probe(1, 2) && WordClass < 3) {
        Plural = 1;
        return Finish_Handled();
    }
    if (Word() == U"stop" && Previous_Word() == U"and") {
        Append_As(U"pysähtyä", 3);
        return Finish_Handled();
    }
    return false;
}

// After a noun tagged "pl": the verb through its base form, else as written.
bool Verb_After_Plural_Subject() {
    if (!(CodesEnd(U"01") && TagAt(Previous_Slot()) == U"pl")) return false;
    if (Base_Probe(3, 0) && WordClass == 3) return Finish_Handled();
    if (Verb_Probe(0) && WordClass == 3) return Finish_Handled();
    Undo();
    Restore_Word();
    return false;
}

// "to" before the word and an article after it: a verb.
bool Verb_Between_To_And_Article() {
    if (!(CodesEnd(U"90") && InList(Next_Word(), U" a an the ") && Previous_Target_Word() == U"to"))
        return false;
    if (Verb_Probe(0) && WordClass == 3) return Finish_Handled();
    Undo();
    Restore_Word();
    return false;
}

// Finnish target: a noun after a genitive, an adjective or a noun after an
// article, a verb after "kuka".
bool Base_Forms_For_Finnish() {
    if (!(Right(Direction, 1) == U"S" && TargetIndex > 1)) return false;
    if (CodesEnd(U"01") && GenitiveFlags[Previous_Slot()] > 0 && Base_Probe(1, 0) && WordClass < 3)
        return Finish();
    if (InList(Previous_Word(), U" a an the ")) {
        if (Base_Probe(5, 0) && WordClass == 5) return Finish();
        if (Base_Probe(1, 0) && WordClass < 3) return Finish();
    }
    return Lower_Is(Previous_Target_Word(), U"kuka") && Base_Probe(3, 0) && Finish();
}

// A regular past form found through its base verb is read as a participle.
void Past_As_Participle() {
    if (Tense == 1) Tense = 2;
}

// After a Finnish personal pronoun, negative verb or form of "olla" already in
// the target: the verb through its base form, or through the irregular-verb
// list.
bool Verb_After_Finnish_Pronoun_Or_Olla() {
    if (!(TargetIndex > 1)) return false;
    if (Lower_In(Previous_Target_Word(), U" minä sinä me he hän se en et ette emme olen olet olemme ")) {
        Base_Probe(3, 0);
        Past_As_Participle();
        if (Found() && WordClass == 3) return Finish_Handled();
        long irregular_tense = 0;
        Find_Irregular_Verb(irregular_tense);
        if (irregular_tense > 0 && Base_Probe(3, 0) && WordClass == 3) return Finish_Handled();
    }
    if (Previous_Target_Word() == U"on oltava olla") {
        Base_Probe(3, 0);
        Past_As_Participle();
        if (Found() && WordClass == 3) return Finish_Handled();
    }
    return false;
}

}  // namespace

bool Stage2_Names_Number_Words_And_Base_Forms() {
    // A word that does not begin with a lower-case letter is a name, copied
    // through as written. Its English possessive mark stays out when the
    // slot carries the genitive: the declension gives the name its Finnish
    // genitive (Matti's: Matin), where the mark would stay inside the word
    // (Matti'sin).
    if (Capitalised(As_Written())) {
        Text name = As_Written();
        if (Gen(1) != 0) {
            if (Ends_With(name, U"'s"))
                name = Left(name, Len(name) - 2);
            else if (Ends_With(name, U"'"))
                name = Left(name, Len(name) - 1);
        }
        Append_As(name, 1);
        return Finish();
    }
    if (Number_Word_Before_Of()) return true;
    if (Three_Word_Phrase()) return true;
    if (SourceIndex > 4 && InList(S(-4), U" do does ") && Base_Probe(3, 0) && WordClass == 3)
        return Finish_Handled();
    if (Noun_After_Article_Or_Verb()) return true;
    if (CodesEnd(U"9001") && Word_Ends(U"ing") && TagAt(Previous_Slot()) == U"pl" && Base_Probe(1, 0) &&
        WordClass < 3) {
        WordClass = 44;
        return Finish_Handled();
    }
    if (Verb_After_Plural_Subject()) return true;
    if (Verb_Between_To_And_Article()) return true;
    if (Base_Forms_For_Finnish()) return true;
    // After a noun, a word in "-aa", "-aä" or "-ää" found without its last letter.
    if (CodesEnd(U"01") && !Word().empty() && InStr(U"aaää", Right(Word(), 2)) > 0 && Probe(1))
        return Finish();
    if (Verb_After_Finnish_Pronoun_Or_Olla()) return true;
    if (CodesEnd(U"03") && PrevPlural > 0 && Base_Probe(1, 0) && WordClass < 3) return Finish_Handled();
    // While the clause has no preposition, postposition or auxiliary yet: a verb.
    if (ClauseCodePos == 0 && Base_Probe(3, 0)) return Finish_Handled();
    // The general fallback: the noun through its base form.
    if (Base_Probe(1, 0)) return Finish_Handled();
    if (Next_Token() == U" " && InList(Next_Word(), U" a an the ")) {
        Base_Probe(3, 0);
        Undo_Unless(WordClass == 3);
        if (Found()) return Finish();
    }
    // "past" as an adverb: "ohi".
    if (Word() == U"past" && TargetIndex > 1 && !InList(Previous_Word(), U" a an the ") &&
        PrevWordClass != 98) {
        Append_As(U"ohi", 8);
        return Finish_Handled();
    }
    return false;
}

}  // namespace quorva::en_stage2
