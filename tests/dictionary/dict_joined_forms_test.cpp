// The comparisons the English word forms make without the joined or
// lower-case copy answer as the comparisons of the made texts, for every
// pair of a table of words (empty, one letter, capitals, ä and ö, blanks).
#include <gtest/gtest.h>

#include "dictionary/english_forms.h"

namespace quorva {
namespace {

TEST(DictJoinedForms, AnswerAsTheComparisonsOfTheMadeTexts) {
    const Text words[] = {U"",        U"a",       U"A",           U"ä",          U"Ä",        U"t",
                          U"talo",    U"Talo",    U"taloa",       U"TALOA",      U"talota",   U"talotta",
                          U"taloä",   U"TalOä",   U"talo a",      U"maata",      U"Maata",    U"saarimaata",
                          U"country", U"Country", U"big country", U"bigCOUNTRY", U"year old", U"5 YEAR OLD",
                          U"ö",       U"Öljy",    U"öljyä",       U"ÖLJYÄ",      U" ",        U"a ",
                          U"is ",     U"IS a"};
    const Text endings[] = {U"",  U"a",     U"ä",       U"ta",       U"tä",      U"tta", U"ttä",
                            U"t", U"maata", U"country", U"year old", U" states", U"is ", U"öljyä"};
    for (const Text& word : words) {
        for (const Text& ending : endings) {
            SCOPED_TRACE(To_Utf8(word) + " / " + To_Utf8(ending));
            EXPECT_EQ(Ends_With_Lower(word, ending), LCase(Right(word, Len(ending))) == ending);
            for (const Text& head : words) {
                SCOPED_TRACE(To_Utf8(head));
                EXPECT_EQ(Is_Joined(word, head, ending), word == head + ending);
                EXPECT_EQ(Lower_Is_Joined(word, head, ending), LCase(word) == head + ending);
                EXPECT_EQ(Same_Lower_Joined(word, head, ending), LCase(word) == LCase(head) + ending);
            }
        }
    }
}

}  // namespace
}  // namespace quorva
