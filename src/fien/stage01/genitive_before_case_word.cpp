// A genitive attribute before a word in a case that gives a preposition
// ("auton takapenkillä", "Ruotsin suurissa kaupungeissa", "Suomen
// pääkaupungissa"): the preposition goes in front of the whole noun phrase,
// and the genitive is written "of the X" after the noun, "X's" before a name's
// noun or an adjective, or stays the adjective the dictionary gave ("Finnish").
// Left alone, the preposition landed between the genitive and its noun and
// the genitive read as the verb's object ("He sat the car on the back seat").
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_extra_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The prepositions of the place and direction cases, and those a governing
// verb gives a case ("kertoi talouspolitiikkansa yksityiskohdista": told
// about the details of his economic policy).
constexpr RuleList kPlacePrepositions = U" in on to from into at about ";

// Words that lead an owner in English without "the".
constexpr RuleList kOwnerDeterminers = U" the a an his her my your our their its this that these those ";

// The genitive two slots back is a noun of its own, with no preposition of
// its own and nothing but a blank before the current word.
bool Genitive_Noun_Before() {
    return TargetIndex > 4 && Last_Code_Is(U"01") && Tagged(-2, U"g1") && Gen(-2) > 0 &&
           PrevPendingWord.empty() && T(-1) == U" "sv && !T(-2).empty();
}

// The first character is a capital letter (not a digit or a sign).
bool Capital_Letter_Start(TextView s) {
    return !s.empty() && LCase_Char(s[0]) != s[0];
}

// A name (the source word written with a capital and no article given).
// "-iin" is an illative ("RoPSiin": to RoPS) far more often than a genitive.
bool Genitive_Is_Name(TextView english) {
    return Capital_Letter_Start(S(-2)) && !Starts_With(english, U"the ") && !Ends_With_Lower(S(-2), U"iin");
}

// The genitive cannot be the object of the word before it: that word is a
// verb that takes none. After a verb coded as a finite verb the genitive
// took "the" as an object would; after a verb phrase that an earlier rule
// made neutral ("is living") only a name is taken, a common noun keeping
// the noun-group reading ("in the city center").
bool Genitive_Is_No_Object(bool name) {
    if (T(-3) != U" "sv) return false;
    if (Code(-4) != U"03"sv && !(name && (Code(-4) == U"88"sv || Code(-4) == U"95"sv))) return false;
    return Takes_No_Object(T(-4));
}

// An adessive before a form of "olla" names an owner ("X:n Y:llä on": X's Y
// has), which the possession rules read; a genitive joined to a word before
// it by "ja" or "tai" shares its preposition with that word.
bool Left_To_Other_Rules() {
    if (Ends_In(S(0), 3, U" lla llä ") && In_List_Lower(S(2), U" on oli ei ole olisi ovat olivat "))
        return true;
    return TargetIndex > 4 && In_List_Lower(S(-4), U" ja tai sekä ");
}

}  // namespace

Text Country_Of_Adjective_Genitive() {
    if (TargetIndex < 3 || !Last_Code_Is(U"05") || Tag(-2) == U"pr"sv || !PrevPendingWord.empty() ||
        T(-1) != U" "sv || Gen(-2) > 0 || !Capital_Letter_Start(S(-2)) || !Ends_With(S(-2), U"n") ||
        Len(S(-2)) < 4)
        return {};
    // The adjective, or "the" and the adjective that a rule before gave it.
    const TextView adjective = Starts_With(T(-2), U"the ") ? TextView(T(-2)).substr(4) : TextView(T(-2));
    if (!Capital_Letter_Start(adjective) || Has_Blank(adjective)) return {};
    Text stem = LCase(Left(S(-2), Len(S(-2)) - 1));
    const Text name = Finnish_Name_Reading(stem);
    // The name is one the dictionary writes with a capital, and not the
    // adjective itself.
    // A name carried over as the Finnish has it (Amerikka) is none.
    if (name.empty() || !Capital_Letter_Start(name) || name == adjective ||
        LCase(Left(name, 4)) == Left(stem, 4))
        return {};
    return name;
}

