// The second block of tier-1 rules: possession, genitives, adjective and noun
// joins, the held plural subject, English possessives and be-forms before an
// -ing verb. Each case lays the state that the first block leaves and runs
// the block.
#include "tier1_fixture.h"

namespace quorva::tier1_test {

namespace {

// Runs the second tier-1 rule block on hand-laid sentence states and pins its return value, the
// target slots and the code trail. The table covers rules whose effect shows in those three; the
// tests after it also look at state kept elsewhere, such as noun tags, the held plural noun,
// genitive flags, the next source word and the flag behind the return value. The loops lay a new
// state for each case without running SetUp again, so a global that a case depends on is set
// beside Lay.
struct RuleCase {
    const char* what;
    const char32_t* source;
    long source_index;
    const char32_t* target;
    const char32_t* codes;
    long word_class;
    // Number of the current word only; the noun before it is described by PrevPlural.
    long plural;
    // True when the word is finished. The trail then covers the current word too, as 01 grows to
    // 0195 for has; after false it still lacks that code, so the joined "iso talo" ends with an
    // empty trail.
    bool returns;
    const char32_t* target_after;  // slots 1 to TargetIndex after the block
    const char32_t* codes_after;
};

// Several rows are pairs that differ in the condition that switches a rule. A plural talo after
// iso becomes taloja, but after a be-form and 12 it becomes the singular partitive taloa. With
// older instead of old next, or with a preposition's 90 in front, the words are only joined as "12
// talo" and the call returns false. Likewise a plural subject waits before "have houses" but not
// before "have been". A change to one row of a pair should be checked against the other.
const RuleCase kCases[] = {
    {"sitä before a noun is että", U"x| |house", 3, U"sitä| |talo", U"09", 1, 0, false, U"että| |talo",
     U"09"},
    {"stage before a number is vaihe", U"stage| |2", 1, U"lavastaa", U"", 3, 0, false, U"vaihe", U""},
    {"an -nen adjective after a possessive takes -sen", U"my| |Finnish", 3, U"minun| |suomalainen", U"98", 5,
     0, true, U"minun| |suomalaisen", U"9805"},
    {"a -minen noun after a comparative is -massa", U"better| |swimming", 3, U"parempi| |uiminen", U"05", 1,
     0, true, U"parempi| |uimassa", U"0503"},
    {"has after a noun is an auxiliary", U"dog| |has", 3, U"koira| |has", U"01", 9, 0, true, U"koira| |has",
     U"0195"},
    {"on pakko after an auxiliary: the auxiliary is neutral", U"he| |has to", 3, U"hän| |on pakko", U"95", 9,
     0, false, U"hän| |on pakko", U"88"},
    {"a plural noun after an adjective: the partitive plural in one slot", U"big| |houses", 3, U"iso| |talo",
     U"05", 1, 1, true, U"iso taloja", U"01"},
    {"a plural noun after an adjective in a prepositional clause is joined plain", U"in| |big| |houses", 5,
     U"in| |iso| |talo", U"9005", 1, 1, false, U"in| |iso talo", U"90"},
    {"a plural noun after a number after a be-form: the partitive singular in one slot",
     U"is| |12| |houses| |old", 5, U"on| |12| |talo", U"9505", 1, 1, true, U"on| |12 taloa", U"9501"},
    {"a plural noun after a number before a comparative waits for the comparative rules",
     U"is| |12| |houses| |older", 5, U"on| |12| |talo", U"9505", 1, 1, false, U"on| |12 talo", U"95"},
    {"a plural noun after a number in a prepositional clause is joined plain", U"in| |12| |houses", 5,
     U"in| |12| |talo", U"9005", 1, 1, false, U"in| |12 talo", U"90"},
    {"a singular noun after an adjective: one slot, the rules go on", U"big| |house", 3, U"iso| |talo", U"05",
     1, 0, false, U"iso talo", U""},
    {"going to before a verb is aikoa", U"x| |go", 3, U"on menossa| |mennä", U"88", 3, 0, false,
     U"aikoa| |mennä", U"88"},
    {"a plural subject before have waits", U"dogs| |have| |houses", 1, U"koira", U"", 1, 1, true, U"koira",
     U"01"},
    {"a plural subject before have been does not wait", U"dogs| |have| |been", 1, U"koira", U"", 1, 1, false,
     U"koira", U""},
    {"a noun after a personal pronoun: the pronoun slot is neutral", U"he| |x| |house", 5, U"hän| |x| |talo",
     U"2909", 1, 0, false, U"hän| |x| |talo", U"8809"},
    {"people is the plural of ihminen", U"the| |people", 3, U"x| |ihmisiä", U"09", 1, 0, false,
     U"x| |ihminen", U"09"},
};

TEST_F(Tier1Test, PossessionAndGenitiveRules) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Lay(c.source, c.source_index, c.target, c.codes);
        // Lay takes neither class nor number, so both are set for each row; values from the row
        // before could select other rules.
        WordClass = c.word_class;
        Plural = c.plural;
        const bool returned = Tier1_Possession_Genitives_And_Subject_Pronouns();
        EXPECT_EQ(returned, c.returns);
        // The slots are read up to TargetIndex, so this also checks that a join pulls the index
        // back: "big houses" starts at slot 3 and ends at slot 1.
        EXPECT_EQ(Target_Slots(), c.target_after);
        EXPECT_EQ(ClassCodes, c.codes_after);
    }
}

