// The places where a form in -maan, -massa, -masta or -matta is the third
// infinitive of a verb rather than a case form of a noun in -ma.
#include "fianalyser/entry/governed_third_infinitive.h"

#include <algorithm>
#include <iterator>

#include "dictionary/finnish_form_readings.h"
#include "dictionary/lookup.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

enum class InfinitiveCase { None, Illative, Inessive, Elative, Abessive };

InfinitiveCase Case_Of(TextView word) {
    if (word.size() < 7) return InfinitiveCase::None;
    const TextView tail = word.substr(word.size() - 5);
    InfinitiveCase infinitive = InfinitiveCase::None;
    if (tail.ends_with(U"maan"sv) || tail.ends_with(U"mään"sv))
        infinitive = InfinitiveCase::Illative;
    else if (tail == U"massa"sv || tail == U"mässä"sv)
        infinitive = InfinitiveCase::Inessive;
    else if (tail == U"masta"sv || tail == U"mästä"sv)
        infinitive = InfinitiveCase::Elative;
    else if (tail == U"matta"sv || tail == U"mättä"sv)
        infinitive = InfinitiveCase::Abessive;
    // A double m is a comparative's (paremmassa, halvemmaan), never the
    // infinitive's.
    const size_t m = word.size() - (infinitive == InfinitiveCase::Illative ? 4 : 5);
    if (infinitive != InfinitiveCase::None && word[m - 1] == U'm') return InfinitiveCase::None;
    return infinitive;
}

// Forms of the governing verbs that are no finite verb (the negative's
// complement, the infinitive, the participles) or that the table of
// frequent forms lacks, with their verb.
struct GoverningForm {
    TextView form, base;
};
constexpr GoverningForm kNonFiniteForms[] = {
    {U"ala"sv, U"alkaa"sv},         {U"alkaa"sv, U"alkaa"sv},      {U"alkaneet"sv, U"alkaa"sv},
    {U"alkanut"sv, U"alkaa"sv},     {U"ehdi"sv, U"ehtiä"sv},       {U"ehti"sv, U"ehtiä"sv},
    {U"ehtinyt"sv, U"ehtiä"sv},     {U"ehtiä"sv, U"ehtiä"sv},      {U"joudu"sv, U"joutua"sv},
    {U"joutua"sv, U"joutua"sv},     {U"joutuneet"sv, U"joutua"sv}, {U"joutunut"sv, U"joutua"sv},
    {U"jää"sv, U"jäädä"sv},         {U"jäädä"sv, U"jäädä"sv},      {U"jääneet"sv, U"jäädä"sv},
    {U"jäänyt"sv, U"jäädä"sv},      {U"lakannut"sv, U"lakata"sv},  {U"lakata"sv, U"lakata"sv},
    {U"lakkaa"sv, U"lakata"sv},     {U"lakkaavat"sv, U"lakata"sv}, {U"lakkasi"sv, U"lakata"sv},
    {U"lakkasivat"sv, U"lakata"sv}, {U"lähde"sv, U"lähteä"sv},     {U"lähteneet"sv, U"lähteä"sv},
    {U"lähtenyt"sv, U"lähteä"sv},   {U"lähteä"sv, U"lähteä"sv},    {U"mene"sv, U"mennä"sv},
    {U"menneet"sv, U"mennä"sv},     {U"mennyt"sv, U"mennä"sv},     {U"mennä"sv, U"mennä"sv},
    {U"ole"sv, U"olla"sv},          {U"olla"sv, U"olla"sv},        {U"olleet"sv, U"olla"sv},
    {U"ollut"sv, U"olla"sv},        {U"pysty"sv, U"pystyä"sv},     {U"pystyi"sv, U"pystyä"sv},
    {U"pystyivät"sv, U"pystyä"sv},  {U"pystynyt"sv, U"pystyä"sv},  {U"pystyvät"sv, U"pystyä"sv},
    {U"pystyy"sv, U"pystyä"sv},     {U"pystyä"sv, U"pystyä"sv},    {U"rupea"sv, U"ruveta"sv},
    {U"rupeaa"sv, U"ruveta"sv},     {U"rupeavat"sv, U"ruveta"sv},  {U"rupesi"sv, U"ruveta"sv},
    {U"rupesivat"sv, U"ruveta"sv},  {U"ruveta"sv, U"ruveta"sv},    {U"ruvennut"sv, U"ruveta"sv},
    {U"ryhdy"sv, U"ryhtyä"sv},      {U"ryhtyneet"sv, U"ryhtyä"sv}, {U"ryhtynyt"sv, U"ryhtyä"sv},
    {U"ryhtyä"sv, U"ryhtyä"sv},     {U"tule"sv, U"tulla"sv},       {U"tulla"sv, U"tulla"sv},
    {U"tulleet"sv, U"tulla"sv},     {U"tullut"sv, U"tulla"sv},
};

