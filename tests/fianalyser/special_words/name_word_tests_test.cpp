// The word tests of the name rules answer exactly as the plain tests they
// stand for: InList, Contains(list, Right(word, n)), Right(word, 1) and LCase.
#include "fianalyser/special_words/name_word_tests.h"

#include <gtest/gtest.h>

#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {
namespace {

// Lists of the name rules and a few of other shapes: one word, words of one
// letter, ä/ö, a list longer than the short-list scan.
constexpr RuleList kLists[] = {
    U" Virta Koski Niemi Mäki Laine Salo Kallio ",
    U" TAK RAU ALT YTN OP CAA CNN PAM EIT TTP IPCR ",
    U" i ii iii iv v vi vii viii ix x ",
    U" vihr vihr. ",
    U" via viä ",
    U" :a :ä ",
    U" Maan ",
};

const Text kWords[] = {
    U"",       U" ",      U"  ",   U"a",   U"ä",       U"i",           U"x",      U"v",     U"Virta",
    U"Kallio", U"kallio", U"Mäki", U"Mäk", U"äki",     U"Salo Kallio", U"Laine ", U" Salo", U"TAK",
    U"IPCR",   U"IPC",    U"PCR",  U"OP",  U"CNN PAM", U"iii",         U"viii",   U"ix x",  U"vihr",
    U"vihr.",  U"ihr.",   U"via",  U"viä", U"ia",      U"iä",          U"va",     U"a v",   U"saavia",
    U"häviä",  U"5:a",    U":ä",   U"ä ",  U"Maan",    U"maan",        U"Maa",    U"aan",
};

TEST(NameWordTests, WordInListAnswersAsInList) {
    for (const RuleList& list : kLists)
        for (const Text& word : kWords) {
            SCOPED_TRACE(To_Utf8(word) + " in" + To_Utf8(list.view));
            EXPECT_EQ(In_Words(word, list), InList(word, list.view));
        }
}

TEST(NameWordTests, TailInsideAnswersAsContainsOfRight) {
    for (const RuleList& list : kLists)
        for (const Text& word : kWords)
            for (long n = 1; n <= 5; ++n) {
                SCOPED_TRACE(To_Utf8(word) + " " + std::to_string(n) + " in" + To_Utf8(list.view));
                const bool plain = !word.empty() && Contains(list.view, Right(word, n));
                EXPECT_EQ(Word_Tail_Inside(word, n, list), plain);
            }
}

TEST(NameWordTests, LastCharacterAndLowerCaseAnswerAsThePlainTests) {
    for (const Text& word : kWords) {
        SCOPED_TRACE(To_Utf8(word));
        for (const Char c : {U't', U')', U' ', U'ä'})
            EXPECT_EQ(Last_Char_Is(word, c), Right(word, 1) == Text(1, c));
        // The buffer held something longer, shorter or nothing before.
        for (const Text& before : {Text(), Text(U"a"), Text(U"PITKÄ SANA EDELLÄ")}) {
            Text out = before;
            Lower_Case_Into(out, word);
            EXPECT_EQ(out, LCase(word));
        }
    }
    Text out = U"x";
    Lower_Case_Into(out, U"ÄÖÅ Kallio:N");
    EXPECT_EQ(To_Utf8(out), "äöå kallio:n");
}

}  // namespace
}  // namespace quorva
