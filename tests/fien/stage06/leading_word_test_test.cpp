// The head-of-word list test answers as the plain search it stands for,
// Occurs(" " + head, list), for heads of every shape: one word and its blank,
// a whole word without a blank, an empty head, a lone blank, heads with two
// blanks, ä/ö, one-letter words, words at the start and end of the list and
// prefixes of listed words, in constant lists and in the lexicon's case
// prepositions as each direction sets them, also after they change.
#include "fien/stage06/leading_word_test.h"

#include <gtest/gtest.h>

#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {
namespace {

const TextView kHeads[] = {
    U"in ", U"in",  U"i ",   U"into ", U"int ",   U"from ",  U"by ",    U"of ", U"at ", U"upon ",  U"with ",
    U"",    U" ",   U"  ",   U"in  ",  U" in ",   U"in in ", U"to be ", U"ä ",  U"ö ",  U"äö ",    U"a ",
    U"b ",  U"my ", U"its ", U"it ",   U"their ", U"the ",   U"With ",  U"IN ", U"x",   U"about ",
};

void Expect_As_Plain_Search(TextView list) {
    for (const TextView head : kHeads) {
        const bool plain = Occurs(U" " + Text(head), list);
        EXPECT_EQ(Leads_In_List(head, list), plain) << To_Utf8(head) << " in \"" << To_Utf8(list) << "\"";
    }
}

TEST(LeadingWordTest, AnswersAsThePlainSearchInConstantLists) {
    for (const TextView list :
         {TextView(U" my your our their his her its "), TextView(U" in  in  as from ä "), TextView(U"in at"),
          TextView(U" "), TextView(U""), TextView(U" ö  ä "), TextView(U"  in  ")})
        Expect_As_Plain_Search(list);
}

TEST(LeadingWordTest, AnswersAsThePlainSearchInTheCasePrepositionsOfBothDirections) {
    const Text kept = CasePrepositions.str();
    for (const bool finnish : {true, false, true}) {
        if (finnish)
            Init_Finnish_Lists();
        else
            Init_English_Lists();
        Expect_As_Plain_Search(CasePrepositions);
        // A list changed in place answers from its new text.
        CasePrepositions = Text(CasePrepositions.str()) + U"ä ";
        Expect_As_Plain_Search(CasePrepositions);
    }
    CasePrepositions = kept;
}

}  // namespace
}  // namespace quorva
