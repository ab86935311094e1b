// Conjugation rules for a verb after a Finnish auxiliary ("eivät", "olisi",
// "on ollut"), a participle merged into the modifier before it, tense
// repairs after a noun or an auxiliary, an English has/have/had still
// before the verb, the third person plural after "jotka", the present and
// past passive merged into the auxiliary's slot, and "myös" and "olla".
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/third_person_present.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// English perfect auxiliaries and the Finnish auxiliary and participle.
struct EnglishPerfectRow {
    const char32_t* english;
    const char32_t* auxiliary;
    long form;
};
constexpr EnglishPerfectRow kEnglishPerfects[] = {
    {U"has", U"on", 4},
    {U"have", U"ovat", 5},
    {U"had", U"oli", 4},
};

bool After_Finnish_Auxiliaries(VerbConjugation& v) {
    if (CodesEnd(U"95") && WordClass == 3 && Tense > 0) {
        // "eivät" + participle: the plural active past participle.
        if (T(-2) == U"eivät") {
            Re_Split(v);
            Refresh_Verb_Table();
            Set_Verb_Form(v, 5);
            return Fire(U"03");
        }
        // "olisi" + verb: the conditional passive in -isiin.
        if (T(-2) == U"olisi") {
            Re_Split(v);
            Text& verb = T(0);
            if (Len(verb) >= 2 && InStr(U"aaää", Right(verb, 2)) > 0) verb = Left(verb, Len(verb) - 1);
            verb += U"isiin" + v.VerbTail;
            T(-2).clear();
            Set_Code_At(TargetIndex - 2, U"88");
            return Fire(U"03");
        }
    }
    // "on ollut" + participle: "on" and the passive participle.
    if (CodesEnd(U"95") && Tense > 0 && Right(T(-2), 6) == U" ollut") {
        Rebuild_Verb(3);
        T(-2) = Replace(T(-2), U" ollut", U"");
        Set_Code_At(TargetIndex - 2, U"88");
        Tense = 0;
        return Fire_With_Driver_Code();
    }
    return false;
}

bool Merged_Participles_And_Tense_Repairs() {
    // A participle right after a modifier word joins the modifier's slot.
    if (Tense > 0 && Tense < 3 && SourceIndex == AdjectivePos + 2) {
        Rebuild_Verb(3);
        T(-2) += U" " + T(0);
        if (Len(ClassCodes) >= 2) Drop_Code_Chars(2);
        TargetIndex -= 2;
        return Hand_Back(5);
    }
    // A participle after an unmarked noun, with no auxiliary in the
    // sentence, is the simple past.
    if (CodesEnd(U"01") && Tense > 1 && !Has_Code(U"95") && TagAt(TargetIndex - 2) == U"  ") Tense = 1;
    // After an auxiliary the verb is a participle of the perfect.
    if (CodesEnd(U"95")) Tense = 2;
    // A form of be two slots back is an auxiliary.
    if (!CodesEnd(U"95") && InList(T(-2), U" am is are was were oli ")) Set_Code_At(TargetIndex - 2, U"95");
    // has/have/had: the Finnish auxiliary and the participle of its number.
    if (CodesEnd(U"95")) {
        for (const auto& row : kEnglishPerfects) {
            if (T(-2) != row.english) continue;
            T(-2) = row.auxiliary;
            Rebuild_Verb(row.form);
            Set_Code_At(TargetIndex - 2, U"88");
            return Fire(U"03");
        }
    }
    return false;
}

bool Relatives_And_Passives(VerbConjugation& v) {
    // After "jotka": the third person plural; later rules may still rebuild.
    if (TargetIndex > 2 && T(-2) == U"jotka") {
        v.VerbSuffix = U"v" + Right(T(0), 1) + U"t";
        Refresh_Verb_Table();
        T(0) = Person_Form(v, Tense + 1, Person::ThirdPlural, v.VerbSuffix);
    }
    // "will be", "is being", "is", "am" or "are" before the verb: the present
    // passive in the auxiliary's slot, which becomes the current word.
    constexpr TextView kPresentPassive = U"*will be*is being*is*am*are*";
    if (TargetIndex > 2 &&
        (InList(PrevHeadword, kPresentPassive, U'*') || InList(T(-2), kPresentPassive, U'*'))) {
        v.VerbSuffix = Right(T(0), 1) + Right(T(0), 1);
        const bool back = Right(T(0), 1) == U"a";
        Rebuild_Verb(6);
        const EntryWords passive = Split_Entry(T(0));
        T(-2) = Present_Passive(passive.first, back) + passive.rest;
        if (Len(ClassCodes) >= 2) Drop_Code_Chars(2);
        TargetIndex -= 2;
        return Hand_Back(3);
    }
    // was/were/oli/olivat + participle: the past passive in the auxiliary's
    // slot, coded as the verb.
    if (CodesEnd(U"95") && Tense > 0 && InList(T(-2), U" was were oli olivat ")) {
        Rebuild_Verb(6);
        T(-2) = T(0);
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"03");
        return Fire();
    }
    // "myös" + past verb: the past stem; "olla" + passive participle.
    if (TargetIndex > 2 && Tense > 0 && T(-2) == U"myös") {
        Rebuild_Verb(2);
        return Fire(U"03");
    }
    if (TargetIndex > 2 && Tense == 3 && T(-2) == U"olla") {
        Rebuild_Verb(3);
        return Fire(U"03");
    }
    return false;
}

}  // namespace

bool Conjugation_Auxiliaries_Passives_And_Merged_Participles(VerbConjugation& v) {
    return After_Finnish_Auxiliaries(v) || Merged_Participles_And_Tense_Repairs() ||
           Relatives_And_Passives(v);
}

}  // namespace quorva
