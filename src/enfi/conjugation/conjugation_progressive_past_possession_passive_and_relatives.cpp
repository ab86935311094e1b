// Conjugation rules for the English progressive, the simple past after a
// noun subject, the perfect from a possession phrase ("minulla on" + past
// participle: "olen lukenut"), a subject joined with "ja" or "tai", the
// -massa form, the present passive, "voisi", participles after -sti adverbs,
// relative clauses, and an English auxiliary still standing before the verb.
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Possession phrases and the perfect or pluperfect auxiliary they become,
// with the participle that follows it.
struct PossessionTenseRow {
    const char32_t* phrase;
    const char32_t* auxiliary;
    long form;
};
constexpr PossessionTenseRow kPossessionPerfectsAndPluperfects[] = {
    {U"minulla on", U"olen", 4},      {U"sinulla on", U"olet", 4},     {U"meillä on", U"olemme", 5},
    {U"heillä on", U"he ovat", 5},    {U"hänellä on", U"hän on", 4},   {U"sillä on", U"se on", 4},
    {U"minulla oli", U"olin", 4},     {U"sinulla oli", U"olit", 4},    {U"meillä oli", U"olimme", 5},
    {U"heillä oli", U"he olivat", 5}, {U"hänellä oli", U"hän oli", 4}, {U"sillä oli", U"se oli", 4},
};

bool Progressive_And_Past(VerbConjugation& v) {
    // is/are/am + -ing verb: the auxiliary's slot is emptied, the verb kept.
    if (CodesEnd(U"95") && Tense == 0 && Ends_With(SourceWord, U"ing") && InList(T(-2), U" is are am ")) {
        T(-2).clear();
        Set_Code_At(TargetIndex - 2, U"88");
        T(0) += v.VerbTail;
        return Fire(U"03");
    }
    // The simple past after a neutral slot or a singular noun subject, with
    // no clause code in the sentence: the past stem.
    if (CodesEnd(U"88") && ClauseCodePos == 0 && Tense == 1 && PrevPlural == 0 && !Contains(T(-2), U" ")) {
        Refresh_Verb_Table();
        Set_Verb_Form(v, 2);
        return Fire(U"03");
    }
    if (CodesEnd(U"01") && ClauseCodePos == 0 && Tense > 0 && PrevPlural == 0) {
        Refresh_Verb_Table();
        Set_Verb_Form(v, 2);
        return Fire(U"03");
    }
    return false;
}

// A possession phrase two or four slots back and a past participle: the
// phrase becomes the perfect auxiliary. The phrase four slots back wins.
bool Perfect_From_Possession(VerbConjugation& v) {
    Text auxiliary;
    long form = 0;
    long distance = 0;
    for (long d : {2L, 4L}) {
        for (const auto& row : kPossessionPerfectsAndPluperfects) {
            if (T(-d) != row.phrase) continue;
            auxiliary = row.auxiliary;
            form = row.form;
            distance = d;
        }
    }
    if (auxiliary.empty() || TargetIndex <= 2 || WordClass != 3 || Tense == 0) return false;
    T(-distance) = auxiliary;
    Refresh_Verb_Table();
    Set_Verb_Form(v, form);
    Fire(U"03");
    Set_Tag_At(TargetIndex, U"pp");
    return true;
}

bool Coordination_Massa_And_Passive(VerbConjugation& v) {
    // "have" as "saada" four slots back before a participle is the
    // auxiliary "on".
    if (TargetIndex > 6 && WordClass == 3 && Tense > 0 && T(-4) == U"saada" && S(-4) == U"have") {
        T(-4) = U"on";
        Set_Code_At(TargetIndex - 4, U"95");
    }
    // A present verb after a subject joined with "ja" or "tai" stays as it is.
    if (CodesEnd(U"01") && IngForm == 0 && Plural == 0 && Tense == 0 &&
        (Contains(T(-2), U" ja ") || Contains(T(-2), U" tai "))) {
        T(0) += v.VerbTail;
        return Fire(U"03");
    }
    // An -ing verb after a neutral slot: the -massa form.
    if (CodesEnd(U"88") && IngForm == 1) {
        Refresh_Verb_Table();
        T(0) = Strong_Stem_Form(v, By_Final_A(U"massa", U"mässä"));
        return Fire(U"88");
    }
    // is/are/am (or "will be") + participle: the present passive from the
    // past passive, the auxiliary's slot emptied.
    if (TargetIndex > 2 && Tense > 0) {
        if (T(-2) == U"tule" && S(-2) == U"will be") T(-2) = U"is";
        if (InList(T(-2), U" is are am ")) {
            Refresh_Verb_Table();
            FinnishEndings[6] = Replace(Ending(6), U"tiin", By_Final_A(U"taan", U"tään"));
            // A verb in -da/-dä: the whole infinitive, its last vowel again
            // and "n" (syödään).
            if (Ends_In(T(0), 2, U" da dä ")) {
                EndingCut = 0;
                FinnishEndings[6] = Right(T(0), 1) + U"n";
            }
            Set_Verb_Form(v, 6);
            T(-2).clear();
            Set_Code_At(TargetIndex - 2, U"88");
            return Fire(U"03");
        }
    }
    return false;
}

