// The ending test against a literal list, which reads the list's words at
// compile time, answers as Ends_In(word, n, list) for words, lengths and
// lists of every shape that matters (empty words, one-letter words, capitals,
// ä/ö and Ä/Ö, words with blanks, endings longer than the word, no ending at
// all, words at the start and end of a list, prefixes of listed words, lists
// with capitals or double blanks, and a list too long to keep its words).
#include <gtest/gtest.h>

#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {
namespace {

constexpr Short_List kPronouns(U" i you we they he she it ");
constexpr Short_List kFinnish(U" ä öljy äiti ja tai ");
constexpr Short_List kCapitals(U" Helsinki the New York ");
constexpr Short_List kDoubled(U"  is  are was ");
constexpr Short_List kEndings(U" lla llä ssa ssä a ");
constexpr Short_List kLong(U" one two three four five six seven eight nine ten eleven twelve thirteen ");

const Short_List* const kLists[] = {&kPronouns, &kFinnish, &kCapitals, &kDoubled, &kEndings, &kLong};

const TextView kWords[] = {
    U"",         U" ",        U"i",        U"I",      U"it",      U"It",      U"its",     U"they",
    U"THEY",     U"the",      U"The",      U"he she", U"He she",  U"he x",    U"she ",    U"ä",
    U"Ä",        U"öljy",     U"ÖLJY",     U"Äiti",   U"äit",     U"ja tai",  U"Ja",      U"helsinki",
    U"Helsinki", U"new york", U"New York", U"new",    U"is",      U"IS  are", U"was",     U"thirteen",
    U"Twelve",   U"one two",  U"x",        U"lla",    U"kadulla", U"Kadulla", U"talossa", U"Talossä",
    U"a",        U"A",        U"la",       U"ssä",    U"y",
};

TEST(LiteralListTests, ShortEndingAnswersAsTheEndingSearch) {
    for (const Short_List* list : kLists)
        for (const TextView word : kWords)
            for (const long n : {-1L, 0L, 1L, 2L, 3L, 4L, 20L})
                EXPECT_EQ(Ending_In(word, n, *list), Ends_In(word, n, list->text))
                    << To_Utf8(word) << ", " << n << " in \"" << To_Utf8(list->text) << "\"";
}

}  // namespace
}  // namespace quorva
