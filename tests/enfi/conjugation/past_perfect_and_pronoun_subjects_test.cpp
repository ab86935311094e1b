// Past and perfect forms, possession phrases that stood for "have", and a
// pronoun subject merged with its verb.
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, PastAndPerfectFormsFollowTheWordBefore) {
    Check({
        // "sillä on" before a participle is the perfect "se on".
        {"sillä on",
         {.source = U"it has| |read", .target = U"sillä on| |lukea", .codes = U"05", .tense = 2},
         {U"se on| |lukenut", U"0503"}},
        // The agent participle before "by", on the strong stem; "by" is
        // taken with the verb and the code is that of a postposition.
        {"by, back vowels",
         {.source = U"read| |by| |him",
          .target = U"kirja| |lukea",
          .codes = U"01",
          .tense = 2,
          .sourceIndex = 1},
         {U"kirja| |lukeman", U"0161"}},
        {"by, front vowels",
         {.source = U"eaten| |by| |him",
          .target = U"leipä| |syödä",
          .codes = U"01",
          .tense = 3,
          .sourceIndex = 1},
         {U"leipä| |syömän", U"0161"}},
        // The essive of the passive participle after an adjective; a
        // participle in a single "t" stays as it is.
        {"essive, ttu",
         {.source = U"old| |read", .target = U"vanha| |lukea", .codes = U"05", .tense = 3},
         {U"vanha| |luettuna", U"0503"}},
        {"essive, ty",
         {.source = U"old| |eaten", .target = U"vanha| |syödä", .codes = U"05", .tense = 3},
         {U"vanha| |syöty", U"0503"}},
        // A past verb after a pronoun: the bare past stem, whatever the person.
        {"after a pronoun",
         {.source = U"I| |read", .target = U"minä| |lukea", .codes = U"29", .tense = 1},
         {U"minä| |luki", U"2903"}},
        // A perfect with no clause code before it: the active participle.
        {"perfect alone",
         {.source = U"old| |read", .target = U"vanha| |lukea", .codes = U"05", .tense = 2},
         {U"vanha| |lukenut", U"0503"}},
        // The simple past after a plural noun in "t" marked "pl".
        {"after a plural noun",
         {.source = U"dogs| |ate",
          .target = U"koirat| |syödä",
          .codes = U"01",
          .tags = U"pl",
          .tense = 1,
          .prevPlural = 1},
         {U"koirat| |söivät", U"0103"}},
        {"after a noun not in t",
         {.source = U"dog| |ate", .target = U"koira| |syödä", .codes = U"01", .tense = 1, .prevPlural = 1},
         {U"koira| |söi", U"0103"}},
    });
}

TEST_F(ConjugationTest, TheAgentParticipleTakesByWithIt) {
    Conjugate({.source = U"read| |by| |him",
               .target = U"kirja| |lukea",
               .codes = U"01",
               .tense = 2,
               .sourceIndex = 1});
    EXPECT_EQ(SourceIndex, 3);
    EXPECT_EQ(U8(S(0)), "by");
}

TEST_F(ConjugationTest, APronounSubjectMergesWithItsVerb) {
    // The verb with the person ending takes the pronoun's slot; a first or
    // second person pronoun is dropped, leaving the separating blank.
    Check({
        {"i", {.source = U"I| |come", .target = U"i| |tulla", .codes = U"29"}, {U" tulen", U"03"}},
        {"minä", {.source = U"I| |come", .target = U"minä| |tulla", .codes = U"29"}, {U" tulen", U"03"}},
        {"you", {.source = U"you| |read", .target = U"you| |lukea", .codes = U"29"}, {U" luet", U"03"}},
        {"we", {.source = U"we| |eat", .target = U"we| |syödä", .codes = U"29"}, {U" syömme", U"03"}},
        // The third person present: the strong stem and its long vowel.
        {"she", {.source = U"she| |reads", .target = U"she| |lukea", .codes = U"29"}, {U"hän lukee", U"03"}},
        {"it", {.source = U"it| |takes", .target = U"it| |ottaa", .codes = U"29"}, {U"se ottaa", U"03"}},
        {"they",
         {.source = U"they| |read", .target = U"they| |lukea", .codes = U"29"},
         {U"he lukevat", U"03"}},
        {"they, front vowels",
         {.source = U"they| |eat", .target = U"they| |syödä", .codes = U"29"},
         {U"he syövät", U"03"}},
        // The list takes the Finnish "he" for the English "he".
        {"he", {.source = U"they| |go", .target = U"he| |mennä", .codes = U"29"}, {U"hän menee", U"03"}},
        {"several words",
         {.source = U"I| |hold", .target = U"i| |pitää kiinni", .codes = U"29"},
         {U" pidän kiinni", U"03"}},
        // In a question every pronoun subject gets the third person plural.
        {"question",
         {.source = U"I| |read| |?", .target = U"minä| |lukea", .codes = U"29"},
         {U"minä| |lukevat", U"2903"}},
    });
}

TEST_F(ConjugationTest, PossessionAndBePhrasesBeforeAVerbBecomeItsPronoun) {
    Check({
        // "minulla oli" (I had): the pronoun and the simple past.
        {"past",
         {.source = U"I had| |come", .target = U"minulla oli| |tulla", .codes = U"05", .tense = 1},
         {U" tulin", U"03"}},
        {"present",
         {.source = U"I have| |come", .target = U"minulla on| |tulla", .codes = U"05"},
         {U" tulen", U"03"}},
        // "he ovat" before an -ing verb was "they are".
        {"be phrase",
         {.source = U"they are| |reading", .target = U"he ovat| |lukea", .codes = U"95"},
         {U"he lukevat", U"03"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