bool Modals_Adverbs_And_Relatives(VerbConjugation& v) {
    // "voisi" + verb: "voi" and the infinitive.
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"voisi") {
        T(-2) = U"voi";
        T(0) += v.VerbTail;
        return Fire(U"03");
    }
    // A participle after an adverb in -sti: the passive participle.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0 && Ends_With(T(-2), U"sti")) {
        Refresh_Verb_Table();
        Set_Verb_Form(v, 3);
        Fire(U"05");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    // After "joka" the third person singular, after "jotka" the plural, both
    // in the present.
    if (TargetIndex > 2 && WordClass == 3 && InList(T(-2), U" jotka joka ")) {
        if (Tense > 0) Tense = 1;
        const Text plural = By_Final_A(U"vat", U"vät");
        Refresh_Verb_Table();
        if (T(-2) == U"joka")
            T(0) = Person_Form(v, 1, Person::ThirdSingular);
        else
            T(0) = Person_Form(v, 1, Person::ThirdPlural, plural);
        return Fire(U"03");
    }
    return false;
}

bool Auxiliaries_And_Participles(VerbConjugation& v) {
    // An English has/have/had before the participle: on/ovat/oli and the
    // participle of its number; "had" after a noun subject in the
    // nominative plural is "olivat" ("Johtajat olivat tavanneet").
    if (CodesEnd(U"95") && WordClass == 3 && Tense > 0) {
        v.FormSlot = 0;
        Text& auxiliary = T(-2);
        if (auxiliary == U"has") auxiliary = U"on";
        if (auxiliary == U"have") {
            auxiliary = U"ovat";
            v.FormSlot = 1;
        }
        // "olivat" already standing is "were", not taken here.
        const bool plural_had =
            auxiliary == U"had" && TargetIndex > 4 && Nominative_Plural_Subject_At(TargetIndex - 4);
        if (plural_had) {
            auxiliary = U"olivat";
            v.FormSlot = 1;
        }
        if (auxiliary == U"had") auxiliary = U"oli";
        if (plural_had || InList(auxiliary, U" on oli ovat ")) {
            Re_Split(v);
            Refresh_Verb_Table();
            Set_Verb_Form(v, v.FormSlot + 4);
            Fire(U"03");
            Set_Code_At(TargetIndex - 2, U"88");
            return true;
        }
    }
    // The simple past after a singular noun.
    if (CodesEnd(U"01") && WordClass == 3 && Tense > 0 && PrevPlural == 0) {
        Re_Split(v);
        Refresh_Verb_Table();
        Set_Verb_Form(v, 2);
        return Fire(U"03");
    }
    // A participle after a neutral slot, or opening the sentence: the passive
    // participle as a modifier.
    if ((CodesEnd(U"88") || TargetIndex == 1) && WordClass == 3 && Tense > 0) {
        Re_Split(v);
        Refresh_Verb_Table();
        Set_Verb_Form(v, 3);
        return Fire(U"05");
    }
    return false;
}

}  // namespace

bool Conjugation_Progressive_Past_Possession_Passive_And_Relatives(VerbConjugation& v) {
    return Progressive_And_Past(v) || Perfect_From_Possession(v) || Coordination_Massa_And_Passive(v) ||
           Modals_Adverbs_And_Relatives(v) || Auxiliaries_And_Participles(v);
}

}  // namespace quorva
