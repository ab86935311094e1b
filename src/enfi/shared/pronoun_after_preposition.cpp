// Personal and demonstrative pronouns after a preposition, in the Finnish
// case of the preposition.
#include "enfi/shared/pronoun_after_preposition.h"

#include "enfi/shared/preposition_phrase.h"
#include "enfi/shared/verb_government.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

struct PronounCases {
    // The forms of a row in their order; their names stay inside the row
    // type, apart from the cases of the other English-to-Finnish rules.
    enum Form { Inessive, Elative, Illative, Adessive, Ablative, Allative, Genitive, FormCount };
    const char32_t* english;
    bool person;
    const char32_t* forms[FormCount];
};

constexpr PronounCases kPronounCases[] = {
    {U"me", true, {U"minussa", U"minusta", U"minuun", U"minulla", U"minulta", U"minulle", U"minun"}},
    {U"you", true, {U"sinussa", U"sinusta", U"sinuun", U"sinulla", U"sinulta", U"sinulle", U"sinun"}},
    {U"him", true, {U"hänessä", U"hänestä", U"häneen", U"hänellä", U"häneltä", U"hänelle", U"hänen"}},
    {U"her", true, {U"hänessä", U"hänestä", U"häneen", U"hänellä", U"häneltä", U"hänelle", U"hänen"}},
    {U"us", true, {U"meissä", U"meistä", U"meihin", U"meillä", U"meiltä", U"meille", U"meidän"}},
    {U"them", true, {U"heissä", U"heistä", U"heihin", U"heillä", U"heiltä", U"heille", U"heidän"}},
    {U"it", false, {U"siinä", U"siitä", U"siihen", U"sillä", U"siltä", U"sille", U"sen"}},
    {U"this", false, {U"tässä", U"tästä", U"tähän", U"tällä", U"tältä", U"tälle", U"tämän"}},
};

// The possessive suffix of "kanssa" after each genitive pronoun.
Text With_Phrase(const Text& genitive) {
    if (genitive == U"minun") return U"minun kanssani";
    if (genitive == U"sinun") return U"sinun kanssasi";
    if (genitive == U"meidän") return U"meidän kanssamme";
    if (genitive == U"sen" || genitive == U"tämän") return genitive + U" kanssa";
    return genitive + U" kanssaan";
}

// Verbs after which "from" a person is the ablative (got it from her);
// elsewhere the "from" that stands for "of" and "about" is the elative (one
// of them, about us).
constexpr const char32_t* kFromPersonVerbs =
    U" get gets got getting receive received borrow borrowed buy bought take took taken hear heard ask asked "
    U"steal stole stolen learn learned learnt inherit inherited ";

}  // namespace

bool Pronoun_After_Preposition() {
    if (TargetIndex <= 2 || S(-1) != U" ") return false;
    using enum PronounCases::Form;
    const LowerCaseWord lowered(SourceWord);
    const TextView english = lowered;
    const PronounCases* row = nullptr;
    for (const auto& r : kPronounCases)
        if (english == TextView(r.english)) row = &r;
    // "US" is a name, not "us".
    if (row == nullptr || (Len(SourceWord) > 1 && LCase_Char(SourceWord[1]) != SourceWord[1])) return false;
    // "for it to be": the subject of an infinitive, not an object; a person
    // there is the allative all the same ("aika on oikea meille").
    if (!row->person && S(1) == U" " && (Lower_Is(S(2), U"to") || Starts_With_Lower(S(2), U"to ")))
        return false;
    // "her", "this" before a noun are determiners.
    if ((english == TextView(U"her") || english == TextView(U"this")) && S(1) == U" " &&
        !In_List_Lower(S(2), U" and or but too "))
        return false;

    Text form;
    const Text preposition = T(-2);
    if (CodesEnd(U"61") && preposition == U"kanssa") {
        form = With_Phrase(row->forms[Genitive]);
    } else if (CodesEnd(U"90")) {
        const bool into = IntoSourceIndex > 0 && IntoSourceIndex == SourceIndex - 2;
        if (preposition == U"in")
            form = row->forms[Inessive];
        else if (preposition == U"to" && (into || !row->person))
            form = row->forms[Illative];
        else if (preposition == U"to")
            form = row->forms[Allative];
        else if (preposition == U"for" && row->person)
            form = row->forms[Allative];
        else if (preposition == U"for")
            form = Text(english == TextView(U"it") ? U"sitä" : U"tätä") + U" varten";
        else if (preposition == U"from")
            form = row->person && InList(GoverningVerbHeadword, kFromPersonVerbs) ? row->forms[Ablative]
                                                                                  : row->forms[Elative];
        else if (preposition == U"on" && !row->person)
            form = Text(row->forms[Genitive]) + U" päällä";
        else if (preposition == U"onto" && !row->person)
            form = Text(row->forms[Genitive]) + U" päälle";
    }
    if (form.empty()) return false;
    T(-2) = form;
    T(0).clear();
    TargetIndex -= 2;
    Set_Code_At(TargetIndex, U"88");
    WordClass = 8;
    return true;
}

}  // namespace quorva