bool Extra_Genitive_Before_Case_Word(long& handled) {
    // "Suomen suurin järvi": before a superlative the country's genitive is
    // the owner, as any other country's is ("Sweden's biggest lake"): the
    // slot becomes the country's genitive noun, which the genitive rules
    // join to the phrase; the superlative is complete.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Is_Superlative_Slot(S(0), T(0))) {
        const Text country = Country_Of_Adjective_Genitive();
        if (!country.empty()) {
            T(-2) = country;
            Set_Code(-2, U"01");
            Set_Tag(-2, U"g1");
            Gen(-2) = 1;
            Append_Code(U"05");
            handled = 1;
            return true;
        }
    }
    // A governor before the genitive gave the phrase its preposition: the
    // genitive is no object of it.
    const bool governed = GovernedAcrossGenitiveAt == SourceIndex && SourceIndex > 0;
    if (PendingWord.empty() || (!governed && !InList(PendingWord, kPlacePrepositions)) || Gen(0) > 0)
        return false;
    if (WordClass > 2 && WordClass != 5) return false;
    if (Left_To_Other_Rules()) return false;

    // "Suomen pääkaupungissa": a genitive that the dictionary reads as an
    // adjective goes inside the phrase: "in the Finnish capital".
    if (WordClass < 3 && TargetIndex > 2 && Last_Code_Is(U"05") && Tag(-2) != U"pr"sv &&
        PrevPendingWord.empty() && T(-1) == U" "sv && Capital_Letter_Start(S(-2)) && Ends_With(S(-2), U"n") &&
        Capital_Letter_Start(T(-2)) && !Has_Blank(T(-2))) {
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        handled = 1;
        return true;
    }

    // "Suomen suurimmassa kaupungissa": a country's genitive that the
    // dictionary reads as an adjective, before an adjective of the phrase,
    // is the country as the owner: "in Finland's biggest city", not "Finnish
    // in the biggest city".
    if (WordClass == 5) {
        const Text country = Country_Of_Adjective_Genitive();
        if (!country.empty()) {
            Merge_Back(2, PendingWord + U" " + country + U"'s " + T(0));
            Set_Code(0, U"05");
            Set_Tag(0, U"pr");
            Gen(0) = 0;
            handled = 1;
            return true;
        }
    }

    if (!Genitive_Noun_Before()) return false;
    const Text genitive = Trim(T(-2));
    const bool name = Genitive_Is_Name(genitive);
    if (!governed && !Genitive_Is_No_Object(name)) return false;
    const Text possessor = genitive + Text(PrevPlural > 0 && Ends_With(genitive, U"s") ? U"'" : U"'s");
    if (WordClass < 3 && Plural > 0) Make_Plural_Form();
    if (WordClass == 5 || (governed && GovernedAdjectiveOpensPhrase)) {
        // An adjective opens the phrase: "in Sweden's big", "on the car's
        // old"; the noun joins the slot after it.
        // A common noun as the owner takes "the" ("about the company's
        // new"), unless a determiner leads it already.
        const bool bare = !name && Lower_Proof(Left(genitive, 1)) && !Has_Blank(genitive) &&
                          !InList(LCase(genitive), kOwnerDeterminers);
        Merge_Back(2, PendingWord + Text(bare ? U" the " : U" ") + possessor + U" " + T(0));
        Set_Code(0, U"05");
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        handled = 1;
        return true;
    }
    // The noun itself: "in Matti's house", "on the back seat of the car".
    const Text phrase = name ? PendingWord + U" " + possessor + U" " + T(0)
                             : PendingWord + U" the " + T(0) + U" of " +
                                   (Starts_With(genitive, U"the ") ? genitive : U"the " + genitive);
    Merge_Back(2, phrase);
    Set_Tag(0, U"pr");
    Gen(0) = 0;
    handled = 1;
    return true;
}

}  // namespace quorva
