// Tier-2 rules for small word senses, classes of fixed phrases and single
// words, skipped source words, "jossa", "'s" possessors joined, capitals in
// phrases, "kuin" and the partitive singular after a number.
#include "enfi/tier2_head/tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

// Builds a check to run after the rule, for rules that rewrite the source word still to come. S(2)
// is two slots on because a separator slot lies between two words. The lambda copies the pointer,
// not the text, so the argument must outlive the case; a string literal does.
auto Expect_Next_Source(const char32_t* next) {
    return [next] { EXPECT_EQ(S(2), next); };
}

// Pairs of cases show what a rule looks at. "missä" becomes "jossa" or stays by the mark that ends
// the sentence, "." against "?". The postposition "kanssa" drops from 61 to 88 when slot 2 is ",
// ", but keeps 61 after a plain blank, where as the only earlier word it also loses its capital.
// "houses" is plural because the source word equals the headword "house" plus s. After "johnin"
// the noun joins slot 1 and the possessor's 01 is removed, leaving no codes: the joined word is
// open again as class 1.
TEST_F(Tier2Test, WordSensesAndClassMarks) {
    // One slot can hold several words parted by blanks, so the capitals case works inside slot 3:
    // "a b c d e" becomes "A B C D e", the fifth word untouched. For "like" the earlier noun has
    // both the code 01 and the tag pl in slot 1, and "pitää" gives way to "kuin" with class 8.
    // Several cases change only WordClass, which codes_out cannot show while the word is open, so
    // they carry a check of their own: "ei ole" goes from 9 to 8, "jälkeen" from 9 to 61.
    Run_Cases(Tier2_Word_Senses_Class_Marks_And_Partitives,
              {
                  {.name = "a question over something: from",
                   .source = U"question| |over| |z",
                   .target = U"kysymys",
                   .word = {.cls = 8},
                   .target_out = U"kysymys",
                   .codes_out = U"",
                   .check = Expect_Next_Source(U"from")},
                  {.name = "a noun written as its headword with s is plural",
                   .source = U"houses| |z",
                   .target = U"talo",
                   .word = {.headword = U"house"},
                   .target_out = U"talo",
                   .codes_out = U"",
                   .check = [] { EXPECT_EQ(Plural, 1); }},
                  {.name = "sisältämässä with no clause code is mukaan",
                   .source = U"x| |including| |z",
                   .source_index = 3,
                   .target = U"x| |sisältämässä",
                   .codes = U"01",
                   .word = {.cls = 3},
                   .returns = true,
                   .target_out = U"x| |mukaan",
                   .codes_out = U"0188"},
                  {.name = "ei ole is a plain word",
                   .source = U"x| |isn't| |z",
                   .source_index = 3,
                   .target = U"x| |ei ole",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .target_out = U"x| |ei ole",
                   .codes_out = U"01",
                   .check = Expect_Class(8)},
                  {.name = "missä outside a question is the relative jossa",
                   .source = U"house| |where| |z|.",
                   .source_index = 3,
                   .target = U"talo| |missä",
                   .codes = U"01",
                   .word = {.cls = 8},
                   .target_out = U"talo| |jossa",
                   .codes_out = U"01"},
                  {.name = "missä in a question stays",
                   .source = U"house| |where| |z|?",
                   .source_index = 3,
                   .target = U"talo| |missä",
                   .codes = U"01",
                   .word = {.cls = 8},
                   .target_out = U"talo| |missä",
                   .codes_out = U"01"},
                  {.name = "a personal pronoun is done",
                   .source = U"x| |he",
                   .source_index = 3,
                   .target = U"x| |hän",
                   .codes = U"01",
                   .word = {.cls = 29},
                   .returns = true,
                   .target_out = U"x| |hän",
                   .codes_out = U"0129"},
                  {.name = "a postposition not after a plain blank is neutral",
                   .source = U"x|, |house",
                   .source_index = 3,
                   .target = U"kanssa|, |talo",
                   .codes = U"61",
                   .word = {.cls = 8},
                   .target_out = U"kanssa|, |talo",
                   .codes_out = U"88"},
                  {.name = "a postposition as the only word so far is lower case",
                   .source = U"With| |house",
                   .source_index = 3,
                   .target = U"Kanssa| |talo",
                   .codes = U"61",
                   .word = {.cls = 8},
                   .target_out = U"kanssa| |talo",
                   .codes_out = U"61"},
                  {.name = "a noun after a 's possessor joins it",
                   .source = U"John's| |house| |z",
                   .source_index = 3,
                   .target = U"johnin| |talo",
                   .codes = U"01",
                   .target_out = U"johnin talo",
                   .codes_out = U"",
                   .check = Expect_Class(1)},
                  {.name = "a capitalised phrase is capitalised in its first four words",
                   .source = U"x| |New| |z",
                   .source_index = 3,
                   .target = U"x| |a b c d e",
                   .codes = U"01",
                   .word = {.cls = 2},
                   .target_out = U"x| |A B C D e",
                   .codes_out = U"01"},
                  {.name = "I in mid-sentence is no name",
                   .source = U"and| |I| |z",
                   .source_index = 3,
                   .target = U"ja| |minä",
                   .codes = U"88",
                   .word = {.cls = 8},
                   .target_out = U"ja| |minä",
                   .codes_out = U"88"},
                  {.name = "a postposition word takes the postposition class",
                   .source = U"x| |after| |z",
                   .source_index = 3,
                   .target = U"x| |jälkeen",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .target_out = U"x| |jälkeen",
                   .codes_out = U"01",
                   .check = Expect_Class(61)},
                  {.name = "an adjective's source slot is kept for the conjugation",
                   .source = U"x| |big| |z",
                   .source_index = 3,
                   .target = U"x| |iso",
                   .codes = U"01",
                   .word = {.cls = 5},
                   .target_out = U"x| |iso",
                   .codes_out = U"01",
                   .check = [] { EXPECT_EQ(AdjectivePos, 3); }},
                  {.name = "like after a plural noun is kuin",
                   .source = U"dogs| |like| |z",
                   .source_index = 3,
                   .target = U"koirat| |pitää",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .target_out = U"koirat| |kuin",
                   .codes_out = U"01",
                   .tags = U"pl",
                   .check = Expect_Class(8)},
              });
}

