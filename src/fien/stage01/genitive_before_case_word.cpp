// A genitive attribute before a word in a case that gives a preposition
// ("auton takapenkillä", "Ruotsin suurissa kaupungeissa", "Suomen
// pääkaupungissa"): the preposition goes in front of the whole noun phrase,
// and the genitive is written "of the X" after the noun, "X's" before a name's
// noun or an adjective, or stays the adjective the dictionary gave ("Finnish").
// Left alone, the preposition landed between the genitive and its noun and
// the genitive read as the verb's object ("He sat the car on the back seat").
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

bool Extra_Genitive_Before_Case_Word(long& handled) {
    if (PendingWord.empty() || !InList(PendingWord, kPlacePrepositions) || Gen(0) > 0) return false;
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

    if (!Genitive_Noun_Before()) return false;
    const Text genitive = Trim(T(-2));
    const bool name = Genitive_Is_Name(genitive);
    if (!Genitive_Is_No_Object(name)) return false;
    const Text possessor = genitive + Text(PrevPlural > 0 && Ends_With(genitive, U"s") ? U"'" : U"'s");
    if (WordClass < 3 && Plural > 0) Make_Plural_Form();
    if (WordClass == 5) {
        // An adjective opens the phrase: "in Sweden's big", "on the car's
        // old"; the noun joins the slot after it.
        Merge_Back(2, PendingWord + U" " + possessor + U" " + T(0));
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
