// The hyphenated-word translation over the fixture dictionary: the rules for
// whole-word endings and fixed last parts, compounds of two and three known
// words, numbers and letters before the hyphen with their ages and decades,
// the hand-overs into the attempts over the parts, the repeat guard, and a
// word handed over by another routine, which must neither read nor rewrite
// the current source token.
#include "special_words_fixture.h"

namespace quorva {
namespace {

struct Row {
    Text source;  // source slots from 1, the word at slot 1
    bool found;
    Text translation;
    long word_class;
    Text pending;
    long source_index;  // after the call: 3 when the next word was consumed
    bool genitive;
};

class HyphenWordTest : public SpecialWordsTest {
  protected:
    SpecialOutcome Hyphen(TextView source) {
        Lay(source);
        Translate_Finnish_Hyphen_Word();
        return Left_Behind();
    }
};

TEST_F(HyphenWordTest, DirectCallsTranslateTheWord) {
    const Row rows[] = {
        // A partitive "-a" cut off.
        {U"sci-fia", true, U"science fiction", 1, U"", 1, false},
        // A "-lainen" first part, then the second part, in one slot.
        {U"helsinkiläis-perhe", true, U"Helsinki family", 1, U"", 1, false},
        // Fixed last parts.
        {U"eu-myönteiselle", true, U"pro-eu", 2, U"to", 1, false},
        {U"EU-mielisiä", true, U"pro-EU", 5, U"", 1, false},
        {U"rock-kone", true, U"rock plane", 1, U"", 1, false},
        // Three and two known words.
        {U"talo-auto-koira", true, U"house car dog", 1, U"", 1, false},
        {U"koira-auto", true, U"dog car", 1, U"", 1, false},
        // A number after the first hyphen, one letter before it.
        {U"X-2-luokka", true, U"X-2-class", 1, U"", 1, false},
        {U"C-vitamiini", true, U"C-vitamin", 1, U"", 1, false},
        // An acronym as the first part.
        {U"eu-jäsenyys", true, U"European Union membership", 1, U"", 1, false},
        // The fixed aircraft compound.
        {U"f-16-hävittäjien", true, U"F-16 fighter plane", 1, U"", 1, true},
    };
    for (const Row& row : rows) {
        const SpecialOutcome o = Hyphen(row.source);
        SCOPED_TRACE(To_Utf8(row.source));
        EXPECT_EQ(o.outcome.found, row.found) << o;
        EXPECT_EQ(To_Utf8(o.outcome.translation), To_Utf8(row.translation)) << o;
        EXPECT_EQ(o.outcome.word_class, row.word_class) << o;
        EXPECT_EQ(To_Utf8(o.outcome.pending), To_Utf8(row.pending)) << o;
        EXPECT_EQ(o.outcome.target_index, 1) << o;
        EXPECT_EQ(o.source_index, row.source_index) << o;
        EXPECT_EQ(o.genitive, row.genitive) << o;
    }
}

TEST_F(HyphenWordTest, NumbersAgesAndDecades) {
    const Row rows[] = {
        {U"4-tien", true, U"highway 4", 4, U"", 1, false},
        {U"300-sivuinen", true, U"300 page", 5, U"", 1, false},
        {U"5-vuotias", true, U"5-year-old", 2, U"", 1, false},
        {U"5-vuotiaalle", true, U"5-year-old", 2, U"to", 1, false},
        {U"10-15-vuotiaat", true, U"10-15-year-olds", 2, U"", 1, false},
        {U"5-vuotiaan", true, U"5-year-old", 5, U"", 1, true},
        {U"1990-luvulla", true, U"1990s", 2, U"in", 1, false},
        {U"1990-luvun", true, U"1990s", 2, U"", 1, true},
        {U"2010-2020", true, U"2010-2020", 1, U"", 1, false},
        // The decade with the word after it: that word is consumed.
        {U"1990-luvun| |alusta", true, U"from the beginning of the 1990s", 8, U"", 3, false},
        {U"1990-luvun| |lopussa", true, U"at the end of the 1990s", 8, U"", 3, false},
        {U"1990-luvun| |alun", true, U"the beginning of the 1990s", 2, U"", 3, true},
        {U"1990-luvulta| |asti", true, U"since the 1990s", 8, U"", 3, false},
        {U"1990-luvulta| |saakka", true, U"since the 1990s", 1, U"", 3, false},
        // Written with a capital, the next word is not the closing word.
        {U"1990-luvulta| |Asti", true, U"1990s", 2, U"from", 1, false},
        // Handed on from the number block: a translative "-seksi" by its
        // "-nen" form, and a number with a known word joined by a hyphen.
        {U"5-kertaiseksi", true, U"5-fold", 5, U"to be", 1, false},
        {U"2-talo", true, U"2-house", 1, U"", 1, false},
    };
    for (const Row& row : rows) {
        const SpecialOutcome o = Hyphen(row.source);
        SCOPED_TRACE(To_Utf8(row.source));
        EXPECT_EQ(o.outcome.found, row.found) << o;
        EXPECT_EQ(To_Utf8(o.outcome.translation), To_Utf8(row.translation)) << o;
        EXPECT_EQ(o.outcome.word_class, row.word_class) << o;
        EXPECT_EQ(To_Utf8(o.outcome.pending), To_Utf8(row.pending)) << o;
        EXPECT_EQ(o.source_index, row.source_index) << o;
        EXPECT_EQ(o.genitive, row.genitive) << o;
    }
}

TEST_F(HyphenWordTest, PrefixTableGivesCompassPoints) {
    SpecialOutcome o = Hyphen(U"pohjois-korea");
    EXPECT_EQ(To_Utf8(o.outcome.translation), "north-Korea") << o;
    EXPECT_EQ(o.outcome.word_class, 2);
    EXPECT_FALSE(o.genitive);
    // Before a known second part the first part is written in English too.
    o = Hyphen(U"Pohjois-Korea");
    EXPECT_EQ(To_Utf8(o.outcome.translation), "North-Korea") << o;
    o = Hyphen(U"pohjois-suomen");
    EXPECT_EQ(To_Utf8(o.outcome.translation), "north-Finland") << o;
    EXPECT_TRUE(o.genitive);
}

// A word the dictionary holds whole is complete at once and stores no guard;
// a word that got past the plain lookup is not tried again at the same slot.
TEST_F(HyphenWordTest, RepeatGuardStopsOnlyTheSameWordAtTheSameSlot) {
    Hyphen(U"rock-yhtye");
    EXPECT_EQ(To_Utf8(T(0)), "rock band");
    TargetIndex = 0;
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(TargetIndex, 1) << "a whole-word hit is looked up again";

    Hyphen(U"qwz-xqv");
    const long after_first = TargetIndex;
    LookupWord = U"qwz-xqv";
    LookupFound = 7;
    TargetWords[TargetIndex + 1] = U"untouched";
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(LookupFound, 7);
    EXPECT_EQ(TargetIndex, after_first);
    EXPECT_EQ(To_Utf8(TargetWords[after_first + 1]), "untouched");

    // The same word at another slot runs again.
    Lay(U"talo| |koira-auto", 3, U"house| ");
    CompoundTriedWord = U"koira-auto";
    CompoundTriedPos = 1;
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(To_Utf8(T(0)), "dog car");
    EXPECT_EQ(TargetIndex, 3);
}

// The fixed aircraft compound comes before the guard: translated on every call.
TEST_F(HyphenWordTest, FixedAircraftWordIsTranslatedOnEveryCall) {
    Hyphen(U"f-16-hävittäjien");
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(To_Utf8(T(0)), "F-16 fighter plane");
    EXPECT_EQ(Plural, 1);
}

// The clock-time routine and the unknown-word handler hand over a word that
// is not the current token: its written form is the word itself, the token
// is not rewritten and the word after the token is not consumed.
TEST_F(HyphenWordTest, IndirectCallLeavesTheCurrentTokenAlone) {
    Lay(U"kello| |EU-mielisiä");
    LookupWord = U"eu-mielisiä";
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(To_Utf8(T(0)), "pro-eu");
    EXPECT_EQ(To_Utf8(S(0)), "kello");

    Lay(U"Talo| |1990-luvun| |alusta");
    LookupWord = U"1990-luvun";
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(To_Utf8(T(0)), "1990s");
    EXPECT_EQ(SourceIndex, 1);

    // "-välin" is dropped from the word; only a direct call writes the
    // shortened word into the token.
    Lay(U"talo-auto-välin");
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(To_Utf8(S(0)), "talo-auto");
    EXPECT_EQ(To_Utf8(T(0)), "house car");
    Lay(U"kello| |talo-auto-välin");
    LookupWord = U"talo-auto-välin";
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(To_Utf8(S(0)), "kello");
    EXPECT_EQ(To_Utf8(T(0)), "house car");
}

// A word that no rule completes leaves no slot behind; a token that begins
// with a digit is no name whose unknown parts could stand as written.
TEST_F(HyphenWordTest, UnknownLowerCaseWordLeavesNoSlot) {
    Hyphen(U"100-qwzxvw");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 0);

    Lay(U"talo| |qwz-xqv", 3, U"house| ");
    Translate_Finnish_Hyphen_Word();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 2);
}

}  // namespace
}  // namespace quorva
