// "huolimatta" is a postposition after an elative: the elative's own
// preposition gives way to "despite" ("sateesta huolimatta": despite the
// rain). A demonstrative's elative came from the pronoun table with "about"
// ("tästä huolimatta": despite this, not "despite the about this"), and with
// a clause after it the demonstrative stands for the clause ("siitäkin
// huolimatta, että ...": despite the fact that ...). Two elatives joined by
// "ja" or "tai" share the postposition ("koosta ja painosta huolimatta":
// despite the size and the weight), where the first kept its "from".
// "siitä huolimatta" alone, which the dictionary reads whole, is
// "nevertheless".
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The elative demonstratives, with a clitic or without, and their English.
struct Demonstrative_Elative {
    TextView finnish;
    TextView english;
};

constexpr Demonstrative_Elative kDemonstrativeElatives[] = {
    {U"tästä", U"this"},  {U"tästäkin", U"this"},  {U"siitä", U"that"},   {U"siitäkin", U"that"},
    {U"tuosta", U"that"}, {U"tuostakin", U"that"}, {U"näistä", U"these"}, {U"niistä", U"those"},
};

// The word at `k` is in the elative, a clitic after it or not.
bool Elative_Word(long k) {
    const LowerCaseWord word(S(k));
    const TextView w = word;
    const TextView stem = w.size() > 3 && Ends_With(w, U"kin") ? w.substr(0, w.size() - 3) : w;
    if (stem.size() > 3 && Ends_In(stem, 3, U" sta stä ")) return true;
    for (const Demonstrative_Elative& d : kDemonstrativeElatives)
        if (w == d.finnish) return true;
    return false;
}

// The English after the elative's preposition ("from the rain" gives "the
// rain"); empty when the slot does not begin with one.
Text Without_Preposition(const Text& english) {
    for (TextView preposition : {U"from "sv, U"about "sv, U"of "sv, U"out of "sv})
        if (Starts_With(LCase(english), preposition)) return Mid(english, long(preposition.size()) + 1);
    return {};
}

// The clause after the current word that the demonstrative stands for:
// ", että".
bool Clause_Of_The_Fact() {
    return SourceIndex + 2 <= SourceCount && Is_Word(S(1), U", "sv) && Lower_Is(S(2), U"että");
}

// "despite" with the capital of the slot it replaces the beginning of.
Text Despite_As(const Text& replaced, const Text& rest) {
    return Text(Is_Capitalised(replaced) ? U"Despite " : U"despite ") + rest;
}

}  // namespace

bool Despite_An_Elative() {
    if (WordClass != 9) return false;
    // "siitä huolimatta", read whole.
    if (Lower_Is(Headword, U"siitä huolimatta") && Lower_Is(T(0), U"regardless")) {
        const bool first = TargetIndex <= 1;
        if (Clause_Of_The_Fact()) {
            T(0) = first ? U"Despite the fact that" : U"despite the fact that";
            Consume(2);
        } else {
            T(0) = first ? U"Nevertheless" : U"nevertheless";
        }
        return Complete(U"88");
    }
    if (!Lower_Is(SourceWord, U"huolimatta") || T(0) != U"despite"sv || TargetIndex < 3 ||
        !Is_Word(S(-1), U" "sv) || !Elative_Word(-2))
        return false;
    const Text rest = Without_Preposition(T(-2));
    if (rest.empty()) return false;
    const LowerCaseWord elative(S(-2));
    for (const Demonstrative_Elative& d : kDemonstrativeElatives) {
        if (TextView(elative) != d.finnish) continue;
        Text english = Clause_Of_The_Fact() ? Text(U"the fact that") : Text(d.english);
        if (Clause_Of_The_Fact()) Consume(2);
        Merge_Back(2, Despite_As(T(-2), english));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // Two elatives joined by "ja" or "tai": "despite" goes before the first.
    if (TargetIndex > 6 && Is_Word(S(-3), U" "sv) && In_List_Lower(S(-4), U" ja tai sekä ") &&
        Is_Word(S(-5), U" "sv) && Elative_Word(-6) && InList(T(-4), U" and or ")) {
        const Text first = Without_Preposition(T(-6));
        if (!first.empty()) {
            T(-6) = Despite_As(T(-6), first);
            Merge_Back(2, rest);
            Set_Code_At(TargetIndex, U"88");
            return true;
        }
    }
    Merge_Back(2, Despite_As(T(-2), rest));
    Set_Code_At(TargetIndex, U"88");
    return true;
}

}  // namespace quorva
