// Second English-source stage: "when" with an -ing verb, a verb before a
// determiner, nouns after a genitive, "is being", plural nouns after a verb
// and a noun, and the Finnish verbal noun in "-minen" that a preposition
// before it turns into a case form.
#include "enfi/english_analysis/en_stage2_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

namespace {

// "when" and an -ing verb whose noun reading is a verbal noun in "-aminen"
// or "-äminen": one Finnish form in "-aen"/"-äen"; "when" gets no slot of
// its own and the verb's token is consumed.
bool When_And_Ing_Verb() {
    if (!(Word() == U"when" && Ends_With(Next_Word(), U"ing"))) return false;
    LookupWord = LCase(Next_Word());
    if (Noun_Probe(0) && InList(Right(T(0), 6), U" aminen äminen ")) {
        T(0) = Replace(T(0), U"minen", U"en");
        WordClass = 61;
        RuleFired = 2;
        SourceIndex += 2;
        return Finish();
    }
    Undo();
    Restore_Word();
    return false;
}

// After a word in "'s": a noun or an adjective.
bool Noun_After_Genitive() {
    if (!(SourceIndex > 2 && Ends_With(Previous_Word(), U"'s"))) return false;
    if (Noun_Probe(0) && (WordClass < 3 || WordClass == 5)) return true;
    Undo();
    return false;
}

// A verbal noun in "-minen" from the noun probe or the noun's base form.
bool Verbal_Noun_Probe() {
    if (Noun_Probe(0) && !Ends_With(T(0), U"minen")) Undo();
    if (!Found() && Base_Probe(1, 0) && !Ends_With(T(0), U"minen")) Undo();
    return Found();
}

// The ending that a preposition still to become a case ending gives a
// verbal noun in place of "minen"; empty for a preposition not listed.
Text Verbal_Noun_Case_Ending(const Text& preposition, const Text& vowel) {
    if (preposition == U"to") return U"miseen";
    if (InList(preposition, U" at on by ")) return U"misell" + vowel;
    if (preposition == U"in") return U"misess" + vowel;
    if (preposition == U"for") return U"miseksi";
    if (preposition == U"from") return U"misest" + vowel;
    return U"";
}

// A verb in "-ing" after such a preposition: its verbal noun takes the case
// ending and the preposition's slot is emptied. A verbal noun after a
// preposition without a case ending of its own stays as it is, preposition
// and all.
bool Verbal_Noun_After_Preposition() {
    if (!(CodesEnd(U"90") && Word_Ends(U"ing"))) return false;
    if (!Verbal_Noun_Probe()) return false;
    Text ending = Verbal_Noun_Case_Ending(T(-2), Harmony_Vowel(T(0)));
    if (ending.empty()) return Finish_With_Flag_2();
    T(0) = Replace(T(0), U"minen", ending);
    T(-2).clear();
    Set_Code_At(TargetIndex - 2, U"88");
    WordClass = 61;
    return Finish_With_Flag_2();
}

}  // namespace

bool Stage2_Possessives_Being_And_Verbal_Noun_Cases() {
    if (When_And_Ing_Verb()) return true;

    // Before a determiner: a verb.
    if (Next_Token() == U" " && InList(Next_Word(), U" a an the some any my your our their his her its ")) {
        if (Verb_Probe(0) && WordClass == 3) return Finish_Handled();
        Undo();
    }

    if (Noun_After_Genitive()) return Finish_With_Flag_2();
    if (SourceIndex > 2 && Previous_Target_Word() == U"saadakseen") {
        if (Verb_Probe(0) && WordClass == 3) return Finish_With_Flag_2();
        Undo();
    }
    if (Noun_After_Genitive()) return Finish_With_Flag_2();

    if (InList(Word(), U" am is are ") && Next_Word() == U"being") {
        Append_As(U"is", 37);
        return Finish_Handled();
    }
    // "is being done": "being" gives way to the word after it.
    if (CodesEnd(U"37") && Word() == U"being" && Has_Next_Word()) {
        Undo();
        Consume_Two_Tokens();
        RuleFired = 0;
    }

    // After a verb and a noun: a noun, plural when found only without its
    // "s". The cut form is tried only when the whole word was not found.
    if (CodesEnd(U"0301")) {
        if (Noun_Probe(0) && WordClass > 2) Undo();
        if (!Found() && Word_Ends(U"s") && Probe(1) && WordClass > 2) Undo();
        if (Found()) {
            Plural = 1;
            return Finish_With_Flag_2();
        }
    }

    return Verbal_Noun_After_Preposition();
}

}  // namespace quorva::en_stage2
