// The English word-form probes on their own: plural nouns, past forms,
// comparison and adverbs, -ing forms.
#include "affixes_fixture.h"
#include "enfi/shared/english_form_probes.h"

namespace quorva::affixes_test {
namespace {

// Covers both outcomes of the plural probe. A hit gives the base's translation, its class and the
// plural flag, while a miss gives empty brackets and the lookup word after "w=". A miss can still
// leave a class behind: "its" after a number ends with c9 though it is not found, so the class
// alone doesn't prove a hit.
TEST_F(AffixTest, PluralProbeFindsRegularAndIrregularPlurals) {
    // The dictionary is loaded once for the whole test, and the word state is laid afresh for each
    // row, so rows don't depend on their order. In "3| |dogs" the word is at slot 3. Slots 1 and 2
    // are already copied to the target, so the brackets show just the new "koira".
    Run_Table(Try_English_Plural, {
                                      {U"ladies", 1, U"[nainen] c1 found plural"},
                                      {U"knives", 1, U"[veitsi] c1 found plural"},
                                      {U"women", 1, U"[nainen] c1 found plural"},
                                      {U"mice", 1, U"[hiiri] c1 found plural"},
                                      {U"children", 1, U"[lapsi] c1 found plural"},
                                      {U"reds", 1, U"[punainen] c5 found plural"},
                                      {U"its", 1, U"[se] c9 found plural"},
                                      // After a number only the function-word reading is refused.
                                      {U"3| |dogs", 3, U"[koira] c1 found plural"},
                                      {U"3| |its", 3, U"[] c9 w=its"},
                                      // An irregular plural stays plural when its base is not found.
                                      {U"firemen", 1, U"[] c0 w=firemen plural"},
                                      {U"dog", 1, U"[] c0 w=dog"},
                                  });
}

// Irregular forms come from the fixture's verb list, where "*go#went,gone%" puts the past before
// the comma and the participle after it. So "went" gives tense1 and "done" gives tense2.
TEST_F(AffixTest, PastProbeFindsRegularAndListedPastForms) {
    // "S1=go" means that the source token in slot 1 was replaced by the base verb. The regular
    // "walked" has no such mark, so its token must stay as written.
    Run_Table(Try_English_Past_Form, {
                                         {U"walked", 1, U"[kävellä] c3 found tense1"},
                                         {U"went", 1, U"[mennä] c3 found tense1 S1=go"},
                                         {U"done", 1, U"[tehdä] c3 found tense2 S1=do"},
                                         {U"overate", 1, U"[syödä liikka] c3 found tense1 S1=eat"},
                                         {U"overeat", 1, U"[syödä liikka] c3 found"},
                                         // Past and participle alike: the simple past.
                                         {U"abode", 1, U"[asua] c3 found tense1 S1=abide"},
                                         // A listed verb missing from the dictionary keeps its source token.
                                         {U"sang", 1, U"[] c0 w=sing tense1"},
                                         {U"sung", 1, U"[] c0 w=sing tense2"},
                                         {U"parked", 1, U"[] c1 w=parked"},
                                     });
    // The state must be laid again here, because the last row of the table left the class and
    // lookup word of "parked".
    Prepare({U"went"});
    Try_English_Past_Form();
    EXPECT_EQ(To_Utf8(Headword), "go");
    // The outcome line says "found" for other values too, such as the 9 that a number gets from
    // the full affix analysis, so the exact value is checked here.
    EXPECT_EQ(LookupFound, 1);
}

// The probe returns the base adjective without any mark for the degree or the adverb. "quickly"
// gives "nopea" with class 5 here, while Strip_English_Affixes turns the same word into the adverb
// "nopeasti" with class 9.
TEST_F(AffixTest, AdjectiveProbeFindsComparisonAndAdverbs) {
    Run_Table(Try_English_Adjective_Base, {
                                              {U"larger", 1, U"[suuri] c5 found"},
                                              {U"taller", 1, U"[pitkä] c5 found"},
                                              {U"happier", 1, U"[onnellinen] c5 found"},
                                              // A doubled consonant goes with "-er".
                                              {U"bigger", 1, U"[iso] c5 found"},
                                              {U"biggest", 1, U"[iso] c5 found"},
                                              // Only adjectives have comparatives.
                                              {U"walker", 1, U"[] c0 w=walker"},
                                              // The adjective reading of a word read first
                                              // as a noun or a verb.
                                              {U"younger", 1, U"[nuori] c5 found"},
                                              {U"calmest", 1, U"[rauhallinen] c5 found"},
                                              {U"quickly", 1, U"[nopea] c5 found"},
                                              {U"calmly", 1, U"[rauhallinen] c5 found"},
                                              {U"happily", 1, U"[onnellinen] c5 found"},
                                              {U"probably", 1, U"[todennäköinen] c5 found"},
                                              {U"wholly", 1, U"[kokonainen] c5 found"},
                                              {U"musically", 1, U"[musiikki] c1 found"},
                                          });
}

TEST_F(AffixTest, IngProbeFindsOnlyVerbs) {
    // The two misses differ in the class they leave: "parking" keeps c1 from its noun reading,
    // while "walk", which has no -ing ending, stays at c0. Neither may set the ing flag.
    Run_Table(Try_English_Ing_Form, {
                                        {U"running", 1, U"[juosta] c3 found ing"},
                                        {U"making", 1, U"[tehdä] c3 found ing"},
                                        {U"parking", 1, U"[] c1 w=parking"},
                                        {U"walk", 1, U"[] c0 w=walk"},
                                    });
}

}  // namespace
}  // namespace quorva::affixes_test
