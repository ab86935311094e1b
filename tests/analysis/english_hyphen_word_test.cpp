// Hyphenated English words translated into Finnish over the fixture
// dictionary: prefix and suffix rules, two-word splits, phrases with the next
// word, number-led words, compounds, floors, the element loop and the last
// resort by parts.
#include "english_words_fixture.h"

namespace quorva {
namespace {

class EnglishHyphenWordTest : public EnglishWordTest {};

TEST_F(EnglishHyphenWordTest, PrefixesSuffixesAndTwoWordSplits) {
    Run_Table(Translate_English_Hyphen_Word,
              {
                  {U"the| |well-known", 3, U"", U"[tunnettu] c5 s3 found rule1"},
                  // "entinen" is a word of its own.
                  {U"the| |ex-wife", 3, U"", U"[entinen vaimo] c1 s3 found"},
                  {U"the| |non-state", 3, U"", U"[ei-valtio] c1 s3 found"},
                  // A number and a measure noun: the number and the noun's genitive.
                  {U"a| |5-car", 3, U"", U"[5 auton] c1 s3 found"},
                  {U"the| |pre-war", 3, U"", U"[esisota] c1 s3 found"},
                  {U"the| |state-run", 3, U"", U"[valtio johtama] c5 s3 found"},
                  {U"the| |pro-government", 3, U"", U"[kannattava hallitus] c1 s3 found"},
                  {U"the| |counter-attack", 3, U"", U"[vasta hyökkäys] c1 s3 found"},
                  {U"to| |re-elect", 3, U"", U"[valita uudestaan] c3 s3 found"},
                  // Two dictionary words side by side in one slot.
                  {U"the| |state-car", 3, U"", U"[valtio auto] c1 s3 found rule1"},
                  {U"a| |well-paid", 3, U"", U"[hyvin palkattu] c5 s3 found rule1"},
                  // The head found and the rest not: no stray head is left.
                  {U"the| |web-based", 3, U"", U"[verkko-pohjainen] c1 s3 found"},
                  {U"the| |car-registered", 3, U"", U"[auto-rekisteröity] c5 s3 found"},
                  {U"the| |state-founded", 3, U"", U"[valtio-perustettu] c5 s3 found rule2"},
                  {U"the| |work-related", 3, U"", U"[työ-liittyvä] c5 s3 found"},
                  {U"the| |co-founder", 3, U"", U"[yhteis-perustaja] c1 s3 found"},
                  {U"the| |anti-war", 3, U"", U"[antisota] c1 s3 found"},
                  {U"the| |ultra-light", 3, U"", U"[huippukevyt] c5 s3 found"},
                  {U"the| |inter-state", 3, U"", U"[valtio kesken] c1 s3 found"},
              });
}

// "-in-one" reports its own completion value.
TEST_F(EnglishHyphenWordTest, AllInOne) {
    Run_Table(Translate_English_Hyphen_Word,
              {{U"the| |all-in-one", 3, U"", U"[kaikki-osainen] c1 s3 found"}});
    EXPECT_EQ(LookupFound, 9);
}

TEST_F(EnglishHyphenWordTest, NextWordsInflectedFormsAndNumberLedWords) {
    Run_Table(Translate_English_Hyphen_Word,
              {
                  // Respelled and given back to the caller.
                  {U"an| |e-mail", 3, U"", U"[] c0 s3 w=email S3=email"},
                  // A phrase with the next word takes that word in, singular
                  // or plural, so it is never translated twice.
                  {U"a| |high-speed| |train| |left", 3, U"", U"[luotijuna] c1 s5 found"},
                  {U"the| |high-speed| |trains", 3, U"", U"[luotijuna] c1 s5 found plural"},
                  // Never across a comma: the word is translated alone.
                  {U"the| |high-speed|, |train", 3, U"", U"[high-speed] c0 s3 found"},
                  {U"the| |hand-picked", 3, U"", U"[poimia käsin] c3 s3 found tense1"},
                  {U"a| |10-year-old", 3, U"", U"[10-vuotias] c1 s3 found"},
                  {U"the| |10-year-olds", 3, U"", U"[10-vuotiaita] c1 s3 found"},
                  {U"a| |5-second", 3, U"", U"[5 sekuntia] c1 s3 found"},
                  {U"the| |zz-tops", 3, U"", U"[huippu] c1 s3 found plural"},
                  {U"the| |g-8", 3, U"", U"[G-8] c1 s3 found"},
              });
    EXPECT_EQ(PreferNoun, 0);
}

TEST_F(EnglishHyphenWordTest, CompoundsListedPrefixesAndAbbreviations) {
    Run_Table(Translate_English_Hyphen_Word,
              {
                  {U"the| |open-minded", 3, U"", U"[avoin-mielinen] c5 s3 found"},
                  {U"the| |child-like", 3, U"", U"[lapsimainen] c5 s3 found"},
                  {U"the| |post-war", 3, U"", U"[jälki-sota] c1 s3 found"},
                  // A first part the dictionary lacks is copied as written.
                  {U"the| |Xyzzy-war", 3, U"", U"[Xyzzy-sota] c1 s3 found"},
                  {U"to| |uk-elect", 3, U"", U"[UK-valita] c3 s3 found"},
                  // An abbreviation joins the word before; the rest is this word.
                  {U"the| |ABC-elect", 3, U"", U"[valita] c3 s3 found S3=elect T1=the ABC"},
                  // When the rest is not found, nothing of the sentence changes.
                  {U"the| |ABC-qqq", 3, U"", U"[] c0 s3 w=qqq"},
                  // The first part found and the second not: left to the caller.
                  {U"the| |sea-qqq", 3, U"", U"[] c1 s3 w=qqq"},
              });
}

TEST_F(EnglishHyphenWordTest, NumbersFloorsAndElements) {
    Run_Table(Translate_English_Hyphen_Word,
              {
                  {U"in| |1990-91", 3, U"", U"[1990-91] c2 s3 found"},
                  {U"the| |5th-floor", 3, U"", U"[5 kerros] c1 s3 found"},
                  {U"the| |2nd-floor", 3, U"", U"[2 kerros] c1 s3 found"},
                  {U"an| |ice-cream", 3, U"", U"[jäätelö] c1 s3 found"},
                  // Every element found: one word, joined by hyphens.
                  {U"the| |us-sea-war", 3, U"", U"[US-meri-sota] c1 s3 found"},
                  {U"a| |64-bit", 3, U"", U"[64-bit] c2 s3 found"},
                  {U"a| |5-elect", 3, U"", U"[5-valita] c3 s3 found S3=elect"},
                  // The number and the token stay whole when the word is missing.
                  {U"a| |5-qqq", 3, U"", U"[] c0 s3 w=qqq"},
              });
}

TEST_F(EnglishHyphenWordTest, LastResortByParts) {
    Run_Table(Translate_English_Hyphen_Word,
              {
                  {U"the| |Covid-19", 3, U"", U"[Covid-19] c2 s3 found"},
                  {U"the| |0-0", 3, U"", U"[0-0] c5 s3 found"},
                  // Segment by segment, copied as written; the token stays whole.
                  {U"the| |Qq-Zz", 3, U"", U"[Qq-Zz] c0 s3 found"},
                  {U"the| |us-qq", 3, U"", U"[Yhdysvallat-qq] c2 s3 found"},
              });
}

// A clock time inside a hyphenated word is written once; the word after it is
// then the current word and is translated in its own place.
TEST_F(EnglishHyphenWordTest, ClockTimeMovesOnToTheNextWord) {
    Run_Table(Translate_English_Hyphen_Word,
              {
                  // The affix analysis takes "5pm" as a number before the clock rule sees it.
                  {U"at| |-5pm| |walk", 3, U"90", U"[-5pm] c2 s3 found"},
                  {U"at| |-5pm| |today", 3, U"90", U"[-5pm] c2 s3 found"},
              });
}

}  // namespace
}  // namespace quorva
