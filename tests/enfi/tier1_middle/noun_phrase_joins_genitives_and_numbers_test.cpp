// The first-tier rules on noun-phrase joins, genitives and numbers, on
// prepared sentence states.
#include "tier1_middle_fixture.h"

namespace quorva {
namespace {

using namespace tier1_middle;

// Feeds prepared sentence states to one block of rules and compares the target slots, the code
// trail and selected state afterwards. Words sit in the odd slots and separators in the even ones,
// and the trail holds two digits for each word slot before the current one. A row that expects
// true therefore ends with the current word's code in the trail, while a row that expects false
// leaves that code still to come. The rows go from joins to genitives, then to source words ahead
// and word senses.
class NounPhraseJoinsGenitivesAndNumbers : public Tier1MiddleTest {};

// Rows: name; source slots, SourceIndex; target slots, codes, WordClass;
// further state; completes; target slots and codes afterwards; further checks.
// clang-format off

TEST_F(NounPhraseJoinsGenitivesAndNumbers, JoinsAndReorderings) {
    // A join removes slots, so the trail has to stay in step. In the first row slot 5 goes into
    // slot 3 and 6101 becomes 61, leaving the joined phrase as a current word without a code. When
    // "ja" joins the noun after "of", 9101 stays whole because that row completes. The last row
    // moves "koira" to slot 1 and empties slot 3 but keeps seven slots, so the trail keeps six
    // digits, now neutral.
    Run(Tier1_Noun_Phrase_Joins_Genitives_And_Numbers, {
        {"adjective after postposition and 's noun", U"with| |John's| |big", 5, U"kanssa| |talo| |iso",
         U"6101", 5, {}, false, U"kanssa| |talo iso", U"61", {}},
        {"number between noun and month", U"house| |5| |May", 3, U"talo| |5", U"01", 5,
         {}, true, U"talo 5", U"01", {}},
        {"postposition and noun before a verb", U"with| |house and| |speaks", 5,
         U"kanssa| |talo ja| |puhua", U"6101", 3, {}, false, U"talo| |kanssa ja| |puhua", U"8888", {}},
        {"and after of + noun", U"of| |house| |and", 5, U"of| |talo| |ja", U"9101", 8,
         {}, true, U"of| |talo ja", U"9101", {}},
        {"and after postposition + noun", U"with| |house| |and", 5, U"kanssa| |talo| |ja", U"6101", 8,
         {}, true, U"kanssa| |talo ja", U"6101", {}},
        {"number after lähtien", U"since| |1990", 3, U"lähtien| |1990", U"61", 5,
         {}, true, U"1990 lähtien", U"61", {}},
        {"noun of adjective + noun", U"house| |of| |big| |dog", 7, U"talo| |of| |iso| |koira", U"019105", 1,
         {}, true, U"*", U"019101",
         [] { EXPECT_EQ(TargetIndex, 5); EXPECT_TRUE(Starts_With(T(0), U"iso ")); }},
        {"noun of noun before a verb", U"house| |of| |dog| |speaks", 7, U"talo| |of| |koira| |puhua",
         U"019101", 3, {}, false, U"koira| || |talo| |puhua", U"888888", {}},
    });
}

// Noun + "of" + noun + noun: the last two nouns are joined, and the tier
// steps back to the first noun with one neutral code for it.
TEST_F(NounPhraseJoinsGenitivesAndNumbers, NounOfNounNoun) {
    // Both rows start on slot 7 with 019101 and end on slot 1 with 88. In the second row the
    // joined phrase stays in slot 5, past the new TargetIndex, so it is read directly from
    // TargetWords; the compared slots stop at "talo".
    Run(Tier1_Noun_Phrase_Joins_Genitives_And_Numbers, {
        // After punctuation the joined phrase goes in front of the first noun.
        {"with a comma after", U"house| |of| |village| |dog|, |x", 7, U"talo| |of| |kylä| |koira",
         U"019101", 1, {}, true, U"*", U"88",
         [] {
             // T(0) follows TargetIndex, so the two text checks below speak of slot 1 only if this
             // holds. They fix how the phrase begins and ends and leave the text between open.
             EXPECT_EQ(TargetIndex, 1);
             EXPECT_TRUE(Starts_With(T(0), U"kylä ")) << To_Utf8(T(0));
             EXPECT_TRUE(Ends_With(T(0), U" talo")) << To_Utf8(T(0));
         }},
        {"with a blank after", U"house| |of| |village| |dog| |x", 7, U"talo| |of| |kylä| |koira",
         U"019101", 1, {}, true, U"talo", U"88",
         [] { EXPECT_TRUE(Starts_With(TargetWords[5], U"kylä ")); }},
    });
}

// For a first word the trail starts empty, so completing it has to produce the first pair, 01. The
// singular and plural rows show that Plural decides whether a plain opening noun completes.
TEST_F(NounPhraseJoinsGenitivesAndNumbers, GenitivesAndFirstWords) {
    // The "kesken" row also recodes the slot behind the current word: 88 becomes 61, then 01 is
    // added, giving 6101. In the last row 9001 turns into 8888 with the slots unchanged, and the
    // current word still has no code.
    Run(Tier1_Noun_Phrase_Joins_Genitives_And_Numbers, {
        {"'s at the first word", U"John's| |dog", 1, U"talo", U"", 1,
         [] { Plural = 1; }, true, U"*", U"01", [] { EXPECT_EQ(Plural, 0); EXPECT_EQ(Gen(), 1); }},
        // At a later slot the word gets its own code and the trail stays.
        {"s' at a later slot", U"the| |dogs'", 3, U"x| |koira", U"88", 1,
         {}, true, U"*", U"8801", {}},
        {"singular noun first", U"house| |is", 1, U"talo", U"", 1,
         {}, true, U"talo", U"01", {}},
        {"plural noun first", U"houses| |are", 1, U"talo", U"", 1,
         [] { Plural = 1; }, false, U"talo", U"", {}},
        {"noun after kesken", U"among| |friends", 3, U"kesken| |ystävä", U"88", 1,
         {}, true, U"*", U"6101", {}},
        {"'s after preposition and noun", U"in| |house| |John's", 5, U"in| |talo| |x", U"9001", 1,
         {}, false, U"in| |talo| |x", U"8888", {}},
    });
}

// Postposition + noun + "of" + noun goes to the of-chain, which completes
// the word itself.
TEST_F(NounPhraseJoinsGenitivesAndNumbers, OfChainCompletesTheWord) {
    // Slots and codes are both starred here, so the return value and a RuleFired above zero are
    // what the row pins down.
    Run(Tier1_Noun_Phrase_Joins_Genitives_And_Numbers,
        {
            {"postposition, noun, of, noun", U"with| |house| |of| |x", 7, U"kanssa| |talo| |of| |x", U"610191",
             1, {}, true, U"*", U"*", [] { EXPECT_GT(RuleFired, 0); }},
        });
}

// S(n) counts from SourceIndex: at source slot 1, S(1) is the separator after the word and S(2) is
// the next word, in slot 3.
TEST_F(NounPhraseJoinsGenitivesAndNumbers, NumbersAndWordsAhead) {
    // A source word merged into the target must also be passed over, or it would still lie ahead:
    // "about" takes in "5" and SourceIndex goes from 1 to 3. The later rows instead rewrite a
    // source slot ahead and return false, so the current word keeps its text and has no code yet.
    Run(Tier1_Noun_Phrase_Joins_Genitives_And_Numbers, {
        {"about + number", U"about| |5| |dogs", 1, U"noin", U"", 5,
         {}, false, U"noin 5", U"", [] { EXPECT_EQ(SourceIndex, 3); }},
        {"for + number + years", U"for| |house| |5| |years| |ago", 5, U"for| |talo| |5", U"9001", 5,
         {}, false, U"| |talo| |5 vuoteen", U"8801", [] { EXPECT_EQ(SourceIndex, 7); }},
        {"comment on", U"comment| |on| |tax", 1, U"kommentti", U"", 8,
         {}, false, U"kommentti", U"", [] { EXPECT_EQ(To_Utf8(S(2)), "from"); }},
        {"comment on a date", U"comment| |on| |monday", 1, U"kommentti", U"", 8,
         {}, false, U"kommentti", U"", [] { EXPECT_EQ(To_Utf8(S(2)), "on"); }},
        {"noun before has", U"in| |house| |has", 3, U"in| |talo", U"90", 1,
         {}, false, U"in| |talo", U"90", [] { EXPECT_EQ(To_Utf8(S(1)), ", "); }},
        {"past form before by", U"made| |by| |him", 1, U"tehdä", U"", 3,
         [] { Tense = 1; }, false, U"tehdä", U"", [] { EXPECT_EQ(To_Utf8(S(2)), "from"); }},
        {"burden on", U"burden| |on", 1, U"taakka", U"", 8,
         {}, false, U"taakka", U"", [] { EXPECT_EQ(To_Utf8(S(2)), "to"); }},
    });
}

// Some rows differ in one condition only, such as the closing mark that decides between "kun" and
// "milloin", or the English word behind the same Finnish "he".
TEST_F(NounPhraseJoinsGenitivesAndNumbers, AuxiliariesAndWordSenses) {
    // Both adverbs follow code 03, but "nopeasti" does not end in -sesti and passes through, while
    // "viisaasesti" does and completes, so 03 becomes 0305. The "oli" row changes WordClass alone;
    // its code is not yet in the trail.
    Run(Tier1_Noun_Phrase_Joins_Genitives_And_Numbers, {
        {"auxiliary before punctuation", U"is| |x|, |y", 3, U"on| |x", U"95", 8,
         {}, false, U"on| |x", U"88", {}},
        {"many + noun", U"many| |house", 3, U"monta| |talo", U"05", 1,
         {}, false, U"monta| |talo", U"05", [] { EXPECT_EQ(Plural, 1); }},
        {"oli", U"x| |was", 3, U"x| |oli", U"88", 3,
         {}, false, U"x| |oli", U"88", [] { EXPECT_EQ(WordClass, 95); }},
        {"no air", U"no", 1, U"ilma", U"", 8,
         {}, false, U"ilman", U"", {}},
        {"-sesti adverb after a verb", U"x| |quickly", 3, U"x| |nopeasti", U"03", 5,
         {}, false, U"x| |nopeasti", U"03", {}},
        {"-sesti adverb", U"x| |wisely", 3, U"x| |viisaasesti", U"03", 5,
         {}, true, U"x| |viisaasesti", U"0305", {}},
        {"when opening a statement", U"when| |x| |.", 1, U"milloin", U"", 8,
         {}, false, U"kun", U"", {}},
        {"when opening a question", U"when| |x| |?", 1, U"milloin", U"", 8,
         {}, false, U"milloin", U"", {}},
        {"troops", U"x| |troops", 3, U"x| |joukkoja", U"88", 1,
         {}, false, U"x| |joukko", U"88", [] { EXPECT_EQ(Plural, 1); }},
        // "they" stays an English mark for the conjugation.
        {"they", U"x| |they", 3, U"x| |he", U"88", 29,
         {}, true, U"x| |they", U"8829", {}},
        {"he for another word", U"x| |he", 3, U"x| |he", U"88", 29,
         {}, false, U"x| |he", U"88", {}},
    });
}

// clang-format on

}  // namespace
}  // namespace quorva
