// The last steps of the preposition phrase: illatives after "to", the case
// form of the word and the codes that close the phrase, a phrase after a
// noun, and English words in capitals.
#include "enfi/declension/acronym_endings.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase_steps.h"
#include "enfi/shared/verb_government.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Long-vowel illative endings; the two blanks at the end take an empty word.
constexpr TextView kIllativeEndings = U" aan een iin oon uun ään öön yyn  ";
// English verbs of going somewhere: "to" after them is where to, the
// illative of a place ("went to the USA": USA:han), where after others it is
// the receiver (gave it to the BBC: BBC:lle).
constexpr TextView kVerbsOfGoing =
    U" go went gone come came move return fly flew flown travel drive drove walk run ran flee fled emigrate "
    U"sail ";
// Words that take no case form after a preposition ("noin 5").
constexpr TextView kUninflectedWords = U" noin eri yli yllä alla eri poikki ";

// "to" after a noun in the illative: the word takes the illative too.
bool Illative_After_Illative(const PrepositionPhrase& phrase) {
    if (TargetWords[phrase.PrepSlot] == U"to" && CodesEnd(U"9001") && WordClass < 3 &&
        Word_Of(Right(T(-2), 3), kIllativeEndings)) {
        // The illative a vowel makes by itself fits a singular word in a
        // vowel; a plural or a word in a consonant takes the illative of its
        // table ("uusiin korkeuksiin", "uusiin taloihin"), as the lengthened
        // last letter would make no word ("korkeussn").
        const bool vowel = !T(0).empty() && Is_Vowel(T(0).back());
        if (vowel && Plural == 0) {
            T(0) = Vowel_Illative(T(0));
            return true;
        }
        if (EndingCut == 0 && phrase.SavedCut > 0) EndingCut = phrase.SavedCut;
        Text form;
        if (!FinnishEndings[Illative_Slot()].empty() && Finnish_Form(T(0), Illative_Slot(), form)) {
            T(0) = form;
        } else if (vowel) {
            T(0) = Vowel_Illative(T(0));
        }
        return true;
    }
    return false;
}

// "to" right before a word that another preposition follows: the word takes
// the illative and the preposition becomes a neutral slot.
bool To_Before_Another_Preposition(PrepositionPhrase& phrase) {
    if (!(T(-2) == U"to" && S(1) == U" " && CodesEnd(U"90") && Word_Of(S(2), CasePrepositions))) return false;
    if (EndingCut == 0 && phrase.SavedCut > 0) EndingCut = phrase.SavedCut;
    Take_Form(T(0), Illative_Slot());
    Set_Code_At(phrase.PrepSlot, U"88");
    Empty_Preposition(phrase);
    WordClass = 8;
    Plural = 0;
    Set_Tag_At(TargetIndex - 2, U"  ");
    return true;
}

void Illative_Stem_After_Illative() {
    if (!(CodesEnd(U"9001") && T(-4) == U"to" && Ends_With(T(-2), U"n"))) return;
    const Text& previous = T(-2);
    const Text pair = Len(previous) >= 3 ? Mid(previous, Len(previous) - 2, 2) : Text();
    if (Left(pair, 1) != Right(pair, 1)) return;
    Text& stem = FinnishEndings[Stem_Slot()];
    stem = stem + Right(stem, 1) + U"n";
    EndingCut = 0;
}

// The ending agrees with the case of the word before: elative after an
// ablative word becomes ablative, and the other way round.
void Agree_With_Previous_Case(PrepositionPhrase& phrase) {
    if (TargetIndex <= 2) return;
    Text& ending = phrase.CaseEnding;
    if ((Ends_With(T(-2), U"lta") || Ends_With(T(-2), U"ltä")) && (ending == U"sta" || ending == U"stä"))
        ending = U"l" + Mid(ending, 2);
    if ((Ends_With(T(-2), U"sta") || Ends_With(T(-2), U"stä")) && (ending == U"lta" || ending == U"ltä"))
        ending = U"s" + Mid(ending, 2);
}

