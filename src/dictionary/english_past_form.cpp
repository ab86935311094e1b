// The simple past and past participle of the last English target word W.
//
// Tense tells the wanted form (1 simple past, 2 past participle or perfect,
// 3 passive participle). Besides W the rules repair the words that the new
// form needs: an auxiliary two slots back becomes a perfect ("is" to "has"),
// "don't" or "does" becomes past, "will" becomes "will be", and a possessive
// at the head of the phrase moves into PendingWord. A verb that no rule
// completes gets its irregular or regular past in the final stage.
#include <algorithm>
#include <vector>

#include "dictionary/english_forms.h"
#include "lexicon/names_config.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

// Padded so that each form of "be" starts where its perfect counterpart does.
const Text BeForms =
    U"*am***are**is**I am***you are**we are**they are**he is**she is**it is**I am not***you are not**we are "
    U"not**they are not**he is not**she is not**it is not**I'm not***your're not*we're not**they're "
    U"not**he's "
    U"not**she's not**it's not**";
const Text HaveForms =
    U"*have*have*has*I have*you have*we have*they have*he has*she has*it has*I have not*you have not*we have "
    U"not*they have not*he has not*she has not*it has not*I haven't*you haven't*we haven't*they haven't*he "
    U"hasn't*she hasn't*it hasn't*";

namespace {

// The counterpart of "*" `be_form` "*" read from the two aligned texts.
Text Have_Form_Read(TextView be_form) {
    // The padding "**" is not a form: an empty word has no counterpart.
    if (be_form.empty()) return Text();
    Text framed = U"*";
    framed += be_form;
    framed += U'*';
    long p = InStr(BeForms, framed);
    if (p == 0) return Text();
    long end = InStr(p + 1, HaveForms, U"*");
    if (end == 0) return Text();
    return Mid(HaveForms, p + 1, end - p - 1);
}

struct BeHavePair {
    Text be, have;
};

}  // namespace

Text Have_Form_Of(TextView be_form) {
    // A word holding "*" spans forms: it is read from the texts themselves.
    // Any other names one form between two "*" marks, and the pairs of every
    // such form, read once, answer it.
    if (be_form.find(U'*') != TextView::npos) return Have_Form_Read(be_form);
    static const std::vector<BeHavePair> pairs = [] {
        std::vector<BeHavePair> read;
        const TextView forms = BeForms;
        for (size_t at = forms.find(U'*'); at != TextView::npos;) {
            const size_t end = forms.find(U'*', at + 1);
            if (end == TextView::npos) break;
            const TextView form = forms.substr(at + 1, end - at - 1);
            if (!form.empty()) read.push_back({Text(form), Have_Form_Read(form)});
            at = end;
        }
        return read;
    }();
    for (const BeHavePair& pair : pairs)
        if (pair.be == be_form) return pair.have;
    return Text();
}

