// The last conjugation rules: a verb after a noun subject with no auxiliary
// in the sentence, after a neutral slot marked "pr", a verb of the third
// person singular, the conditional after "olisi", the passive participle
// after "been", the perfect after an auxiliary or a possession phrase, the
// present passive after "be", and the last English auxiliaries.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/shared_rule_forms.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Possession phrases before a participle and the perfect auxiliary they
// become: 1 takes the singular participle, 2 the plural.
struct PossessionRow {
    const char32_t* phrase;
    const char32_t* auxiliary;
    long number;
};
constexpr PossessionRow kPossessionPerfects[] = {
    {U"minulla on", U"olen", 1},   {U"sinulla on", U"olet", 1},   {U"meillä on", U"olemme", 2},
    {U"heillä on", U"he ovat", 2}, {U"hänellä on", U"hän on", 1}, {U"sillä on", U"se on", 1},
};

// The saved entry in the third person singular present ("lukee"), the rest
// of the entry kept.
void Rebuild_Third_Singular(VerbConjugation& v) {
    const EntryWords entry = Split_Entry(SavedVerbEntry);
    T(0) = entry.first;
    v.VerbTail = entry.rest;
    Refresh_Verb_Table();
    T(0) = Person_Form(v, 1, Person::ThirdSingular);
}

// A form of the negative verb ("ei", "eivät") stands in one of the three
// slots before the current one ("ei", "ei ehkä"): the verb after it stays in
// its bare stem.
bool Negation_Before() {
    static constexpr const char32_t* kNegatives[] = {U" ei ",   U" en ",   U" et ",
                                                     U" emme ", U" ette ", U" eivät "};
    for (long back = 2; back <= 6 && TargetIndex - back >= 1; back += 2) {
        const Text slot = U" " + LCase(TargetWords[TargetIndex - back]) + U" ";
        for (const char32_t* negative : kNegatives)
            if (Contains(slot, negative)) return true;
    }
    return false;
}