// The tag belongs to the noun in slot 1 while the current word is the verb in slot 3, so the
// number has to come from PrevPlural. The second half lays the tag "xx" first, which shows that a
// singular noun has its tag overwritten with two blanks and not merely left alone.
TEST_F(Tier1Test, TheNounBeforeHasIsMarkedByThePreviousNumber) {
    Lay(U"dogs| |have", 3, U"koira| |have", U"01");
    PrevPlural = 1;
    EXPECT_TRUE(Tier1_Possession_Genitives_And_Subject_Pronouns());
    EXPECT_EQ(TagAt(1), U"pl");
    Lay(U"dog| |had", 3, U"koira| |had", U"01", U"xx");
    PrevPlural = 0;
    EXPECT_TRUE(Tier1_Possession_Genitives_And_Subject_Pronouns());
    EXPECT_EQ(TagAt(1), U"  ");
}

// The three calls form one sequence over HeldPluralNoun, which has to survive each Lay in between;
// their order matters.
TEST_F(Tier1Test, HeldPluralNounWaitsUntilAFunctionWord) {
    Lay(U"dogs| |had| |houses", 1, U"koira", U"");
    Plural = 1;
    Tier1_Possession_Genitives_And_Subject_Pronouns();
    EXPECT_EQ(HeldPluralNoun, U"koira");
    // An auxiliary keeps it waiting, a fixed word or function word ends it.
    Lay(U"x| |y", 3, U"x| |y", U"01");
    // Words and trail are the same as in the next step, so the class alone decides: 95 keeps the
    // noun and 9 drops it.
    WordClass = 95;
    Tier1_Possession_Genitives_And_Subject_Pronouns();
    EXPECT_EQ(HeldPluralNoun, U"koira");
    Lay(U"x| |y", 3, U"x| |y", U"01");
    WordClass = 9;
    Tier1_Possession_Genitives_And_Subject_Pronouns();
    EXPECT_EQ(HeldPluralNoun, U"");
}

// The ending of the English token overrides the number found before: 's turns 1 into 0 and s'
// turns 0 into 1. A plain plural keeps its 1 and sets no genitive flag.
TEST_F(Tier1Test, EnglishPossessivesMarkTheGenitive) {
    struct Case {
        const char32_t* token;
        long plural_before;
        long plural_after;
        long genitive;
    } const cases[] = {
        {U"John's", 1, 0, 1},
        {U"students'", 0, 1, 1},
        {U"students", 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.token));
        Lay(Text(U"x| |") + c.token, 3, U"x| |opiskelija", U"09");
        // The first two cases end with 1 in this slot and the third expects 0, so the flag must
        // start clear each time.
        GenitiveFlags[3] = 0;
        Plural = c.plural_before;
        Tier1_Possession_Genitives_And_Subject_Pronouns();
        EXPECT_EQ(Plural, c.plural_after);
        EXPECT_EQ(GenitiveFlags[3], c.genitive);
    }
}

// The rule changes the source word ahead of the current one, at slot 3 while the index is on 1.
// The current source slot holds x in each case, so the choice cannot come from there; "walk" shows
// that other headwords leave "about" as it is.
TEST_F(Tier1Test, AboutAfterTalkAndOfAfterPercentAreFrom) {
    struct Case {
        const char32_t* headword;
        const char32_t* target;
        const char32_t* next;
        const char32_t* next_after;
    } const cases[] = {
        {U"talk", U"puhua", U"about", U"from"},
        {U"press conference", U"tiedotustilaisuus", U"about", U"from"},
        {U"walk", U"kävellä", U"about", U"about"},
        {U"percent", U"prosentti", U"of", U"from"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.headword));
        Lay(Text(U"x| |") + c.next + U"| |y", 1, c.target, U"");
        Headword = c.headword;
        WordClass = 9;
        Tier1_Possession_Genitives_And_Subject_Pronouns();
        EXPECT_EQ(S(2), c.next_after);
    }
}

// The be-form gives up its slot to the pronoun, and its code changes from 95 to 29 with it. A
// capital does not prevent the match, as Olet shows. For "se on" the slot receives the English
// "it", and a bare ovat, which names no person here, keeps both word and code.
TEST_F(Tier1Test, ABeFormBeforeAnIngVerbBecomesTheSubjectPronoun) {
    struct Case {
        const char32_t* be_form;
        const char32_t* pronoun;
        const char32_t* codes;
    } const cases[] = {
        {U"olen", U"minä", U"29"},  {U"Olet", U"sinä", U"29"},  {U"olemme", U"me", U"29"},
        {U"he ovat", U"he", U"29"}, {U"hän on", U"hän", U"29"}, {U"se on", U"it", U"29"},
        {U"ovat", U"ovat", U"95"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.be_form));
        Lay(U"x| |walking", 3, Text(c.be_form) + U"| |kävellä", U"95");
        WordClass = 3;
        Tier1_Possession_Genitives_And_Subject_Pronouns();
        // Offset -2 from the verb in slot 3 is slot 1; slot 2 is the separator.
        EXPECT_EQ(T(-2), c.pronoun);
        EXPECT_EQ(ClassCodes, c.codes);
    }
}

// Both halves lay the same state and differ only in RuleFired, so on this path the return value is
// whatever the flag held before the call: 1 gives true and 0 gives false. A case that takes this
// path has to set RuleFired itself.
TEST_F(Tier1Test, PossessionAndGenitiveRoutinesReturnOnTheFlagLeftStanding) {
    // The plural genitive of a noun before punctuation never clears the flag.
    Lay(U"x| |houses|.", 3, U"x| |talo", U"88");
    Plural = 1;
    RuleFired = 1;
    EXPECT_TRUE(Tier1_Possession_Genitives_And_Subject_Pronouns());
    Lay(U"x| |houses|.", 3, U"x| |talo", U"88");
    Plural = 1;
    RuleFired = 0;
    EXPECT_FALSE(Tier1_Possession_Genitives_And_Subject_Pronouns());
}

}  // namespace

}  // namespace quorva::tier1_test
