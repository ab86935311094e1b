// A verb of seeming with "siltä" and a clause after it has no subject of its
// own in Finnish and "it" in English: "Näyttää siltä, että sataa" it looks as
// if it is raining, "Yhtäkkiä vaikutti siltä, että ..." suddenly it seemed
// that ..., "tuntui siltä, kuin ..." it felt as if .... Read word by word,
// "vaikuttaa" was "influence" and "siltä" "like that", with the comma left
// standing before the clause.
#include <iterator>

#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Seeming_Form {
    TextView finnish;
    TextView english;  // with "it" before it and "that" or "as if" after it
    TextView joined;   // how the clause after it is joined
};

// Only the third person singular: a plural ("vaikuttivat siltä") has a
// subject of its own.
// clang-format off
constexpr Seeming_Form kSeemingForms[] = {
    {U"vaikuttaa", U"seems", U"that"},   {U"vaikutti", U"seemed", U"that"},
    {U"vaikuttaisi", U"would seem", U"that"}, {U"näyttää", U"looks", U"as if"},
    {U"näytti", U"looked", U"as if"},    {U"näyttäisi", U"would look", U"as if"},
    {U"tuntuu", U"feels", U"as if"},     {U"tuntui", U"felt", U"as if"},
    {U"tuntuisi", U"would feel", U"as if"},
};
// clang-format on

// The words before the verb that are its subject already: "Se näyttää
// siltä, että ..." it looks as if ....
constexpr RuleList kSubjectsBefore = U" se tämä tuo hän joka mikä ";

// The verbs that take a first infinitive ("yrittää", "haluta", "alkaa",
// "voida", "täytyä", "aikoa", "saattaa"), by the beginnings of their forms.
constexpr TextView kVerbsOfAnInfinitive[] = {U"yrit",   U"halu",  U"alka",  U"alko", U"alo",
                                             U"voi",    U"täyty", U"aio",   U"aiko", U"saatta",
                                             U"saatto", U"pitä",  U"tarvi", U"osa",  U"jaksa"};

bool Begins_With_Any(const Text& word, const TextView (&beginnings)[std::size(kVerbsOfAnInfinitive)]) {
    for (TextView b : beginnings)
        if (Starts_With(word, b)) return true;
    return false;
}

}  // namespace

bool It_Seems_That() {
    if (WordClass != 3 || SourceWord.size() < 6) return false;
    // The dictionary may have read "siltä" into the verb's phrase already
    // ("näyttää siltä": look like): the comma then follows the verb.
    long at = 0;
    if (Is_Word(S(1), U" "sv) && Lower_Is(S(2), U"siltä"))
        at = 2;
    else if (!Ends_With_Lower(Headword, U" siltä"))
        return false;
    if (!Is_Word(S(at + 1), U", "sv) || SourceIndex + at + 2 > SourceCount) return false;
    const bool as_if = Lower_Is(S(at + 2), U"kuin");
    if (!as_if && !Lower_Is(S(at + 2), U"että")) return false;
    const Text verb = LCase(SourceWord);
    const Seeming_Form* form = nullptr;
    for (const Seeming_Form& f : kSeemingForms)
        if (verb == f.finnish) form = &f;
    if (form == nullptr) return false;
    // An infinitive's form after another verb ("yritän näyttää siltä": I try
    // to look as if) has that verb's subject.
    // The word before the verb: a phrase read whole stands on its last
    // word's slot.
    const long before = at == 0 ? -4 : -2;
    const bool word_before = SourceIndex + before >= 1 && Is_Word(S(before + 1), U" "sv);
    if (word_before && Begins_With_Any(LCase(S(before)), kVerbsOfAnInfinitive)) return false;
    const bool subject_before = word_before && In_List_Lower(S(before), kSubjectsBefore);
    Text english = (subject_before ? U"" : U"it ") + Text(form->english) + U" " +
                   Text(as_if ? U"as if"sv : form->joined);
    if (SourceIndex + before + 2 == 1) Upper_Char(english, 1);
    PendingWord.clear();
    T(0) = english;
    Consume(at + 2);
    return Complete(U"88");
}

}  // namespace quorva
