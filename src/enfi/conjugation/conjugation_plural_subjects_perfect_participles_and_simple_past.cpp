// Conjugation rules for a plural subject (the third person plural), for the
// perfect after a Finnish auxiliary or a possession phrase (the active past
// participle), and for a simple past that nothing earlier claimed (the past
// stem). A few steps between them only prepare the later rules.
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/third_person_present.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Possession phrases standing for a perfect auxiliary.
struct AuxiliaryRow {
    const char32_t* phrase;
    const char32_t* auxiliary;
};
constexpr AuxiliaryRow kPossessionAuxiliaries[] = {
    {U"minulla on", U"olen"},   {U"sinulla on", U"olet"},   {U"meillä on", U"olemme"},
    {U"heillä on", U"he ovat"}, {U"hänellä on", U"hän on"}, {U"sillä on", U"se on"},
};

// Perfect auxiliaries before the verb, tested in this order on the end of
// the slot or the whole slot, and the participle they take.
struct PerfectRow {
    const char32_t* text;
    bool whole;
    long form;
};
constexpr PerfectRow kPerfectAuxiliaries[] = {
    {U" ole", false, 4},  {U"olen", false, 4}, {U"olet", false, 4},    {U"olemme", false, 4},
    {U" ovat", false, 4}, {U" on", false, 4},  {U"on ollut", true, 4}, {U"ovat olleet", true, 5},
};

bool Perfect_Row_Matches(const PerfectRow& row, const Text& slot) {
    return row.whole ? slot == row.text : Ends_With(slot, row.text);
}

// A verb in "nna"/"nnä" (mennä) keeps its double "n": the stem loses two
// letters and takes "e" in the present, "i" in the past.
void Double_N_Stems() {
    if (!Ends_In(T(0), 3, U" nna nnä ")) return;
    EndingCut = 2;
    FinnishEndings[1] = U"e";
    FinnishEndings[2] = U"i";
}

// The simple past, the past stem; a verb in "nna" takes the past stem "eni".
bool Simple_Past(const VerbConjugation& v) {
    if (Right(T(0), 3) == U"nna") FinnishEndings[2] = U"eni";
    Set_Verb_Form(v, 2);
    return Fire(U"03");
}

// A noun subject before "täytyä" or a modal without person ("pitäisi", also
// negated: "ei pitäisi") stands in the genitive, and the modal in the third
// person singular ("miehen täytyy", "miesten pitäisi"); before a phrase led
// by the negation verb ("ei voi", "ei voinut") a plural noun takes the plural
// negation verb ("miehet eivät voineet").
bool Noun_Subject_Of_Modal_Or_Negation(VerbConjugation& v) {
    if (!CodesEnd(U"01") || WordClass != 3 || TargetIndex <= 2) return false;
    const EntryWords verb{T(0), v.VerbTail};
    const bool plural = TagAt(TargetIndex - 2) == U"pl" || PrevPlural > 0;
    const bool must = Lower_Is(verb.first, U"täytyä");
    const bool negated = verb.first == U"ei";
    if (must || Is_Impersonal_Modal(verb.first) ||
        (negated && Is_Impersonal_Modal(Split_Entry(Trim(verb.rest)).first))) {
        Text& subject = T(-2);
        // Only a subject in the nominative is turned: the singular, or the
        // plural in "t" ("miehet"); a partitive plural ("miehiä") stays.
        // A noun with a possessive suffix after its pronoun ("minun veljeni")
        // reads as the genitive already.
        const bool nominative_plural = Right(subject, 1) == U"t";
        if (Right(subject, 1) != U"n" && plural == nominative_plural && CodeAt(TargetIndex - 4) != U"89")
            Decline_Last_Word(subject, plural ? 2 : 1, 1);
        if (must) {
            Refresh_Verb_Table();
            Text form;
            if (Tense == 0 && Third_Person_Singular(verb.first, form))
                T(0) = form + verb.rest;
            else
                T(0) = Entry_Form(verb, Tense + 1);
        } else {
            T(0) = verb.Whole();
        }
        return Fire(U"03");
    }
    if (negated && plural) {
        const Text ending = By_Harmony(U"vat", U"vät");
        T(0) = Negation_Verb(ending) + Negated_Rest(ending, verb.rest);
        return Fire(U"03");
    }
    return false;
}

