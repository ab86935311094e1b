// Finnish to English through the headless translator with the dictionary the
// build wrote: regular Finnish word forms that the analyser or the data
// missed are translated, not copied into the English: the local case forms
// of the quantifiers moni, usea, muu and eräs read as the quantifier with
// its preposition (not a name or a noun of like spelling), the
// comparatives of plain adjectives read as English comparatives, and the
// adverbs of adjectives in -kas, -ton and -ras as English adverbs.
#include <gtest/gtest.h>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Program_Built;

using Case = quorva::testing_support::TranslationCase;

TEST(QuantifierCaseForms, ReadAsTheQuantifier) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Monella on auto.", "Many has", "Mona"},
        {"Se on tärkeää monille.", "many", "monille"},
        {"Monissa maissa on lakeja.", "In many", "mon"},
        {"Trump sanoi sen useissa haastatteluissa.", "in several interviews", "use"},
        {"He asuvat muussa kaupungissa.", "in other city", "muussa"},
        {"Ryhmä tuottaa muulle poliisille selvityksiä.", "to other police", "muulle"},
        {"Kirje tuli muulta kunnalta.", "from other", "mule"},
        {"He asuivat eräässä talossa.", "in one house", "eräässä"},
    };
    for (const Case& c : cases)
        quorva::testing_support::Expect_Translation(c);
}

TEST(ComparativeForms, ReadAsMoreAndTheAdjective) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        // A stem in -e of an adjective in -a or -ä; a short English
        // adjective compares with its ending.
        {"Kivi on kovempi kuin puu.", "harder", "kovempi"},
        {"Ilma on kuivempi kuin eilen.", "drier", "kuivempi"},
        {"Kivet ovat kovemmat kuin puut.", "harder", "kovemmat"},
        // An adjective that keeps its last vowel.
        {"Verotus on kireämpi kuin ennen.", "tighter", "kireämpi"},
        {"Valo on himmeämpi kuin eilen.", "duller", "himmeämpi"},
        // A comparative that is a noun of its own stays that noun.
        {"Vanhempi tuli kotiin.", "parent", "more old"},
    };
    for (const Case& c : cases)
        quorva::testing_support::Expect_Translation(c);
}

TEST(AdverbForms, AdverbOfAnAdjectiveWithAnotherStem) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Koira nuuhkii tarmokkaasti laatikkoa.", "energetically", "tarmokkaasti"},
        {"Se päättyi kohtalokkaasti.", "fatally", "kohtalokkaasti"},
        {"Hän nousi vaivattomasti ylös.", "effortlessly", "vaivattomasti"},
        {"Hän vastasi haluttomasti.", "answered reluctantly", "tom"},
        {"Hän rukoili hartaasti.", "devoutly", "hartaasti"},
    };
    for (const Case& c : cases)
        quorva::testing_support::Expect_Translation(c);
}

}  // namespace
