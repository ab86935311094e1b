// The verb forms that the conjugation rules build from the ending table, and
// the ways a rule ends the procedure.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/third_person_present.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// A Finnish infinitive ends in "a" or "ä"; the first word of an entry that
// the dictionary gives as a verb phrase may be another word ("hän on" for
// "he is"), which the verb table would inflect as if it were a verb.
bool Is_Infinitive(const Text& word) {
    return Ends_With_Lower(word, U"a") || Ends_With_Lower(word, U"ä");
}

// The verb in T(0) is an infinitive and the table holds a form of it, or
// cuts nothing (a word that takes no endings is its own form).
bool Verb_Table_Known() {
    if (!Is_Infinitive(T(0))) return false;
    if (EndingCut == 0) return true;
    for (long k = 1; k <= 7; ++k)
        if (!FinnishEndings[k].empty()) return true;
    return false;
}

// The verb's first word as it stands, with the rest of the entry.
Text Word_As_It_Stands(const VerbConjugation& v, bool tail) {
    return tail ? T(0) + v.VerbTail : T(0);
}

}  // namespace

Text Ending(long k) {
    return FinnishEndings[k];
}

Text Verb_Form(const VerbConjugation& v, long k, TextView suffix, bool tail) {
    Text form;
    if (!Verb_Table_Known() || !Finnish_Form(T(0), k, form)) return Word_As_It_Stands(v, tail);
    form += suffix;
    if (tail) form += v.VerbTail;
    return form;
}

void Set_Verb_Form(const VerbConjugation& v, long k, TextView suffix) {
    T(0) = Verb_Form(v, k, suffix);
}

Text Strong_Stem_Form(const VerbConjugation& v, TextView suffix, bool tail) {
    Text form;
    if (!Verb_Table_Known() || !Third_Person_Stem(T(0), form)) return Verb_Form(v, 1, suffix, tail);
    form += suffix;
    if (tail) form += v.VerbTail;
    return form;
}

Text Person_Form(const VerbConjugation& v, long k, Person person, TextView suffix, bool tail) {
    // The past of the first and second persons stands on the weak stem.
    if (k == 2 && person == Person::Any && Verb_Table_Known()) {
        Text form;
        if (!Finnish_Form(T(0), 2, form)) return Word_As_It_Stands(v, tail);
        form = Past_Stem_For_Ending(form, Text(suffix)) + Text(suffix);
        if (tail) form += v.VerbTail;
        return form;
    }
    if (k != 1 || person == Person::Any) return Verb_Form(v, k, suffix, tail);
    if (person == Person::ThirdPlural) return Strong_Stem_Form(v, suffix, tail);
    Text form;
    if (!Verb_Table_Known() || !Third_Person_Singular(T(0), form)) return Verb_Form(v, 1, suffix, tail);
    form += suffix;
    if (tail) form += v.VerbTail;
    return form;
}

bool Impersonal_Modal_Phrase(const VerbConjugation& v, const Text& subject, Text& phrase) {
    const bool infinitive = Lower_Is(T(0), U"täytyä");
    if (!infinitive && !Is_Impersonal_Modal(T(0))) return false;
    static const struct {
        const char32_t* words;
        const char32_t* genitive;
    } kGenitiveSubjects[] = {{U" i minä ", U"minun"},     {U" you sinä ", U"sinun"}, {U" we me ", U"meidän"},
                             {U" he she hän ", U"hänen"}, {U" it se ", U"sen"},      {U" they ", U"heidän"}};
    for (const auto& row : kGenitiveSubjects) {
        if (!In_List_Lower(subject, row.words)) continue;
        phrase = Text(row.genitive) + U" " +
                 (infinitive ? Person_Form(v, Tense + 1, Person::ThirdSingular) : T(0) + v.VerbTail);
        return true;
    }
    return false;
}

void Refresh_Verb_Table() {
    Get_Finnish_Endings(2, T(0));
}

void Re_Split(VerbConjugation& v) {
    v.VerbTail.clear();
    const long blank = InStr(T(0), U" ");
    if (blank > 0) {
        v.VerbTail = Mid(T(0), blank);
        T(0) = Left(T(0), blank - 1);
    } else {
        v.VerbTail = v.EntryTail;
    }
}

void Rebuild_Verb(long k) {
    // An entry whose first word is no infinitive is put back whole.
    if (!Is_Infinitive(Split_Entry(SavedVerbEntry).first)) {
        T(0) = SavedVerbEntry;
        return;
    }
    long index = TargetIndex;
    Text ending;
    Make_Verb_Form_At(index, k, ending);
}

bool Back_Vowel_Verb() {
    const Text& participle = FinnishEndings[3];
    if (!participle.empty()) return Ends_With(participle, U"u");
    const Text word = LCase(T(0));
    for (long i = Len(word); i >= 1; --i) {
        const Char c = word[i - 1];
        if (c == U'a' || c == U'o' || c == U'u') return true;
        if (c == U'ä' || c == U'ö' || c == U'y') return false;
    }
    return false;
}

Text By_Harmony(TextView back, TextView front) {
    return Text(Back_Vowel_Verb() ? back : front);
}

Text By_Final_A(TextView back, TextView front) {
    return Text(Ends_With(T(0), U"a") ? back : front);
}

Text By_Final_Front_A(TextView back, TextView front) {
    return Text(Ends_With(T(0), U"ä") ? front : back);
}

bool Fire(TextView code) {
    Append_Code(code);
    RuleFired = 1;
    return true;
}

bool Fire() {
    RuleFired = 1;
    return true;
}

bool Fire_With_Driver_Code() {
    if (!PendingWord.empty()) Append_Code(Class_Code(WordClass));
    RuleFired = 1;
    return true;
}

bool Hand_Back(long word_class) {
    WordClass = word_class;
    return true;
}

}  // namespace quorva
