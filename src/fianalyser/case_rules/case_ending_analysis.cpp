// The case-ending analysis: its frame, the rules on the whole word and the
// cut step. A case ending of W (elative, adessive, inessive, allative,
// translative, essive ...) is recognised, its English preposition goes to
// PendingWord, and the base form in front of it is looked up.
#include <algorithm>

#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The column of " " & the last three letters of `word` & " " in CaseEndings.
long Ending_Column(const Text& word) {
    if (word.empty()) return 0;
    // The framed ending is put together on the stack.
    const size_t n = std::min<size_t>(word.size(), 3);
    Char key[5];
    key[0] = U' ';
    std::copy(word.end() - static_cast<long>(n), word.end(), key + 1);
    key[n + 1] = U' ';
    return InStr(CaseEndings, TextArg(key, n + 2));
}

}  // namespace

Text Case_Preposition_At(long column) {
    if (column <= 0) return Text();
    // The word that starts there, read in the list without copying its rest.
    const TextView list = CasePrepositions;
    if (static_cast<size_t>(column) >= list.size() || list[static_cast<size_t>(column)] == U' ')
        return Text();
    const TextView rest = list.substr(static_cast<size_t>(column));
    return Text(Trimmed(rest.substr(0, Find_Char(rest, U' '))));
}

bool Verb_Stem(long mode, long cut, TextView ending) {
    Try_Verb_Stem(mode, cut, ending);
    return Hit();
}

bool Noun_Stem(long mode, long cut, TextView ending) {
    Try_Noun_Stem(mode, cut, ending);
    return Hit();
}

void Withdraw_Above_Class_5() {
    if (Hit() && WordClass > 5) Withdraw();
}

