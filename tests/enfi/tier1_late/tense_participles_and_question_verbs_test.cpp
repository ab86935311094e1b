// Tier-1 rules on tense, participles and question verbs: each case lays a
// sentence state, runs the block and compares the slots and codes after it.
#include "enfi/tier1/tier1_rules.h"
#include "tier1_late_fixture.h"

namespace quorva::tier1_late_test {
namespace {

// The cases of the test below leave slots and codes as they were, so the effect of a rule shows
// only in the global Tense.
void Expect_Tense(long tense) {
    EXPECT_EQ(Tense, tense);
}

// The word before the verb decides how its past form is read. Tense goes in as 1 and comes out as
// 2 after "ei oli", as 3 after nuo, an adjective or a possessive word, and still as 1 after a
// pronoun coded 29. The verb is neither conjugated nor coded at this point; the block goes on, and
// rules further down can build the form from the new tense.
TEST_F(Tier1LateTest, TenseFixesFallThroughWithTheNewTense) {
    const Word participle{.cls = 3, .tense = 1};
    // The first two cases have the same code 88 on the word before, yet end with tense 2 and 3, so
    // there the word itself decides and not its code.
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs, {
                                                              {.name = "after ei oli: perfect",
                                                               .source = U"he| |not| |spoken",
                                                               .source_index = 5,
                                                               .target = U"hän| |ei oli| |puhua",
                                                               .codes = U"2988",
                                                               .word = participle,
                                                               .target_out = U"hän| |ei oli| |puhua",
                                                               .codes_out = U"2988",
                                                               .check = [] { Expect_Tense(2); }},
                                                              {.name = "after those: passive",
                                                               .source = U"those| |built",
                                                               .source_index = 3,
                                                               .target = U"nuo| |rakentaa",
                                                               .codes = U"88",
                                                               .word = participle,
                                                               .target_out = U"nuo| |rakentaa",
                                                               .codes_out = U"88",
                                                               .check = [] { Expect_Tense(3); }},
                                                              {.name = "after an adjective: passive",
                                                               .source = U"well| |built",
                                                               .source_index = 3,
                                                               .target = U"hyvin| |rakentaa",
                                                               .codes = U"05",
                                                               .word = participle,
                                                               .target_out = U"hyvin| |rakentaa",
                                                               .codes_out = U"05",
                                                               .check = [] { Expect_Tense(3); }},
                                                              {.name = "after a possessive word: passive",
                                                               .source = U"his| |built",
                                                               .source_index = 3,
                                                               .target = U"hänen| |rakentaa",
                                                               .codes = U"98",
                                                               .word = participle,
                                                               .target_out = U"hänen| |rakentaa",
                                                               .codes_out = U"98",
                                                               .check = [] { Expect_Tense(3); }},
                                                              {.name = "after a pronoun: unchanged",
                                                               .source = U"he| |built",
                                                               .source_index = 3,
                                                               .target = U"hän| |rakentaa",
                                                               .codes = U"29",
                                                               .word = participle,
                                                               .target_out = U"hän| |rakentaa",
                                                               .codes_out = U"29",
                                                               .check = [] { Expect_Tense(1); }},
                                                          });
}

// Besides the current word, these rules rewrite words one or two places back, in the slot, in the
// trail or in both. A word's code starts at the digit with its slot's number, so slot 3 owns
// digits 3 and 4: About goes from 88 to 05 there, and oltu from 05 to 95 as it becomes ollut. The
// "as" in slot 1 changes digits 1 and 2 from 90 to 88.
TEST_F(Tier1LateTest, WordSensesAndCodesBeforeTheCurrentWord) {
    // The first two cases differ only in the capitals of the English words; the target is the same
    // in both. The sense therefore has to be chosen from the source slots.
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs,
              {
                  {.name = "pakottaa after a capitalised noun is joukue",
                   .source = U"Special| |Forces",
                   .source_index = 3,
                   .target = U"erikois| |pakottaa",
                   .codes = U"01",
                   .word = {.cls = 3},
                   .target_out = U"erikois| |joukue",
                   .codes_out = U"01",
                   .check =
                       [] {
                           // joukue is a noun, so the class must leave 3 along with the word, or
                           // later rules would take it for a verb.
                           EXPECT_EQ(WordClass, 1);
                           // joukue is written in its base form, so the plural of "Forces" is
                           // carried by Plural alone.
                           EXPECT_EQ(Plural, 1);
                       }},
                  {.name = "pakottaa after a lower-case word stays a verb",
                   .source = U"special| |forces",
                   .source_index = 3,
                   .target = U"erikois| |pakottaa",
                   .codes = U"01",
                   .word = {.cls = 3},
                   .target_out = U"erikois| |pakottaa",
                   .codes_out = U"01",
                   .check = [] { EXPECT_EQ(WordClass, 3); }},
                  {.name = "About before the word becomes a modifier",
                   .source = U"talk| |About| |it",
                   .source_index = 5,
                   .target = U"puhua| |noin| |asia",
                   .codes = U"0388",
                   .target_out = U"puhua| |noin| |asia",
                   .codes_out = U"0305"},
                  {.name = "oltu before a modifier is the auxiliary ollut",
                   .source = U"it| |been| |good",
                   .source_index = 5,
                   .target = U"se| |oltu| |hyvä",
                   .codes = U"2905",
                   .word = {.cls = 5},
                   .target_out = U"se| |ollut| |hyvä",
                   .codes_out = U"2995"},
                  {.name = "Vähän before a plural noun is muutamia",
                   .source = U"few| |houses",
                   .source_index = 3,
                   .target = U"Vähän| |talo",
                   .codes = U"05",
                   .word = {.plural = 1},
                   .target_out = U"muutamia| |talo",
                   .codes_out = U"05"},
                  {.name = "as before a pronoun after a preposition is kun",
                   .source = U"as| |he| |spoke",
                   .source_index = 5,
                   .target = U"as| |hän| |puhua",
                   .codes = U"9029",
                   .word = {.cls = 3},
                   .target_out = U"kun| |hän| |puhua",
                   .codes_out = U"8829"},
              });
}

