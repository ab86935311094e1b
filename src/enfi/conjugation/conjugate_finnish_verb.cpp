// The frame of the verb conjugation: the values worked out on entry, the rule
// groups in their order of priority, and the fall-back that puts the entry
// back when no rule finished the verb.
#include "enfi/conjugation/conjugate_finnish_verb.h"

#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/clause_code_pos.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier1/tier1_rules.h"
#include "sentence/private_marks.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

Text SavedVerbEntry;
long SavedVerbSourceIndex = 0;

namespace {

using RuleGroup = bool (*)(VerbConjugation&);

constexpr RuleGroup kOpeningGroups[] = {
    Conjugation_Suggestion_In_The_Passive,
    Conjugation_Questions_Infinitives_Passives_And_Modals,
    Conjugation_Past_Perfect_And_Possession_Phrases,
};

// The pronoun-subject rules, tested only while a pronoun code stands in the
// trail.
constexpr RuleGroup kPronounGroups[] = {
    Conjugation_Pronoun_Subjects,
    Conjugation_Pronoun_Passives_And_Person_Endings,
};

constexpr RuleGroup kClosingGroups[] = {
    Conjugation_Plural_Subjects_Perfect_Participles_And_Simple_Past,
    Conjugation_Sentence_Start_Perfect_And_Participles,
    Conjugation_Progressive_Past_Possession_Passive_And_Relatives,
    Conjugation_Passive_Participles_Negation_And_Massa,
    Conjugation_Auxiliaries_Passives_And_Merged_Participles,
    Conjugation_Noun_Subjects_Conditional_And_Last_Auxiliaries,
};

// The noun subject before has/have/had and a participle, which the
// possession rules left in its nominative singular for an owner: a plural
// one takes the nominative plural ("Johtajat ovat tavanneet"), one after a
// possessive determiner the suffix ("Ystäväni ovat tavanneet").
void Subject_Of_A_Perfect() {
    if (!CodesEnd(U"95") || WordClass != 3 || Tense == 0 || TargetIndex <= 4) return;
    if (!InList(T(-2), U" has have had ")) return;
    const long subject = TargetIndex - 4;
    if (CodeAt(subject) != U"01") return;
    const bool plural = TagAt(subject) == U"pl";
    if (CodeAt(subject - 2) == U"89" || Possessive_Subject_At(subject, plural) || !plural) return;
    Text& noun = TargetWords[subject];
    const long blank = InStrRev(noun, U" ");
    const Text last = LCase(blank > 0 ? Mid(noun, blank + 1) : noun);
    if (!Ends_With(last, U"t") && !Finnish_Headword_Classes(last).empty()) noun = Nominative_Plural_Of(noun);
}

bool Run_Groups(VerbConjugation& v) {
    for (RuleGroup group : kOpeningGroups)
        if (group(v)) return true;
    if (Has_Code(U"29"))
        for (RuleGroup group : kPronounGroups)
            if (group(v)) return true;
    for (RuleGroup group : kClosingGroups)
        if (group(v)) return true;
    return false;
}

}  // namespace

void Conjugate_Finnish_Verb() {
    VerbConjugation v;
    ClauseCodePos = Clause_Code_Pos();
    v.AuxCodePos = Find_Code(U"95");
    v.OtherCodeSum = Find_Code(U"61") + Find_Code(U"90") + Find_Code(U"91");
    RuleFired = 0;
    SavedVerbEntry = T(0);
    SavedVerbSourceIndex = SourceIndex;

    // The rules inflect the entry's first word; the rest follows every form.
    const long blank = InStr(T(0), U" ");
    if (blank > 0) {
        v.VerbTail = Mid(T(0), blank);
        T(0) = Left(T(0), blank - 1);
    }
    v.EntryTail = v.VerbTail;
    // With a several-word entry an object pronoun in the current source slot
    // becomes the placeholder mark, which post-editing removes.
    if (!v.VerbTail.empty() && InList(S(0), U" me us them him ")) S(0) = kPronounTakenMark;
    Subject_Of_A_Perfect();
    Get_Finnish_Endings(2, T(0));

    if (Run_Groups(v)) return;
    T(0) = SavedVerbEntry;
}

}  // namespace quorva
