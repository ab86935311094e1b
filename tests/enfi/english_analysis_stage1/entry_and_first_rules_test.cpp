// The entry steps and first context rules of the English-source analysis.
#include "stage1_fixture.h"

namespace quorva::en_stage1_test {
namespace {

TEST_F(Stage1Test, FixedWordsAndWordsPassedOver) {
    Run_Table(En_Stage1_Entry_And_First_Rules,
              {
                  // Emitted, the flag left as it came.
                  {U"including| |the| |dog", 1, U"", U"[mukaan lukien] c8 found END"},
                  // "up" gets no slot; "into" is read as "to".
                  {U"up| |into| |the| |house", 1, U"", U"[] c0 w=to s3 S3=to"},
                  // "will" gets no slot; the verb after it is the word.
                  {U"they| |will| |come", 3, U"29", U"[tulla] c3 found s5 r2 END"},
                  {U"it| |will| |dog", 3, U"29", U"[koira] c1 found s5 r2 END"},
                  // At the end of the sentence there is nothing to pass on to.
                  {U"they| |will|.", 3, U"29", U"[] c0 w=will"},
                  {U"they| |will", 3, U"29", U"[] c0 w=will"},
                  // An ordinal or a decade in digits is written the Finnish
                  // way; a day before "of" goes on to the date rules.
                  {U"the| |21st| |century", 3, U"09", U"[21.] c2 found END"},
                  {U"The| |1990s", 3, U"09", U"[1990-luku] c1 found END"},
                  {U"the| |3rd| |of| |May", 3, U"09", U"[] c0 w=3rd"},
                  // No kept names: a capitalised word goes on to the rules.
                  {U"Rose| |came", 1, U"", U"[] c0 w=rose"},
              });
}

TEST_F(Stage1Test, IrregularVerbsThroughTheirBase) {
    Run_Table(En_Stage1_Entry_And_First_Rules,
              {
                  {U"he| |has| |eaten", 5, U"2903", U"[syödä] c3 found tense2 r2 END"},
                  // Simple past and participle alike: read as the participle.
                  {U"he| |abode", 3, U"29", U"[asua] c3 found tense2 r2 END"},
                  // A simple past only: the tense is marked, the word stays.
                  {U"he| |ate", 3, U"29", U"[] c0 w=ate tense1"},
                  // A base not in the dictionary: the later rules see the base.
                  {U"he| |struck", 3, U"29", U"[] c0 w=strike tense2"},
              });
}

TEST_F(Stage1Test, ClassFromAuxiliariesModalsAndCodes) {
    Run_Table(
        En_Stage1_Entry_And_First_Rules,
        {
            // An -ing word before an article: its verb; a noun found instead
            // is given back.
            {U"walking| |the| |dog", 1, U"", U"[kävellä] c3 found r2 END"},
            {U"parking| |the| |car", 1, U"", U"[] c1 w=parking"},
            {U"the| |park| |of| |cats", 3, U"88", U"[puisto] c1 found r2 END"},
            {U"a| |big| |base", 5, U"8805", U"[tukikohta] c1 found END"},
            {U"big| |bases", 3, U"05", U"[tukikohta] c1 found plural END"},
            // Progressives after "olla": past after "was".
            {U"she| |was| |running", 5, U"2995", U"[juosta] c3 found tense1 r2 END", U"she| |olla"},
            {U"she| |was| |walking", 5, U"2995", U"[kävellä] c3 found r2 END", U"she| |olla"},
            {U"she| |is| |running", 5, U"2995", U"[juosta] c3 found r2 END", U"she| |olla"},
            // The verb takes the place of "olla", which loses its code.
            {U"to| |be| |running", 5, U"9095", U"[] c3 found t-1 ing T3=juosta codes=90 END", U"to| |olla"},
            // "olla" and a past form: "is" and the simple past.
            {U"to| |be| |used", 5, U"9095", U"[käyttää] c3 found tense1 r2 T3=is END", U"to| |olla"},
            // "olla" without its auxiliary code gets it.
            {U"to| |be| |quick", 5, U"9001", U"[nopea] c5 found r2 codes=9095 END", U"to| |olla"},
            {U"dogs| |walking", 3, U"01", U"[joka kävellä] c8 found ing r2 END", U"",
             [] {
                 PrevPlural = 1;
                 PrevWordClass = 1;
             }},
            {U"it| |voisi| |walk", 5, U"2903", U"[kävellä] c3 found r2 END", U"it| |hän voisi"},
            {U"she| |must| |walk", 5, U"2903", U"[kävellä] c3 found r2 END", U"she| |hänen täytyy"},
            {U"this| |uses", 3, U"98", U"[käyttää] c3 found plural r2 END"},
            {U"as| |quick", 3, U"90", U"[nopea] c5 found r2 END"},
        });
}

TEST_F(Stage1Test, MendedFaultsOfTheFirstRules) {
    Run_Table(En_Stage1_Entry_And_First_Rules,
              {
                  // Two codes that only meet across their boundary ("90" "29")
                  // stay as they are; a name code becomes a noun code.
                  {U"the| |blorp", 3, U"9029", U"[] c0 w=blorp"},
                  {U"the| |blorp", 3, U"0202", U"[] c0 w=blorp codes=0101"},
                  // A noun after a verb and an object pronoun: a word not found
                  // is not reported handled, so the later rules still run.
                  {U"gave| |him| |blorp", 5, U"0388", U"[] c0 w=blorp"},
                  {U"gave| |him| |dog", 5, U"0388", U"[koira] c1 found r2 END"},
              });
}

}  // namespace
}  // namespace quorva::en_stage1_test