// The rule needs two things together: a compass point as headword and a capital on the next source
// word. Before "England" the word is coded 01, "90" to "9001", and the block returns true. Before
// "of" it falls through with the trail unchanged. The Finnish word keeps its base form either way.
TEST_F(Tier1LateTest, CompassPointBeforeACapitalisedWordIsANoun) {
    // The third case also has "England" next and even a capital of its own; the absence of a
    // headword is enough to keep the rule from acting.
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs,
              {
                  {.name = "before a capital",
                   .source = U"in| |north| |England",
                   .source_index = 3,
                   .target = U"in| |pohjoinen",
                   .codes = U"90",
                   .word = {.headword = U"north"},
                   .returns = true,
                   .target_out = U"in| |pohjoinen",
                   .codes_out = U"9001"},
                  {.name = "before a lower-case word",
                   .source = U"in| |north| |of",
                   .source_index = 3,
                   .target = U"in| |pohjoinen",
                   .codes = U"90",
                   .word = {.headword = U"north"},
                   .target_out = U"in| |pohjoinen",
                   .codes_out = U"90"},
                  {.name = "a word without a headword is no compass point",
                   .source = U"in| |Xyzzy| |England",
                   .source_index = 3,
                   .target = U"in| |xyzzy",
                   .codes = U"90",
                   .target_out = U"in| |xyzzy",
                   .codes_out = U"90"},
              });
}

// Three words become two: the adverb moves from slot 3 to slot 1, and slot 3 takes "ei ole"
// together with the participle, so that nothing stands between them. The trail "8805" covered
// slots 1 and 3 while the verb in slot 5 had no code yet; "8888" covers the same two slots, which
// are now the whole sentence.
TEST_F(Tier1LateTest, NegativePerfectPutsEiOleBeforeTheParticiple) {
    // Tense 2 is the perfect, the same value that a past form is given after "ei oli".
    const Word perfect{.cls = 3, .tense = 2};
    // The participle is written with a blank after it, and the rest of the translation brings its
    // own blank in front. That is why "puhunut " ends in one blank and "puhunut  asiasta" holds
    // two; the expected strings must keep them.
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs,
              {
                  {.name = "one-word verb",
                   .source = U"not| |really| |spoken",
                   .source_index = 5,
                   .target = U"ei ole| |todella| |puhua",
                   .codes = U"8805",
                   .word = perfect,
                   .returns = true,
                   .target_out = U"todella| |ei ole puhunut ",
                   .codes_out = U"8888"},
                  {.name = "the rest of the translation follows",
                   .source = U"not| |really| |spoken",
                   .source_index = 5,
                   .target = U"ei ole| |todella| |puhua asiasta",
                   .codes = U"8805",
                   .word = perfect,
                   .returns = true,
                   .target_out = U"todella| |ei ole puhunut  asiasta",
                   .codes_out = U"8888"},
              });
}

