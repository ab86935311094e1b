// Finite forms of a Finnish verb that already stands in the target slots: the
// person ending of the subject pronoun (minä tulen), the conditional after
// "olisi" (menisin), and a form of the verb-form table rebuilt at a slot. A
// verb entry of several words inflects its first word and keeps the rest.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/third_person_present.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

enum class Person { First, Second, FirstPlural, ThirdPlural, ThirdSingular };

// Subject words, English and Finnish, and the pronoun that the subject slot
// gets. "he" is the English third person singular.
struct PersonRow {
    const char32_t* key;
    Person person;
    const char32_t* pronoun;
};
constexpr PersonRow kPersonTable[] = {
    {U"i", Person::First, U"minä"},          {U"you", Person::Second, U"sinä"},
    {U"we", Person::FirstPlural, U"me"},     {U"they", Person::ThirdPlural, U"he"},
    {U"he", Person::ThirdSingular, U"hän"},  {U"she", Person::ThirdSingular, U"hän"},
    {U"it", Person::ThirdSingular, U"se"},   {U"minä", Person::First, U"minä"},
    {U"sinä", Person::Second, U"sinä"},      {U"me", Person::FirstPlural, U"me"},
    {U"hän", Person::ThirdSingular, U"hän"}, {U"se", Person::ThirdSingular, U"se"},
};

// Subjects of the conditional, tested on the slot before "olisi".
struct ConditionalSubject {
    const char32_t* words;
    const char32_t* ending;  // empty for the third person plural
    bool emptiesSubject;
};
constexpr ConditionalSubject kConditionalSubjects[] = {
    {U" i minä ", U"n", true},
    {U" you sinä ", U"t", true},
    {U" we me ", U"mme", true},
    {U" they ", U"", false},
};

// The ending put behind the first word of the slot's text, before the rest of
// a several-word entry.
void Add_Behind_First_Word(Text& text, const Text& ending) {
    const long blank = InStr(text, U" ");
    // The negation verb takes the person in its own way ("en", "emme").
    if (Left(text, blank == 0 ? Len(text) : blank - 1) == U"ei") {
        text = Negation_Verb(ending) + Negated_Rest(ending, Mid(text, blank == 0 ? Len(text) + 1 : blank));
        return;
    }
    if (blank == 0)
        text += ending;
    else
        text = Left(text, blank - 1) + ending + Mid(text, blank);
}

}  // namespace

bool Is_Weather_Verb(const Text& verb) {
    return In_List_Lower(
        Split_Entry(Trim(verb)).first,
        U" sataa tuulla tuiskuta pyryttää ukkostaa salamoida tihuuttaa jäätää hämärtää sarastaa ");
}

void Add_Person_Ending() {
    // A perfect or passive verb takes the endings of the past.
    if (Tense > 1) Tense = 1;
    const long t = TargetIndex;
    const EntryWords verb = Split_Entry(T(0));
    T(0) = verb.first;
    const Text pluralEnding = Ends_With(verb.first, U"ä") ? U"vät" : U"vat";
    Get_Finnish_Endings(2, T(0));

    const Text subject = LCase(TargetWords[t - 2]);
    Text ending;
    Text pronoun = TargetWords[t - 2];
    bool third = false;
    for (const auto& row : kPersonTable) {
        if (subject != row.key) continue;
        Person person = row.person;
        pronoun = row.pronoun;
        // The Finnish "he" is "they": the English word before the verb tells
        // it from the English "he".
        if (subject == U"he" && Lower_Is(S(-2), U"they")) {
            person = Person::ThirdPlural;
            pronoun = U"he";
        }
        switch (person) {
            case Person::First:
                ending = U"n";
                break;
            case Person::Second:
                ending = U"t";
                break;
            case Person::FirstPlural:
                ending = U"mme";
                break;
            case Person::ThirdPlural:
                ending = pluralEnding;
                third = true;
                break;
            case Person::ThirdSingular:
                ending.clear();
                third = true;
                break;
        }
    }

    // A verb phrase led by the negation verb ("ei voi" for "cannot"): the
    // negation verb takes the person, the verb after it stays as it is.
    // A modal without person after it ("ei pitäisi") keeps "ei", and a
    // pronoun subject stands in the genitive ("sinun ei pitäisi").
    if (verb.first == U"ei" && Is_Impersonal_Modal(Split_Entry(Trim(verb.rest)).first)) {
        const Text genitive = Genitive_Subject(pronoun);
        TargetWords[t - 2] = genitive.empty() ? pronoun : genitive;
        T(0) = verb.Whole();
        Set_Code_At(t - 2, U"88");
        Append_Code(U"03");
        return;
    }
    if (verb.first == U"ei") {
        T(0) = Negation_Verb(ending) + Negated_Rest(ending, verb.rest);
        TargetWords[t - 2] = pronoun;
        Set_Code_At(t - 2, U"88");
        Append_Code(U"03");
        return;
    }
    // "täytyä" and the modals without person ("pitäisi") stay in the third
    // person; a pronoun subject stands in the genitive ("minun täytyy").
    const bool mustVerb = Lower_Is(verb.first, U"täytyä");
    if (mustVerb || Is_Impersonal_Modal(verb.first)) {
        Text modal;
        if (mustVerb && Tense == 0 && Third_Person_Singular(verb.first, modal))
            T(0) = modal + verb.rest;
        else
            T(0) = mustVerb ? Entry_Form(verb, Tense + 1) : verb.Whole();
        const Text genitive = Genitive_Subject(pronoun);
        TargetWords[t - 2] = genitive.empty() ? pronoun : genitive;
        Set_Code_At(t - 2, U"88");
        Append_Code(U"03");
        return;
    }

    // "tehdä": the past stem "teki". The present keeps the table's own stem
    // and cut ("teen"), which the shorter cut would spoil.
    if (T(0) == U"tehdä" && Tense == 1) {
        FinnishEndings[2] = U"ki";
        EndingCut = 3;
    }
    // The third person present stands on the strong stem of the infinitive
    // ("lukee", "lukevat"), not on the table's present stem ("lue-").
    Text form;
    const bool singular = ending.empty();
    if (third && Tense == 0 &&
        (singular ? Third_Person_Singular(verb.first, form) : Third_Person_Stem(verb.first, form)))
        T(0) = form + ending + verb.rest;
    else if (Tense == 1 && Finnish_Form(verb.first, 2, form))
        T(0) = Past_Stem_For_Ending(form, ending) + ending + verb.rest;
    else
        T(0) = Entry_Form(verb, Tense + 1, ending);
    TargetWords[t - 2] = pronoun;
    Set_Code_At(t - 2, U"88");
    Append_Code(U"03");
}

