// The record of the nouns met in the text answers from its list's index as
// the plain search of SeenWords ("*word*" in the text) for every word and
// every history of the text: additions, resets from outside and words that
// hold the separator.
#include "fien/stage03/seen_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text.h"

namespace quorva {
namespace {

bool Plain_Holds(const Text& seen, TextView word) {
    return Contains(seen, U"*" + Text(word) + U"*");
}

// Words that are parts, prefixes or extensions of one another, one-letter
// words, ä/ö, blanks, the empty word and words holding the separator.
const std::vector<Text> kProbes = {
    U"",     U"a",    U"ä",   U"dog", U"dogs", U"do",   U"hot dog", U"dog*cat",  U"*", U"**", U"cat",
    U"öljy", U"äiti", U"hot", U"og",  U"cat*", U"*dog", U"the dog", U"dog*dogs", U"x", U"ö",  U"long word y"};

void Expect_Same_For_All_Probes(const char* when) {
    const Text& seen = SeenWords;
    for (const Text& probe : kProbes)
        EXPECT_EQ(Seen_Before(probe), Plain_Holds(seen, probe))
            << when << ": probe \"" << To_Utf8(probe) << "\" in \"" << To_Utf8(seen) << "\"";
}

TEST(SeenWordsTest, AnswersAsThePlainSearchWhileWordsAreAdded) {
    // The additions as the stage makes them: a word is added when not held.
    const std::vector<Text> words = {U"dog", U"ä",    U"hot dog", U"dog", U"öljy", U"",    U"cat",
                                     U"a",   U"dogs", U"cat",     U"x",   U"ö",    U"äiti"};
    SeenWords = U"*";
    Expect_Same_For_All_Probes("fresh record");
    for (const Text& word : words) {
        const bool held = Seen_Before(word);
        EXPECT_EQ(held, Plain_Holds(SeenWords, word)) << To_Utf8(word);
        if (!held) Record_Seen(word);
        Expect_Same_For_All_Probes("after an addition");
    }
    EXPECT_EQ(To_Utf8(SeenWords.str()), "*dog*ä*hot dog*öljy**cat*a*dogs*x*ö*äiti*");
}

TEST(SeenWordsTest, AddAppendsTheWordAndTheSeparatorAsBefore) {
    struct Case {
        Text before;
        Text word;
        Text after;
    };
    const std::vector<Case> cases = {
        {U"*", U"dog", U"*dog*"},   {U"*dog*", U"", U"*dog**"},       {U"", U"dog", U"dog*"},
        {U"*dog", U"s", U"*dogs*"}, {U"*", U"dog*cat", U"*dog*cat*"},
    };
    for (const Case& c : cases) {
        SeenWords = c.before;
        Record_Seen(c.word);
        EXPECT_EQ(To_Utf8(SeenWords.str()), To_Utf8(c.after));
        Expect_Same_For_All_Probes("after one addition");
        Record_Seen(U"cat");
        Expect_Same_For_All_Probes("after a second addition");
    }
}

TEST(SeenWordsTest, ReadsTheRecordAfreshWhenItWasChangedFromOutside) {
    SeenWords = U"*";
    Record_Seen(U"dog");
    Record_Seen(U"cat");
    EXPECT_TRUE(Seen_Before(U"dog"));

    // The reset of a new run.
    SeenWords = U"*";
    Expect_Same_For_All_Probes("after the reset");
    EXPECT_FALSE(Seen_Before(U"dog"));

    // A record set as a whole, with words that are not closed by "*" at
    // either end and an empty entry.
    const std::vector<Text> records = {U"dog*cat*", U"*dog**ä*hot", U"", U"**", U"***", U"*ö*öljy*", U"x"};
    for (const Text& record : records) {
        SeenWords = record;
        Expect_Same_For_All_Probes("after a record set from outside");
        Record_Seen(U"a");
        Expect_Same_For_All_Probes("after an addition to it");
    }
}

}  // namespace
}  // namespace quorva
