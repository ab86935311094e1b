// The code-grid search, the whole-trail and ending tests and the prefix and
// suffix tests answer exactly as their plain forms: a walk over the grid
// comparing pieces, ClassCodes == codes, InList(Right(word, n), list), and a
// comparison of the text's first or last characters.
#include <gtest/gtest.h>

#include <random>

#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The grid search as the rules describe it: the odd positions from `start`
// (moved to the next odd one), the piece there compared with `codes`.
long Plain_Find_Code(TextView trail, TextView codes, long start) {
    if (codes.empty()) return 0;
    if (start < 1) start = 1;
    if (start % 2 == 0) start += 1;
    for (long p = start; p + static_cast<long>(codes.size()) - 1 <= static_cast<long>(trail.size()); p += 2)
        if (trail.substr(static_cast<size_t>(p - 1), codes.size()) == codes) return p;
    return 0;
}

Text Random_Text(std::mt19937& random, TextView alphabet, size_t longest) {
    Text out;
    for (size_t n = random() % (longest + 1); n > 0; --n)
        out += alphabet[random() % alphabet.size()];
    return out;
}

}  // namespace

// Trails over few digits, so codes recur on and off the grid ("0808" holds
// "80" across two codes); codes of one to five characters; starts before 1,
// even, odd and past the end.
TEST(RuleVocabularySearch, CodeSearchAnswersAsTheWalkOverTheGrid) {
    std::mt19937 random(11);
    for (int round = 0; round < 20000; ++round) {
        ClassCodes = Random_Text(random, U"0789", 70);
        const Text codes = Random_Text(random, U"0789", 5);
        const long start = static_cast<long>(random() % 80) - 3;
        ASSERT_EQ(Find_Code(codes, start), Plain_Find_Code(ClassCodes, codes, start))
            << To_Utf8(ClassCodes) << " | " << To_Utf8(codes) << " | " << start;
        ASSERT_EQ(Has_Code(codes), Plain_Find_Code(ClassCodes, codes, 1) > 0);
        ASSERT_EQ(Codes_Is(codes), ClassCodes == codes);
    }
    ClassCodes = U"0108950878";
    EXPECT_EQ(Find_Code(U"78", 9), 9);   // at the start itself
    EXPECT_EQ(Find_Code(U"78", 10), 0);  // an even start moves on to 11
    EXPECT_EQ(Find_Code(U"08", 4), 7);
    EXPECT_EQ(Find_Code(U"0878", 11), 0);
    EXPECT_TRUE(Codes_Is(U"0108950878"));
    EXPECT_FALSE(Codes_Is(U"010895087"));
    ClassCodes.clear();
    EXPECT_EQ(Find_Code(U"01"), 0);
    EXPECT_TRUE(Codes_Is(U""));
}

// Lengths around the word's own (none, one letter, all of it, more), words
// with ä and ö, endings at the start and the end of the list, and an ending
// that holds the blank (a two-word list entry).
TEST(RuleVocabularySearch, EndingTestAnswersAsInListOfRight) {
    const TextArg lists[] = {U" nsa nsä ",   U" a ",      U" ssä ssa stä sta llä lla ltä lta lle ",
                             U" ö ä kö kä ", U" o talo ", U""};
    const Text words[] = {U"",        U"a",        U"ä", U"talossa", U"kädessä",
                          U"sinunsa", U"oma talo", U"Ö", U"kö",      U"o talo"};
    for (TextArg list : lists)
        for (const Text& word : words)
            for (long n = -1; n <= static_cast<long>(word.size()) + 2; ++n)
                EXPECT_EQ(Ends_In(word, n, list), InList(Right(word, n), list))
                    << To_Utf8(word) << " " << n << " |" << To_Utf8(list) << "|";
}

// Random texts and pieces over a small alphabet with ä: prefixes and
// suffixes of every length, the empty piece, pieces longer than the text.
TEST(RuleVocabularySearch, PrefixAndSuffixTestsAnswerAsPlainComparisons) {
    std::mt19937 random(3);
    for (int round = 0; round < 50000; ++round) {
        const Text s = Random_Text(random, U"aäb ", 9);
        const Text piece = Random_Text(random, U"aäb ", 4);
        const bool starts = s.size() >= piece.size() && s.compare(0, piece.size(), piece) == 0;
        const bool ends =
            s.size() >= piece.size() && s.compare(s.size() - piece.size(), piece.size(), piece) == 0;
        ASSERT_EQ(Starts_With(s, piece), starts) << To_Utf8(s) << "|" << To_Utf8(piece);
        ASSERT_EQ(Ends_With(s, piece), ends) << To_Utf8(s) << "|" << To_Utf8(piece);
    }
    EXPECT_TRUE(Ends_With(U"kädessä", U"ssä"));
    EXPECT_FALSE(Ends_With(U"kädessa", U"ssä"));
    EXPECT_TRUE(Starts_With(U"äiti", U"ä"));
    EXPECT_FALSE(Starts_With(U"", U"a"));
    EXPECT_TRUE(Starts_With(U"", U""));
}

}  // namespace quorva
