// The forms that stand in front of a possessive suffix once it is cut off:
// the translative, plural stems (kirjojeni probes kirja), the passive
// participle, the conditional (ajattelisimme: we would think), the essive and
// the translative of stem-changing nouns; then the plural stems of the whole
// word and the past participle in -nut (tehneensä: that he had done).
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Each rule runs on the word without its suffix, with nothing found yet, and
// ends the procedure on a hit.
bool Forms_In_Front_Of_The_Suffix(PossessiveCall& call) {
    LookupWord = Left(LookupWord, Len(LookupWord) - call.SuffixLength);

    if (W_Ends(U"kse") && Probe(3)) {
        // A verb in the translative is "we" whatever the suffix.
        if (WordClass == 3) call.Owner = U"we";
        return Pending(call.Owner);
    }
    if (W_Ends(U"oje") && Probe(3, U"a")) {
        Plural = 1;
        return Pending(call.Owner);
    }
    if (W_Ends(U"je") && Probe(2)) {
        Plural = 1;
        return Pending(call.Owner);
    }
    if (Ends_In_Entry(U" mia miä mie ") && Verb_Stem(1, 3, U"")) {
        Tense = 3;
        return Pending(call.Owner);
    }
    // The conditional: "we would", "she would".
    if (Ends_In_Entry(U" telisi ") && Probe(6, U"ella")) {
        Set_Pending_To_Subject_Form(call.Owner);
        PendingWord += U" would";
        return true;
    }
    // The passive participle, then the past passive in -iin; a word the
    // second try built keeps that form for the rules after it.
    if (Ends_In_Entry(U" tua tyä ")) {
        if (!Probe(3, U"la")) {
            LookupWord = Left(LookupWord, Len(LookupWord) - 2) + U"iin";
            Try_Verb_Stem(6, 0, U"");
        }
        if (Hit()) {
            Tense = 3;
            return Pending(call.Owner);
        }
    }
    if (Ends_In_Entry(U" na nä ") && (Noun_Stem(5, 2, U"") || Noun_Stem(6, 2, U"")))
        return Pending(U"as " + call.Owner);
    if (Ends_In_Entry(U" kse ") && (Noun_Stem(5, 3, U"") || Noun_Stem(6, 3, U""))) return Pending(call.Owner);
    return false;
}

// The person of "that ... had": the subject pronoun of the owner word.
Text Person_Of_Owner(const Text& owner) {
    if (owner == U"my"sv) return U"I";
    if (owner == U"your"sv) return U"you";
    if (owner == U"our"sv) return U"we";
    if (owner == PossessivePronoun) {
        Text third = Third_Person_Subject(owner);
        if (!third.empty()) return third;
    }
    return owner;
}

// The past participle in -nut with a possessive: "that he had done".
bool Had_Done(const PossessiveCall& call) {
    const long cut = call.SuffixLength == 2 ? 2 : 3;
    Try_Verb_Stem(5, cut, U"t");
    // A -dui/-dyi stem is looked up as its -tua verb; the verb probe's hit,
    // if any, is taken back first so that it leaves no slot of its own, and
    // its tense stays for the past form.
    const long probe_tense = Tense;
    if (Len(LookupWord) - call.SuffixLength - 2 >= 1 &&
        InList(Mid(LookupWord, Len(LookupWord) - call.SuffixLength - 2, 3), U" dui dyi ")) {
        Fresh_Probe(call.SuffixLength + 3, U"tua");
        Tense = probe_tense;
    }
    if (!Hit()) return false;
    Text person = Person_Of_Owner(call.Owner);
    Make_Past_Form();
    Tense = 0;
    WordClass = 9;
    T(0) = U"that " + person + U" had " + T(0);
    return true;
}

}  // namespace

bool Possessive_Forms_Before_Suffix_Rules(PossessiveCall& call) {
    if (call.SuffixLength <= 0) return false;
    if (Forms_In_Front_Of_The_Suffix(call)) return true;
    LookupWord = call.Entry;

    // The plural stem of the whole word: the possessive goes into the
    // translation itself.
    Try_Noun_Stem(6, call.SuffixLength == 2 ? 2 : 3, U"");
    if (Hit_Class(9)) Withdraw();
    if (Hit()) {
        Prefix_T(call.Owner + U" ");
        return true;
    }
    return Had_Done(call);
}

}  // namespace quorva
