// Conjugation rules for passive participles (after "ole" or "oli", after a
// postposition in the genitive, after "of", after a verb), a verb after the
// English "not", a participle after "olla" and the one coordinated after it,
// "pitäisi olla", and the -massa form of an -ing verb.
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The passive participle of the verb.
void Passive_Participle(VerbConjugation& v) {
    Re_Split(v);
    Refresh_Verb_Table();
    Set_Verb_Form(v, 3);
}

bool Passive_Participles_After_Ole_And_Postpositions(VerbConjugation& v) {
    // After "ei ole", "en ole" or "oli": the passive participle.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 && Ends_In(T(-2), 3, U" ole oli ")) {
        Passive_Participle(v);
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // After a postposition: the passive participle in the genitive, an
    // adjective.
    if (CodesEnd(U"61") && WordClass == 3 && Tense > 0) {
        Re_Split(v);
        Refresh_Verb_Table();
        T(0) = Verb_Form(v, 3, U"", false);
        Get_Finnish_Endings(1, T(0));
        Text genitive;
        if (Finnish_Form(T(0), 1, genitive)) T(0) = genitive;
        T(0) += v.VerbTail;
        return Fire(U"05");
    }
    // After "of": the passive participle, an adjective for the later rules.
    if (CodesEnd(U"91") && WordClass == 3 && Tense > 0) {
        Passive_Participle(v);
        WordClass = 5;
        Tense = 0;
    }
    // A passive participle right after a verb.
    if (CodesEnd(U"03") && WordClass == 3 && Tense == 3) {
        Passive_Participle(v);
        return Fire(U"05");
    }
    return false;
}

bool Negation_And_Olla(VerbConjugation& v) {
    // After "not": the present stem; a past passive "iin" in it takes the
    // verb's final vowel.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 && S(-2) == U"not") {
        Re_Split(v);
        Refresh_Verb_Table();
        v.VerbSuffix = Right(T(0), 1);
        Set_Verb_Form(v, 1);
        T(0) = Replace(T(0), U"iin", v.VerbSuffix);
        return Fire(U"03");
    }
    // A participle after "olla" is passive; the mark lets a participle
    // coordinated after it take the same form.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 && Right(T(-2), 4) == U"olla") {
        Tense = 3;
        Set_Tag_At(TargetIndex, U"33");
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense > 0 && InList(S(-2), U" and or ") &&
        TagAt(TargetIndex - 4) == U"33") {
        Passive_Participle(v);
        return Fire(U"03");
    }
    // "pitäisi olla" before a verb: "pitäisi" and the present.
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"pitäisi olla") {
        T(-2) = U"pitäisi";
        Tense = 0;
    }
    return false;
}

// An -ing verb after a neutral slot, followed by a preposition that becomes a
// case ending or after "not" or "no": the -massa form, a neutral slot.
bool Massa_Form(VerbConjugation& v) {
    const bool ingVerb = CodesEnd(U"88") && Right(SourceWord, 3) == U"ing" && WordClass == 3;
    const bool applies = ingVerb && (InList(S(2), CasePrepositions) || S(-2) == U"not" || S(-2) == U"no");
    if (!applies) return false;
    Re_Split(v);
    Refresh_Verb_Table();
    v.VerbSuffix = By_Final_A(U"massa", U"mässä");
    T(0) = Strong_Stem_Form(v, v.VerbSuffix);
    return Fire(U"88");
}

}  // namespace

bool Conjugation_Passive_Participles_Negation_And_Massa(VerbConjugation& v) {
    return Passive_Participles_After_Ole_And_Postpositions(v) || Negation_And_Olla(v) || Massa_Form(v);
}

}  // namespace quorva
