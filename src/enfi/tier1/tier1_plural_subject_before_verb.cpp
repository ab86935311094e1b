// A plural noun phrase that opens a clause and is followed by its finite
// verb is the subject: the nominative plural, its words agreeing ("Uudet
// johtajat tapasivat", "Nämä työntekijät ovat"), where the rules that met
// the noun first gave it the partitive plural of an object. The noun's rule
// notes the phrase; the verb after it turns it.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_rules.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

PluralSubjectNote PendingPluralSubject;

Text Nominative_Plural_Of(const Text& word) {
    const long blank = InStrRev(word, U" ");
    const Text head = blank > 0 ? Left(word, blank) : Text();
    const Text last = blank > 0 ? Mid(word, blank + 1) : word;
    if (last.empty()) return word;
    Get_Finnish_Endings(1, last);
    Text plural;
    if (!Finnish_Form(last, 3, plural) || plural.empty() || !Ends_With(plural, U"t")) return word;
    if (LCase_Char(last[0]) != last[0]) plural[0] = UCase_Char(plural[0]);
    return head + plural;
}

bool Opens_Clause(long slot, long before) {
    if (slot <= 1) return true;
    if (In_List_Lower(SourceWords[before], U" the these those ")) before -= 2;
    if (before < 1) return true;
    if (Contains(SourceWords[before + 1], U",")) return true;
    const Text word = LCase(SourceWords[before]);
    // A verb of saying or thinking opens the clause it reports without
    // "that" ("said the rivers could flood"); after any other verb the
    // phrase is its object.
    if (CodeAt(slot - 2) == U"03")
        return InList(word,
                      U" say says said think thinks thought believe believes believed know knows knew "
                      U"hope hopes hoped expect expects expected claim claims claimed warn warns warned "
                      U"fear fears feared added reported announced argued insisted noted stated ");
    return InList(word, U" and but or that when if because while where as since although though so then ");
}

void Note_Plural_Subject(long slot, const Text& nominative, const Text& determiner) {
    PendingPluralSubject = {slot, SourceIndex, TargetWords[slot], nominative, determiner};
}

namespace {

// A Finnish determiner of a plural noun, its partitive plural before the
// partitive plural noun ("monia ihmisiä", "joitakin lapsia") and its form
// before the nominative plural subject ("monet ihmiset"); "eräs" for
// "some" keeps the partitive subject ("Joitakin ihmisiä tuli").
struct DeterminerRow {
    const char32_t* word;
    const char32_t* partitive;
    const char32_t* subject;
};
constexpr DeterminerRow kDeterminerRows[] = {
    {U"nämä", U"nämä", U"nämä"},
    {U"nuo", U"nuo", U"nuo"},
    {U"ne", U"ne", U"ne"},
    {U"kaikki", U"kaikki", U"kaikki"},
    {U"molemmat", U"molemmat", U"molemmat"},
    {U"moni", U"monia", U"monet"},
    {U"usea", U"useita", U"useat"},
    {U"toinen", U"muita", U"muut"},
    {U"eräs", U"joitakin", U""},
};

// The row's text in the letter case of `word`.
Text Determiner_Text(const Text& word, const char32_t* form) {
    Text text = form;
    if (!text.empty() && !word.empty() && LCase_Char(word[0]) != word[0]) text[0] = UCase_Char(text[0]);
    return text;
}

const DeterminerRow* Determiner_Row(const Text& word) {
    const Text lower = LCase(word);
    for (const DeterminerRow& row : kDeterminerRows)
        if (lower == row.word) return &row;
    return nullptr;
}

}  // namespace

Text Determiner_Of_Plural_Subject(const Text& word) {
    const DeterminerRow* row = Determiner_Row(word);
    return row ? Determiner_Text(word, row->subject) : Text();
}

Text Determiner_Before_Partitive_Plural(const Text& word) {
    const DeterminerRow* row = Determiner_Row(word);
    return row ? Determiner_Text(word, row->partitive) : word;
}

void Plural_Subject_Before_Verb() {
    PluralSubjectNote note = PendingPluralSubject;
    if (note.Slot == 0) return;
    PendingPluralSubject = {};
    if (note.Slot != TargetIndex - 2 || S(-1) != U" ") return;
    if (!CodesEnd(U"01") || T(-2) != note.Partitive || note.Nominative.empty()) return;
    // "will" or "did" between the noun and the current word took no slot of
    // its own: the current word is the verb or "not" that carries it.
    const bool merged_auxiliary = note.SourceSlot == SourceIndex - 4 && S(-3) == U" " &&
                                  In_List_Lower(S(-2), U" will would shall do does did ");
    if (note.SourceSlot != SourceIndex - 2 && !merged_auxiliary) return;
    // A finite verb: a present or simple past form, or an auxiliary or
    // modal; not an -ing form, a past participle or "to".
    const Text english = LCase(SourceWord);
    const bool auxiliary =
        InList(english, U" are were have had will would can could may might must should do did ") ||
        (merged_auxiliary && InList(english, U" not never "));
    // A past participle that is also a simple past ("met", "said",
    // "decided") is the simple past right after its subject.
    const bool past =
        Tense == 1 || (Tense == 2 && (Ends_With(english, U"ed") || Irregular_Past_At(english) > 0));
    if (!auxiliary && (WordClass != 3 || (Tense > 0 && !past) || IngForm > 0 || Ends_With(english, U"ing")))
        return;
    // A present form without "-s" after the phrase is also the bare verb
    // of "saw the dogs run": only after a clause opening.
    if (!auxiliary && Tense == 0 && note.Slot > 1 && CodeAt(note.Slot - 2) == U"03") return;
    T(-2) = note.Nominative;
    if (!note.Determiner.empty() && CodeAt(note.Slot - 2) == U"88")
        TargetWords[note.Slot - 2] = note.Determiner;
    Set_Tag_At(TargetIndex - 2, U"pl");
}

}  // namespace quorva
