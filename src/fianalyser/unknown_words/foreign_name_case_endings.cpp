// A foreign name that ends in a consonant takes its case endings after a
// linking "i" (Johnson: Johnsonia, Johnsonille, Johnsonista). A capitalised
// word after the head of the sentence that the dictionary does not hold and
// that has this shape is the name as written, its ending the preposition,
// before the passes split it into common words (John Sony).
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

struct LinkedEnding {
    TextView ending;
    TextView preposition;
};

// Longest first, so that "-ille" is not read as "-le".
constexpr LinkedEnding kLinkedEndings[] = {
    {U"ille", U"to"},   {U"illa", U"with"}, {U"illä", U"with"}, {U"ilta", U"from"}, {U"iltä", U"from"},
    {U"ista", U"from"}, {U"istä", U"from"}, {U"issa", U"in"},   {U"issä", U"in"},   {U"iksi", U"for"},
    {U"iin", U"to"},    {U"ina", U"as"},    {U"inä", U"as"},    {U"ia", U""},       {U"iä", U""},
};

// Endings of a name's stem that a name in "-i" or "-ia" seldom has before
// its last vowels (Georgia, Julia, Olivia, Salvini, Soini), while English and
// German names often end so (Johnson, McCourt, Macdonald, Smith, Schwartz,
// Clark, Jinping).
constexpr TextView kNameFinalClusters = U" rt ld th tz ff rk ng ";

bool Given_Name(TextView lower) {
    return In_Long_List(lower, MaleNames) || In_Long_List(lower, FemaleNames) ||
           In_Long_List(lower, EnglishMaleNames) || In_Long_List(lower, EnglishFemaleNames);
}

bool Name_Stem_Shape(TextView stem) {
    if (Len(stem) < 4 || Is_Vowel(stem.back())) return false;
    if (Ends_With(stem, U"son")) return true;
    if (InList(Right(stem, 2), kNameFinalClusters)) return true;
    return Given_Name(stem);
}

}  // namespace

bool Foreign_Name_With_Case_Ending(TextView token) {
    if (SourceIndex <= 1 || !Is_Capitalised(token) || Is_In_Capitals(token) || Contains(token, U"-") ||
        Contains(token, U":"))
        return false;
    for (const LinkedEnding& e : kLinkedEndings) {
        // The ending is told in the token as written; the lower-case word is
        // made only for a token that has one.
        if (!Ends_With_Lower(token, e.ending)) continue;
        const Text lower = LCase(token);
        // A given name is never one (Maria, Tiina): the name lists are read
        // only for a word with a linked ending, which few words have.
        if (Given_Name(lower)) return false;
        const Text stem = Left(lower, Len(lower) - Len(e.ending));
        if (!Name_Stem_Shape(stem)) return false;
        const Text name = Left(Text(token), Len(stem));
        PendingWord = Text(e.preposition);
        Write_Slot(name);
        Headword = name;
        WordClass = 2;
        return true;
    }
    return false;
}

}  // namespace quorva
