// The first-tier rules on noun phrases, prepositions and dates, on prepared
// sentence states: joins into the previous slot, prepositions, numbers and
// date words, punctuation and a few word senses.
#include "tier1_middle_fixture.h"

namespace quorva {
namespace {

using namespace tier1_middle;

class NounPhrasesPrepositionsAndDates : public Tier1MiddleTest {};

// Rows: name; source slots, SourceIndex; target slots, codes, WordClass;
// further state; completes; target slots and codes afterwards; further checks.
// clang-format off

TEST_F(NounPhrasesPrepositionsAndDates, JoinsIntoThePreviousSlot) {
    Run(Tier1_Noun_Phrases_Prepositions_And_Dates, {
        // The joined phrase becomes the current word with its code still to come.
        {"adjective and noun", U"x| |big| |house", 5, U"x| |iso| |talo", U"8805", 1,
         {}, false, U"x| |iso talo", U"88", {}},
        // With a comma between them they join only in a clause without
        // clause codes, keeping the comma, and the noun code completes them.
        {"adjective, noun", U"big|, |house", 3, U"iso|, |talo", U"05", 1,
         {}, true, U"iso, talo", U"01", {}},
        {"noun after a -minen nominal", U"swimming| |house", 3, U"uiminen| |talo", U"01", 1,
         {}, false, U"*", U"", [] { EXPECT_EQ(TargetIndex, 1); EXPECT_TRUE(Ends_With(T(0), U" uiminen")); }},
        {"noun after a genitive noun", U"on| |king's| |dog", 5, U"on| |talon| |koira", U"9501", 1,
         [] { Set_Tag_At(3, U"g1"); ClauseCodePos = 1; }, true, U"on| |talon koira", U"9501",
         [] { EXPECT_EQ(To_Utf8(Tags_Used()), ""); }},
        {"number and date word", U"5| |Monday", 3, U"5| |maanantai", U"05", 8,
         {}, true, U"5 maanantai", U"02", {}},
        // After a preposition the joined date goes into the preposition's slot.
        {"preposition, number and date word", U"on| |5| |Monday", 5, U"on| |5| |maanantai", U"9005", 8,
         {}, true, U"5 maanantai", U"01", {}},
    });
}

// An adjective after a preposition and a genitive noun joins the noun. When
// the case inflection leaves the phrase, the joined slot's code is cut so that
// the rules after it read the trail with the current word right after it.
TEST_F(NounPhrasesPrepositionsAndDates, AdjectiveJoinedToAGenitiveKeepsTheTrailAligned) {
    Run(Tier1_Noun_Phrases_Prepositions_And_Dates, {
        {"in the king's big", U"in| |king's| |big", 5, U"in| |talon| |iso", U"9001", 5,
         [] { Set_Tag_At(3, U"g1"); }, false, U"in| |talon iso", U"90",
         [] { EXPECT_EQ(TargetIndex, Len(ClassCodes) + 1); EXPECT_EQ(To_Utf8(Tags_Used()), ""); }},
    });
}

TEST_F(NounPhrasesPrepositionsAndDates, PrepositionsAndTheirNouns) {
    Run(Tier1_Noun_Phrases_Prepositions_And_Dates, {
        // "for" after a preposition and its noun is "of", which waits as "of"
        // with the preposition dropped.
        {"for after preposition and noun", U"in| |house| |for", 5, U"in| |talo| |for", U"9001", 9,
         {}, true, U"| |talo| |of", U"880191", {}},
        // A noun after a preposition and a noun goes to the case inflection.
        {"preposition, noun, number", U"in| |house| |12a|.", 5, U"in| |talo| |12a", U"9001", 1,
         {}, true, U"in| |talo 12a:ssa", U"9001", {}},
        {"article four back", U"in| |the| |house| |speaks", 7, U"in| |talo| |puhua", U"9001", 3,
         {}, false, U"| |talo| |puhua", U"8801", {}},
        {"noun of noun before a verb", U"house| |of| |dog| |speaks", 7, U"talo| |of| |koira| |puhua",
         U"019101", 3, {}, false, U"koira| || |talo| |puhua", U"888888", {}},
        {"by before a number", U"by| |5", 3, U"by| |5", U"90", 5,
         {}, false, U"ennen| |5", U"05", {}},
        {"as before a verb", U"as| |speaks", 3, U"As| |puhua", U"90", 3,
         {}, false, U"kun| |puhua", U"88", {}},
        {"first preposition of a clause", U"house| |in", 3, U"talo| |in", U"01", 90,
         {}, true, U"talo| |in", U"0190", {}},
        {"adjective after postposition and determiner", U"with| |my| |big", 5, U"kanssa| |my| |iso",
         U"6198", 5, {}, true, U"*", U"619805", {}},
    });
}

// A closing double quote after the word is the writer's mark: it is no
// apostrophe, and the separator keeps it with what follows it.
TEST_F(NounPhrasesPrepositionsAndDates, QuotationMarkAfterTheWordStaysAQuotationMark) {
    struct Case {
        const char* name;
        TextView separator;
        TextView becomes;
    };
    for (const Case& c : std::vector<Case>{{"quote and blank", U"\" ", U"\" "},
                                           {"lone quote", U"\"", U"\""},
                                           {"quote and comma", U"\", ", U"\", "},
                                           {"quote and full stop", U"\".", U"\"."},
                                           {"no quote", U", ", U", "}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Lay(U"x| |said| |y", 3, U"x| |sanoi", U"88");
        S(1) = Text(c.separator);
        WordClass = 3;
        Tier1_Noun_Phrases_Prepositions_And_Dates();
        EXPECT_EQ(To_Utf8(SourceWords[4]), To_Utf8(c.becomes));
    }
}

// clang-format on

TEST_F(NounPhrasesPrepositionsAndDates, WordSensesNumbersAndTense) {
    // clang-format off
    Run(Tier1_Noun_Phrases_Prepositions_And_Dates, {
        {"just after an article", U"a| |just| |x", 3, U"x| |juuri", U"88", 5,
         {}, false, U"x| |reilu", U"88", {}},
        {"that support", U"that| |support", 3, U"että| |tuki", U"88", 1,
         {}, false, U"joka| |tukea", U"88", [] { EXPECT_EQ(WordClass, 3); }},
        {"them after a verb phrase", U"saw| |them", 3, U"näki| |heillä", U"03", 29,
         {}, true, U"näki| |heitä", U"0388", {}},
        {"two adjectives with punctuation", U"big|; |old", 3, U"iso|;|vanha", U"05", 5,
         {}, true, U"iso|, |vanha", U"0505", {}},
        {"back after a noun", U"dog| |back", 3, U"koira| |selkä", U"88", 1,
         [] { PrevWordClass = 1; }, false, U"koira| |takaisin", U"88", [] { EXPECT_EQ(WordClass, 8); }},
        {"not + -ing", U"not| |speaking", 3, U"ei ole| |puhua", U"88", 3,
         {}, true, U"ei| |puhu", U"8803", {}},
        {"noun written as its headword", U"x| |Sheep", 3, U"x| |lammas", U"95", 1,
         [] { Plural = 1; Headword = U"sheep"; ClauseCodePos = 1; }, false, U"x| |lammas", U"95",
         [] { EXPECT_EQ(Plural, 0); }},
        {"number", U"x| |12", 3, U"x| |12", U"95", 1,
         {}, false, U"x| |12", U"95", [] { EXPECT_EQ(WordClass, 5); }},
        {"irregular participle", U"he| |put", 3, U"x| |panna", U"95", 3,
         [] { Tense = 1; }, false, U"x| |panna", U"95", [] { EXPECT_EQ(Tense, 2); }},
        {"irregular past", U"he| |went", 3, U"x| |mennä", U"95", 3,
         [] { Tense = 1; }, false, U"x| |mennä", U"95", [] { EXPECT_EQ(Tense, 1); }},
        {"participle after a noun", U"dog| |spoken", 3, U"x| |puhua", U"9501", 3,
         [] { Tense = 2; }, false, U"x| |puhua", U"9501", [] { EXPECT_EQ(Tense, 1); }},
    });
    // clang-format on
}

// The code positions are taken afresh in the middle of the list.
TEST_F(NounPhrasesPrepositionsAndDates, CodePositionsAreTakenAgain) {
    Lay(U"a| |b| |c| |d", 7, U"a| |b| |c| |d", U"889561");
    WordClass = 8;
    Tier1_Noun_Phrases_Prepositions_And_Dates();
    EXPECT_EQ(Tier1.Pos95, 3);
    EXPECT_EQ(Tier1.Pos61, 5);
    EXPECT_EQ(ClauseCodePos, 8);
    EXPECT_EQ(Tier1.PrepCodePos, 5);
}

}  // namespace
}  // namespace quorva
