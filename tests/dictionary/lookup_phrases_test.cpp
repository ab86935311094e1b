#include <string>
#include <vector>

#include "dictionary/lookup_work.h"
#include "lookup_fixture.h"

namespace quorva {
namespace {

class PhraseLookup : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        Use_Direction(kEnglishToFinnish);
    }
};

TEST_F(PhraseLookup, PhraseTriesTheLongestKeyFirstAndMovesPastIt) {
    struct Case {
        std::initializer_list<Text> tokens;
        Text appended;
        long end_slot;
    };
    const Case cases[] = {
        // Three words miss, two words hit.
        {{U"new", U" ", U"York", U" ", U"city", U"."}, U"New York", 3},
        // The gate of a try is the blank before its last word only.
        {{U"by", U", ", U"and", U" ", U"large", U"."}, U"yleisesti", 5},
    };
    for (const Case& c : cases) {
        New_Sentence(c.tokens);
        RuleFired = 7;
        Look_Up_Phrase(RuleFired);
        EXPECT_EQ(RuleFired, 2);
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(SourceIndex, c.end_slot);
        EXPECT_EQ(TargetIndex, 1);
        EXPECT_EQ(TargetWords[1], c.appended);
    }
}

TEST_F(PhraseLookup, PhraseWithoutAnyGateMakesNoProbe) {
    New_Sentence({U"new", U", ", U"York", U"."});
    LookupWord = U"as the caller left it";
    RuleFired = 7;
    Look_Up_Phrase(RuleFired);
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(LookupWord, U"as the caller left it");
    EXPECT_EQ(TargetIndex, 0);

    // A miss leaves the lower-cased token as the word.
    New_Sentence({U"New", U" ", U"thing", U"."});
    Look_Up_Phrase(RuleFired);
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(LookupWord, U"new");
    EXPECT_EQ(SourceIndex, 1);
}

TEST_F(PhraseLookup, LongestPhraseWinsOverShorterOnes) {
    // "give up" and "give up on it" are headwords, "give up on" is not.
    New_Sentence({U"give", U" ", U"up", U" ", U"on", U" ", U"it", U"."});
    Look_Up_Word(0, U"");
    ASSERT_EQ(TargetWords[1], U"antaa");
    LookupWord = Headword;
    RuleFired = 0;
    Look_Up_Longest_Phrase(RuleFired);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(SourceIndex, 7);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(TargetWords[1], U"hylätä");
}

TEST_F(PhraseLookup, LongestPhraseKeepsTheWordWhenNothingLongerIsKnown) {
    New_Sentence({U"give", U" ", U"in", U" ", U"time", U"."});
    Look_Up_Word(0, U"");
    LookupWord = Headword;
    RuleFired = 0;
    Look_Up_Longest_Phrase(RuleFired);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(LookupFound, 1);
    EXPECT_EQ(SourceIndex, 1);
    EXPECT_EQ(TargetWords[1], U"antaa");
    EXPECT_EQ(LookupWord, U"give in time");

    // A two-letter word's block holds no headword that continues it.
    New_Sentence({U"to", U" ", U"be", U"."});
    LookupWord = U"to";
    Load_Index_Block(LookupWord);
    LookupFound = 3;
    RuleFired = 0;
    Look_Up_Longest_Phrase(RuleFired);
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(LookupFound, 3);
    EXPECT_EQ(LookupWord, U"to");
}