// Rules on the whole word. The first group runs whatever was found;
// the rules after the capitalised road name need nothing found yet.
bool Case_Whole_Word_Rules(CaseEndingWord& word) {
    Text& W = LookupWord;

    // Plural passive participles in the elative.
    if (Tail_In(8, U" tetuista tetyistä ") && Probe(7, U"taa")) {
        Tense = 3;
        PendingWord = U"from";
        if (SourceIndex > 2 && S(1) == U" "sv && !PrevPendingWord.empty() &&
            Word_Tail_In(S(2), 3, U" sta stä ")) {
            if (Ends_With(S(-2), U"n")) PendingWord.clear();
            return true;
        }
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
        return true;
    }
    // The translative of an adjective: "to be".
    if (word.CaseSeen == 0 && word.Prep.empty() && W_Ends(U"ksi") && Probe(3)) {
        if (WordClass == 5) {
            PendingWord = U"to be";
            return true;
        }
        Withdraw();
    }
    if (word.CaseSeen == 0 && word.Prep.empty() && Tail_In(6, U" ksilla ksillä ksella ksellä ") &&
        !InList(S(2), U" on oli ovat ") && Probe(6, U"s")) {
        if (WordClass < 3) {
            PendingWord = U"with";
            if (InStr(S(0), U"ksi") > 0) Plural = 1;
            return true;
        }
        Withdraw();
    }
    if (W == U"mudasta"sv && Probe(5, U"ta")) {
        PendingWord = U"from";
        return true;
    }
    if (Tail_In(6, U" vuista vyistä ") && Probe(6, U"pu")) {
        Plural = 1;
        PendingWord = U"from";
        return true;
    }
    if (Tail_In(7, U" uksille yksille ") && Probe(6, U"s")) {
        PendingWord = U"to";
        Plural = 1;
        return true;
    }
    // -nen words in the adessive: "X on" is "X has".
    if (Tail_In(5, U" sella sellä ") && Probe(5, U"nen")) {
        if (S(2) == U"on"sv) {
            Suffix_T(U" has");
            SourceIndex += 2;
        } else if (S(2) == U"ei ole"sv) {
            Suffix_T(U" has not");
            SourceIndex += 2;
        } else {
            PendingWord = U"with";
        }
        return true;
    }
    if (Tail_In(7, U" uiselle ") && Probe(5, U"nen")) {
        PendingWord = U"to";
        return true;
    }
    if (Tail_In(6, U" ksissa ksissä ") && Probe(6, U"s")) {
        PendingWord = U"in";
        Plural = 1;
        return true;
    }
    if (Tail_In(5, U" dessa dessä ") && Probe(5, U"s")) {
        PendingWord = U"in";
        return true;
    }
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1 &&
        (Starts_With_Lower(T(-1), U"from ") || Last_Code() == U"01"sv) && Probe(3)) {
        PendingWord = U"from";
        return true;
    }
    if (Tail_In(7, U" misista misistä ") && Probe(5, U"nen")) {
        PendingWord = U"from";
        Plural = 1;
        return true;
    }
    // "onko X:llä": does the X have.
    if (Tail_In(3, U" lla llä ") && TargetIndex > 1 && Lower_Is(S(-2), U"onko") && Probe(3)) {
        T(-2) = U"does the";
        Suffix_T(U" have");
        WordClass = 8;
        return true;
    }
    if (Tail_In(7, U" tavissa tävissä ")) return true;
    if (word.CaseSeen == 0 && Tail_In(3, CaseEndings)) word.CaseSeen = 3;
    // A capitalised road name in -tiellä.
    if (Val(W) == 0 && Is_Capitalised(Left(S(0), 1)) && W_Ends(U"tiellä")) {
        Emit(Left(W, Len(W) - 6) + U" road");
        PendingWord = U"on";
        WordClass = 2;
        return true;
    }

    if (Row(Tail_In(5, U" dilla dillä "), {{5, U"ti"}})) {
        PendingWord = U"with";
        Plural = 1;
    }
    if (Row(Tail_In(5, U" eilla eillä ") && S(2) == U"on ollut"sv, {{5, U"i"}})) {
        if (TargetIndex > 2 && Starts_With(T(-2), U"also on ")) T(-2) = U"also " + Mid(T(-2), 9);
        Plural = 1;
        PendingWord = U"on";
        return true;
    }
    if (Row(Tail_In(5, U" pella pellä "), {{4, U"pe"}})) PendingWord = U"on";
    if (Row(Tail_In(5, U" sella sellä "), {{5, U"nen"}})) PendingWord = U"with";
    if (Row(Tail_In(5, U" silla sillä "), {{5, U"nen"}})) {
        PendingWord = U"with";
        Plural = 1;
    }
    if (Row(W_Ends(U"kiväärillä"), {{3, U""}})) {
        PendingWord = S(2) == U"on"sv ? U"on" : U"with";
        return true;
    }
    if (Row(Tail_In(6, U" neissa neissä "), {{4, U""}})) {
        PendingWord = U"in";
        Plural = 1;
        return true;
    }
    if (Row(Tail_In(8, U" ttimella ttimellä "), {{7, U"in"}})) {
        PendingWord = U"with";
        return true;
    }
    if (Row(Tail_In(5, U" melle "), {{3, U"n"}})) {
        PendingWord = U"to";
        return true;
    }
    // "X:llä itsellään": the word moves to the slot of "itsellään".
    if (!Hit() && Tail_In(3, U" lla llä ") && S(2) == U"itsellään"sv && InStr(W, U" ") == 0) {
        S(2) = S(0);
        SourceIndex += 2;
        W = LCase(S(0));
    }
    if (!Hit() && Tail_In(2, U" na nä ")) word.CaseSeen = 2;
    if (Row(W_Ends(U"asemilla"), {{4, U"a"}})) {
        Plural = 1;
        PendingWord = U"at";
        return true;
    }
    if (Row(W_Ends(U"tista"), {{4, U"ti"}})) {
        PendingWord = U"from";
        return true;
    }
    if (Row(W_Ends(U"asemalla"), {{4, U"a"}})) {
        PendingWord = U"at";
        return true;
    }
    if (Row(W == U"innosta"sv, {{0, U"a"}})) return true;

    // Words translated by the rule itself.
    struct FixedWord {
        TextView word;
        TextView translation;
        long word_class;
        TextView pending;
    };
    static constexpr FixedWord kFixed[] = {
        {U"neulalla", U"needle", 1, U"with"},
        {U"nenäliinalla", U"handkerchief", 1, U"with"},
    };
    for (const FixedWord& fixed : kFixed) {
        if (!Hit() && W == fixed.word) {
            Emit(fixed.translation);
            WordClass = fixed.word_class;
            PendingWord = fixed.pending;
            return true;
        }
    }
    if (!Hit() && W == U"teillä"sv && S(2) != U"on"sv) {
        Emit(U"you");
        WordClass = 2;
        return true;
    }
    if (!Hit() && W == U"pystytetyksi"sv) {
        Emit(U"erect");
        WordClass = 3;
        Tense = 3;
        PendingWord = U"to be";
        return true;
    }
    if (!Hit() && W == U"olleissa"sv) {
        Emit(U"be");
        WordClass = 3;
        return true;
    }
    if (Row(!InList(S(2), U" on oli ei ole ") && S(2) != U"on ollut"sv && Tail_In(6, U" ksella ksellä "),
            {{6, U"s"}})) {
        PendingWord = Headword == U"sormus"sv ? U"with" : U"by";
        return true;
    }
    if (Row(Tail_In(6, U" maalla määllä "), {{3, U""}})) PendingWord = U"on";
    if (Row(Tail_In(8, U" mmisesta mmisestä "), {{7, U"inen"}})) {
        PendingWord = U"from";
        Plural = 1;
        return true;
    }
    if (!Hit() && W == U"uhkasakolla"sv) {
        Emit(U"fine");
        WordClass = 1;
        PendingWord = U"with";
        return true;
    }
    if (!Hit() && Tail_In(5, U" vista vistä ")) {
        if (Probe(4, U"a")) {
            Plural = 1;
        } else if (Probe(5, U"a")) {
            Ing_Form();
            IngForm = 0;
            WordClass = 5;
        }
        if (Hit()) {
            PendingWord = U"from";
            return true;
        }
    }
    if (Row(Tail_In(5, U" yista yistä "), {{4, U"y"}})) {
        Plural = 1;
        PendingWord = U"from";
        return true;
    }
    // The elative: the stem itself, or an adjective in -nen.
    if (!Hit() && Tail_In(3, U" sta stä ")) {
        if (TargetIndex > 1 && !Ends_With(S(-2), U"n") && !Tail_In(5, U" lusta lystä ")) Probe(2);
        if (Last_Code() != U"09"sv && TargetIndex > 1 && !Hit() && GenitiveFlags[TargetIndex - 1] == 0 &&
            Probe(3, U"nen"))
            Accept_Class(5);
        if (Hit()) return true;
        if (Tail_In(8, U" simmasta simmästä simmistä simmista ") &&
            Probes({{6, U"n"}, {7, U"empi"}, {8, U"nen"}})) {
            PendingWord = U"from";
            return true;
        }
        if (Tail_In(5, U" mistä mista ")) {
            if (Probe(3, U"nen")) return true;
            if (Verb_Stem(1, 5, U"")) {
                IngForm = 1;
                return true;
            }
        }
    }
    return false;
}

void Case_Cut_Step(CaseEndingWord& word) {
    if (Hit()) return;
    Text& W = LookupWord;
    if (word.CaseSeen > 0) {
        long column = Ending_Column(W);
        if (column > 0) PendingWord = Case_Preposition_At(column);
        if (Len(W) >= word.CaseSeen) W.resize(W.size() - static_cast<size_t>(word.CaseSeen));
    }
    W.append(word.Prep);
    word.EndingColumn = Ending_Column(word.Entry);
}

void Check_Case_Ending(long& case_seen, Text& preposition) {
    Text& W = LookupWord;
    if (Trimmed(W).empty()) W = LCase(S(0));
    CaseEndingWord word{W, case_seen, preposition, 0};

    // A hyphenated word: as written, then without its hyphens.
    if (InStr(W, U"-") > 0) {
        if (Probe(0)) return;
        W = Replace(W, U"-", U"");
        if (Probe(0)) return;
        W = word.Entry;
    }

    if (Case_Whole_Word_Rules(word)) return;
    Case_Cut_Step(word);
    if (Case_Stem_Rules(word)) return;
    if (Case_Last_Stem_Rules(word)) return;
    Check_Adessive_Possession();
}

}  // namespace quorva
