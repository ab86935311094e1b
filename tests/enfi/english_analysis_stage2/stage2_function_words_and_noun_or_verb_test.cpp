// The middle rule families of the second English-source stage: function
// words passed on with their codes, fixed words, "when" with an -ing verb,
// verbal nouns after a preposition, prepositions joined with the noun after
// "a", and the choice of noun or verb by the neighbouring words.
#include "stage2_fixture.h"

namespace quorva::en_stage2_test {
namespace {

TEST_F(Stage2Test, FunctionWordsPassOnWithTheirCodes) {
    Run_Table({
        {U"it| |would| |run", 3, U"29", U"[olisi] c34 found flag=2"},
        {U"it| |was| |big", 3, U"29", U"[was] c95 found flag=1"},
        {U"is| |it| |big|?", 3, U"95", U"[it] c29 found flag=1"},
        {U"their| |car", 1, U"", U"[their] c98 found flag=1"},
        {U"is| |being| |built", 1, U"", U"[is] c37 found flag=1"},
        {U"why| |did| |it| |run|?", 3, U"08", U"[did] c95 found flag=2"},
        {U"it| |is| |big", 3, U"29", U"[is] c95 found flag=2"},
        {U"in| |a| |house", 1, U"", U"[in] c90 found flag=2"},
    });
}

TEST_F(Stage2Test, SubjectPronounsOfATaggedSentence) {
    Run_Table({
        {U"you| |run", 1, U"", U"[sinä] c98 found flag=2", nullptr, U"??"},
        {U"we| |run", 1, U"", U"[me] c98 found flag=2", nullptr, U"??"},
    });
}

TEST_F(Stage2Test, FixedWordsAndRewrittenTokens) {
    Run_Table({
        {U"MPs| |run", 1, U"", U"[kansanedustaja] c1 found flag=2 plural"},
        // "PM's" is read as "Prime minister's", a genitive.
        {U"PM's| |car", 1, U"", U"[pääministeri] c1 found flag=2 S1=Prime minister's gen1"},
        // "inflicted on" becomes "inflicted to" for the later tiers.
        {U"inflicted| |on| |him", 1, U"", U"[aiheuttaa] c3 found flag=1 tense1 S3=to"},
        // An apostrophe after the word marks the word's slot genitive.
        {U"big| |dogs|' |toys", 3, U"05", U"[koira] c1 found flag=1 plural S4=  gen3"},
    });
}

TEST_F(Stage2Test, VerbalNounsInMinen) {
    Run_Table({
        // "when cooking": one word in "-aen", the verb's token consumed.
        {U"when| |cooking| |food", 1, U"", U"[kokkaaen] c61 found flag=2 s3"},
        // After a preposition the verbal noun takes its case ending and the
        // preposition's slot empties.
        {U"by| |cooking", 3, U"90", U"[kokkaamisella] c61 found flag=2 T1= codes=88"},
        {U"to| |cooking", 3, U"90", U"[kokkaamiseen] c61 found flag=2 T1= codes=88"},
        {U"from| |eating", 3, U"90", U"[syömisestä] c61 found flag=2 T1= codes=88"},
        {U"for| |eating", 3, U"90", U"[syömiseksi] c61 found flag=2 T1= codes=88"},
    });
}

TEST_F(Stage2Test, PrepositionsAndTheNounAfterA) {
    Run_Table({
        // The preposition and the noun after "a" as one phrase.
        {U"in| |a| |hurry| |now", 1, U"", U"[kiireessä] c1 found flag=2 s5"},
        // Not a phrase of the dictionary: the preposition passes on.
        {U"in| |a| |house", 1, U"", U"[in] c90 found flag=2"},
    });
}

TEST_F(Stage2Test, NounOrVerbByTheNeighbours) {
    Run_Table({
        // Before "are": a noun through the affix analysis.
        {U"dogs| |are| |big", 1, U"", U"[koira] c1 found flag=2 plural"},
        // After a verb and a noun: a plural noun.
        {U"eat| |dog| |bones", 5, U"0301", U"[luu] c1 found flag=2 plural"},
        // After "on ollut": a verb with the perfect tense.
        {U"x| |walk", 3, U"", U"[kävellä] c3 found flag=1 tense3", U"on ollut"},
        // After a preposition: a noun; after "to" the word is left to the
        // later rules (here the last word of the sentence, a noun too).
        {U"with| |care", 3, U"90", U"[hoito] c1 found flag=2"},
        {U"to| |care", 3, U"90", U"[hoito] c1 found flag=1"},
        // A plural noun after a verb.
        {U"eats| |dogs| |today", 3, U"03", U"[koira] c1 found flag=1 plural"},
        // After the code "37": the participle without its "ed".
        {U"is| |walked", 3, U"37", U"[kävellä] c3 found flag=1 tense2"},
        // After "97": an -ing verb found through "e"; the previous word keeps
        // its first word.
        {U"been| |making| |cars", 3, U"97", U"[tehdä] c3 found flag=1 tense2 T1=olla", U"olla sitten"},
    });
}

}  // namespace
}  // namespace quorva::en_stage2_test