// A key that no longer headword of its block goes on from is known to end the
// search: the rest of the sentence is not looked up word by word. The
// values left must be those of the lookups (made while SingleWordMode is
// set), with a user database (searched), after a word in "'s" (the noun
// preference) and where the key is a preposition passed through.
TEST_F(PhraseLookup, LongestPhraseLeavesWhatTheLookupsOfTheRestLeave) {
    struct State {
        long fired = 0, found = 0, source_index = 0, target_index = 0, prefer_noun = 0, word_class = 0;
        Text target, lookup_word, stem, bucket_key, block, word_entry;
        bool from_user = false;
        bool operator==(const State&) const = default;
    };
    struct Case {
        std::vector<Text> tokens;
        long start;
        Text database;
        Text prepositions;
        bool known_missed;  // the rest is passed over
    };
    const Text plain = kEnglishSourcePrepositions;
    const Case cases[] = {
        {{U"give", U" ", U"in", U" ", U"good", U" ", U"time", U"."}, 1, U"", plain, true},
        {{U"give", U" ", U"up", U" ", U"on", U" ", U"it", U" ", U"now", U"."}, 1, U"", plain, false},
        {{U"give", U" ", U"up", U" ", U"now", U", ", U"please", U"."}, 1, U"", plain, false},
        {{U"give", U" ", U"in", U" ", U"time", U"."},
         1,
         U"\r\ngive in time{3}antaa periksi\r\n",
         plain,
         false},
        {{U"john's", U" ", U"give", U" ", U"in", U" ", U"time", U"."}, 3, U"", plain, true},
        {{U"give", U" ", U"in", U" ", U"good", U" ", U"time", U"."}, 1, U"", U" give in good time ", false},
    };
    for (const Case& c : cases) {
        std::string shown = To_Utf8(c.database) + "|" + To_Utf8(c.prepositions) + "|";
        for (const Text& token : c.tokens)
            shown += To_Utf8(token) + "|";
        SCOPED_TRACE(shown);
        long long lookups[2] = {0, 0};
        State states[2];
        for (long single_word_mode : {1, 0}) {
            New_Sentence({});
            CasePrepositions = c.prepositions;
            long i = 0;
            for (const Text& token : c.tokens)
                SourceWords[++i] = token;
            SourceCount = i;
            SourceIndex = c.start;
            LookupWord = LCase(SourceWords[c.start]);
            SourceWord = SourceWords[c.start];
            Look_Up_Word(0, U"");
            Set_User_Database(c.database);
            LookupWord = Headword;
            SingleWordMode = single_word_mode;
            const long long before = LookupWorkDone.lookups;
            State& s = states[single_word_mode];
            Look_Up_Longest_Phrase(s.fired);
            SingleWordMode = 0;
            lookups[single_word_mode] = LookupWorkDone.lookups - before;
            s.found = LookupFound;
            s.source_index = SourceIndex;
            s.target_index = TargetIndex;
            s.prefer_noun = PreferNoun;
            s.word_class = WordClass;
            s.target = TargetWords[TargetIndex];
            s.lookup_word = LookupWord;
            s.stem = LookupStem;
            s.bucket_key = CurrentBucketKey;
            s.block = IndexBlock[1];
            s.word_entry = WordEntry;
            s.from_user = LastHitFromUserDatabase;
        }
        EXPECT_TRUE(states[0] == states[1]);
        EXPECT_EQ(states[0].lookup_word, states[1].lookup_word);
        EXPECT_EQ(states[0].stem, states[1].stem);
        EXPECT_EQ(states[0].target, states[1].target);
        EXPECT_EQ(states[0].prefer_noun, states[1].prefer_noun);
        if (c.known_missed)
            EXPECT_LT(lookups[0], lookups[1]);
        else
            EXPECT_EQ(lookups[0], lookups[1]);
    }
    CasePrepositions = kEnglishSourcePrepositions;
}

TEST_F(PhraseLookup, LongestPhraseBlanksOnlyABlankSeparatorSlot) {
    const Text separators[] = {U"", U", "};
    for (const Text& before : separators) {
        New_Sentence({U"x", before, U"y", U" ", U"give", U" ", U"up", U"."});
        SourceIndex = 5;
        TargetWords[1] = U"x";
        TargetWords[2] = before;
        TargetWords[3] = U"y";
        TargetWords[4] = U" ";
        TargetIndex = 4;
        LookupWord = U"give";
        Look_Up_Word(0, U"");
        LookupWord = Headword;
        Look_Up_Longest_Phrase(RuleFired);
        EXPECT_EQ(TargetWords[5], U"luovuttaa");
        EXPECT_EQ(TargetWords[2], before.empty() ? U" " : U", ");
    }
}

TEST_F(PhraseLookup, LongestPhraseNeverReportsAnUnfoundWordAsFound) {
    // The word's own hit was taken back: it has no slot of its own.
    New_Sentence({U"give", U" ", U"down", U"."});
    Look_Up_Word(0, U"");
    LookupFound = 0;
    TargetIndex = 0;
    TargetWords[0] = U"";
    LookupWord = Headword;
    RuleFired = 0;
    Look_Up_Longest_Phrase(RuleFired);
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(TargetIndex, 0);

    // A phrase found for it takes a new slot.
    New_Sentence({U"give", U" ", U"up", U"."});
    Look_Up_Word(0, U"");
    LookupFound = 0;
    TargetIndex = 0;
    LookupWord = Headword;
    Look_Up_Longest_Phrase(RuleFired);
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(TargetWords[1], U"luovuttaa");
    EXPECT_EQ(SourceIndex, 3);
}

TEST_F(PhraseLookup, SequenceTakesArticlesAsHashAndKeepsTheLongest) {
    New_Sentence({U"take", U" ", U"a", U" ", U"look", U"."});
    Look_Up_Word_Sequence(RuleFired);
    EXPECT_EQ(RuleFired, 2);
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(SourceIndex, 5);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(TargetWords[1], U"vilkaista");
}

