// Word-sense and class fixes: senses that the look-up cannot tell apart
// ("strike" in a military text, "Bill", "as" and "when" as conjunctions,
// "worry about"), Finnish postpositions, Finnish forms of "be" back to the
// English auxiliaries that the verb rules expect, and the genitive, plural
// and number marks of the word.
#include "enfi/tier2/tier2_routines.h"
#include "lexicon/word_lists.h"
#include "sentence/literal_equality.h"
#include "sentence/lookup_state.h"
#include "sentence/private_marks.h"
#include "sentence/rule_helpers.h"

namespace quorva {

long MilitaryContext = 0;

void Reset_Military_Context() {
    MilitaryContext = 0;
}

namespace {

// An English word for fear or concern: "about" or "over" after it reads as
// "from".
constexpr const char32_t* kConcernWords =
    U" concern concerns concerned concerning worry worries worried worring ";

// The fixes that come before the military context: marks, classes, "of"
// and "at", and a "ja" phrase before a capitalised word. False when the
// "ja" phrase ended the routine.
bool Fix_Marks_And_Prepositions() {
    Set_Tag(0, U"  ");
    OriginalWordClass = WordClass;
    if (WordClass == 2) WordClass = 1;
    // A pending modal is an auxiliary from here on.
    Replace_Code(U"av", U"95");

    if (T(0) == U"of" && SourceIndex > 1) {
        if (S(-1) != U" ") T(0) = U"from";
    }
    if (T(0) == U"at") T(0) = U"on";

    // A preposition and a noun phrase with "ja" before a capitalised word:
    // the preposition goes, both codes turn neutral.
    if (CodesEnd(U"9001") && Capital_Proof(SourceWord)) {
        if (Right(T(-2), 3) == U" ja" && Lower_Proof(T(-2))) {
            Set_Code(-4, U"8888");
            T(-4).clear();
            return false;
        }
    }
    return true;
}

}  // namespace

void Fix_Word_Senses() {
    if (!Fix_Marks_And_Prepositions()) return;

    if (InList(Headword, U" military army soldier plane sota weapon bomb rocket drone ")) MilitaryContext = 1;
    if (Headword == U"strike" && MilitaryContext > 0 && WordClass < 3) T(0) = U"isku";
    if (Headword == U"strike" && MilitaryContext > 0 && WordClass == 3) T(0) = U"iskeä";

    if (T(0) == U"ovat") {
        T(0) = U"are";
        WordClass = 95;
    }
    if (CodesEnd(U"01") && WordClass == 3 && Tense > 1) Tense = 1;
    if (Lower_Is(T(0), U"he") && Lower_Is(S(0), U"he")) T(0) = U"hän";

    // An untranslated capitalised word in -in is taken as a genitive; its
    // text stays as written.
    if (Same_Lower(T(0), SourceWord) && Capital_Proof(SourceWord)) {
        if (Right(T(0), 2) == U"in" && WordClass < 3) Gen(0) = 1;
    }
    if (T(0) == U"eu") T(0) = U"EU";

    // "tulee olemaan" before a participle is the auxiliary of a perfect.
    if (CodesEnd(U"88") && WordClass == 3 && Tense > 0) {
        if (T(-2) == U"tulee olemaan") {
            T(-2) = U"is";
            Set_Code(-2, U"95");
            Tense = 2;
        }
    }
    if (T(0) == U"oli") WordClass = 95;
    if (InList(T(0), U" kesken lopulla ansiosta tuloksena ")) WordClass = 61;
    if (T(0) == U"yksi") WordClass = 5;

    // "as" before a capitalised word, a number or nothing waits as its
    // mark, which the sentence polish makes "kun".
    if (T(0) == U"as" && Capital_Proof(S(2))) {
        WordClass = 8;
        T(0) = kAsBeforeNameMark;
    }
    if (T(0) == U"paine" && S(2) == U"on") S(2) = U"to";
    // "at the beginning" of a year: the number joins, its word is taken.
    if (T(0) == U"alussa" && Val(S(2)) > 0) {
        T(0) = S(2) + U" alussa";
        WordClass = 8;
        SourceIndex += 2;
    }
    if (T(0) == U"koskee" && S(2) == U"about") T(0) = U"huolia";
    if (T(0) == U"is" && SourceWord == U"on") {
        T(0) = U"on";
        WordClass = 90;
    }
    if (InList(Right(T(0), 3), U" lla llä sta stä ") && WordClass == 9 && S(2) == U"of") WordClass = 1;
    if (T(0) == U"with" && TargetIndex > 2) {
        WordClass = 61;
        T(0) = U"kanssa";
    }
    if (T(0) == U"lakki" && SourceIndex > 2) {
        if (In_List_Lower(S(-2), U" a the ")) T(0) = U"katto";
    }
    if (InList(T(0), U" ovat oli olivat ")) WordClass = 95;
    if (T(0) == U"tasainen" && Val(S(2)) > 0) {
        T(0) = U"jopa";
        WordClass = 8;
    }
    if (T(0) == U"päällä" && S(0) == U"on") {
        T(0) = U"on";
        WordClass = 90;
    }
    if (T(0) == U"lasku" && S(0) == U"Bill") T(0) = U"lakiehdotus";
    if (T(0) == U"as") {
        T(0) = U"kun";
        WordClass = 8;
    }
    if (T(0) == U"ulkopuolinen") {
        WordClass = 61;
        T(0) = U"ulkona";
    }
    if (T(0) == U"katsoen") WordClass = 61;
    if (S(0) == U"its") {
        T(0) = U"sen";
        WordClass = 98;
    }
    // "by the end of": the postposition takes the "of" with it.
    if (T(0) == U"loppuun mennessä") {
        WordClass = 61;
        if (S(2) == U"of") SourceIndex += 2;
    }

    if (WordClass == 3 && Plural > 0) Set_Tag(0, U"pl");
    if (Right(S(0), 2) == U"'s") {
        Gen(0) = 1;
        Set_Tag(0, U"g1");
    }
    if (InList(SourceWord, NumberWords) && WordClass == 5) Set_Tag(0, U"Nu");
    if (InList(SourceWord, kConcernWords) && S(2) == U"over") S(2) = U"from";
    if (InList(SourceWord, kConcernWords) && S(2) == U"about") S(2) = U"from";
    if (InStr(T(0), U" ") == 0 && WordClass == 9) WordClass = 8;

    // The source slot keeps the word as written (after a consumed word, the
    // consumed word's slot).
    S(0) = SourceWord;
    if (CapitalisedWord > 0 && WordClass < 3) Upper_Char(S(0), 1);
    if (WordClass == 0) WordClass = 1;
    if (T(0) == U"of" && WordClass == 90) WordClass = 91;
    // "will" after a subject pronoun is taken with it.
    if (InList(SourceToken, U" i you we they he she it ") && S(2) == U"will") SourceIndex += 2;
    if (T(0) == U"milloin" && SourceWords[SourceCount] != U"?") T(0) = U"kun";
    if (T(0) == U"että" && TargetIndex == 1) T(0) = U"se";
    if (T(0) == U"is" && SourceToken == U"has") T(0) = U"has";
    if (T(0) == U"are" && SourceToken == U"has") T(0) = U"have";
    if (InList(T(0), U" vastainen vastaisia ")) {
        T(0) = U"vasta";
        WordClass = 8;
    }
    if (T(0) == U"olisi") WordClass = 84;
    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
    // A plural verb whose entry is an infinitive in -aa/-ää is singular.
    if (!T(0).empty() && Occurs(Right(T(0), 2), U"aaää") && Plural == 1 && WordClass == 3) Plural = 0;
    if (Right(SourceWord, 2) == U"'s" && WordClass < 3) Gen(0) = 1;
    // The capital given above does not hide these two: "On" opening the
    // sentence is the verb, and "it's" keeps its "on" ("Se on").
    if (SourceWord == U"On" && Lower_Is(T(0), U"is")) {
        T(0) = U"On";
        WordClass = 3;
    }
    if (Lower_Is(SourceWord, U"it's") && Lower_Is(T(0), U"se")) {
        T(0) += U" on";
        WordClass = 8;
    }
    if (Right(SourceWord, 2) == U"s'" && WordClass < 3) Gen(0) = 1;
    if (T(0) == U"että" && S(2) == U"has") T(0) = U"joka";
    if (Has_Code(U"95") && Tense == 1 && WordClass == 3) Tense = 2;
    if (InList(S(0), NumberWords) && S(2) == U"of") S(2) = U"from";
    if (T(0) == U"yksi" && S(0) == U"of") {
        T(0) = U"from";
        WordClass = 90;
    }
}

}  // namespace quorva
