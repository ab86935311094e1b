// Rules of the English-source analysis on the word's neighbours and on
// hyphenated words.
#include "stage1_fixture.h"

namespace quorva::en_stage1_test {
namespace {

void Previous_Plural_Noun() {
    PrevPlural = 1;
    PrevWordClass = 1;
}

TEST_F(Stage1Test, DeterminersAgreementAndCodes) {
    Run_Table(
        En_Stage1_Neighbours_And_Hyphenated_Words,
        {
            // After an article, in any letter case: a noun, else an adjective.
            {U"The| |dog", 3, U"90", U"[koira] c1 found r2 END"},
            {U"the| |quick", 3, U"90", U"[nopea] c5 found r2 END"},
            // A plural after a plural noun: the noun before becomes its
            // attribute.
            {U"dogs| |cats", 3, U"01", U"[kissa] c1 found plural r2 codes=88 END", U"", Previous_Plural_Noun},
            // A word found unchanged is given back and found by a later rule.
            {U"dogs| |news| |is", 3, U"01", U"[uutiset] c1 found r2 END", U"", Previous_Plural_Noun},
            {U"dog| |uses| |to", 3, U"01", U"[käyttää] c3 found plural r2 END"},
            {U"cats|.", 1, U"", U"[kissa] c1 found plural r2 END"},
            {U"i| |walking| |the", 3, U"29", U"[kävellä] c3 found ing r2 END"},
            {U"his| |cats", 3, U"98", U"[kissa] c1 found plural r2 END"},
            // "95" is searched code by code: "09" "50" holds none.
            {U"x| |y| |meeting| |his| |dog", 5, U"0950", U"[kokous] c1 found r2 END"},
            {U"x| |y| |meeting| |his| |dog", 5, U"9550", U"[] c0 w=meeting"},
            {U"big| |dog| |is", 3, U"33", U"[koira] c1 found r2 END"},
        });
}

TEST_F(Stage1Test, GenitivesPluralTagsAndRelatives) {
    Run_Table(
        En_Stage1_Neighbours_And_Hyphenated_Words,
        {
            {U"John's| |quick", 3, U"01", U"[nopea] c5 found r2 END", U"", [] { Set_Tag_At(1, U"g1"); }},
            {U"John's| |dogs", 3, U"01", U"[koira] c1 found plural r2 END", U"",
             [] { Set_Tag_At(1, U"g1"); }},
            {U"dog| |walking", 3, U"01", U"[joka kävellä] c8 found ing r2 END"},
            {U"people| |use", 3, U"01", U"[käyttää] c3 found r2 END", U"", [] { Set_Tag_At(1, U"pl"); }},
        });
}

TEST_F(Stage1Test, FixedWordsAndSubjects) {
    Run_Table(En_Stage1_Neighbours_And_Hyphenated_Words,
              {
                  {U"so| |big", 1, U"", U"[niin] c8 found END"},
                  {U"dogs| |and| |cats", 3, U"01", U"[ja] c8 found END"},
                  // Only from the second word on.
                  {U"and| |cats", 1, U"", U"[] c0 w=and"},
                  {U"dogs| |or| |cats", 3, U"01", U"[tai] c8 found END"},
                  {U"the| |Plains", 3, U"90", U"[Plains] c1 found END"},
                  // A verb after a subject pronoun, found but not reported.
                  {U"they| |walks", 3, U"29", U"[kävellä] c3 found plural END"},
              });
}

TEST_F(Stage1Test, HyphenatedWordsPartByPart) {
    Run_Table(En_Stage1_Neighbours_And_Hyphenated_Words,
              {
                  {U"a| |dog-house", 3, U"88", U"[koira-talo] c1 found END"},
                  // A first part not found stands as written.
                  {U"a| |Zorb-house", 3, U"88", U"[Zorb-talo] c1 found END"},
                  // "like" found as a noun: no "mainen" is added after it.
                  {U"a| |child-like", 3, U"88", U"[lapsi-tykkäys] c1 found END"},
                  // No part found: the slots and the word are as before.
                  {U"a| |zorb-blah", 3, U"88", U"[] c0 w=zorb-blah"},
              });
}

TEST_F(Stage1Test, MinusLikeIsTheAdjectiveEndingWhenLikeIsNoNoun) {
    Serve_Dictionary({U"like"});
    Run_Table(En_Stage1_Neighbours_And_Hyphenated_Words,
              {{U"a| |child-like", 3, U"88", U"[lapsi-mainen] c1 found END"}});
}

}  // namespace
}  // namespace quorva::en_stage1_test
