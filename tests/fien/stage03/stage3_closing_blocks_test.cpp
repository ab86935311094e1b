// The last rule blocks of stage 3 on their own: agreement and first
// mentions, negation and coordination, genitives and progressive forms.
#include "stage3_fixture.h"

namespace quorva {
namespace {

using Stage3ClosingBlocksTest = Stage3Test;

TEST_F(Stage3ClosingBlocksTest, AgreementToInfinitivesAndFirstMentions) {
    Run_Rows(
        {
            {"a first-mentioned noun after an auxiliary gets its article", U"se| |on| |koira", 5,
             U"it| |is| |dog", U"2995", U"", [] { WordClass = 1; }, true, U"it| |is| |a dog", U"299501", 5,
             [] {
                 EXPECT_EQ(FirstMention, 1);
                 EXPECT_EQ(To_Utf8(SeenWords), "*dog*");
             }},
            {"a present verb after a singular noun", U"koira| |juoksee", 3, U"dog| |run", U"01", U"",
             [] {
                 WordClass = 3;
                 PrevHeadword = U"koira";
             },
             true, U"dog| |runs", U"0103", 3, nullptr},
            {"will not be after the negative verb", U"ei| |maalata", 3, U"not| |paint", U"78", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"will not be| |painted", U"7888", 3, nullptr},
            {"take with kiinni four slots ahead", U"ottaa| |varkaan| |kiinni", 1, U"take", U"", U"",
             [] { WordClass = 3; }, true, U"arrest", U"03", 1, [] { EXPECT_EQ(To_Utf8(S(4)), ""); }},
            {"the after a question word", U"missä| |talo", 3, U"where| |house", U"88", U"",
             [] {
                 WordClass = 1;
                 Headword = U"talo";
             },
             true, U"where| |the house", U"8801", 3, nullptr},
            {"an untranslated word takes no preposition", U"x| |Zorro", 3, U"x| |Zorro", U"88", U"",
             [] {
                 WordClass = 5;
                 PendingWord = U"in";
             },
             false, U"x| |Zorro", U"88", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
        },
        Stage3_Agreement_To_Infinitives_And_First_Mentions);
}

TEST_F(Stage3ClosingBlocksTest, NegationCoordinationAndWordSenses) {
    Run_Rows(
        {
            {"a participle after the negative verb takes has not", U"hän| |ei| |maalannut", 5,
             U"he| |not| |paint", U"2978", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"he| |has not | |painted", U"298803", 5, nullptr},
            {"a word after X or takes a following ja", U"x| |koira| |ja| |kissa", 3, U"cat or| |dog", U"01",
             U"", [] { WordClass = 1; }, true, U"cat or| |dog and", U"0101", 5,
             [] { EXPECT_EQ(RuleFired, 1); }},
            {"that not in two slots", U"ettei", 1, U"that not", U"", U"", nullptr, true, U"that| |not",
             U"8878", 1, [] { EXPECT_EQ(RuleFired, 1); }},
            {"as from the year consumes the year and lähtien", U"vuodesta| |2000| |lähtien", 1, U"from year",
             U"", U"", nullptr, false, U"as from the year 2000", U"", 5, [] { EXPECT_EQ(WordClass, 8); }},
            {"a month name gets its capital", U"toukokuu", 1, U"may", U"", U"", [] { WordClass = 1; }, false,
             U"May", U"", 1, nullptr},
            {"a proper name as the first word is a lower-case noun", U"Helsinki", 1, U"Helsinki", U"", U"",
             [] { WordClass = 2; }, false, U"helsinki", U"", 1, [] { EXPECT_EQ(WordClass, 1); }},
            {"over for yli is complete", U"yli", 1, U"over", U"", U"", [] { WordClass = 9; }, true, U"over",
             U"05", 1, nullptr},
        },
        Stage3_Negation_Coordination_And_Word_Senses);
}

TEST_F(Stage3ClosingBlocksTest, GenitivesAndProgressiveForms) {
    Run_Rows(
        {
            {"an object pronoun goes behind to and the verb", U"minua| |auttamaan", 3, U"me| |help", U"29",
             U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"to";
             },
             true, U"to help me", U"88", 3, nullptr},
            {"a genitive and the noun in its dictionary form", U"miehen| |talo", 3, U"man| |house", U"01",
             U"g1",
             [] {
                 WordClass = 1;
                 Headword = U"talo";
             },
             true, U"man's house", U"01", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "  "); }},
            {"after a plural genitive the mark is an apostrophe", U"miesten| |talo", 3, U"men| |house", U"01",
             U"g1",
             [] {
                 WordClass = 1;
                 Headword = U"talo";
                 PrevPlural = 1;
             },
             true, U"men' house", U"01", 3, nullptr},
            {"is before a passive participle becomes has been", U"se| |on| |maalattu", 5, U"it| |is| |paint",
             U"2995", U"",
             [] {
                 WordClass = 3;
                 Tense = 3;
             },
             false, U"it| |has been| |paint", U"2995", 5, nullptr},
            {"resident goes after a -lainen word", U"turkulainen| |mies", 3, U"Turku resident| |man", U"01",
             U"", [] { WordClass = 1; }, false, U"Turku| |man", U"05", 3, nullptr},
            {"a long-vowel verb after a plural word", U"he| |juoksee", 3, U"they| |run", U"29", U"",
             [] {
                 WordClass = 3;
                 PrevPlural = 1;
             },
             true, U"they| |are running", U"2903", 3, nullptr},
            {"a verb in its dictionary form after a comma", U"mies|, |juosta", 3, U"man|, |run", U"01", U"",
             [] {
                 WordClass = 3;
                 Headword = U"juosta";
             },
             true, U"man|, |is running", U"0103", 3, nullptr},
            {"an ordinary word reaches the hand-over unchanged", U"mies| |nopea", 3, U"man| |fast", U"01",
             U"", [] { WordClass = 5; }, false, U"man| |fast", U"01", 3, nullptr},
        },
        Stage3_Genitives_And_Progressive_Forms);
}

}  // namespace
}  // namespace quorva
