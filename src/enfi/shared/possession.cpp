// Possession with "have" and the perfect after a possession phrase: the owner
// goes into the adessive and "has"/"had" becomes "on"/"oli" (talolla on);
// "minulla on" before a past verb becomes "olen" with the active past
// participle (olen tehnyt); owners still waiting with code "22" are finished
// in one pass over the codes.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "lexicon/word_tables.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr long kNounOwnerMode = 44;
constexpr long kPerfectMode = 33;

// A possession phrase of a pronoun owner, and the form of "olla" that it
// becomes before a past participle.
struct PerfectRow {
    const char32_t* phrase;
    const char32_t* auxiliary;
    bool plural;
};
constexpr PerfectRow kPerfectRows[] = {
    {U"minulla on", U"olen", false},     {U"sinulla on", U"olet", false},
    {U"meillä on", U"olemme", true},     {U"heillä on", U"he ovat", true},
    {U"hänellä on", U"hän on", false},   {U"sillä on", U"se on", false},
    {U"minulla oli", U"olin", false},    {U"sinulla oli", U"olit", false},
    {U"meillä oli", U"olimme", true},    {U"heillä oli", U"he olivat", true},
    {U"hänellä oli", U"hän oli", false}, {U"sillä oli", U"se oli", false},
};

// The owner in slot k in the adessive, by the ending table just filled for
// it: the singular or plural stem (the slot's "pl" mark), then "lla" or "llä"
// after the harmony of the partitive plural.
void Make_Adessive(long k) {
    const Text ending = Ends_With(FinnishEndings[4], U"a") ? U"lla" : U"llä";
    const long stem = 5 + (TagAt(k) == U"pl" ? 1 : 0);
    Text form;
    if (Finnish_Form(TargetWords[k], stem, form)) TargetWords[k] = form + ending;
}

// English personal pronouns as owners: the Finnish adessive.
struct PronounOwner {
    const char32_t* english;
    const char32_t* adessive;
};
constexpr PronounOwner kPronounOwners[] = {
    {U"i", U"minulla"}, {U"you", U"sinulla"}, {U"he", U"hänellä"},  {U"she", U"hänellä"},
    {U"it", U"sillä"},  {U"we", U"meillä"},   {U"they", U"heillä"},
};

// Words that may stand between "have" and its participle ("have already
// seen", "has not yet come"); words in "-ly" count too.
constexpr const char32_t* kAdverbsAfterHave =
    U" not never already just always ever also still yet recently often really probably finally all both "
    U"now even only once twice almost nearly hardly seldom sometimes usually long certainly ";

// Words that open the thing owned after "have" ("I have a cut", "We have
// two left").
constexpr const char32_t* kOwnedThingOpeners =
    U" a an the my your his her its our their this that these those some any no many much few several "
    U"one two three four five six seven eight nine ten enough more lots plenty ";

// Words in "-ed" that are no past participle.
constexpr const char32_t* kNounsInEd = U" need seed speed weed feed bed red shed hundred sled ";

// "had" is the past of possession; every other auxiliary the present.
Text Possession_Verb(const Text& auxiliary) {
    return auxiliary == U"had" ? U"oli" : U"on";
}

}  // namespace

bool Reads_As_Participle(const Text& word) {
    if (InList(word, U" been got gotten had learnt burnt dreamt spelt spoilt leant knelt smelt spilt dwelt "))
        return true;
    if (Irregular_Participle_At(word) > 0) return true;
    return Len(word) > 3 && Ends_With(word, U"ed") && !InList(word, kNounsInEd);
}

bool Owned_Thing_Follows(long k) {
    return S(k + 1) == U" " && In_List_Lower(S(k + 2), kOwnedThingOpeners);
}

bool Have_Is_Possession(long k) {
    // "I'd" is read as "I had", but before a verb it is "I would" ("I'd
    // hate to"): a sentence with that contraction keeps "had" for the rules
    // of the auxiliary.
    if (Lower_Is(S(k), U"had")) {
        const Text& sentence = SourceSentences[SentenceIndex];
        if (InStr(sentence, U"'d ") > 0 || InStr(sentence, U"\u2019d ") > 0) return false;
    }
    for (long p = k + 2;; p += 2) {
        if (S(p - 1) != U" ") return false;
        const Text word = LCase(S(p));
        if (word.empty() || InList(word, U" to have ")) return false;
        // "have got" before the thing owned is possession ("I have got a
        // dog"); before "to" it is an obligation.
        if (word == U"got" && Owned_Thing_Follows(p)) return true;
        if (InList(word, kAdverbsAfterHave) || (Len(word) > 4 && Ends_With(word, U"ly"))) continue;
        if (Reads_As_Participle(word)) return false;
        // An adverb this list does not know before a participle ("had
        // somehow come"); a determiner or a count opens the thing owned.
        if (!InList(word, kOwnedThingOpeners) && Val(word) == 0 && S(p + 1) == U" " &&
            Reads_As_Participle(LCase(S(p + 2))))
            return false;
        return true;
    }
}

void Make_Owner_Adessive(long k, const Text& english) {
    const Text lower = LCase(english);
    for (const auto& row : kPronounOwners) {
        if (lower != row.english) continue;
        TargetWords[k] = row.adessive;
        return;
    }
    // A noun owner is declined as if it were the current word, so that the
    // ending table's tests of the current word concern it.
    const long t = TargetIndex;
    TargetIndex = k;
    Get_Finnish_Endings(1, TargetWords[k]);
    TargetIndex = t;
    Make_Adessive(k);
}

void Make_Possession(long& mode) {
    const long t = TargetIndex;

    if (mode == kNounOwnerMode) {
        // The owner is declined as if it were the current word, so that the
        // ending table's tests of the current word concern it.
        TargetIndex = t - 4;
        Get_Finnish_Endings(1, TargetWords[t - 4]);
        TargetIndex = t;
        Make_Adessive(t - 4);
        TargetWords[t - 2] = Possession_Verb(TargetWords[t - 2]);
        Set_Code_At(t - 4, U"8888");
        mode = 0;
        return;
    }

    if (mode == kPerfectMode) {
        Text& owner = TargetWords[t - 2];
        owner = LCase(owner);
        for (const auto& row : kPerfectRows) {
            if (owner != row.phrase) continue;
            owner = row.auxiliary;
            if (row.plural) Plural = 1;
            break;
        }
        Set_Code_At(t - 2, U"88");
        const EntryWords verb = Split_Entry(T(0));
        T(0) = verb.first;
        Get_Finnish_Endings(2, T(0));
        T(0) = Entry_Form(verb, 4 + Plural);
        mode = 1;
        return;
    }

    // Every owner still waiting: before an auxiliary it takes the adessive,
    // elsewhere a plural owner takes the partitive plural. Codes are searched
    // on their grid only, so "02" followed by "29" is no owner.
    for (;;) {
        Yield_To_Window();
        const long p = Find_Code(U"22");
        if (p == 0) break;
        Get_Finnish_Endings(1, TargetWords[p]);
        if (CodeAt(p + 2) != U"95") {
            if (TagAt(p) == U"pl") TargetWords[p] = Form_Or_Word(TargetWords[p], 4);
            Set_Code_At(p, U"88");
        } else {
            Make_Adessive(p);
            TargetWords[p + 2] = Possession_Verb(TargetWords[p + 2]);
            Set_Code_At(p, U"8888");
        }
    }
    mode = 1;
}

}  // namespace quorva
