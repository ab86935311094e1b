// Names that are also common words, fixed words, numbers with colon endings,
// "kello" with an hour, words that move the cursor, and the necessive "must".
#include "special_words_fixture.h"

namespace quorva {
namespace {

class NameTest : public SpecialWordsTest {
  protected:
    SpecialOutcome Name(TextView source, long index = 1, TextView target = U"", TextView codes = U"") {
        Lay(source, index, target, codes);
        RuleFired = 0;
        Translate_Name();
        return Left_Behind();
    }
};

TEST_F(NameTest, NamesFixedWordsAndColonEndings) {
    const struct {
        Text source;
        long index;
        Text target;
        Text translation;
        long word_class;
        Text pending;
        long found;  // LookupFound
        long source_index;
        bool genitive;
    } rows[] = {
        // A nature word that is a frequent surname, after the first word.
        {U"Sitten| |Virta| |tuli", 3, U"then| ", U"Virta", 2, U"", 1, 3, false},
        // Acronyms through the acronym routine.
        {U"EU:ssa", 1, U"", U"EU", 2, U"in", 1, 1, false},
        // Numbers with a colon ending: the preposition goes into the slot.
        {U"5:een", 1, U"", U"to 5", 9, U"to", 1, 1, false},
        {U"5:llä", 1, U"", U"by 5", 9, U"by", 1, 1, false},
        {U"5:sta", 1, U"", U"from 5", 9, U"from", 1, 1, false},
        {U"x:ssä", 1, U"", U"x", 2, U"in", 1, 1, false},
        // "kello" with an hour of one or two digits; the hour is consumed.
        {U"kello| |5", 1, U"", U"at 05:00", 8, U"", 1, 3, false},
        {U"kello| |10", 1, U"", U"at 10:00", 8, U"", 1, 3, false},
        {U"noin| |5:een", 1, U"", U"to about 5", 9, U"", 1, 3, false},
        {U"olivat", 1, U"", U"were", 8, U"", 1, 1, false},
        {U"f-16-hävittäjän", 1, U"", U"F16 fighter plane", 1, U"", 1, 1, true},
    };
    for (const auto& row : rows) {
        const SpecialOutcome o = Name(row.source, row.index, row.target);
        SCOPED_TRACE(To_Utf8(row.source));
        EXPECT_EQ(LookupFound, row.found) << o;
        EXPECT_EQ(To_Utf8(o.outcome.translation), To_Utf8(row.translation)) << o;
        EXPECT_EQ(o.outcome.word_class, row.word_class) << o;
        EXPECT_EQ(To_Utf8(o.outcome.pending), To_Utf8(row.pending)) << o;
        EXPECT_EQ(o.source_index, row.source_index) << o;
        EXPECT_EQ(o.genitive, row.genitive) << o;
    }
}

TEST_F(NameTest, RulesThatMoveOnOrRewrite) {
    // "US" is rewritten for the later steps, not translated here.
    SpecialOutcome o = Name(U"US");
    EXPECT_FALSE(o.outcome.found);
    EXPECT_EQ(To_Utf8(S(0)), "United States");

    // "3:n" joins the previous word as its genitive and moves on.
    o = Name(U"talo| |3:n| |qwzx", 3, U"house| ");
    EXPECT_EQ(To_Utf8(TargetWords[1]), "house 3");
    EXPECT_EQ(GenitiveFlags[1], 1);
    EXPECT_EQ(o.source_index, 5);
    // At the end of the sentence there is no word to move on to.
    o = Name(U"talo| |3:n", 3, U"house| ");
    EXPECT_EQ(To_Utf8(TargetWords[1]), "house");
    EXPECT_EQ(o.source_index, 3);

    // "M S" becomes the one token "M/S" in the slot of "S".
    o = Name(U"M| |S");
    EXPECT_EQ(o.source_index, 3);
    EXPECT_EQ(To_Utf8(S(0)), "M/S");

    // A parenthesis moves to the separator in front of what it held.
    o = Name(U"qwzx)|.");
    EXPECT_EQ(To_Utf8(S(0)), "qwzx");
    EXPECT_EQ(To_Utf8(S(1)), ").");
}

// A verb in "-vat" after a plural noun is the verb, not its participle, also
// when the previous word's plural mark is not set.
TEST_F(NameTest, PluralVerbAfterAPluralNoun) {
    const struct {
        Text source;
        long prev_class;
        Text translation;
    } rows[] = {
        {U"koirat| |nukkuvat|.", 1, U"sleep"},
        {U"hyvin| |nukkuvat|.", 9, U"asleep"},
    };
    for (const auto& row : rows) {
        Lay(row.source, 3, U"x| ");
        PrevWordClass = row.prev_class;
        PrevPlural = 0;
        Translate_Name();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(row.translation)) << To_Utf8(row.source);
    }
}

TEST_F(NameTest, GivenNamesSetThePossessive) {
    Init_Finnish_Lists();
    if (!InList(U"pekka", MaleNames)) GTEST_SKIP() << "no built-in male names";
    const SpecialOutcome o = Name(U"Sitten| |Pekka", 3, U"then| ");
    EXPECT_EQ(To_Utf8(o.outcome.translation), "Pekka");
    EXPECT_EQ(To_Utf8(PossessivePronoun), "his");
}

// The necessive: after "is" or "are" coded as an auxiliary, a participle in
// "-ttava" with a verb base becomes "must" and the verb.
TEST_F(NameTest, NecessiveBecomesMust) {
    // Through the auxiliary code: the auxiliary becomes "must" in its slot.
    SpecialOutcome o = Name(U"talo| |on| |korjattava", 5, U"house| |is| ", U"0195");
    EXPECT_TRUE(o.outcome.found) << o;
    EXPECT_EQ(To_Utf8(TargetWords[3]), "must");
    EXPECT_EQ(To_Utf8(o.outcome.translation), "repair");
    EXPECT_EQ(o.outcome.word_class, 3);
    EXPECT_EQ(To_Utf8(Mid(ClassCodes, 3, 2)), "88");
    // A noun base is taken back.
    o = Name(U"talo| |on| |lakattava", 5, U"house| |is| ", U"0195");
    EXPECT_FALSE(o.outcome.found) << o;
    EXPECT_EQ(o.outcome.target_index, 4);
    EXPECT_EQ(To_Utf8(TargetWords[3]), "is");

    // At the end of the sentence a word in "-va" the dictionary holds whole
    // is complete.
    o = Name(U"talo| |on| |tuleva", 5, U"house| |is| ", U"0195");
    EXPECT_EQ(To_Utf8(o.outcome.translation), "future");
    EXPECT_EQ(RuleFired, 1);
}

}  // namespace
}  // namespace quorva