void Make_Conditional() {
    const long t = TargetIndex;
    // "would" + a past form: the verb is taken as it stands, unless it follows
    // "would be" or a first verb joined with "ja".
    if (Tense > 0 && WordClass == 3 && t > 2) {
        if (CodesEnd(U"01") && t == Len(ClassCodes) + 4) {
            Append_Code(U"95");
            return;
        }
        if (TargetWords[t - 2] == U"olisi" && S(-2) == U"be") Tense = 0;
    }
    if (Tense > 0 && WordClass == 3 && t > 4 && TargetWords[t - 2] == U"olisi" &&
        Right(TargetWords[t - 4], 3) == U" ja")
        Tense = 0;
    if (!(Tense == 0 && WordClass == 3 && t > 2 && TargetWords[t - 2] == U"olisi")) return;

    const EntryWords verb = Split_Entry(T(0));
    T(0) = verb.first;
    Get_Finnish_Endings(2, T(0));
    Text pluralEnding = U"v" + Right(verb.first, 1) + U"t";
    T(0) = Entry_Form(verb, 7);

    if (S(2) != U"and") {
        TargetWords[t - 2].clear();
        Set_Code_At(t - 2, U"88");
        Tense = 0;
        // The conditional stays a verb: the object after it takes the case
        // the verb governs ("ostaisin talon", "rakastaisi sinua").
        WordClass = 3;
    } else {
        // "would go and eat": the first verb and "ja" take the slot of
        // "olisi", which waits in the current slot for the next verb.
        TargetWords[t - 2] = T(0) + U" ja";
        T(0) = U"olisi";
        SourceIndex += 2;
        pluralEnding = U"vat";
    }

    if (t <= 4) return;
    Text& subject = TargetWords[t - 4];
    // A noun subject in the nominative plural: the third person plural
    // ("Lapset tulisivat", "Ystäväni tulisivat").
    if (Nominative_Plural_Subject_At(t - 4)) {
        Add_Behind_First_Word(T(0), pluralEnding);
        return;
    }
    for (const auto& list : kConditionalSubjects) {
        if (!InList(subject, list.words)) continue;
        Add_Behind_First_Word(T(0), *list.ending ? Text(list.ending) : pluralEnding);
        if (list.emptiesSubject) subject.clear();
    }
}

void Make_Verb_Form_At(long& index, long slot, Text& ending) {
    // Earlier rules may have rewritten the current verb: start again from the
    // entry as looked up.
    T(0) = SavedVerbEntry;
    const EntryWords verb = Split_Entry(TargetWords[index]);
    TargetWords[index] = verb.first;
    if (!ending.empty() && Ends_With(verb.first, U"ä")) ending = Replace(ending, U"a", U"ä");
    Get_Finnish_Endings(2, TargetWords[index]);
    // The participle in -va stands on the strong stem ("löytävän").
    Text stem;
    if (slot == 1 && (Starts_With(ending, U"va") || Starts_With(ending, U"vä")) &&
        Third_Person_Stem(verb.first, stem)) {
        TargetWords[index] = stem + ending + verb.rest;
        return;
    }
    TargetWords[index] = Entry_Form(verb, slot, ending);
}

}  // namespace quorva