// The verb of `word` (lower case) when it is a form of a verb that may
// govern a third infinitive; empty otherwise.
TextView Governing_Verb(TextView word) {
    for (const GoverningForm& form : kNonFiniteForms)
        if (form.form == word) return form.base;
    const FormReading* row = Find_Form_Reading(word);
    return row ? row->verb_base : TextView{};
}

// The verb found for the current word's third infinitive by
// Third_Infinitive_Governed, empty for an abessive.
TextView GoverningVerb;
// Whether that verb's word is a present indicative (tulee, tulevat).
bool GoverningPresent = false;

bool Governs(InfinitiveCase infinitive, TextView verb) {
    static constexpr TextView kIllativeVerbs[] = {U"alkaa"sv,  U"ehtiä"sv,  U"joutua"sv, U"jäädä"sv,
                                                  U"lähteä"sv, U"mennä"sv,  U"pystyä"sv, U"pyrkiä"sv,
                                                  U"päätyä"sv, U"ruveta"sv, U"ryhtyä"sv, U"tulla"sv};
    switch (infinitive) {
        case InfinitiveCase::Illative:
            return std::find(std::begin(kIllativeVerbs), std::end(kIllativeVerbs), verb) !=
                   std::end(kIllativeVerbs);
        case InfinitiveCase::Inessive:
            return verb == U"olla"sv;
        case InfinitiveCase::Elative:
            return verb == U"lakata"sv;
        default:
            return false;
    }
}

// A separator that ends the clause: a comma, a colon, a dash, a bracket, a
// quote, the end of the sentence.
bool Ends_Clause_Separator(TextView separator) {
    return separator.find_first_of(U",;:()\u2013\u2014!?.\"") != TextView::npos;
}

// The last word of source token `slot` in lower case (the preparation joins
// "ei tule" into one token).
TextView Last_Word_Lowered(long slot, Text& lower) {
    Lower_Into(lower, SourceWords[slot]);
    const size_t blank = lower.rfind(U' ');
    return blank == Text::npos ? TextView(lower) : TextView(lower).substr(blank + 1);
}

// Adverbs that may stand between the verb and its infinitive ("ei tule
// koskaan tapahtumaan").
bool Adverb_Between(TextView word) {
    static constexpr TextView kAdverbs[] = {
        U"aina"sv,  U"enää"sv,   U"jo"sv,   U"koskaan"sv,         U"myös"sv,
        U"nyt"sv,   U"sitten"sv, U"taas"sv, U"todennäköisesti"sv, U"varmasti"sv,
        U"vielä"sv, U"heti"sv,   U"pian"sv};
    return std::find(std::begin(kAdverbs), std::end(kAdverbs), word) != std::end(kAdverbs);
}

// After a verb of going or staying, after "olla" and after "tulla" in a
// tense that is no future, a place or an event fits as well as an
// infinitive ("meni tapahtumaan": went to the event; "olivat
// tapahtumassa": were at the event). There a form that the table of
// frequent forms reads as its noun in -ma stays the noun, unless the subject before
// the verb is a thing ("Se on tapahtumassa": it is happening).
bool Governor_Takes_Either() {
    return GoverningVerb == U"mennä"sv || GoverningVerb == U"lähteä"sv || GoverningVerb == U"jäädä"sv ||
           GoverningVerb == U"olla"sv || (GoverningVerb == U"tulla"sv && !GoverningPresent);
}

bool Noun_Reading_Wins(TextView word, long governor_slot) {
    if (!Governor_Takes_Either()) return false;
    Text lower;
    Lower_Into(lower, word);
    const FormReading* row = Find_Form_Reading(lower);
    // The table's other reading is the noun in -ma itself, not the verb.
    if (!row || !(row->other_base.ends_with(U"ma"sv) || row->other_base.ends_with(U"mä"sv))) return false;
    if (governor_slot < 3) return true;
    const TextView subject = Last_Word_Lowered(governor_slot - 2, lower);
    return subject != U"se"sv && subject != U"ne"sv;
}

}  // namespace

