// English-source analysis: a word that may be a noun or a verb chosen by the
// class trail and the words around it; a handful of fixed words and source
// rewrites that prepare a later word; and a word of one fixed class.
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

using namespace english_analysis;

namespace {

// A class lookup whose accepted hit is reported handled.
bool Verb_Reported(long& result, long cut = 0) {
    Class_Lookup(U":3", cut);
    return Hit_Of(3) && Report_Handled(result);
}
bool Noun_Reported(long& result, long cut = 0) {
    Class_Lookup(U":1", cut);
    return Hit_Below_3() && Report_Handled(result);
}

// A subject pronoun stands before the word, English or already Finnish.
bool After_Subject() {
    const Text previous = LCase(Previous_Word());
    const Text previous_target = LCase(Previous_Target_Word());
    return InList(previous, U" i you we they he she it ") || InList(previous, U" minä sinä me he hän se ") ||
           Right(previous_target, 5) == U" minä" || Right(previous_target, 5) == U" sinä" ||
           Right(previous_target, 3) == U" me";
}

bool Emit_Reported(long& result, TextView text, long code) {
    Emit(text, code);
    return Report_Handled(result);
}

}  // namespace

bool En_Stage1_Probes_By_Class_Trail_And_Fixed_Words(long& result) {
    const Text& word = Word();

    // Noun or verb by the class trail and the words around it.
    if (Next_Word() == U"of" && Noun_Reported(result)) return true;
    if (SourceIndex > 2 && After_Subject() && Verb_Reported(result)) return true;
    if (Ends_In(word, U"s") && Next_Token() == U" " && InList(Next_Word(), NumberWords) &&
        Verb_Reported(result))
        return true;
    if (Last_Codes(2) == U"0108" && InList(Previous_Word(), U" that which ")) {
        Class_Lookup(U":3");
        if (Hit_Of(3)) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    if (Last_Codes(2) == U"0101" && Verb_Reported(result)) return true;
    if (PrevPlural == 0 && Last_Code() == U"01" && Ends_In(word, U"s") &&
        InList(Next_Word(), CasePrepositions)) {
        Class_Lookup(U":1");
        if (Hit_Below_3()) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    if (Last_Codes(3) == U"950590" && Previous_Target_Word() == U"to" && Verb_Reported(result)) return true;
    if (Last_Codes(2) == U"0501" && Ends_In(word, U"s") && TagAt(TargetIndex - 3) == U"Nu") {
        Class_Lookup(U":1");
        if (Hit_Below_3()) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    if (Last_Code() == U"88" && Ends_In(word, U"s")) {
        Class_Lookup(U":3", 1);
        if (Hit_Of(3)) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    if (PrevPlural == 0 && Last_Code() == U"01" && Ends_In(word, U"s") && Capitalised(Previous_Word())) {
        Class_Lookup(U":1");
        if (Hit_Below_3()) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    if (Last_Code() == U"01" && Ends_In(word, U"s") && InList(Next_Word(), U" are were ")) {
        Class_Lookup(U":1", 1);
        if (Hit_Below_3()) {
            Plural = 1;
            return Report_Handled(result);
        }
        LookupWord = EnStage1.HyphenWord;
    }
    if (Last_Codes(2) == U"9801" && Ends_In(Previous_Word(), U"ing")) {
        Class_Lookup(U":1");
        if (Hit_Below_3()) return true;
    }
    if (Last_Code() == U"01" && Ends_In(word, U"s")) {
        Class_Lookup(U":3", 1);
        if (Hit_Of(3)) {
            Plural = 1;
            return Report_Handled(result);
        }
        LookupWord = EnStage1.HyphenWord;
    }
    if (Last_Codes(2) == U"0590" && Previous_Target_Word() == U"to" && Verb_Reported(result)) return true;

    // Fixed words and rewrites of the source words.
    Text& current = SourceWords[SourceIndex];
    if (current == U"Bill" || current == U"Bills") {
        if (current == U"Bills") Plural = 1;
        LookupWord = U"legislative proposal";
        current = LookupWord;
    }
    // A plural genitive: the apostrophe joins the word, whose slot is
    // tagged genitive. The word's slot is the one after the separator; a hit
    // an earlier rule left standing already holds it and is taken back later.
    if (Next_Token() == U"' ") {
        LookupWord = LookupWord + U"'";
        SourceWords[SourceIndex + 1] = U" ";
        current = LookupWord;
        Set_Tag_At(Hit() ? TargetIndex : TargetIndex + 1, U"g1");
    }
    if (word == U"on") return Emit_Reported(result, U"on", 90);
    // "by" before an article reads as the preposition "on": the source word
    // itself becomes "on" and goes through the later rules.
    if (word == U"by" && InList(Next_Word(), U" a an the ")) {
        LookupWord = U"on";
        current = U"on";
        WordClass = 90;
    }
    if (word == U"back" && Next_Word() == U"to") return Emit_Reported(result, U"takaisin", 8);
    if (word == U"serious" && Next_Word() == U"about") SourceWords[SourceIndex + 2] = U"from";
    if (word == U"between") return Emit_Reported(result, U"kesken", 61);
    if (word == U"share" && SourceIndex == 1) {
        Emit(U"jakaa", 3);
        result = 1;
        return true;
    }
    if (word == U"copy" && SourceIndex == 1) {
        Emit(U"kopioida", 3);
        result = 1;
        return true;
    }
    if (current == U"cap" && Next_Word() == U"on") {
        Emit(U"yläraja", 61);
        SourceIndex += 2;
        return Report_Handled(result);
    }
    // "around" before an amount is "about".
    if (current == U"around" && (Val(Next_Word()) > 0 || Left(Next_Word(), 1) == U"£")) {
        current = U"about";
        LookupWord = U"about";
    }
    if (current == U"participate" && Next_Word() == U"in") SourceWords[SourceIndex + 2] = U"to";
    if (current == U"of" && Next_Word() == U"its") {
        current = U"from";
        LookupWord = U"from";
    }
    if (current == U"with") return Emit_Reported(result, U"kanssa", 61);
    if (current == U"UN") return Emit_Reported(result, U"YK", 2);

    // A word of one class: a function word or a verb form with its tense is
    // taken; any other hit is given up.
    Plain_Lookup(0);
    if (Hit() && WordClass > 5) return Report_Handled(result);
    if (Hit_Of(3) && Tense > 0) return Report_Handled(result);
    Withdraw_Standing_Hit();
    return false;
}

}  // namespace quorva