// The word takes its case form; the codes close the phrase.
bool Ordinary_Case_Form(const PrepositionPhrase& phrase) {
    if (CodesEnd(U"9001") || Word_Of(T(0), kUninflectedWords) || Val(T(0)) != 0) return false;
    if (Is_Acronym_Word(T(0))) {
        T(0) = Acronym_With_Ending(phrase);
    } else if (Is_In_Capitals(T(0))) {
        T(0) += phrase.CaseEnding;
    } else {
        Take_Form(T(0), Stem_Slot());
        Set_Tag_At(TargetIndex, U"pr");
    }

    RuleFired = 2;
    // At the end of the phrase the preposition and the nouns between become
    // neutral slots.
    if (CodesEnd(U"90") && Phrase_Ends_Here()) {
        Set_Code_At(TargetIndex - 2, U"88");
        Empty_Preposition(phrase);
        Append_Code(U"88");
    } else if (CodesEnd(U"9001") && Phrase_Ends_Here()) {
        Set_Code_At(TargetIndex - 4, U"8888");
        Empty_Preposition(phrase);
        Append_Code(U"88");
    } else if (CodesEnd(U"90")) {
        Append_Code(U"01");
    } else if (CodesEnd(U"9001")) {
        Join_Into_Previous();
    } else {
        Append_Code(U"01");
    }
    return true;
}

// The phrase after a noun, the uninflected list words and numbers.
void Phrase_After_Noun(PrepositionPhrase& phrase) {
    if (CodesEnd(U"90") && Capital_First(SourceWord)) Capitalise_First(T(0));
    if (Phrase_Ends_Here()) Empty_Preposition(phrase);
    if (Capital_First(S(0))) Capitalise_First(T(0));
    // Before punctuation other than a comma the word closes the phrase.
    if (S(1) != U", " && S(1) != U" ") {
        Take_Form(T(0), Stem_Slot());
        Set_Code_At(phrase.PrepSlot, U"88");
        return;
    }
    // After a noun or an adjective the word joins it, with the separator
    // between them.
    if (CodesEnd(U"01") || CodesEnd(U"05")) {
        if (Lower_First(SourceWord)) T(0) = LCase(Left(T(0), 1)) + Mid(T(0), 2);
        Take_Form(T(0), Stem_Slot());
        T(-2) = T(-2) + T(-1) + T(0);
        TargetIndex -= 2;
        Set_Tag_At(TargetIndex, U"pr");
        RuleFired = 1;
        return;
    }

    WordClass = 1;
    Yield_To_Window();
    // A lower-case word before a comma and a capitalised word: the
    // preposition's slot is neutral.
    if (S(1) == U", " && Capital_First(S(2)) && Lower_First(S(0))) Set_Code_At(TargetIndex - 2, U"88");
    // "of" after the word makes the preposition a Finnish postposition.
    if (S(2) == U"of") {
        Set_Code_At(phrase.PrepSlot, U"61");
        WordClass = 61;
        SourceIndex += 2;
    }
    // A number after the word goes with it ("noin 5").
    if (Val(S(2)) > 0) {
        T(0) = T(0) + U" " + S(2);
        SourceIndex += 2;
    }
    if (CodesEnd(U"9001") && T(-1) == U" ") {
        Join_Into_Previous();
        Remove_Last_Code();
    }
    if (CodesEnd(U"90")) Set_Tag_At(TargetIndex, U"pr");
}

// An English word in capitals takes the ending as it stands, an acronym
// after a colon ("EU:ssa").
void Word_In_Capitals(const PrepositionPhrase& phrase) {
    T(0) = Is_Acronym_Word(T(0)) ? Acronym_With_Ending(phrase) : T(0) + phrase.CaseEnding;
    if (Phrase_Ends_Here()) {
        Append_Code(U"01");
        Empty_Preposition(phrase);
    } else if (CodesEnd(U"9001")) {
        Join_Into_Previous();
    } else {
        // Directly after the preposition, or after anything other than a
        // noun: the word is a noun, and the preposition stays for the words
        // that follow.
        Append_Code(U"01");
    }
}

}  // namespace

// An acronym in capitals with the phrase's case ending after a colon, the
// illative where "to" follows a verb of going a few words before.
Text Acronym_With_Ending(const PrepositionPhrase& phrase) {
    Text ending = phrase.CaseEnding;
    if (TargetWords[phrase.PrepSlot] == U"to" && ending == U"lle" && GoverningVerbSourceIndex > 0 &&
        SourceIndex - GoverningVerbSourceIndex <= 6 && Word_Of(GoverningVerbHeadword, kVerbsOfGoing))
        ending = U"een";
    const Text form = Acronym_Case_Form(T(0), ending);
    return form.empty() ? T(0) + ending : form;
}

void Phrase_Illatives_And_Closing(PrepositionPhrase& phrase) {
    if (Illative_After_Illative(phrase)) return;
    if (Is_In_Capitals(SourceWord)) {
        Word_In_Capitals(phrase);
        return;
    }
    if (To_Before_Another_Preposition(phrase)) return;
    Illative_Stem_After_Illative();
    Agree_With_Previous_Case(phrase);
    if (Ordinary_Case_Form(phrase)) return;
    Phrase_After_Noun(phrase);
}

}  // namespace quorva
