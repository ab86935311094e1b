// English "N1 of N2" into the Finnish order "N2's N1": the owner goes before
// the owned noun in the genitive, the slot of "of" is emptied, and a
// postposition before the phrase moves behind it.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_routines.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The current word in the genitive, singular or plural as the word is.
void Genitive_Step() {
    Decline(T(0), 1, Plural + 1);
}

// An owner written with a capital keeps it in Finnish.
void Capital_Step() {
    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
}

// A postposition standing before the joined phrase follows it; the last word
// of the phrase takes the genitive.
void Postposition_Step() {
    if (!CodesEnd(U"6188")) return;
    Text phrase = T(0);
    Get_Finnish_Endings(1, phrase);
    Text genitive = phrase;
    Finnish_Form(phrase, Plural + 1, genitive);
    T(0) = genitive + U" " + T(-2);
    T(-2).clear();
    Set_Code_At(TargetIndex - 2, U"88");
}

// The phrase before "and"/"or" or after a possessive determiner is written
// into the owned noun's slot: owner, current word, owned noun.
void Close_Into_Owned_Slot(long& fired) {
    Genitive_Step();
    Capital_Step();
    T(-6) = T(-2) + U" " + T(0) + U" " + T(-6);
    T(-4).clear();
    TargetIndex -= 6;
    ClassCodes = Left(ClassCodes, Len(ClassCodes) - 6) + U"88";
    Postposition_Step();
    fired = 1;
}

// Before punctuation the phrase closes at once: the owner moves into the owned
// noun's slot and the owned noun into the current one.
void Close_Before_Punctuation() {
    if (S(1) == U" ") return;
    std::swap(T(0), T(-4));
    T(-2).clear();
    Set_Code_At(TargetIndex - 4, U"8888");
}

}  // namespace

void Build_Of_Genitive(long& fired) {
    fired = 0;
    OriginalWordClass = WordClass;

    if (CodesEnd(U"019101") && InList(S(2), U" and or ") && WordClass < 3) {
        Close_Into_Owned_Slot(fired);
        return;
    }
    if (CodesEnd(U"019198") && WordClass < 3 && GenitiveFlags[TargetIndex] == 0) {
        Close_Into_Owned_Slot(fired);
        return;
    }

    // A postposition before the phrase.
    if (CodesEnd(U"61019101") && S(1) != U" " && WordClass < 3) {
        Genitive_Step();
        Capital_Step();
        Merge_Back(2, T(-2) + U" " + T(0));
        T(-6) = T(0) + U" " + T(-4) + U" " + T(-6);
        TargetIndex -= 6;
        ClassCodes = Left(ClassCodes, Len(ClassCodes) - 8) + U"88";
        fired = 1;
        return;
    }
    if (CodesEnd(U"61019101") && WordClass < 3) {
        Genitive_Step();
        Capital_Step();
        Merge_Back(2, T(-2) + U" " + T(0));
        fired = 1;
        return;
    }
    if (CodesEnd(U"61019101") && WordClass > 2) {
        Text kept = T(0);
        T(-8) = T(-2) + U" " + T(-6) + U" " + T(-8);
        TargetIndex -= 6;
        T(0) = kept;
        ClassCodes = Left(ClassCodes, Len(ClassCodes) - 8) + U"88";
        return;
    }

    // A verb or another non-noun after a complete of-phrase: owner and owned
    // noun change places; a waiting "ja" or "tai" becomes the current word
    // again and the source steps back to it.
    if (CodesEnd(U"019101") && WordClass > 2) {
        if (Right(T(-2), 3) == U" ja") {
            T(-2) = Replace(T(-2), U" ja", U"");
            SourceIndex -= 2;
            T(0) = U"ja";
            SourceIndex -= 2;
        }
        if (Right(T(-2), 4) == U" tai") {
            T(-2) = Replace(T(-2), U" tai", U"");
            SourceIndex -= 2;
            T(0) = U"tai";
            SourceIndex -= 2;
        }
        if (TargetIndex == 7) T(-6) = LCase(T(-6));
        std::swap(T(-2), T(-6));
        T(-4).clear();
        Set_Code_At(TargetIndex - 6, U"888888");
        if (WordClass == 3 && Tense == 0) {
            Append_Code(U"03");
            fired = 1;
        }
        return;
    }

    // The word right after "of" is the owner.
    if (CodesEnd(U"0191") && WordClass < 3) {
        Genitive_Step();
        Capital_Step();
        Append_Code(U"01");
        Close_Before_Punctuation();
        fired = 1;
        return;
    }
    // A second word of the owner joins it.
    if (CodesEnd(U"019101") && WordClass < 3) {
        Genitive_Step();
        Merge_Back(2, T(-2) + U" " + T(0));
        Close_Before_Punctuation();
        fired = 1;
    }
}

}  // namespace quorva
