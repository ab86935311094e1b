// Last probes of the stem: "voiva" (that i could), past forms in -ti and
// -tui, nouns in -ste, participles with "had" (-mie, -mii, -nee), a case
// ending through the case-ending analysis, the conditional (we would), the
// final infinitive (in order for me to) and "have" before a participle.
// Probes that do not end the procedure leave their hit for the rules after.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

void Withdraw_Function_Word() {
    if (Hit_Class(9)) Withdraw();
}

// "voivani": that i could.
bool Could(const PersonForms& person) {
    if (LookupWord != U"voiva"sv || Hit()) return false;
    Emit(U"could");
    T(0) = U"that " + person.Subject + U" " + T(0);
    WordClass = 9;
    return true;
}

// The plural stem of the agent participle (-mie-): the owner and a past
// participle, marked as a genitive.
bool Agent_Participle_Plural(const PersonForms& person) {
    if (!Ends_In_Entry(U" mie ") || Hit() || !Probes({{3, U"da"}, {3, U"a"}})) return false;
    Past_Form_Then_Present(2);
    WordClass = 5;
    T(0) = person.Owner + U" " + T(0);
    WordClass = 2;
    Gen(0) = 1;
    return true;
}

// Participles in -mie, -mii and -nee: "i had" & the past participle.
bool Had_Participle(const PersonForms& person) {
    if (!Ends_In_Entry(U" mie mii nee ") || Hit() || !Probes({{3, U"da"}, {3, U"a"}})) return false;
    Past_Form_Then_Present(2);
    WordClass = 5;
    T(0) = person.Had + U" " + T(0);
    WordClass = 9;
    return true;
}

// A case ending under the suffix through the case-ending analysis; a found
// word with a preposition gets the owner word. Otherwise the probes below
// look at the whole word.
bool Case_Ending(const PossessiveCall& call) {
    if (Len(LookupWord) < 3 || !Tail_In(3, CaseEndings) || Hit()) return false;
    long case_seen = 0;
    Text preposition;
    Check_Case_Ending(case_seen, preposition);
    if (!PendingWord.empty() && Hit() && !call.Owner.empty()) {
        Prefix_T(call.Owner + U" ");
        return true;
    }
    LookupWord = call.Entry;
    return false;
}

// Verb and plain probes of the current word; -ta and -ttaa infinitives only
// for a word in -si.
void Current_Word_Probes(const PossessiveCall& call) {
    if (!Hit() && !Verb_Stem(1, 0, U"")) Verb_Stem(2, 0, U"");
    if (!Hit()) Probes({{1, U"i"}, {1, U"taa"}, {0, U"a"}});
    Withdraw_Function_Word();
    if (!Hit() && Probes({{0, U"ta"}, {0, U"ttaa"}}) && !Ends_With(call.Entry, U"si")) Withdraw();
}

}  // namespace

bool Possessive_Last_Probe_Rules(PossessiveCall& call) {
    const PersonForms person = Person_Of_Entry(call);

    if (Could(person)) return true;
    if (!Hit()) Probes({{2, U"teä"}, {0, U""}, {0, U"da"}});
    Withdraw_Function_Word();
    if (W_Ends(U"ti") && !Hit() && Probe(1, U"taa")) Tense = 1;
    if (Ends_In_Entry(U" ste ") && !Hit() && Probe(3, U"nen")) Plural = 1;
    if (Agent_Participle_Plural(person)) return true;
    if (Had_Participle(person)) return true;
    Withdraw_Function_Word();
    if (Ends_In_Entry(U" tui tyi ") && !Hit() && Probe(1, U"a")) Tense = 1;
    if (Ends_In_Entry(U" ni ne ") && !Hit()) Probe(1);
    if (Case_Ending(call)) return true;

    Current_Word_Probes(call);
    if (Right(call.Entry, 3) == U"mme"sv && Hit() && WordClass == 3) {
        PendingWord = U"we";
        return true;
    }
    // The conditional.
    if (W_Ends(U"isi") && !Hit() && Verb_Stem(3, 0, U"")) {
        PendingWord = U"we would";
        return true;
    }
    // The final infinitive: "in order for me to".
    if (W_Ends(U"kse") && !Hit() && Probe(3) && Accept_Class(3)) {
        PendingWord = U"in order for " + person.Object + U" to";
        return true;
    }
    Withdraw_Function_Word();
    if (!Hit()) Try_Noun_Stem(7, 0, U"");
    // A participle in -nee: "i have" & the past participle (tehnee probed as
    // tehneet).
    if (W_Ends(U"nee") && !Hit() && Verb_Stem(5, 0, U"t")) {
        Past_Form_Then_Present(2);
        T(0) = person.Have + U" " + T(0);
        WordClass = 9;
        return true;
    }
    return false;
}

}  // namespace quorva
