// Rules of the English-source analysis that read the word afresh: fixed
// words, articles passed over, genitive endings, and the rows of class
// lookups by the words and codes around the word.
#include "stage1_fixture.h"

namespace quorva::en_stage1_test {
namespace {

constexpr auto kBlock = En_Stage1_Articles_Genitives_Nouns_Plurals_And_Verbs;

TEST_F(Stage1Test, FixedWordsArticlesAndGenitives) {
    Run_Table(kBlock, {
                          // "watch" is "katsoa" only as the first word.
                          {U"watch| |it", 1, U"", U"[katsoa] c3 found END"},
                          {U"i| |watch| |it", 3, U"29", U"[] c0 w=watch r0"},
                          {U"it| |struck", 3, U"29", U"[iskeä] c3 found tense1 r2 END"},
                          {U"i| |was| |scared", 5, U"2995", U"[pelossa] c8 found END"},
                          {U"i| |am| |wearing", 5, U"2995", U"[yllään] c8 found END"},
                          // An article gets no slot; the word after it is the word, here the
                          // sentence's first: an adjective, else a noun.
                          {U"the| |dog", 1, U"", U"[koira] c1 found s3 r0 END"},
                          {U"A| |big| |dog", 1, U"", U"[iso] c5 found s3 r0 END"},
                          // An article that ends the sentence stays where it is.
                          {U"i| |saw| |the|.", 5, U"2903", U"[] c0 w=the r0"},
                          {U"i| |saw| |the", 5, U"2903", U"[] c0 w=the r0"},
                          // Genitives: looked up without the ending, the coming slot marked.
                          {U"dog's| |house", 1, U"", U"[koira] c1 found r0 gen1 END"},
                          {U"parents'| |house", 1, U"", U"[vanhemmat] c1 found plural r0 gen1 END"},
                      });
}

TEST_F(Stage1Test, FixedVerbsKeepTheWordAsWrittenAsHeadword) {
    Run_Table(kBlock, {{U"Struck| |down", 1, U"", U"[iskeä] c3 found tense1 r2 END"}});
    EXPECT_EQ(To_Utf8(Headword), "Struck");
    Run_Table(kBlock, {{U"Watch| |it", 1, U"", U"[katsoa] c3 found END"}});
    EXPECT_EQ(To_Utf8(Headword), "Watch");
}

TEST_F(Stage1Test, RowsOfClassLookups) {
    Run_Table(kBlock, {
                          // A plural after a number above 0.
                          {U"3| |cars", 3, U"33", U"[auto] c1 found plural r0 END"},
                          {U"0| |cars", 3, U"33", U"[] c0 w=cars r0"},
                          {U"dogs| |are", 1, U"", U"[koira] c1 found plural r0 END"},
                          // After a verb: a participle, else an adjective, else a noun.
                          {U"x| |used", 3, U"03", U"[käyttää] c3 found tense3 r0 END"},
                          {U"x| |quick", 3, U"03", U"[nopea] c5 found r0 END"},
                          {U"x| |ladies", 3, U"33", U"[nainen] c1 found plural r0 END"},
                          {U"x| |walked", 3, U"33", U"[kävellä] c3 found tense1 r0 END"},
                          {U"x| |walking| |his| |dog", 3, U"33", U"[kävellä] c3 found ing r0 END"},
                          // A verb in -s after the sentence's one singular noun only.
                          {U"dog| |walks", 3, U"01", U"[kävellä] c3 found plural r0 END"},
                          {U"big| |dog| |walks", 5, U"0501", U"[] c0 w=walks r0"},
                          {U"big| |dog| |cars| |in", 5, U"0501", U"[auto] c1 found plural r0 END"},
                          // After an article passed over: an adjective, else a noun.
                          {U"x| |the| |big", 3, U"33", U"[iso] c5 found s5 r0 END"},
                      });
}

}  // namespace
}  // namespace quorva::en_stage1_test
