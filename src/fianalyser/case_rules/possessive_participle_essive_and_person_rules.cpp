// The whole word once more: a genitive under the suffix (talonsa probed as
// talon), the agent participle with a suffix (kirjoittamani: my written; after
// "his": he was writing), the essive (opettajanani: as my teacher), "we"
// forms and third-person nouns; then the suffix is cut for the stem rules.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A genitive under the suffix: plural (talojensa), then singular (talonsa).
bool Genitive_Under_Suffix(const PossessiveCall& call) {
    if (call.SuffixLength <= 0) return false;
    const long cut = call.SuffixLength == 2 ? 2 : 3;
    if (Noun_Stem(2, cut, U"n"))
        Plural = 1;
    else
        Try_Noun_Stem(1, cut, U"n");
    if (!Hit()) return false;
    Gen(0) = 0;
    return Pending(call.Owner);
}

// The owner word by the word's own ending; -nne and -nsä keep theirs.
void Owner_By_Ending(PossessiveCall& call) {
    if (W_Ends(U"ni"))
        call.Owner = U"my";
    else if (W_Ends(U"si"))
        call.Owner = U"your";
    else if (W_Ends(U"mme"))
        call.Owner = U"our";
    else if (W_Ends(U"nsa"))
        call.Owner = PossessivePronoun;
}

// The agent participle as a past participle with its owner: "my written".
bool Owned_Participle(PossessiveCall& call) {
    Owner_By_Ending(call);
    Past_Form_Then_Present(2);
    WordClass = 9;
    Prefix_T(call.Owner + U" ");
    return true;
}

// The agent participle in the illative (kirjoittamaani).
bool Agent_Participle_Illative(PossessiveCall& call) {
    long cut = 0;
    if (Ends_In_Entry(U" maani maasi määni määsi "))
        cut = 5;
    else if (Ends_In_Entry(U" maamme maansa määmme määnsä "))
        cut = 6;
    if (cut == 0 || !Probes({{cut, U""}, {cut, U"a"}, {cut, U"da"}})) return false;
    // After a noun that left words pending, the participle stands as found.
    if (Last_Code() == U"01"sv && !PrevPendingWord.empty()) {
        Tense = 2;
        return true;
    }
    return Owned_Participle(call);
}

// The agent participle (kirjoittamani). After a possessive word it is that
// person's continuous past, joined into the possessive's slot: "hänen
// kirjoittamansa" gives "he was writing".
bool Agent_Participle(PossessiveCall& call) {
    long cut = 0;
    if (Ends_In_Entry(U" mani masi mäni mäsi "))
        cut = 4;
    else if (Ends_In_Entry(U" mamme mansa mämme mänsä "))
        cut = 5;
    if (cut == 0 || !Probes({{cut, U""}, {cut, U"a"}})) return false;
    static constexpr RuleList kPossessives = U" my  your our  their his  her its ";
    if (TargetIndex > 2 && InList(T(-2), kPossessives)) {
        const Text key = U" " + T(-2) + U" ";
        Text phrase = Column_Text(kPossessives, key, U" i   you  we   they  he   she it  ") + U" " +
                      Column_Text(kPossessives, key, U" was were were were  was  was was ");
        Make_Ing_Form();
        Merge_Back(2, phrase + U" " + T(0));
        WordClass = 81;
        Remove_Last_Code();
        return true;
    }
    return Owned_Participle(call);
}

// The essive with a suffix: "as my teacher". The owner word "as my" holds
// only for a word this rule finds.
bool Essive(PossessiveCall& call) {
    long cut = 0;
    if (Ends_In_Entry(U" nani nasi näni näsi "))
        cut = 4;
    else if (Ends_In_Entry(U" namme nämme "))
        cut = 5;
    if (cut == 0) return false;
    const Text owner = call.Owner;
    if (W_Ends(U"ni"))
        call.Owner = U"as my";
    else if (W_Ends(U"si"))
        call.Owner = U"as your";
    else if (W_Ends(U"mme"))
        call.Owner = U"as our";
    if (Probes({{cut, U""}, {cut, U"a"}}) || Noun_Stem(5, cut, U"") || Noun_Stem(6, cut, U"")) {
        Prefix_T(call.Owner + U" ");
        return true;
    }
    call.Owner = owner;
    return false;
}

// Third-person nouns in -nsa/-nsä (not reported speech in -vansa).
bool Third_Person_Noun() {
    if (!Ends_In_Entry(U" nsa nsä ") || Ends_In_Entry(U" vansa vänsä ")) return false;
    if (Probe(3)) Accept(WordClass != 3);
    if (!Hit() && Noun_Stem(1, 2, U"")) return Pending(PossessivePronoun);
    // The illative: taloonsa is probed as taloon, "to his".
    if (!Hit() && Noun_Stem(8, 2, U"")) return Pending(U"to " + PossessivePronoun);
    if (!Hit() && !Noun_Stem(2, 2, U"") && !Noun_Stem(5, 3, U"")) Try_Noun_Stem(6, 3, U"");
    if (Hit()) return Pending(PossessivePronoun);
    return false;
}

}  // namespace

bool Possessive_Participle_Essive_And_Person_Rules(PossessiveCall& call) {
    LookupWord = call.Entry;
    if (Genitive_Under_Suffix(call)) return true;
    if (Agent_Participle_Illative(call)) return true;
    if (Agent_Participle(call)) return true;
    if (Essive(call)) return true;

    LookupWord = call.Entry;
    // The imperative in -kaamme (ostakaamme probes osta, then ostaa).
    if (Ends_In_Entry(U" kaamme käämme ") && Probes({{6, U""}, {6, U"a"}})) return Pending(U"we");
    if (Third_Person_Noun()) return true;

    LookupWord = call.Entry;
    if (Ends_In_Entry(U" mme ") && (Verb_Stem(1, 3, U"") || Verb_Stem(2, 3, U"")))
        return Pending(WordClass == 3 ? U"we" : U"our");

    // The suffix cut; a word without one of the six suffixes ends here, not
    // found.
    long suffix_cut = 0;
    if (Ends_In_Entry(U" nne mme nsa nsä ")) suffix_cut = 3;
    if (Ends_In_Entry(U" ni si ")) suffix_cut = 2;
    if (suffix_cut == 0) return true;
    LookupWord = Left(LookupWord, Len(LookupWord) - suffix_cut);
    return false;
}

}  // namespace quorva
