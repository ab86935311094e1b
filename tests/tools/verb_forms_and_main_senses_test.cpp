// Through the headless translator with the dictionary the build wrote: a verb
// form reads as its verb before any noun or adjective of the same look, and a
// common word reads in its main sense (Finnish to English, and for the main
// senses English to Finnish too).
#include <gtest/gtest.h>

#include <string>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Expect_Translation;
using quorva::testing_support::Program_Built;

using Case = quorva::testing_support::TranslationCase;

TEST(VerbFormsAndMainSenses, VerbFormsReadAsTheirVerb) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        // The pronoun opens the sentence: a present participle of the same
        // letters is no reading here.
        {"He opettavat lapsia.", "They teach", "instructive"},
        {"Ne kuuluvat naapurille.", "They belong", "booming"},
        // A verb of one syllable's stem, not a noun or pronoun of that look.
        {"He saavat palkkaa.", "They get", "secret"},
        {"He jäävät kotiin.", "They stay", "ice"},
        {"He myyvät taloja.", "They sell", "mu"},
        {"He käyvät koulua.", "They go", "action"},
        // The past keeps its tense, in the English form now written (not
        // the rare irregular "wrought").
        {"He julkaisivat kirjan.", "They published", "publish "},
        {"Hän työskenteli Turussa.", "He worked", "wrought"},
        // A past participle in a perfect, not a noun's case stem (juone-:
        // juoni, a plot) nor a rare adjective of the same letters.
        {"He ovat juoneet teetä.", "have drunk", "plot"},
        {"Olen lukenut tämän kirjan.", "have read", "well-read"},
        {"Hän on käynyt Roomassa.", "has", "fermented"},
        // The noun keeps its case forms and a common adjective its line.
        {"Hän kertoi juonesta.", "plot", "drunk"},
        {"Hän on väsynyt.", "tired", "tire "},
        // A verb of one syllable in a long vowel, not a partitive ("sata").
        {"Poika saa lahjan.", "gets", "hundred"},
        {"Sata miestä tuli.", "hundred", "get"},
        // The past of a verb in -sta keeps its "s" (noutaa: to fetch), and
        // the past of a verb in -ata is no imperative in -sta (pelastaa).
        {"Vesi nousi nopeasti.", "rose", "got"},
        {"Hän pääsi kotiin.", "reached", "head"},
        {"Hän pelasi jalkapalloa.", "played", "rescued"},
        // An infinitive after an adjective, not a shorter noun form
        // (tietä: the partitive of "tie", road).
        {"Hyvä tietää.", "know", "road"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

TEST(VerbFormsAndMainSenses, FunctionWordsReadInTheirMainSense) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        // A cause, except where the word opens a question.
        {"Hän jäi kotiin, koska hän oli sairas.", "because he", "when"},
        {"Koska hän tulee?", "When", "Because"},
        {"Se on kuitenkin totta.", "however", "anyway"},
        {"Hän on edelleen kotona.", "still", " on home"},
        {"Hän odotti pitkään.", "long", "late"},
        {"Muut lapset leikkivät.", "Other children", "Another"},
        {"He asuvat eri maissa.", "different", "several"},
        // Adverbs and counts of the function-word list, not left as they
        // stand or read through a word of like look.
        {"Tuolloin hän asui Turussa.", "Then he lived", "There"},
        {"Hän ei syönyt paljoa.", "much", "paljoa"},
        {"Paikalla oli tuhansia ihmisiä.", "thousands of", "tuhansia"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

// A verb's main sense in both directions is the translation that the two
// dictionaries agree on (voittaa: win, lähettää: send, play: pelata, want:
// haluta), an English verb form is read as the verb (works), and a place
// whose forms are a language's too stays the place at the head of a sentence.
TEST(VerbFormsAndMainSenses, MainSensesOfCommonHomographsBothWays) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case finnish[] = {
        {"Sillanpää voitti.", "won", "beat"},
        {"Suomi voitti kultaa.", "won the gold", "beat"},
        {"He taistelivat pitkään.", "fought", "battled"},
        {"Hän lähetti kirjeen.", "sent", "broadcast"},
        {"Hän kasvatti lapset.", "raised", "brought"},
        {"Suomessa on paljon järviä.", "In Finland", "Finnish"},
        // The plural of a common adjective before a rare verb of its letters.
        {"Hän osti uusia kirjoja.", "new books", "renew"},
    };
    for (const Case& c : finnish)
        Expect_Translation(c);
    const Case english[] = {
        {"He works in an office.", "työskentelee", "kone"},
        {"The children played in the garden.", "Lapset ", "soittivat"},
        {"They play football.", "pelaavat", "soittavat"},
        {"We want peace.", "haluamme", "tahdomme"},
        {"The bag weighs ten kilos.", "painaa", "punnitsee"},
        {"The report shows a decline.", "näyttää", "näkyy"},
        // A progressive of a doubled consonant is its verb, not an
        // adjective in -y or -e of the same letters (runny, programme).
        {"The dog is running.", "Koira juoksee", "jatkuva"},
        {"He is programming.", "Hän ohjelmoi", "ohjelmisto"},
    };
    for (const Case& c : english)
        quorva::testing_support::Expect_Translation(c, true);
}

// An adverb in -sti is the English adverb of its adjective's translation, and
// the comparative in -mmin is "more" and that adverb, not a noun on the
// comparative's stem (tarke-: a diacritical mark).
TEST(VerbFormsAndMainSenses, AdverbsAndTheirComparativesFollowTheirAdjective) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Hän laski summan tarkasti.", "accurately", "true"},
        {"Kerro tarkemmin.", "more accurately", "diacritical"},
        {"Puhu selvemmin.", "more clearly", "selvemmin"},
        {"Hän juoksi nopeasti.", "quickly", "fast"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

}  // namespace