bool Noun_Subjects_And_Conditional(VerbConjugation& v) {
    const bool noAuxiliary = !Has_Code(U"95");
    // After a noun subject: the past stem for a simple past after an unmarked
    // slot, the passive participle after a slot marked "pl" or "pr", else
    // the active past participle.
    if (CodesEnd(U"01") && WordClass == 3 && Tense > 0 && noAuxiliary) {
        const Text tag = TagAt(TargetIndex - 2);
        long k = 4;
        if (tag == U"  " && Tense == 1) k = 2;
        if (tag == U"pl" && Tense == 1) k = 3;
        if (tag == U"pr" && Tense == 1) k = 3;
        Rebuild_Verb(k);
        return Fire(U"03");
    }
    if (CodesEnd(U"88") && WordClass == 3 && Tense > 0 && noAuxiliary && TagAt(TargetIndex - 2) == U"pr" &&
        Tense == 1) {
        Rebuild_Verb(3);
        return Fire(U"03");
    }
    // A verb with its plural flag set: the present stem; right after a
    // singular noun, whose present the flag marks, the third person singular,
    // also where the subject's words were joined into a neutral slot or into
    // one with an adjective before them ("20 vuoden tuki loppuu", "valtion
    // tuki loppuu").
    if (WordClass == 3 && Plural > 0) {
        if (Tense == 0 && (CodesEnd(U"01") || ((CodesEnd(U"05") || CodesEnd(U"88")) && !Negation_Before())))
            Rebuild_Third_Singular(v);
        else
            Rebuild_Verb(1);
        return Fire(U"03");
    }
    // "olisi" + verb: the conditional, "olisi" goes.
    if (TargetIndex > 2 && T(-2) == U"olisi") {
        Rebuild_Verb(7);
        T(-2).clear();
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // A subject and "olisi": the subject stays, the verb the conditional.
    if (TargetIndex > 2 && Right(T(-2), 6) == U" olisi") {
        Rebuild_Verb(7);
        T(-2) = Replace(T(-2), U" olisi", U"");
        Set_Code_At(TargetIndex - 2, U"88");
        WordClass = 3;
        return Fire(U"03");
    }
    return false;
}

bool Perfects_And_Passives(VerbConjugation& v) {
    // "been" + participle: the passive participle.
    if (TargetIndex > 2 && S(-2) == U"been") {
        Rebuild_Verb(3);
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // An auxiliary + participle: the participle of the previous word's number.
    if (CodesEnd(U"95") && WordClass == 3 && Tense == 2) {
        Rebuild_Verb(PrevPlural > 0 ? 5 : 4);
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // A negated "ole" before the verb: the active past participle, handed
    // back as a finite verb.
    if (TargetIndex > 2 && (Right(T(-2), 4) == U" ole" || Contains(T(-2), U" ole "))) {
        Rebuild_Verb(4);
        Set_Code_At(TargetIndex - 2, U"88");
        return Hand_Back(3);
    }
    // An auxiliary and "be" + verb: the present passive, the auxiliary goes.
    if (CodesEnd(U"95") && Tense > 0 && S(-2) == U"be") {
        v.VerbSuffix = Right(T(0), 1) + U"n";
        const Text beforeLast = Mid(T(0), Len(T(0)) - 1, 1);
        if (!beforeLast.empty() && Len(T(0)) >= 2 && InStr(U"aäeiouö", beforeLast) > 0) {
            Refresh_Verb_Table();
            Set_Verb_Form(v, 1, v.VerbSuffix);
        } else {
            T(0) += v.VerbSuffix + v.VerbTail;
        }
        Set_Code_At(TargetIndex - 2, U"88");
        T(-2).clear();
        return Fire(U"03");
    }
    // A possession phrase two slots back: the perfect auxiliary.
    if (CodesEnd(U"95") && Tense > 0) {
        long number = 0;
        Tense = 2;
        for (const auto& row : kPossessionPerfects) {
            if (T(-2) != row.phrase) continue;
            T(-2) = row.auxiliary;
            number = row.number;
        }
        if (number > 0) {
            Refresh_Verb_Table();
            Set_Verb_Form(v, number + 3);
            Set_Code_At(TargetIndex - 2, U"88");
            return Fire(U"03");
        }
    }
    return false;
}

bool Last_Auxiliaries(VerbConjugation& v) {
    // An auxiliary other than has/have/had passes its tense to the verb and
    // goes; a plural mark four slots back gives the third person plural.
    if (CodesEnd(U"95") && TargetIndex > 4 && WordClass == 3 && !InList(T(-2), U" has have had ")) {
        Refresh_Verb_Table();
        v.VerbSuffix.clear();
        v.SubjectWord.clear();
        Tense = InList(T(-2), U" was were oli olivat ") ? 1 : 0;
        Person person = Person::Any;
        if (TagAt(TargetIndex - 4) == U"pl") {
            v.VerbSuffix = U"v" + Right(T(0), 1) + U"t";
            person = Person::ThirdPlural;
        }
        T(0) = Person_Form(v, Tense + 1, person, v.VerbSuffix);
        T(-2).clear();
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // has/have/had left in English: "on" or "oli" and the participle.
    if (CodesEnd(U"95") && TargetIndex > 4 && WordClass == 3 && InList(T(-2), U" has have had ")) {
        Refresh_Verb_Table();
        v.VerbSuffix.clear();
        v.SubjectWord.clear();
        const Text auxiliary = T(-2) == U"had" ? U"oli" : U"on";
        Set_Verb_Form(v, T(-2) == U"have" ? 5 : 4);
        T(-2) = auxiliary;
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // After "has been" and the like: "on" and the active past participle.
    if (TargetIndex > 2 && Right(PrevHeadword, 5) == U" been") {
        Refresh_Verb_Table();
        Set_Verb_Form(v, 4);
        T(-2) = U"on";
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // A participle after a neutral slot: the passive participle.
    if (CodesEnd(U"88") && WordClass == 3 && Tense > 1) {
        Rebuild_Verb(3);
        return Fire(U"03");
    }
    return false;
}

}  // namespace

bool Conjugation_Noun_Subjects_Conditional_And_Last_Auxiliaries(VerbConjugation& v) {
    return Noun_Subjects_And_Conditional(v) || Perfects_And_Passives(v) || Last_Auxiliaries(v);
}

}  // namespace quorva