// The ending follows the verb's vowels: puhu + massa, tietä + mässä. At the start of a sentence
// the next source word decides: "in" and "of" let the rule act, "the" leaves puhua alone with an
// empty trail. Later in the sentence the rule acts after "is", which keeps its slot and its 95,
// and the verb adds 03, so "2995" becomes "299503".
TEST_F(Tier1LateTest, IngVerbsTakeTheMassaForm) {
    // The -ing form is a mark of its own beside the verb class; no tense is given with it.
    const Word ing{.cls = 3, .ing = 1};
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs,
              {
                  {.name = "opening the sentence before a preposition",
                   .source = U"Speaking| |in| |public",
                   .target = U"puhua",
                   .word = ing,
                   .returns = true,
                   .target_out = U"puhumassa ",
                   .codes_out = U"03"},
                  {.name = "front-vowel verb",
                   .source = U"Knowing| |of| |it",
                   .target = U"tietää",
                   .word = ing,
                   .returns = true,
                   .target_out = U"tietämässä ",
                   .codes_out = U"03"},
                  {.name = "opening the sentence before an article: no rule",
                   .source = U"Speaking| |the| |truth",
                   .target = U"puhua",
                   .word = ing,
                   .target_out = U"puhua",
                   .codes_out = U""},
                  {.name = "after is, with the rest of the translation",
                   .source = U"he| |is| |speaking",
                   .source_index = 5,
                   .target = U"hän| |is| |puhua asiasta",
                   .codes = U"2995",
                   .word = ing,
                   .returns = true,
                   .target_out = U"hän| |is| |puhumassa  asiasta",
                   .codes_out = U"299503"},
              });
}

// One call settles two words: the noun is coded 01, and "of" is copied to slot 5 with code 91, so
// "61" becomes "610191". The noun stays talo here. The first rule block treats the same English
// sentence differently: it writes talon, uses up the "of" and adds no slot for it.
TEST_F(Tier1LateTest, NounAfterAPostpositionTakesOfIntoTheTarget) {
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs,
              {
                  {.name = "plural noun",
                   .source = U"behind| |houses| |of| |John",
                   .source_index = 3,
                   .target = U"takana| |talo",
                   .codes = U"61",
                   .word = {.plural = 1},
                   .returns = true,
                   .target_out = U"takana| |talo| |of",
                   .codes_out = U"610191",
                   .check =
                       [] {
                           // The source has moved on from slot 3 to the "of" in slot 5, which is
                           // already in the target; otherwise that word would be handled a second
                           // time.
                           EXPECT_EQ(SourceIndex, 5);
                           // talo is written the same for one house or several, so this tag is
                           // what still tells the number of slot 3. For the singular the tag stays
                           // blank.
                           EXPECT_EQ(To_Utf8(TagAt(3)), "pl");
                       }},
                  {.name = "singular noun: no tag",
                   .source = U"behind| |house| |of| |John",
                   .source_index = 3,
                   .target = U"takana| |talo",
                   .codes = U"61",
                   .returns = true,
                   .target_out = U"takana| |talo| |of",
                   .codes_out = U"610191",
                   .check = [] { EXPECT_EQ(To_Utf8(TagAt(3)), "  "); }},
              });
}