bool Plural_Subjects_And_Possession_Perfects(VerbConjugation& v) {
    if (Noun_Subject_Of_Modal_Or_Negation(v)) return true;
    // After a plural noun: the third person plural.
    if (CodesEnd(U"01") && WordClass == 3 && (TagAt(TargetIndex - 2) == U"pl" || PrevPlural > 0)) {
        if (Tense > 0) Tense = 1;
        Refresh_Verb_Table();
        Double_N_Stems();
        v.VerbSuffix = By_Harmony(U"vat", U"vät");
        T(0) = Person_Form(v, Tense + 1, Person::ThirdPlural, v.VerbSuffix);
        return Fire(U"03");
    }
    // A simple past after a neutral slot, with no clause code in the
    // sentence: the active past participle.
    if (CodesEnd(U"88") && ClauseCodePos == 0 && Tense == 1) {
        Set_Verb_Form(v, 4);
        return Fire(U"03");
    }
    // A simple past after a noun marked plural: the past stem.
    if (CodesEnd(U"01") && ClauseCodePos == 0 && Tense == 1 && TagAt(TargetIndex - 2) == U"pl") {
        Set_Verb_Form(v, 2);
        return Fire(U"03");
    }
    // "minulla on," four slots back: the phrase loses "lla on,".
    if (TargetIndex > 4 && Tense == 1 && (Right(T(-4), 7) == U"lla on," || Right(T(-4), 7) == U"llä on,")) {
        Text& phrase = T(-4);
        phrase = Left(phrase, Len(phrase) - 7);
        Set_Verb_Form(v, 4);
        return Fire_With_Driver_Code();
    }
    // A possession phrase four slots back becomes the perfect auxiliary; the
    // verb after it, or after "olla", is the active past participle.
    if (TargetIndex > 4 && Tense > 0) {
        bool perfect = false;
        for (const auto& row : kPossessionAuxiliaries) {
            if (LCase(T(-4)) != row.phrase) continue;
            T(-4) = row.auxiliary;
            perfect = true;
        }
        if (Right(T(-2), 4) == U"olla") perfect = true;
        if (perfect) {
            Set_Verb_Form(v, 4);
            return Fire(U"03");
        }
    }
    return false;
}

bool Perfects_And_Simple_Past(VerbConjugation& v) {
    // A passive participle after a one-word auxiliary is the perfect.
    if (v.AuxCodePos > 0 && Tense == 3 && !Contains(TargetWords[v.AuxCodePos], U" ")) Tense = 2;
    LCase_Char(T(0), 1);
    // "kuka" after a noun is the relative "joka".
    if (CodesEnd(U"0188") && T(-2) == U"kuka") T(-2) = U"joka";
    Refresh_Verb_Table();
    // was/were, a neutral slot and an adjective before the verb.
    if (CodesEnd(U"8805") && Tense > 0 && InList(T(-4), U" was were ")) {
        Set_Verb_Form(v, 4);
        return Fire(U"03");
    }
    // A perfect auxiliary before the verb: the active past participle.
    if (TargetIndex > 2 && Tense > 0) {
        const Text& auxiliary = T(-2);
        for (const auto& row : kPerfectAuxiliaries) {
            if (!Perfect_Row_Matches(row, auxiliary)) continue;
            Set_Verb_Form(v, row.form);
            return Fire(U"03");
        }
        // "have" as "saada": the plural participle in "neen", "saada" goes.
        if (auxiliary == U"saada" && S(-2) == U"have") {
            FinnishEndings[5] = Replace(Ending(5), U"eet", U"een");
            Set_Verb_Form(v, 5);
            Fire(U"03");
            T(-2).clear();
            return true;
        }
    }
    // The simple past of a relative clause's verb after "joka" or "jotka"
    // ("the woman who helped me": joka auttoi, "those who came": jotka
    // tulivat).
    if (CodesEnd(U"0188") && Tense == 1 && InList(T(-2), U" joka jotka ")) {
        Simple_Past(v);
        if (T(-2) == U"jotka") T(0) += T(0).find_first_of(U"aouAOU") != Text::npos ? U"vat" : U"vät";
        return true;
    }
    // A simple past after a noun and a neutral slot, with the sentence going
    // on after a plain blank, is left to the participle rules.
    if (CodesEnd(U"0188") && ClauseCodePos == 0 && v.OtherCodeSum == 0 && Tense == 1 && S(1) == U" ")
        Tense = 3;
    if (ClauseCodePos == 0 && v.OtherCodeSum == 0 && Tense == 1) return Simple_Past(v);
    if (!Has_Code(U"95") && Tense == 1) return Simple_Past(v);
    return false;
}

}  // namespace

bool Conjugation_Plural_Subjects_Perfect_Participles_And_Simple_Past(VerbConjugation& v) {
    return Plural_Subjects_And_Possession_Perfects(v) || Perfects_And_Simple_Past(v);
}

}  // namespace quorva
