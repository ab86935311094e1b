// The general suffix rule: the suffix gives the owner word ("my", "your",
// "our", the third person's possessive), the subject word and its length;
// then the temporal infinitive (ostaessani: have bought), fixed stems, the
// participles in -va and -ama, the bare stem (taloni: my house) and the plain
// possessive.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The owner word, the subject word and the suffix length by the word's end.
void Read_Suffix(PossessiveCall& call) {
    struct Row {
        TextView suffix;
        TextView owner;
        TextView subject;
    };
    static constexpr Row kRows[] = {{U"ni", U"my", U"I"},    {U"si", U"your", U"you"},
                                    {U"mme", U"our", U"we"}, {U"nne", U"your", U"you"},
                                    {U"nsa", U"", U""},      {U"nsä", U"", U""}};
    for (const Row& row : kRows) {
        if (!W_Ends(row.suffix)) continue;
        // The third person takes the subject's possessive.
        call.Owner = row.owner.empty() ? PossessivePronoun : Text(row.owner);
        call.Subject = row.subject.empty() ? PossessivePronoun : Text(row.subject);
        call.SuffixLength = Len(row.suffix);
    }
}

// The cut word in -essa with a possessive: "have" & the past participle
// (ostaessani: have bought); a genitive before it becomes "as my ...".
bool Temporal_Infinitive(const PossessiveCall& call) {
    if (!Ends_In_Entry(U" aessa äessä uessa yessä ") || TargetIndex <= 1) return false;
    if (!Probes({{4, U""}, {4, U"a"}, {6, U"da"}})) return false;
    if (!Hit_Class(3)) {
        Withdraw();
        return false;
    }
    if (Starts_With(T(0), U"be "))
        T(0).erase(0, 3);
    else
        Past_Form_Then_Present(2);
    if (Gen(-2) > 0) T(-2) = U"as " + call.Owner + U" " + T(-2);
    Prefix_T(U"have ");
    return true;
}

// The three letters of W that start at `from_end` letters before its end
// (positions before the first letter read as nothing) are in `list`.
bool Letters_In(long from_end, long count, TextView list) {
    long start = Len(LookupWord) - from_end;
    return start >= 1 && InList(Mid(LookupWord, start, count), list);
}

// Stems with their own endings in front of the suffix: -eise (plural
// partitive) and -doi (a past verb: "i", "you", "we" as the subject).
bool Stem_Endings(PossessiveCall& call) {
    if (Ends_With(call.Stem, U"eise")) {
        LookupWord = call.Stem;
        if (Probe(1, U"ia")) {
            PendingWord = call.Owner;
            Plural = 1;
            return true;
        }
        LookupWord = call.Entry;
    }
    if (Ends_With(call.Stem, U"doi")) {
        LookupWord = call.Stem;
        if (Probe(3, U"taa")) {
            static constexpr TextView kSubjects[][2] = {{U"my", U"i"}, {U"your", U"you"}, {U"our", U"we"}};
            PendingWord = call.Owner;
            for (const auto& row : kSubjects)
                if (PendingWord == row[0]) PendingWord = Text(row[1]);
            Tense = 1;
            return true;
        }
        LookupWord = call.Entry;
    }
    return false;
}

// Two stems translated without a lookup.
bool Fixed_Stems(const PossessiveCall& call) {
    if (call.Stem == U"vuote"sv) {
        Emit(U"year");
        WordClass = 1;
    } else if (call.Stem == U"toiste"sv) {
        Emit(U"other");
        WordClass = 5;
    } else {
        return false;
    }
    PendingWord = call.Owner;
    return true;
}

bool Stem_Ends_In(const PossessiveCall& call, long n, TextView list) {
    return Len(call.Stem) >= n && Ends_In(call.Stem, n, list);
}

// The bare stem: -eeni, -eesi, -eemme nouns (huoneeni probes huone), then
// the word without its suffix. A function word is not taken.
void Bare_Stem(const PossessiveCall& call) {
    if (W_Ends(U"eeni")) Probe(3);
    if (!Hit() && W_Ends(U"eesi")) Probe(3);
    if (!Hit() && W_Ends(U"eemme")) Probe(4);
    if (!Hit()) Probe(call.SuffixLength);
    if (Hit_Class(9)) Withdraw();
}

