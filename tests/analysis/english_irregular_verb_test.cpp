// English irregular verb forms found in the irregular-verb list.
#include "english_words_fixture.h"

namespace quorva {
namespace {

class EnglishIrregularVerbTest : public EnglishWordTest {};

TEST_F(EnglishIrregularVerbTest, PastFormsAndParticiples) {
    struct Case {
        const char32_t* word;
        const char32_t* expect;  // LookupWord, Tense, IrregularTense, argument
    };
    const Case cases[] = {
        {U"overeaten", U"overeat 2 2 2"},  // a participle only
        {U"overate", U"overate 1 1 7"},    // a simple past: the word stays
        {U"abode", U"abide 2 2 2"},        // both forms alike: the participle
        {U"abide", U"abide 0 0 7"},        // a base form is never recognised
        {U"walked", U"walked 0 0 7"},     {U"", U" 0 0 7"},
    };
    for (const Case& c : cases) {
        Prepare({c.word, 1});
        long argument = 7;
        Find_Irregular_Verb(argument);
        EXPECT_EQ(
            To_Utf8(LookupWord + U" " + CStr(Tense) + U" " + CStr(IrregularTense) + U" " + CStr(argument)),
            To_Utf8(c.expect))
            << To_Utf8(c.word);
    }
}

// The first of two entries is used, and the first entry of the list has no
// "*" before it in a list that lost its first character.
TEST_F(EnglishIrregularVerbTest, FirstEntryWins) {
    IrregularVerbs = U"mow#mowed,mown%*mow#mowed,mowen%*sow#sowed,sown%";
    for (const char32_t* word : {U"mown", U"sown"}) {
        Prepare({word, 1});
        long argument = 0;
        Find_Irregular_Verb(argument);
        EXPECT_EQ(argument, 2);
        EXPECT_EQ(To_Utf8(LookupWord), word == Text(U"mown") ? "mow" : "sow");
    }
}

}  // namespace
}  // namespace quorva
