// A quantifier before the elative of a personal pronoun counts the people
// the pronoun names: "moni meistä" is "many of us", "jokainen heistä" "each
// of them", "osa teistä" "some of you". The two words make one subject, whose
// number the verb after it takes ("Many of us are", "Each of us knows").
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Quantifier {
    TextView finnish;
    TextView english;
    bool plural;
};

constexpr Quantifier kQuantifiers[] = {
    {U"moni", U"many", true},      {U"monet", U"many", true},    {U"useat", U"several", true},
    {U"jokainen", U"each", false}, {U"kukin", U"each", false},   {U"osa", U"some", true},
    {U"kaikki", U"all", true},     {U"harva", U"few", true},     {U"harvat", U"few", true},
    {U"useimmat", U"most", true},  {U"jotkut", U"some", true},   {U"muutama", U"a few", true},
    {U"muutamat", U"a few", true}, {U"kumpikin", U"both", true}, {U"molemmat", U"both", true},
    {U"yksi", U"one", false},      {U"kaksi", U"two", true},     {U"kolme", U"three", true},
};

struct Elative_Pronoun {
    TextView finnish;
    TextView english;
};

constexpr Elative_Pronoun kElativePronouns[] = {
    {U"meistä", U"us"},
    {U"teistä", U"you"},
    {U"heistä", U"them"},
    {U"niistä", U"them"},
};

}  // namespace

bool Quantifier_Of_Pronoun() {
    if (TargetIndex < 3 || !Is_Word(S(-1), U" "sv)) return false;
    const Elative_Pronoun* of = nullptr;
    for (const auto& row : kElativePronouns)
        if (Lower_Is(S(0), row.finnish)) of = &row;
    if (of == nullptr) return false;
    for (const auto& row : kQuantifiers) {
        if (!Lower_Is(S(-2), row.finnish)) continue;
        // The quantifier keeps the capital it had at the head of the sentence.
        Text english = Text(row.english) + U" of " + Text(of->english);
        if (!T(-2).empty() && T(-2)[0] != LCase_Char(T(-2)[0])) english[0] = UCase_Char(english[0]);
        Merge_Back(2, english);
        WordClass = 1;
        Plural = row.plural ? 1 : 0;
        // The analysis of the next word reads the subject's number from here.
        if (row.plural) PluralSubjectMark = 1;
        return Complete(U"01");
    }
    return false;
}

}  // namespace quorva
