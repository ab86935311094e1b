// The tier's pronoun routines: past and present pronoun passives, English
// subject pronouns as Finnish genitives, and a preposition with a possessive
// determiner and a noun as the genitive pronoun and the noun's case with the
// possessive suffix.
#include "enfi/tier2/tier2_routines.h"
#include "tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

// Lays a three-slot state (T-4, T-2, T0 with the given codes) for a routine.
void Lay_Three(TextView target, TextView codes, long cls = 3, long tense = 1) {
    Tier2Test::Lay({.source = U"x| |y| |z",
                    .source_index = 5,
                    .target = Text(target),
                    .codes = Text(codes),
                    .word = {.cls = cls, .tense = tense}});
}

TEST_F(Tier2Test, PronounWasParticipleIsThePastPassiveWithAPartitivePronoun) {
    struct Case {
        const char32_t* subject;
        const char32_t* verb;
        const char32_t* slots_after;
    } const cases[] = {
        {U"i", U"puhua", U"minua| || |puhuttiin"},
        {U"She", U"puhua", U"häntä| || |puhuttiin"},
        {U"they", U"löytää", U"heitä| || |löydettiin"},
        // "me" stands in two rows; the later one wins.
        {U"me", U"puhua", U"meitä| || |puhuttiin"},
        // A word in no row keeps its text; the auxiliary still goes.
        {U"koira", U"puhua", U"koira| || |puhuttiin"},
        // Only the first word of the entry is inflected.
        {U"it", U"puhua asiasta", U"sitä| || |puhuttiin asiasta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.subject));
        Lay_Three(Text(c.subject) + U"| |was| |" + c.verb, U"2995");
        Object_Pronoun_To_Partitive();
        EXPECT_EQ(Target_Slots(), c.slots_after);
        EXPECT_EQ(ClassCodes, U"888803");
    }
}

TEST_F(Tier2Test, FinnishBePhraseBeforeAParticipleIsThePresentPassive) {
    struct Case {
        const char32_t* phrase;
        const char32_t* verb;
        const char32_t* slots_after;
    } const cases[] = {
        {U"olen", U"puhua", U"x| |minua| |puhutaan"},
        // The comparison is made in lower case.
        {U"Hän on", U"löytää", U"x| |häntä| |löydetään"},
        {U"he ovat", U"puhua", U"x| |heitä| |puhutaan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.phrase));
        Lay_Three(Text(U"x| |") + c.phrase + U"| |" + c.verb, U"0188");
        Make_Pronoun_Passive();
        EXPECT_EQ(Target_Slots(), c.slots_after);
        // The phrase keeps its code; the verb gets one.
        EXPECT_EQ(ClassCodes, U"018803");
    }
}

TEST_F(Tier2Test, SubjectPronounsBecomeGenitivesWrittenAsTheyStand) {
    struct Case {
        const char32_t* slot;
        const char32_t* after;
    } const cases[] = {
        {U"i", U"minun"}, {U"she", U"hänen"}, {U"they", U"heidän"}, {U"it", U"sen"},
        {U"I", U"I"},     {U"She", U"She"},   {U"koira", U"koira"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.slot));
        Lay_Three(Text(c.slot) + U"| |has| |puhua", U"2995");
        Subject_To_Genitive_Pronoun(1);
        EXPECT_EQ(TargetWords[1], c.after);
        EXPECT_EQ(TargetIndex, 5);
    }
    // A slot outside the arrays changes nothing.
    Subject_To_Genitive_Pronoun(-3);
    EXPECT_EQ(Target_Slots(), U"koira| |has| |puhua");
}

TEST_F(Tier2Test, PrepositionDeterminerAndNounTakeTheCaseAndTheSuffix) {
    struct Case {
        const char* what;
        const char32_t* target;
        const char32_t* codes;
        long cls;
        long plural;
        const char32_t* slots_after;
        const char32_t* codes_after;
    } const cases[] = {
        {"in my house", U"in| |my| |talo", U"9098", 1, 0, U"minun| |talossani", U"8888"},
        {"in their village: the suffix echoes the case, front vowels", U"in| |their| |kylä", U"9098", 1, 0,
         U"heidän| |kylässään", U"8888"},
        {"in my houses: the plural stem", U"in| |my| |talo", U"9098", 1, 1, U"minun| |taloissani", U"8888"},
        {"in your big house: the adjective joins and takes the case, the noun also the suffix",
         U"in| |your| |iso| |talo", U"909805", 1, 0, U"sinun| |isossa talossasi", U"8888"},
        {"a determiner with a capital matches no row", U"in| |My| |talo", U"9098", 1, 0, U"| |talossa",
         U"8888"},
        {"an adjective as the current word only gets its code", U"in| |my| |iso", U"9098", 5, 0,
         U"in| |my| |iso", U"909805"},
        {"a verb after determiner and adjective joins the adjective and keeps its code",
         U"in| |my| |iso| |puhua", U"909805", 3, 0, U"in| |my| |iso puhua", U"909805"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tier2Test::Lay({.source = U"in| |my| |a| |b",
                        .source_index = 5,
                        .target = c.target,
                        .codes = c.codes,
                        .word = {.cls = c.cls, .plural = c.plural}});
        long flag = 7;
        Make_Genitive_Possessive(flag);
        EXPECT_EQ(Target_Slots(), c.slots_after);
        EXPECT_EQ(ClassCodes, c.codes_after);
        EXPECT_EQ(flag, 7);
    }
}

TEST_F(Tier2Test, AGenitiveSBeforeTheNounIsAPossessor) {
    Lay({.source = U"in| |my| |John's", .source_index = 5, .target = U"in| |my| |talo", .codes = U"9098"});
    long flag = 0;
    Make_Genitive_Possessive(flag);
    EXPECT_EQ(Target_Slots(), U"in| |my| |talon");
    EXPECT_EQ(ClassCodes, U"909801");
    EXPECT_EQ(TagAt(5), U"g1");

    Lay({.source = U"in| |my| |dogs'", .source_index = 5, .target = U"in| |my| |koira", .codes = U"9098"});
    Make_Genitive_Possessive(flag);
    EXPECT_EQ(Target_Slots(), U"in| |my| |koirien");
    EXPECT_EQ(TagAt(5), U"g1");
}

}  // namespace
}  // namespace quorva::tier2_test
