// The three rule routines that only stage 2 calls, as tables of their edge
// cases: the article between a -minen noun and its object, "do"/"does" and
// the waiting phrase of a question, and " of" after quantity words.
#include "stage2_fixture.h"

namespace quorva {
namespace {

struct Routine_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void()> setup;
    long flag_out;
    TextView target_out;
    TextView codes_out;
    std::function<void()> check;
};

void Run_Routine(const std::vector<Routine_Row>& rows, void (*routine)(long&), long flag_in) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Stage2Test::Fresh_State();
        Stage2Test::Lay(row.source, row.source_index, row.target, row.codes, row.tags);
        if (row.setup) row.setup();
        RuleFired = flag_in;
        routine(RuleFired);
        EXPECT_EQ(RuleFired, row.flag_out);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        if (row.check) row.check();
    }
}

// A -minen noun after a noun tagged as its genitive object.
void Minen_Noun() {
    WordClass = 1;
    Headword = U"rakentaminen";
}

TEST_F(Stage2Test, MinenNounChoosesTheArticleBeforeItsObject) {
    Run_Routine(
        {
            {"a consonant: a", U"talon| |rakentaminen", 3, U"house| |building", U"01", U"g1", Minen_Noun, 1,
             U"building a house", U"88", [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"a lower-case vowel: an", U"omenan| |syöminen", 3, U"apple| |eating", U"01", U"g1", Minen_Noun,
             1, U"eating an apple", U"88", nullptr},
            {"an upper-case vowel: a", U"Oslon| |rakentaminen", 3, U"Oslo| |building", U"01", U"g1",
             Minen_Noun, 1, U"building a Oslo", U"88", nullptr},
            {"a plural object: the", U"omenoiden| |syöminen", 3, U"apples| |eating", U"01", U"g1",
             [] {
                 Minen_Noun();
                 PrevPlural = 1;
             },
             1, U"eating the apples", U"88", nullptr},
            {"an empty object: an", U"x| |syöminen", 3, U"| |eating", U"01", U"g1", Minen_Noun, 1,
             U"eating an ", U"88", nullptr},
            {"before a postposition the slot keeps its mark and code", U"talon| |rakentaminen| |aikana", 3,
             U"house| |building", U"01", U"g1", Minen_Noun, 1, U"building a house", U"01",
             [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"ihminen takes no article row: the noun goes first with the", U"talon| |ihminen", 3,
             U"house| |human being", U"01", U"g1",
             [] {
                 Minen_Noun();
                 SourceWord = U"ihminen";
             },
             1, U"the human being house", U"88", nullptr},
        },
        Translate_Minen_Noun, 0);
}

TEST_F(Stage2Test, MinenNounWithAWaitingPreposition) {
    Run_Routine(
        {
            {"as the second word: preposition, the noun of the object", U"talon| |rakentamisesta", 3,
             U"house| |building", U"01", U"g1",
             [] {
                 Minen_Noun();
                 PendingWord = U"from";
             },
             1, U"for the building of the house", U"01", [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"later in the sentence: preposition, noun and the object", U"x| |talon| |rakentamisesta", 5,
             U"x| |house| |building", U"0101", U"  g1",
             [] {
                 Minen_Noun();
                 PendingWord = U"in";
             },
             1, U"x| |in building  the  house", U"0101", [] { EXPECT_EQ(Tag_Of(3), "  "); }},
            {"a capitalised object takes no the", U"Pekan| |rakentamisessa", 3, U"Pekka| |building", U"01",
             U"g1",
             [] {
                 Minen_Noun();
                 PendingWord = U"in";
             },
             1, U"in building of the Pekka", U"01", nullptr},
            {"the illative without a genitive: the waiting word becomes for", U"talo| |rakentamiseen", 3,
             U"house| |building", U"01", U"",
             [] {
                 Minen_Noun();
                 PendingWord = U"to";
             },
             0, U"house| |building", U"01", [] { EXPECT_EQ(To_Utf8(PendingWord), "for"); }},
            {"a capitalised object with no waiting word stays", U"Pekan| |rakentaminen", 3,
             U"Pekka| |building", U"01", U"g1",
             [] {
                 Minen_Noun();
                 PendingWord.clear();
                 SourceWord = U"rakentamisen";
             },
             0, U"Pekka| |building", U"01", nullptr},
        },
        Translate_Minen_Noun, 0);
}

TEST_F(Stage2Test, DoAuxiliaryAgreesAndPlacesTheWaitingPhrase) {
    Run_Routine(
        {
            {"did before a singular subject that ends the clause", U"söikö| |poika|?", 3, U"did| |boy", U"03",
             U"",
             [] {
                 WordClass = 1;
                 PendingPhrase = U"eat";
                 DeferredVerb = U"eat";
             },
             1, U"does| |boy eat", U"0301",
             [] {
                 EXPECT_TRUE(PendingPhrase.empty());
                 EXPECT_TRUE(DeferredVerb.empty());
             }},
            {"do before a plural subject with more words after it", U"syövätkö| |pojat| |omenoita", 3,
             U"does| |boys", U"03", U"",
             [] {
                 WordClass = 1;
                 Plural = 1;
                 Headword = U"pojat";
                 PendingPhrase = U"eat";
             },
             1, U"do| |the boys", U"0301", [] { EXPECT_EQ(To_Utf8(PendingPhrase), "eat"); }},
            {"a capitalised subject takes no article", U"syökö| |Pekka| |omenan", 3, U"do| |Pekka", U"03",
             U"",
             [] {
                 WordClass = 2;
                 PendingPhrase = U"eat";
             },
             1, U"does| |Pekka", U"0301", nullptr},
            {"a genitive subject is marked", U"syökö| |pojan| |koira", 3, U"do| |boy", U"03", U"",
             [] {
                 WordClass = 1;
                 Gen(0) = 1;
                 PendingPhrase = U"eat";
             },
             1, U"does| |the boy", U"0301", [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
            {"a verb while a phrase waits: the phrase goes after the previous word", U"x| |poika| |juoksee",
             5, U"does| |the boy| |run", U"0301", U"",
             [] {
                 WordClass = 3;
                 PendingPhrase = U"eat";
             },
             0, U"does| |the boy eat| |run", U"0388", nullptr},
            {"a noun after a noun: one subject, the phrase still waits", U"x| |pojan| |koira", 5,
             U"does| |boy| |dog", U"0301", U"",
             [] {
                 WordClass = 1;
                 PendingPhrase = U"eat";
             },
             1, U"does| |boy dog", U"0301", [] { EXPECT_EQ(To_Utf8(PendingPhrase), "eat"); }},
            {"a noun after a noun and a comma: the phrase goes first", U"x| |poika|, |koira", 5,
             U"does| |boy|, |dog", U"0301", U"",
             [] {
                 WordClass = 1;
                 PendingPhrase = U"eat";
             },
             0, U"does| |boy eat|, |dog", U"0301", nullptr},
            {"nothing waiting: nothing changes and the flag is cleared", U"syökö| |poika|?", 3, U"do| |boy",
             U"03", U"", [] { WordClass = 1; }, 0, U"do| |boy", U"03", nullptr},
        },
        Insert_Do_Auxiliary, 1);
}

struct Quantity_Row {
    const char* name;
    TextView previous;
    long plural;
    TextView previous_out;
    long plural_out;
    TextView pending_out;
};

TEST_F(Stage2Test, QuantityWordsTakeOfOnce) {
    const Quantity_Row rows[] = {
        {"kilo", U"kilo", 0, U"kilo of", 1, U""},
        {"two kilos before a plural noun", U"two kilos", 1, U"two kilos of", 1, U""},
        {"two kilos before a singular noun", U"two kilos", 0, U"two kilos", 0, U""},
        {"part", U"part", 0, U"part of", 1, U""},
        {"a part before a singular noun", U"a part", 0, U"a part of", 1, U""},
        {"a part before a plural noun", U"a part", 1, U"a part of", 1, U""},
        {"the rest before a plural noun", U"the rest", 1, U"the rest of", 1, U""},
        {"the rest before a singular noun", U"the rest", 0, U"the rest", 0, U""},
        {"in parts waits with of", U"in parts", 0, U"in parts", 1, U"of"},
        {"a lot", U"a lot", 0, U"a lot of", 1, U""},
        {"lots alone", U"lots", 0, U"lots", 0, U""},
        {"letter case counts", U"Kilo", 0, U"Kilo", 0, U""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh_State();
        Lay(U"x| |y", 3, Text(row.previous) + U"| |apple", U"05");
        WordClass = 1;
        Plural = row.plural;
        Add_Of_After_Quantity();
        EXPECT_EQ(To_Utf8(T(-2)), To_Utf8(row.previous_out));
        EXPECT_EQ(Plural, row.plural_out);
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(row.pending_out));
    }
}

TEST_F(Stage2Test, QuantityWordsLeftAloneOutsideTheirPlace) {
    const struct {
        const char* name;
        TextView codes;
        std::function<void()> setup;
    } rows[] = {
        {"after an auxiliary and an adjective", U"9505", [] {}},
        {"with a waiting word", U"05", [] { PendingWord = U"in"; }},
        {"a genitive", U"05", [] { Gen(0) = 1; }},
        {"a verb", U"05", [] { WordClass = 3; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh_State();
        Lay(U"x| |y", 3, U"kilo| |apple", row.codes);
        WordClass = 1;
        row.setup();
        Add_Of_After_Quantity();
        EXPECT_EQ(To_Utf8(T(-2)), "kilo");
        EXPECT_EQ(Plural, 0);
    }
    // The first word has nothing before it.
    Fresh_State();
    Lay(U"y", 1, U"apple", U"");
    WordClass = 1;
    Add_Of_After_Quantity();
    EXPECT_EQ(To_Utf8(T(0)), "apple");
    EXPECT_EQ(Plural, 0);
}

// The kept lower-case date names answer as LCase(DateWords) does, through
// every change of the list, back to an earlier value and to the empty list.
TEST_F(Stage2Test, LowerDateWordsFollowsEveryChangeOfTheList) {
    const TextView lists[] = {
        U" january monday ", U" January Monday ",        U" JANUARY ", U"",
        U" January Monday ", U" maaliskuu ÄITIENPÄIVÄ ",
    };
    for (TextView list : lists) {
        DateWords = Text(list);
        EXPECT_EQ(Lower_Date_Words(), LCase(list)) << To_Utf8(list);
        EXPECT_EQ(Lower_Date_Words(), LCase(list)) << "second call, " << To_Utf8(list);
    }
    // An append keeps the list's stamp: the longer list is lowered again.
    DateWords = U" Christmas ";
    EXPECT_EQ(Lower_Date_Words(), LCase(U" Christmas "));
    DateWords += U"Juhannus ";
    EXPECT_EQ(Lower_Date_Words(), LCase(U" Christmas Juhannus "));
    // A word is found in the lower-cased list whatever the list's own case.
    DateWords = U" Christmas Easter ";
    EXPECT_TRUE(InList(U"easter", Lower_Date_Words()));
    EXPECT_FALSE(InList(U"Easter", Lower_Date_Words()));
}

}  // namespace
}  // namespace quorva