TEST_F(Tier2Test, APrepositionPhraseAtTheEndOfTheSentenceTakesItsCase) {
    // The inflection joins the word, in the illative, to the genitive before
    // it: the word is done there, in that slot and with its code.
    Lay({.source = U"to| |house| |village|.",
         .source_index = 5,
         .target = U"to| |talon| |kylä",
         .codes = U"9001"});
    EXPECT_TRUE(Tier2_Word_Senses_Class_Marks_And_Partitives());
    // "kylä" leaves slot 5 and follows "talon" in slot 3. The preposition stays in slot 1 as it
    // was.
    EXPECT_EQ(Target_Slots(), U"to| |talon kylään");
    // The joined slot uses the 01 that "talon" already had. Adding another code here would leave
    // three codes for two word slots.
    EXPECT_EQ(ClassCodes, U"9001");
    // Where it completes nothing the word goes on, as a singular.
    Lay({.source = U"in| |big| |houses|.",
         .source_index = 5,
         .target = U"in| |iso| |talo",
         .codes = U"9001",
         .word = {.plural = 1}});
    // The word before is "iso" here, not a genitive, and this time the call does not finish the
    // word.
    EXPECT_FALSE(Tier2_Word_Senses_Class_Marks_And_Partitives());
    // The word was laid with plural 1, so this shows that the call itself cleared it.
    EXPECT_EQ(Plural, 0);
    // TargetIndex is the slot of the current word, and an open word has no code yet, so the codes
    // end one character before it. As laid, slot 5 goes with the four characters 9001.
    EXPECT_EQ(Len(ClassCodes), TargetIndex - 1);
}

TEST_F(Tier2Test, WillAndThatAreSkipped) {
    // "will" is skipped first, so the test for "that" looks two slots
    // further on and finds it.
    Lay({.source = U"say| |will| |that| |z", .target = U"sanoa", .word = {.cls = 3}});
    Tier2_Word_Senses_Class_Marks_And_Partitives();
    // The words stand in slots 1, 3, 5 and 7. Skipping "will" moves the index from 1 to 3, which
    // brings "that" to S(2); skipping that moves it to 5. The index rests on the last skipped
    // word, so "z" is the next one two slots on. With the two tests in the other order "that"
    // would be missed.
    EXPECT_EQ(SourceIndex, 5);
    Lay({.source = U"say| |that| |z", .target = U"sanoa", .word = {.cls = 3}});
    Tier2_Word_Senses_Class_Marks_And_Partitives();
    // Without "will" the word "that" is already two slots on, so there is one skip, from 1 to 3.
    EXPECT_EQ(SourceIndex, 3);
}

// Finnish puts the counted noun in the singular, so the English plural must not survive. The nouns
// cover the ways the ending is formed: a short final vowel adds -a or -ä ("taloa", "kylää"), a
// long one adds -ta or -tä ("puuta", "pyytä"), and nouns in -uus or -yys replace the s with -tta
// or -ttä ("totuutta", "rehellisyyttä"). In each group the vowels of the word choose between a and
// ä.
TEST_F(Tier2Test, APluralNounAfterANumberTakesThePartitiveSingular) {
    struct Case {
        const char32_t* noun;
        const char32_t* partitive;
    } const cases[] = {
        {U"talo", U"taloa"},
        {U"kylä", U"kylää"},
        {U"koira", U"koiraa"},
        {U"puu", U"puuta"},
        {U"pyy", U"pyytä"},
        {U"totuus", U"totuutta"},
        {U"rehellisyys", U"rehellisyyttä"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.noun));
        // The tag Nu belongs to slot 1 and marks "kaksi" as a number. The class code 05 is not
        // enough for that, because the adjective in the last part of this test has it too.
        Lay({.source = U"two| |x| |z",
             .source_index = 3,
             .target = Text(U"kaksi| |") + c.noun,
             .codes = U"05",
             .word = {.plural = 1},
             .tags = U"Nu"});
        EXPECT_TRUE(Tier2_Word_Senses_Class_Marks_And_Partitives());
        EXPECT_EQ(T(0), c.partitive);
        // The number keeps 05 and the finished noun adds 01 for slot 3.
        EXPECT_EQ(ClassCodes, U"0501");
        // No pl is added for slot 3: although the source word was plural, the Finnish form is a
        // singular, and a plural mark would mislead rules that look back for one.
        EXPECT_EQ(Tags_Used(), U"Nu");
    }
    // Without the number's mark the noun goes on unchanged.
    Lay({.source = U"big| |x| |z",
         .source_index = 3,
         .target = U"iso| |talo",
         .codes = U"05",
         .word = {.plural = 1}});
    // This layout differs from the ones above in the missing tag, while the code 05 and plural 1
    // are the same.
    EXPECT_FALSE(Tier2_Word_Senses_Class_Marks_And_Partitives());
    EXPECT_EQ(T(0), U"talo");
}

}  // namespace
}  // namespace quorva::tier2_test
