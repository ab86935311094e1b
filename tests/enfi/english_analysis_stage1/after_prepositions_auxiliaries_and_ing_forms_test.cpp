// Rules of the English-source analysis after prepositions, auxiliaries and
// -ing forms, and the classification by the plain lookup.
#include "stage1_fixture.h"

namespace quorva::en_stage1_test {
namespace {

constexpr auto kAfterPrepositionsBlock = En_Stage1_After_Prepositions_Auxiliaries_And_Ing_Forms;

TEST_F(Stage1Test, ReportedAfterPrepositionsAndAuxiliaries) {
    Run_Table(kAfterPrepositionsBlock,
              {
                  // After a preposition an adjective, reported; after "to" not here.
                  {U"in| |big", 3, U"90", U"[iso] c5 found r2 END"},
                  {U"to| |big", 3, U"90", U"[iso] c5 found END"},
                  // "will be" and a past form: "is" and the participle.
                  {U"it| |will be| |used", 5, U"2903", U"[käyttää] c3 found tense2 r2 T3=is codes=2995 END"},
                  {U"it| |will be| |walk", 5, U"2903", U"[kävellä] c3 found r2 END"},
                  {U"x| |y| |walk", 5, U"2901", U"[kävellä] c3 found r2 END", U"x| |kissat ja koirat"},
                  {U"x| |dog| |cat|.", 5, U"0101", U"[kissa] c1 found r2 END"},
              });
}

TEST_F(Stage1Test, IngFormsEndingsAndFinnishAuxiliaries) {
    Run_Table(
        kAfterPrepositionsBlock,
        {
            {U"it| |could| |walk", 5, U"2903", U"[kävellä] c3 found END", U"it| |voisi"},
            // The first word in -ing: the third infinitive in the verb's harmony.
            {U"walking| |is| |fun", 1, U"", U"[kävelemässä] c8 found ing END"},
            {U"running| |is| |fun", 1, U"", U"[juoksemassa] c8 found ing END"},
            {U"big| |knives", 3, U"05", U"[veitsi] c1 found plural END"},
            {U"x| |ladies", 3, U"33", U"[nainen] c1 found plural END"},
            {U"the| |meeting", 3, U"33", U"[kokous] c1 found END"},
            {U"they| |walking", 3, U"29", U"[kävelemässä] c8 found ing END", U"", [] { PrevPlural = 1; }},
            // After a preposition or an adjective: the verbal noun.
            {U"x| |in| |walking", 5, U"0190", U"[käveleminen] c1 found ing END"},
            {U"x| |quick| |running", 5, U"0105", U"[juokseminen] c1 found ing END", U"",
             [] { PrevWordClass = 5; }},
            // The Finnish auxiliaries before the verb are rewritten.
            {U"he| |had been| |walking", 5, U"2903", U"[kävellä] c3 found tense1 ing T3=hän  codes=2988 END",
             U"he| |hän oli ollut"},
            {U"he| |had been| |blorping", 5, U"2903", U"[] c0 w=blorping", U"he| |hän oli ollut"},
            {U"they| |are not| |walking", 5, U"2903",
             U"[kävellä] c3 found tense2 ing T3=eivät codes=2995 END", U"they| |he eivät ole"},
            {U"it| |is| |walking", 5, U"2903", U"[kävellä] c3 found ing T3=it codes=2929 END", U"it| |se on"},
            {U"x| |is| |dog", 5, U"2933", U"[koira] c1 found END", U"x| |hän on"},
            {U"he| |abode", 3, U"29", U"[asua] c3 found tense2 END"},
        });
}

TEST_F(Stage1Test, ClassFromTheWordBeforeAndGenitives) {
    Run_Table(kAfterPrepositionsBlock,
              {
                  {U"x| |dog| |is", 3, U"01", U"[koira] c1 found END"},
                  {U"x| |quickly| |used", 5, U"9101", U"[käyttää] c3 found tense3 END", U"x| |nopeasti"},
                  // A genitive marks its own slot and stays singular.
                  {U"dog's| |house", 1, U"", U"[koira] c1 found gen1 END"},
              });
}

TEST_F(Stage1Test, ClassificationByThePlainLookup) {
    Run_Table(kAfterPrepositionsBlock, {
                                           // One class: the plain hit stays.
                                           {U"dog", 1, U"", U"[koira] c1 found END"},
                                           // Kept as themselves with their codes, in one slot.
                                           {U"in| |the| |house", 1, U"", U"[in] c90 found END"},
                                           {U"he| |is", 1, U"", U"[he] c29 found END"},
                                           {U"their| |dogs", 1, U"", U"[their] c98 found END"},
                                           // A verb reading among others is given up.
                                           {U"hope| |is", 1, U"", U"[] c1 w=hope"},
                                           // A hit refused by one rule is taken back before the next lookup:
                                           // one slot, not two.
                                           {U"x| |that", 3, U"03", U"[että] c9 found END"},
                                       });
}

}  // namespace
}  // namespace quorva::en_stage1_test