bool Third_Infinitive_Governed(TextView word) {
    const InfinitiveCase infinitive = Case_Of(word);
    if (infinitive == InfinitiveCase::None) return false;
    if (CompoundMode || TranslationRunning == 0 || !FiEn()) return false;
    GoverningVerb = {};
    if (infinitive == InfinitiveCase::Abessive) return word != U"huolimatta"sv && word != U"riippumatta"sv;
    // The verb before it in the same clause, over one adverb at most; words
    // stand at every second source slot, their separators between.
    Text lower;
    for (long at = SourceIndex - 2, adverbs = 0; at >= 1; at -= 2) {
        if (Ends_Clause_Separator(SourceWords[at + 1])) return false;
        const TextView before = Last_Word_Lowered(at, lower);
        const TextView verb = Governing_Verb(before);
        if (Governs(infinitive, verb)) {
            GoverningVerb = verb;
            // The present, and "tule" after the negation.
            static constexpr TextView kPresent[] = {U"tulen"sv,   U"tulet"sv,   U"tulee"sv,  U"tule"sv,
                                                    U"tulemme"sv, U"tulette"sv, U"tulevat"sv};
            GoverningPresent =
                std::find(std::begin(kPresent), std::end(kPresent), before) != std::end(kPresent);
            return !Noun_Reading_Wins(word, at);
        }
        if (!Adverb_Between(before) || ++adverbs > 1) return false;
    }
    return false;
}

bool Own_Line_Stands() {
    return GoverningVerb.empty() || Governor_Takes_Either();
}

bool Has_Third_Infinitive_Here(TextView verb) {
    // The modal "voida" has none in use: voimaan, voimassa are "into force",
    // "in force".
    if (verb == U"voida"sv) return false;
    // A weather verb has no doer who goes or stays to do it: after a verb
    // of motion its letters are the noun (satamaan: to the harbour); only a
    // beginning or an end of it takes the infinitive (alkoi satamaan).
    if (verb == U"sataa"sv)
        return GoverningVerb == U"alkaa"sv || GoverningVerb == U"ruveta"sv || GoverningVerb == U"lakata"sv;
    return true;
}

long Third_Infinitive_Ending_Length(TextView word) {
    switch (Case_Of(word)) {
        case InfinitiveCase::Illative:
            return 4;
        case InfinitiveCase::None:
            return 0;
        default:
            return 5;
    }
}

namespace {

// "tulla" before the infinitive in -maan is the future: the English of its
// present ("is coming", "does not come") goes and the verb takes "will"
// ("will not" where the negation stands in a slot of its own), at the word
// before or the one before an adverb between. Words stand at every second
// target slot.
bool Make_Future_Of_Tulla() {
    static constexpr TextView kPresent[] = {U"is coming"sv, U"are coming"sv, U"am coming"sv, U"comes"sv};
    static constexpr TextView kNegated[] = {U"does not come"sv, U"do not come"sv, U"is not coming"sv,
                                            U"are not coming"sv, U"am not coming"sv};
    for (long k = -2; k >= -4 && TargetIndex + k >= 1; k -= 2) {
        Text& before = T(k);
        const bool present =
            std::find(std::begin(kPresent), std::end(kPresent), before) != std::end(kPresent) ||
            (before == U"come"sv && GoverningPresent);
        const bool negated =
            std::find(std::begin(kNegated), std::end(kNegated), before) != std::end(kNegated);
        // "Mitä tulee" is read as "as for" before a noun; before the
        // infinitive it is the question "what will".
        if ((Lower_Is(before, U"as for") || Lower_Is(before, U"as to")) && GoverningPresent) {
            before = Is_Capitalised(before) ? U"What will" : U"what will";
            return true;
        }
        if (before == U"come"sv && Ends_With(T(k - 2), U"not"sv)) {
            T(k - 2) = U"will not";
        } else if (negated) {
            T(0) = U"will not " + T(0);
        } else if (present) {
            T(0) = U"will " + T(0);
        } else {
            continue;
        }
        before.clear();
        return true;
    }
    return false;
}

// The -ing form stands for the infinitive, with `before` ahead of it where
// one is given: the word is complete as it stands.
void Make_Ing_Word(TextView before) {
    Make_Ing_Form();
    if (!before.empty()) T(0) = Text(before) + U" " + T(0);
    PendingWord.clear();
    IngForm = 0;
    WordClass = 8;
}

}  // namespace

void Mark_Third_Infinitive(TextView word) {
    WordClass = 3;
    switch (Case_Of(word)) {
        case InfinitiveCase::Illative:
            // After "will" the verb stands bare and complete.
            if (GoverningVerb == U"tulla"sv && GoverningPresent && Make_Future_Of_Tulla()) {
                WordClass = 8;
                return;
            }
            if (GoverningVerb == U"jäädä"sv) return Make_Ing_Word({});
            PendingWord = U"to";
            return;
        case InfinitiveCase::Inessive:
            IngForm = 1;
            return;
        case InfinitiveCase::Elative:
            return Make_Ing_Word({});
        case InfinitiveCase::Abessive:
            return Make_Ing_Word(U"without");
        case InfinitiveCase::None:
            return;
    }
}

}  // namespace quorva
