// The built-in word lists and the fixed parts of the word tables: which words
// each list holds for each source language, odd spellings included.
#include "lexicon/word_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "lexicon/names_config.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/sentence_state.h"

namespace quorva {
namespace {

// The spaces around the word make this a whole-word search: "chancellor" is not found inside a
// longer word. It works for the first and last entries only if the list itself begins and ends
// with a space.
bool In_List(const Text& list, TextView word) {
    return InStr(list, U" " + Text(word) + U" ") > 0;
}

// The preposition's ending: the text of CaseEndings in the column where the
// preposition's first occurrence begins.
Text Ending_Of(TextView preposition) {
    // The match begins at the space before the word, so the preposition's own column is at + 1.
    // CaseEndings is then read from that same column up to its next space.
    long at = InStr(CasePrepositions, U" " + Text(preposition) + U" ");
    // "?" keeps a preposition that is not in the list apart from one without an ending. In the
    // latter case the column starts with a space, InStr gives 1, and Left takes 0 characters.
    if (at == 0) return U"?";
    Text column = Mid(CaseEndings, at + 1);
    return Left(column, InStr(column, U" ") - 1);
}

class WordLists : public ::testing::Test {
  protected:
    // Runs once for the suite. The empty file keeps the contents of a built messages file out of
    // the checks, and clearing the flag makes the first Init_Word_Lists build the fixed tables
    // anew.
    static void SetUpTestSuite() {
        // The fixed tables are built even without a messages file.
        Serve_From_Memory(U"Quorva.mph", "");
        WordTablesLoaded = 0;
    }
    static void TearDownTestSuite() { Forget_Memory_Files(); }
    // Direction has to be set first, because Init_Word_Lists picks the lists by it: the ending SE
    // stands for a Finnish source and ES for an English one.
    void For_Source(const char32_t* direction) {
        Direction = direction;
        Init_Word_Lists();
    }
    // Direction is a global, so it goes back to its value from before the first translation.
    void TearDown() override { Direction = U"Quorva_SE"; }
};

TEST_F(WordLists, MembershipForEachSourceLanguage) {
    // The list is held by pointer because the table of cases is built before For_Source is called:
    // each check has to see the contents that the latest call put there.
    struct Case {
        const Text* list;
        const char32_t* word;
        bool finnishSource;
        bool englishSource;
    };
    // Words are compared character by character, so odd spellings count as separate entries.
    // "fourty" is in the list for both sources but "forty" only for Finnish, and the title with a
    // soft hyphen inside is not found when written without it.
    const Case cases[] = {
        {&NumberWords.str(), U"two", true, true},  // first entry
        {&NumberWords.str(), U"forty", true, false},
        {&NumberWords.str(), U"fourty", true, true},
        {&NumberWords.str(), U"one", false, false},
        {&NumberWords.str(), U"hundreds", true, false},
        {&NumberWords.str(), U"half", false, true},
        {&NumberWords.str(), U"kymmenen", false, true},  // last entry
        {&DateWords.str(), U"sunday", true, true},
        {&DateWords.str(), U"christmas", false, true},
        {&DateWords.str(), U"easter", false, true},
        {&DateWords.str(), U"January", false, false},  // case-sensitive
        {&ModifierWords, U"extremely", true, false},
        {&ModifierWords, U"its", true, false},
        {&ModifierWords, U"liian", false, true},
        {&ModifierWords, U"sen", false, true},
        {&TitleWords.str(), U"alääkäri", true, true},
        {&TitleWords.str(), U"prinssesa", true, true},
        {&TitleWords.str(), U"government-arbitrator", true, true},
        {&TitleWords.str(), U"eversti\u00ADluutnantti", true, true},
        {&TitleWords.str(), U"everstiluutnantti", false, false},
        {&TitleWords.str(), U"kapiteeni", true, true},
        {&TitleWords.str(), U"chancellor", true, true},
        {&TitleWords.str(), U"chancellorsuperintendent", false, false},
    };
    for (bool finnish : {true, false}) {
        For_Source(finnish ? U"QUORVA_SE" : U"QUORVA_ES");
        for (const Case& c : cases)
            EXPECT_EQ(In_List(*c.list, c.word), finnish ? c.finnishSource : c.englishSource)
                << To_Utf8(c.word) << (finnish ? " (Finnish source)" : " (English source)");
    }
}

// Lengths are checked as well as members, so that an extra character would show. The difference
// between the two sets, 23 - 19 = 4, is exactly the four characters of englishOnly.
TEST_F(WordLists, PunctuationSetsDifferBySource) {
    const Text englishOnly = U"'-<>";
    For_Source(U"QUORVA_ES");
    EXPECT_EQ(Len(PunctuationChars), 23);
    for (Char c : englishOnly + U"?.!:;,/()]»«{}\"\u201D\u00A0\u201C")
        EXPECT_TRUE(Contains(PunctuationChars, Text(1, c)));
    EXPECT_FALSE(Contains(PunctuationChars, U"["));
    // The order of the last four characters is fixed too, not just their presence.
    EXPECT_EQ(Right(PunctuationChars, 4), Text(U"\"\u201D\u00A0\u201C"));

    For_Source(U"QUORVA_SE");
    EXPECT_EQ(Len(PunctuationChars), 19);
    for (Char c : englishOnly)
        EXPECT_FALSE(Contains(PunctuationChars, Text(1, c)));
    EXPECT_TRUE(Contains(PunctuationChars, U"\u201D"));
}

TEST_F(WordLists, CaseEndingsStandInTheColumnsOfTheirPrepositions) {
    For_Source(U"QUORVA_ES");
    // The two strings work as parallel rows: an ending belongs to the preposition that starts in
    // the same column. Adding or removing a character in one row alone would shift every pair
    // after it.
    EXPECT_EQ(Len(CaseEndings), 92);
    EXPECT_EQ(Len(CasePrepositions), 92);
    const std::pair<const char32_t*, const char32_t*> english[] = {
        {U"in", U"ssa"},  {U"from", U"sta"}, {U"on", U"lla"},   {U"to", U"lle"},
        {U"for", U"ksi"}, {U"as", U"na"},    {U"upon", U"lla"}, {U"into", U"lle"},
        {U"at", U"lla"},  {U"of", U"lta"},   {U"with", U"lla"}, {U"by", U"lla"}};
    for (auto [preposition, ending] : english)
        EXPECT_EQ(Ending_Of(preposition), ending) << To_Utf8(preposition);
    // "in" occurs twice. Ending_Of sees only the first occurrence, which gives "ssa", so the later
    // one with "hin" has to be checked by its column.
    EXPECT_EQ(Mid(CaseEndings, 49, 3), U"hin");
    EXPECT_EQ(Mid(CasePrepositions, 49, 2), U"in");

    For_Source(U"QUORVA_SE");
    EXPECT_EQ(Len(CaseEndings), 94);
    EXPECT_EQ(Len(CasePrepositions), 94);
    const std::pair<const char32_t*, const char32_t*> finnish[] = {
        {U"from", U"sta"}, {U"on", U"lla"}, {U"to", U"lle"},   {U"for", U"ksi"},
        {U"in", U"ssa"},   {U"with", U""},  {U"as", U""},      {U"at", U""},
        {U"by", U""},      {U"about", U""}, {U"into", U"ssa"}, {U"of", U""}};
    for (auto [preposition, ending] : finnish)
        EXPECT_EQ(Ending_Of(preposition), ending) << To_Utf8(preposition);
    // Likewise for "by": its first occurrence has no ending, and the one in column 91 has "lla".
    EXPECT_EQ(Mid(CaseEndings, 91, 3), U"lla");
    EXPECT_EQ(Mid(CasePrepositions, 91, 2), U"by");
}

// "easter" and "yksi" belong to the English-source lists alone. If a call added to the lists
// instead of replacing them, both would still be found after the second one.
TEST_F(WordLists, EveryCallReplacesTheListsOfTheOtherSource) {
    For_Source(U"QUORVA_ES");
    For_Source(U"QUORVA_SE");
    EXPECT_FALSE(In_List(DateWords, U"easter"));
    EXPECT_FALSE(In_List(NumberWords, U"yksi"));
    EXPECT_TRUE(In_List(ModifierWords, U"extremely"));
    // Before the first translation the direction reads "Quorva_SE": the
    // Finnish-source lists.
    For_Source(U"Quorva_SE");
    EXPECT_TRUE(In_List(NumberWords, U"forty"));
}

TEST_F(WordLists, FixedWordTables) {
    For_Source(U"QUORVA_SE");
    // Irregular verbs: base, past, past participle.
    for (const char32_t* entry : {U"*abide#abode,abode%", U"*mow#mowed,mown%", U"*prove#proved,proven%",
                                  U"*shit#shat,shit%", U"*wet#wet,wet%"})
        EXPECT_TRUE(Contains(IrregularVerbs, entry)) << To_Utf8(entry);

    // For_Source alone is enough to have these tables filled, as Init_Word_Lists also loads the
    // word tables.
    EXPECT_TRUE(In_List(Postpositions, U"alkupuolella"));
    EXPECT_TRUE(In_List(Postpositions, U"myöten"));
    EXPECT_TRUE(In_List(Postpositions, U"välityksellä"));

    EXPECT_TRUE(Contains(PostpositionPhrases, U"*in the area between*"));
    EXPECT_TRUE(Ends_With(PostpositionPhrases, U"*in fear of*"));
    // Phrases are matched literally between their asterisks, so the doubled spaces are part of the
    // entry: the same phrase with a single space is not found.
    EXPECT_TRUE(Contains(PostpositionPhrases, U"*as  a result of*"));
    EXPECT_TRUE(Contains(PostpositionPhrases, U"*to the beginning  of*"));
    EXPECT_FALSE(Contains(PostpositionPhrases, U"*to the beginning of*"));
    EXPECT_TRUE(Contains(PostpositionPhrases2, U"*refering*"));
    EXPECT_TRUE(Ends_With(PostpositionPhrases2, U"*cease-fire between*"));

    // Stem-change pairs come in their order: "an" is tried with "ka", then "e".
    EXPECT_TRUE(Starts_With(NounStemTables[1], U"/on#ko/hen#s/an#ka/an#e/"));
    // Order matters where one ending contains another. "tiennyt" ends in both "ennyt" and
    // "iennyt", so the first pair gives "tientää" and only the second gives "tietää".
    EXPECT_TRUE(Starts_With(VerbStemTables[4], U"/ennyt#entää/iennyt#ietää/"));
    // A line here starts with the ending of the base form, and the endings of its other forms
    // follow, each closed by "#".
    EXPECT_TRUE(Starts_With(VerbFormTables[2], U"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#"));
}

TEST_F(WordLists, GivenNamesAreLowerCaseWordLists) {
    For_Source(U"QUORVA_SE");
    for (const ListText* list : {&MaleNames, &FemaleNames, &EnglishMaleNames, &EnglishFemaleNames}) {
        // The outer spaces are what lets In_List find the first and the last name.
        EXPECT_TRUE(Starts_With(*list, U" ") && Ends_With(*list, U" "));
        EXPECT_EQ(*list, LCase(*list));
    }
    // A hyphenated name is one entry, since only spaces separate the words.
    EXPECT_TRUE(In_List(MaleNames, U"juha-pekka"));
    EXPECT_TRUE(In_List(MaleNames, U"matti"));
    // The lists hold lower case only and the search respects case, so a name has to be lower-cased
    // before it is looked up.
    EXPECT_FALSE(In_List(MaleNames, U"Matti"));
    EXPECT_TRUE(In_List(FemaleNames, U"anna-liisa"));
    for (const char32_t* word : {U"woman", U"girl", U"mother", U"grandmother"})
        EXPECT_TRUE(In_List(FemaleNames, word)) << To_Utf8(word);
    EXPECT_TRUE(In_List(EnglishFemaleNames, U"mary"));
    EXPECT_TRUE(In_List(EnglishMaleNames, U"michael"));
    // Names that are also ordinary words would turn those words into names.
    for (const char32_t* word : {U"will", U"may", U"june", U"rose", U"toivo", U"usko", U"anna", U"tuesday"})
        for (const ListText* list : {&MaleNames, &FemaleNames, &EnglishMaleNames, &EnglishFemaleNames})
            EXPECT_FALSE(In_List(*list, word)) << To_Utf8(word);
    // Nor is a surname that rules catch by itself a given name.
    for (const Text& surname : {Text(SurnameA), Text(SurnameB), LCase(ProtectedSurname)})
        EXPECT_FALSE(In_List(MaleNames, surname) || In_List(FemaleNames, surname));
}

}  // namespace
}  // namespace quorva