namespace {

// The last characters of the source word (all of a shorter word) are one of
// the blank-framed list's entries, all of the same length. The list is a
// literal: its letter sets, worked out when the program is compiled, turn
// most words away before any search.
bool Source_Ends_In(const RuleList& list, size_t length) {
    const TextView source = S(0);
    return InList(source.substr(source.size() - std::min(length, source.size())), list);
}

// Rules for every word: the word's form from its context, the perfect after
// "is", names, and the tags of the wanted form.
bool Past_Rules_For_Every_Word() {
    if (PendingWord == PossessivePronoun) WordClass = 3;
    if (WordClass == 5) {
        WordClass = 3;
        Tense = 2;
    }
    if (PendingWord == U"when"sv) Tense = 1;
    Trim_In_Place(T(0));
    Text& W = T(0);

    // A "be" phrase (be born, be injured) with no form of "olla" before it:
    // a participle is the phrase's own ("syntyneet lapset": born children,
    // not "was born children"); the simple past is "was", or "were" after a
    // plural Finnish verb or a figure ("Lapset syntyivät": the children were
    // born, "yli 20 loukkaantui": over 20 were injured).
    if (Last_Code_Of_Trail() != U"95"sv && Starts_With(W, U"be ") && PrevPlural == 0) {
        const bool plural =
            Tense == 1 && (Source_Ends_In(U" vat vät ", 3) || TagAt(TargetIndex - 2) == U"Nu"sv);
        W = Tense > 1 ? Mid(W, 4) : Replace_Word(W, U"be ", plural ? U"were " : U"was ");
        return true;
    }
    // So is a "become" phrase's participle ("näyttää väsyneeltä": looks
    // tired, from "become tired").
    if (Last_Code_Of_Trail() != U"95"sv && Starts_With(W, U"become ") && Tense == 3) {
        W = Mid(W, 8);
        return true;
    }
    if (W == U"force-feed"sv) {
        W = U"force-fed";
        return true;
    }
    if (W == U"break"sv && Tense > 1) {
        W = U"broken";
        return true;
    }
    // A perfect after "is" needs "has"; a negation before it becomes a
    // neutral slot.
    if (Tense == 2 && TargetIndex > 2 && PendingWord.empty() && GenitiveFlags[TargetIndex] == 0) {
        if (Ends_With(T(-2), U" not")) Set_Code_At(TargetIndex - 2, U"88");
        if (T(-2) == U"is"sv) T(-2) = U"has";
    }
    // The surname that reads like a past verb is a name when written with
    // its capital.
    if (S(2) == ProtectedSurname) {
        WordClass = 1;
        Tense = 0;
        return true;
    }
    if (SourceToken == ProtectedSurname) {
        WordClass = 1;
        W = ProtectedSurname;
        Tense = 0;
        return true;
    }
    // A capitalised phrase is a proper name.
    if (Not_Lower_Case(W) && Holds_Char(W, U' ')) {
        WordClass = 2;
        return true;
    }
    if (Last_Code_Of_Trail() == U"05"sv && Starts_With(W, U"be ") && Tense == 1 &&
        TagAt(TargetIndex - 2) == U"Nu"sv) {
        W = Replace_Word(W, U"be ", U"were ");
        return true;
    }
    // After a plural noun the past of a "be" phrase is "were" ("Kaksi
    // ihmistä loukkaantui": two people were injured).
    if (Last_Code_Of_Trail() == U"01"sv && Tense == 1 && Starts_With(W, U"be ") && PrevPlural > 0) {
        W = Replace_Word(W, U"be ", U"were ");
        return true;
    }
    // The first auxiliary of the clause becomes a perfect auxiliary, unless
    // the Finnish word is an inessive.
    const long p = Tense == 2 ? Find_Code(U"95") : 0;
    if (p > 0 && !Source_Ends_In(U" ssa ssä ", 3)) {
        static constexpr struct {
            TextView be;
            TextView have;
        } kPerfectAuxiliaries[] = {
            {U"is"sv, U"has"sv},  {U"are"sv, U"have"sv}, {U"am"sv, U"have"sv},
            {U"was"sv, U"had"sv}, {U"were"sv, U"had"sv},
        };
        for (const auto& pair : kPerfectAuxiliaries) {
            if (TargetWords[p] == pair.be) {
                TargetWords[p] = pair.have;
                Set_Code_At(p, U"88");
                break;
            }
        }
    }
    if (WordClass == 4) return true;
    if (Tense == 3) Set_Tag_At(TargetIndex, U"pp");
    if (Tense == 1) Set_Tag_At(TargetIndex, U"pt");
    if (W == U"control"sv) {
        W = U"controlled";
        return true;
    }
    if (Last_Code_Of_Trail() == U"78"sv && WordClass == 2) T(-2) = U"has not";
    if (PendingWord == U"would"sv || PendingWord == U"let's"sv) return true;
    return false;
}

// The perfect of an auxiliary phrase two slots back: "am sold" to "have sold",
// "I am" to "I have", "we are" to "we have".
void Repair_Perfect_Auxiliary() {
    Text& before = T(-2);
    if (Starts_With(before, U"am ")) before = U"have" + Mid(before, 3);
    if (Starts_With(before, U"is ")) before = U"has" + Mid(before, 3);
    if (Starts_With(before, U"are ")) before = U"have" + Mid(before, 4);
    if (Ends_With(before, U" am")) before = Left(before, Len(before) - 3) + U" have";
    if (Ends_With(before, U" is")) before = Left(before, Len(before) - 3) + U" has";
    if (Ends_With(before, U" are")) before = Left(before, Len(before) - 4) + U" have";
}

// Rules for phrases and special words: "be" phrases, "is"/"are" prefixes,
// the perfect repairs, "do" and "does" made past, and irregular spellings.
bool Past_Rules_For_Phrases_And_Special_Words() {
    Text& W = T(0);
    if (Starts_With(W, U"become ") && Tense == 2) return true;
    // A closing bracket moves into the separator after the word.
    if (Ends_With(W, U")")) {
        W = Replace(W, U")", U"");
        S(1) = U") ";
    }
    if (Is_In_Capitals(W)) return true;
    if (Is_Digit(Char_At(W, Len(W)))) return true;
    if (TargetIndex > 2 && Source_Ends_In(U" tty ttu ", 3)) {
        if (Lower_Is(T(-2), U"it has") && !Holds_Char(W, U' ')) T(-2) = U"it has been";
    }
    if (Starts_With(PendingWord, U"when ")) PendingWord += U" had";
    if (Lower_Is(TextView(W).substr(0, 3), U"is ")) {
        W = Mid(W, 4);
        return true;
    }
    if (Lower_Is(TextView(W).substr(0, 4), U"are ")) {
        W = Mid(W, 5);
        return true;
    }
    if (W == U"kidnap"sv) {
        W = U"kidnapped";
        return true;
    }
    if (W == U"over drive"sv) W = U"drive over";
    if (W == U"football"sv) return true;
    if (Starts_With(W, U"be ") && PendingWord == U"we"sv && Tense == 1) {
        W = Replace_Word(W, U"be ", U"were ");
        return true;
    }
    if (Starts_With(W, U"be ") && PendingWord == U"they"sv && Tense == 1) {
        W = Replace_Word(W, U"be ", U"were ");
        return true;
    }
    if (Starts_With(W, U"fit ")) {
        W = Replace_Word(W, U"fit ", U"fitted ");
        return true;
    }
    if (Starts_With(W, U"be ") && PendingWord == U"was"sv) {
        PendingWord.clear();
        Tense = 1;
    }
    if (Ends_With(W, U"freeze")) {
        W = Replace(W, U"freeze", U"frozen");
        return true;
    }
    if (Starts_With(W, U"be ") && TargetIndex > 2 && Tense == 1) {
        Text v = PrevPlural > 0 ? U"were" : U"was";
        if (In_List_Lower(T(-2), U" i he she it ")) v = U"was";
        W = v + U" " + Mid(W, 4);
        return true;
    }
    if (Tense == 2 && TargetIndex > 2 && PendingWord.empty() && !Ends_With(S(0), U"neen") &&
        !Ends_With(T(-2), U"ing") && !Contains(T(-2), U"ing "))
        Repair_Perfect_Auxiliary();
    // "do" and "does" before the verb carry the past themselves: "he did go".
    if (TargetIndex > 2) {
        if (Starts_With(T(-2), U"did ")) return true;
        long n = Ends_With(T(-2), U" does") ? 5 : Ends_With(T(-2), U" do") ? 3 : 0;
        if (n > 0) {
            T(-2) = Left(T(-2), Len(T(-2)) - n) + U" did";
            return true;
        }
    }
    if (WordClass == 3 && TargetIndex > 2 && T(-2) == U"must"sv) return true;
    if (WordClass == 3 && Tense < 1) return true;
    if (W == U"breast-feed"sv && Tense > 0) {
        W = U"breast-fed";
        return true;
    }
    if (W == U"overstep"sv) {
        W = U"overstepped";
        return true;
    }
    if (!Holds_Char(W, U' ') && Ends_With(W, U"step") && Tense > 0) {
        W += U"ped";
        return true;
    }
    if (Starts_With(W, U"have ")) {
        W = Replace_Word(W, U"have ", U"had ");
        return true;
    }
    if (Starts_With(W, U"overstep ")) {
        W = Replace_Word(W, U"overstep ", U"overstepped ");
        return true;
    }
    if (Starts_With(W, U"could ") || PendingWord == U"would not"sv) return true;
    if (!Holds_Char(W, U' ') && Ends_With(W, U"ool")) {
        W += U"ed";
        return true;
    }
    if (W == U"be"sv && (Tense == 2 || Tense == 3)) {
        W = U"been";
        return true;
    }
    if (W == U"does"sv) return true;

    if (W == U"have"sv) {
        W = U"had";
        return true;
    }
    if (W == U"mislead"sv) {
        W = U"misled";
        return true;
    }
    if (W == U"repel"sv) {
        W = U"repelled";
        return true;
    }
    if (W == U"commit"sv) {
        W = U"committed";
        return true;
    }
    if (W == U"stride"sv && Tense == 1) {
        W = U"strode";
        return true;
    }
    if (W == U"stride"sv && Tense == 2) {
        W = U"stridden";
        return true;
    }
    if (W == U"panic"sv) {
        W = U"panicked";
        return true;
    }
    if (W == U"snap at"sv) {
        W = U"snapped at";
        return true;
    }
    if (W == U"step"sv) {
        W = U"stepped";
        return true;
    }
    // "valehdella" (to lie, tell lies) against "maata" (to lie down).
    if (W == U"lie"sv && Left(Headword, 1) == U"v"sv) {
        W = U"lied";
        return true;
    }
    if (W == U"fit"sv) {
        W = U"fitted";
        return true;
    }
    if (W == U"equip with"sv) {
        W = U"equipped with";
        return true;
    }

    if (InList(W, U" cancel travel ")) {
        W += U"led";
        return true;
    }
    if (Starts_With(W, U"in ") || Starts_With(W, U"let's ") || Starts_With(W, U"from ")) return true;
    // A possessive at the head of the phrase goes before the word.
    long blank = InStr(W, U" ");
    if (blank > 0 && InList(Left(W, blank - 1), U" my your our their his her its ")) {
        PendingWord = Trim(PendingWord + U" " + Left(W, blank - 1));
        W = Mid(W, blank + 1);
    }
    if (Starts_With(W, U"be ")) {
        if (Tense == 1) {
            if (TargetIndex > 2 && (Lower_Is(T(-2), U"we") || Contains(T(-2), U" and ")))
                W = U"were" + Mid(W, 3);
            else
                W = (PluralSubject == 0 ? U"was" : U"were") + Mid(W, 3);
        } else {
            W = U"been" + Mid(W, 3);
        }
        return true;
    }
    return false;
}

// A perfect after a negated present: "they don't" becomes "they didn't" and
// the verb keeps its base form. Stops at the clause's previous verb.
bool Make_Negation_Past() {
    for (long k = TargetIndex - 2; k >= 1; k -= 2) {
        if (CodeAt(k) == U"03"sv) return false;
        if (Ends_With(TargetWords[k], U" don't")) {
            TargetWords[k] = Left(TargetWords[k], Len(TargetWords[k]) - 5) + U"didn't";
            Tense = 0;
            return true;
        }
    }
    return false;
}

// The auxiliary of a perfect one or two words back becomes a form of "have"
// ("we are" to "we have"), unless punctuation stands between.
void Make_Auxiliary_Perfect() {
    for (long k : {TargetIndex - 2, TargetIndex - 4}) {
        if (!Trimmed(TargetWords[k + 1]).empty()) return;
        Text have = Have_Form_Of(TargetWords[k]);
        if (!have.empty() && CodeAt(k) == U"95"sv) {
            TargetWords[k] = have;
            return;
        }
    }
}

// Rules for verbs: auxiliaries of the perfect and passive, words that keep
// their form, "go" and a few irregular spellings. Returns true when the word
// is complete; false hands it to the final stage.
bool Past_Rules_For_Verbs() {
    Text& W = T(0);
    if (WordClass != 3) return true;
    if (Starts_With(W, U"after ")) return true;
    if (Plural > 0) Plural = 0;
    if (Starts_With(W, U"been ") || InList(W, U" been gone ")) return true;
    if (W == U"able"sv) return true;
    if (Tense == 3 && TargetIndex > 2 && Source_Ends_In(U" tu ty ", 2)) {
        if (Starts_With(W, U"get ")) {
            if (T(-2) == U"is"sv)
                T(-2) = U"has";
            else if (T(-2) == U"are"sv)
                T(-2) = U"have";
        } else {
            if (T(-2) == U"is"sv)
                T(-2) = U"has been";
            else if (T(-2) == U"are"sv)
                T(-2) = U"have been";
        }
    }
    if (Tense == 2 && TargetIndex > 2 && Source_Ends_In(U" nut nyt eet ", 3)) {
        if (Make_Negation_Past()) return true;
    }
    if (TargetIndex > 2) {
        if (S(-2) == U"eivät"sv && Ends_With(S(0), U"eet") && T(-2) == U"don't"sv) T(-2) = U"haven't";
        if (S(-2) == U"ovat"sv && Ends_With(LookupWord, U"eet") && T(-2) == U"are"sv) T(-2) = U"have";
    }
    if ((Tense == 2 || Tense == 3) && TargetIndex > 4 && Last_Code_Of_Trail() != U"41"sv &&
        Source_Ends_In(U" lut lyt eet sut syt nut nyt ", 3))
        Make_Auxiliary_Perfect();
    if (TargetIndex > 2 && Contains(T(-2), U" and ")) PluralSubject = 1;
    if (Starts_With(W, U"was ") || Starts_With(W, U"were ") || W == U"was"sv || W == U"were"sv ||
        InList(W, U" can can't could couldn't would wouldn't should shouldn't will won't must "))
        return true;
    if (Holds_Char(W, U'\'') && !Holds_Char(W, U' ')) return true;
    if (W == U"be"sv) {
        W = PluralSubject > 0 ? U"were" : U"was";
        return true;
    }
    if (Starts_With(W, U"has ")) {
        Mid_Set(W, 3, 1, U"d");
        return true;
    }
    if (Starts_With(W, U"\\")) return true;
    if (Starts_With(W, U"to ")) return true;
    if (Starts_With(W, U"will ") && Len(W) > 8 && !Starts_With(W, U"will be ")) return true;
    if (Starts_With(W, U"go ")) {
        W = (Tense == 1 ? U"went " : U"gone ") + Mid(W, 4);
        return true;
    }
    if (W == U"visit"sv) {
        W = U"visited";
        return true;
    }
    if (W == U"forecast"sv) {
        W = U"forecasted";
        return true;
    }
    if (W == U"equip"sv) {
        W = U"equipped";
        return true;
    }
    if (W == U"born"sv) return true;
    // "sahata" (to saw) against "nähdä" (to see).
    if (W == U"saw"sv && Starts_With(S(0), U"sah")) {
        W = U"sawn";
        return true;
    }
    if (SourceIndex > 2 && TargetIndex > 2 && T(-2) == U"will"sv) T(-2) = U"will be";
    return false;
}

}  // namespace

void Make_Past_Form() {
    // Once per source word, whatever Tense a later call asks for.
    if (PastDoneSourcePos == SourceIndex) return;
    PastDoneSourcePos = SourceIndex;
    PastFormTense = Tense;

    if (Past_Rules_For_Every_Word()) return;
    if (Past_Rules_For_Phrases_And_Special_Words()) return;
    if (Past_Rules_For_Verbs()) return;
    Yield_To_Window();
    Make_Regular_Or_Irregular_Past();
}

}  // namespace quorva