TEST_F(PhraseLookup, SequenceNeverReachesPastTheSentencesLastWord) {
    // An article that ends the sentence starts no sequence: the word before
    // it is not found as a "sequence" that swallows the article and the
    // final mark.
    New_Sentence({U"take", U" ", U"a", U"."});
    Look_Up_Word_Sequence(RuleFired);
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(SourceIndex, 1);
    EXPECT_EQ(TargetIndex, 0);
    // With a word after the article the sequence is found as before.
    New_Sentence({U"take", U" ", U"a", U" ", U"look", U"."});
    Look_Up_Word_Sequence(RuleFired);
    EXPECT_EQ(SourceIndex, 5);
}

TEST_F(PhraseLookup, SequenceStopsWhenNoHeadwordContinuesTheKey) {
    // "in # middle of" is a headword, but "in # middle" and "in middle" are not
    // and no headword continues "in middle ": the extension stops, and "in"
    // passes through as a preposition.
    New_Sentence({U"in", U" ", U"the", U" ", U"middle", U" ", U"of", U" ", U"it", U"."});
    Look_Up_Word_Sequence(RuleFired);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(SourceIndex, 1);
    EXPECT_EQ(TargetWords[1], U"in");
    EXPECT_EQ(WordClass, 90);
}

TEST_F(PhraseLookup, SequencePassesFunctionWordsThrough) {
    struct Case {
        Text word;
        long word_class;  // 0: nothing appended
    };
    const Case cases[] = {{U"is", 95}, {U"his", 29}, {U"of", 91}, {U"in", 90}, {U"house", 0}};
    for (const Case& c : cases) {
        New_Sentence({c.word, U" ", U"zzz", U"."});
        Look_Up_Word_Sequence(RuleFired);
        EXPECT_EQ(RuleFired, c.word_class ? 1 : 0) << To_Utf8(c.word);
        EXPECT_EQ(TargetIndex, c.word_class ? 1 : 0) << To_Utf8(c.word);
        if (c.word_class) {
            EXPECT_EQ(TargetWords[1], c.word);
            EXPECT_EQ(WordClass, c.word_class) << To_Utf8(c.word);
        }
    }
}

TEST_F(PhraseLookup, SequenceRewritesAndMarks) {
    // "from" after "cost" becomes "of" before the first probe.
    New_Sentence({U"cost", U" ", U"from", U" ", U"the", U" ", U"price", U"."});
    Look_Up_Word_Sequence(RuleFired);
    EXPECT_EQ(SourceWords[3], U"of");

    // "men" is probed as "man", and the word is plural even when nothing is found.
    New_Sentence({U"two", U" ", U"men", U"."});
    Look_Up_Word_Sequence(RuleFired);
    EXPECT_EQ(Plural, 1);
    EXPECT_EQ(LookupFound, 0);

    // A word before punctuation gets no sequence.
    New_Sentence({U"take", U", ", U"a", U" ", U"look", U"."});
    Look_Up_Word_Sequence(RuleFired);
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(LookupFound, 0);
}

TEST_F(PhraseLookup, ElectricCarAbbreviation) {
    struct Case {
        Text token;
        Text direction;
        bool car;
    };
    const Case cases[] = {
        {U"EVs", kEnglishToFinnish, true},    {U"EV", kEnglishToFinnish, true},
        {U"EVERY", kEnglishToFinnish, false}, {U"Every", kEnglishToFinnish, false},
        {U"EV", kFinnishToEnglish, false},
    };
    for (const Case& c : cases) {
        Use_Direction(c.direction);
        New_Sentence({c.token, U" ", U"zzz", U"."});
        Look_Up_Word_Sequence(RuleFired);
        EXPECT_EQ(TargetWords[1] == U"sähköauto", c.car) << To_Utf8(c.token);
        if (c.car) {
            EXPECT_EQ(RuleFired, 0);
            EXPECT_EQ(LookupFound, 1);
            EXPECT_EQ(WordClass, 1);
            EXPECT_EQ(Plural, c.token == U"EVs" ? 1 : 0);
            EXPECT_EQ(SourceWord, LCase(c.token));
        }
    }
}

TEST_F(PhraseLookup, SequenceEmptiesAnArticleAfterAPreposition) {
    New_Sentence({U"of", U" ", U"the", U" ", U"house", U"."});
    SourceIndex = 5;
    TargetWords[1] = U"of";
    TargetWords[3] = U"the";
    TargetIndex = 4;
    ClassCodes = U"9001";
    Look_Up_Word_Sequence(RuleFired);
    EXPECT_EQ(ClassCodes, U"8801");
    EXPECT_EQ(TargetWords[1], U"");
}

}  // namespace
}  // namespace quorva