// The -minen noun moves from slot 1 to behind the genitive it governs and shares that word's slot,
// as in "talon lukeminen". Slot 1 is emptied but not removed, so the later slots keep their
// numbers and still match their codes. The possessive goes from 98 to 88 and the current word adds
// 88, which turns "0198" into "018888".
TEST_F(Tier1LateTest, NounAfterMinenNounAndPossessiveTakesTheGenitive) {
    // Plural affects only the noun: talon becomes talojen, while lukeminen is the same in both
    // cases.
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs, {
                                                              {.name = "singular",
                                                               .source = U"reading| |his| |house",
                                                               .source_index = 5,
                                                               .target = U"lukeminen| |hänen| |talo",
                                                               .codes = U"0198",
                                                               .returns = true,
                                                               .target_out = U"| |hänen| |talon lukeminen",
                                                               .codes_out = U"018888"},
                                                              {.name = "plural",
                                                               .source = U"reading| |his| |houses",
                                                               .source_index = 5,
                                                               .target = U"lukeminen| |hänen| |talo",
                                                               .codes = U"0198",
                                                               .word = {.plural = 1},
                                                               .returns = true,
                                                               .target_out = U"| |hänen| |talojen lukeminen",
                                                               .codes_out = U"018888"},
                                                          });
}

// These rules finish the word, so the block returns true. A participle that opens the sentence
// becomes puhuttu and is coded 05, not 03, so later rules meet an adjective instead of a verb; the
// rest of its translation stays behind it. A verb with Plural 1 after a noun coded 01 is
// conjugated and coded 03.
TEST_F(Tier1LateTest, ParticiplesAndPluralVerbs) {
    // The last vowel of the stem is doubled, puhu to puhuu. The stem syö already ends in two
    // vowels, so nothing is added to it.
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs,
              {
                  {.name = "participle opening the sentence is an adjective",
                   .source = U"Spoken| |words",
                   .target = U"puhua asiasta",
                   .word = {.cls = 3, .tense = 2},
                   .returns = true,
                   .target_out = U"puhuttu asiasta",
                   .codes_out = U"05"},
                  {.name = "plural verb after a noun",
                   .source = U"houses| |speak",
                   .source_index = 3,
                   .target = U"talo| |puhua",
                   .codes = U"01",
                   .word = {.cls = 3, .plural = 1},
                   .returns = true,
                   .target_out = U"talo| |puhuu",
                   .codes_out = U"0103"},
                  {.name = "plural verb whose stem ends in a diphthong",
                   .source = U"houses| |eat",
                   .source_index = 3,
                   .target = U"talo| |syödä",
                   .codes = U"01",
                   .word = {.cls = 3, .plural = 1},
                   .returns = true,
                   .target_out = U"talo| |syö",
                   .codes_out = U"0103"},
              });
}

// The verb leaves slot 5 for the slot held in QuestionWillPos and goes in front of the word
// already there, with the suffix that suits its vowels: puhu + ko, tiedä + kö. The rest of its
// translation travels with it, so sen lands between tiedäkö and tulla. The trail stays "8829",
// because the two words that remain had their codes before the verb was reached.
TEST_F(Tier1LateTest, VerbOfAWillQuestionGoesToTheSlotOfWill) {
    // The position of "Will" is state of its own beside the slots and the trail, so each case has
    // to set it. The block clears it, and a value left from the case before would not do.
    const auto will_at_1 = [] { QuestionWillPos = 1; };
    // Zero means that no "Will" is waiting for its verb. With the position still at 1, a later
    // verb of the same sentence could be moved to slot 1 as well.
    const auto will_spent = [] { EXPECT_EQ(QuestionWillPos, 0); };
    Run_Cases(Tier1_Tense_Participles_And_Question_Verbs,
              {
                  {.name = "back-vowel verb",
                   .source = U"Will| |he| |speak| |?",
                   .source_index = 5,
                   .target = U"tulla| |hän| |puhua",
                   .codes = U"8829",
                   .word = {.cls = 3},
                   .returns = true,
                   .target_out = U"puhuko tulla| |hän",
                   .codes_out = U"8829",
                   .more = will_at_1,
                   .check = will_spent},
                  {.name = "front-vowel verb with the rest of its translation",
                   .source = U"Will| |he| |know| |it| |?",
                   .source_index = 5,
                   .target = U"tulla| |hän| |tietää sen",
                   .codes = U"8829",
                   .word = {.cls = 3},
                   .returns = true,
                   .target_out = U"tiedäkö sen tulla| |hän",
                   .codes_out = U"8829",
                   .more = will_at_1,
                   .check = will_spent},
              });
}

}  // namespace
}  // namespace quorva::tier1_late_test
