// Finnish to English through the headless translator with the dictionary the
// build wrote: the local case forms of the quantifiers moni, usea, muu and
// eräs read as the quantifier with its preposition, not as a name or a noun
// of like spelling, nor copied into the English.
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

}  // namespace