// The stem-change probes; a verb in -mme is "we".
void Stem_Change_Probes(PossessiveCall& call) {
    if (Hit()) return;
    if (call.SuffixLength == 2) {
        Try_Noun_Stem(5, 2, U"");
        return;
    }
    if (W_Ends(U"mme")) {
        Try_Verb_Stem(1, 3, U"");
        if (Hit()) call.Owner = U"we";
    }
    if (!Hit()) Try_Noun_Stem(5, 3, U"");
}

// Function words found for -si and -ni are no possessive forms; a probe that
// left a form in -ni behind gets one more chance as a past verb.
bool Function_Word_Hits(const PossessiveCall& call) {
    if (Ends_With(call.Entry, U"si") && Hit_Class(9)) Withdraw();
    if (Ends_With(call.Entry, U"ni") && Hit_Class(9)) Withdraw();
    if (W_Ends(U"ni") && Hit_Class(9)) {
        Withdraw();
        Try_Verb_Stem(2, 0, U"");
        if (Hit()) return true;
    }
    return false;
}

}  // namespace

bool Possessive_General_Suffix_Rules(PossessiveCall& call) {
    Read_Suffix(call);
    if (!call.Owner.empty()) {
        LookupWord = Left(LookupWord, Len(LookupWord) - call.SuffixLength);
        if (Temporal_Infinitive(call)) return true;
        // A past verb in -ti (kirjoittimme: we wrote).
        if (W_Ends(U"ti") && Probe(1, U"taa")) {
            PendingWord = call.Subject;
            Tense = 1;
            return true;
        }
    }
    // Participles before a case ending, read on the word as cut.
    if (Letters_In(5, 3, U" mia miä ")) {
        Try_Verb_Stem(1, 6, U"");
        if (Hit()) {
            Tense = 3;
            return Pending(call.Owner);
        }
    }
    if (Letters_In(7, 2, U" va vä ")) {
        if (call.SuffixLength == 3) Probe(3);
        if (!Hit()) Probe(6);
        if (Hit()) return Pending(call.Owner);
    }

    LookupWord = call.Entry;
    call.Stem = Left(call.Entry, Len(call.Entry) - call.SuffixLength);
    if (Stem_Endings(call)) return true;
    if (Fixed_Stems(call)) return true;

    // The participle in -va after a verb: its subject.
    if (Stem_Ends_In(call, 2, U" va vä ") && PrevWordClass == 3 &&
        Probes({{call.SuffixLength + 2, U"a"}, {call.SuffixLength + 3, U"ta"}})) {
        Set_Pending_To_Subject_Form(call.Owner);
        return true;
    }

    // Every word the analyser sends has a suffix; without one the later
    // blocks decide.
    if (call.SuffixLength <= 0) return false;

    Bare_Stem(call);

    // The agent participle (ostamani: what I bought).
    if (Stem_Ends_In(call, 3, U" ama ämä ") && !Hit() && Probe(call.SuffixLength + 2, U"a")) {
        Past_Form_Then_Present(1);
        PendingWord = call.Owner;
        WordClass = 79;
        return true;
    }
    // A stem in -ia: the hit stays for the rules below.
    if (Stem_Ends_In(call, 2, U" ia iä ") && !Hit()) Probe(call.SuffixLength + 1);
    // A past verb in -oi (sanoimme: we said).
    if (Stem_Ends_In(call, 2, U" oi öi ") && !Hit() && Probe(call.SuffixLength + 1, U"a")) {
        if (WordClass == 3) {
            Tense = 1;
            Set_Pending_To_Subject_Form(call.Owner);
            return true;
        }
        Withdraw();
    }

    Stem_Change_Probes(call);
    if (Function_Word_Hits(call)) return true;

    // The plain possessive: taloni gives "my" before "house".
    if (call.Owner == U"our"sv && Hit_Class(3)) call.Owner = U"we";
    if (Hit()) return Pending(call.Owner);
    return false;
}

}  // namespace quorva
