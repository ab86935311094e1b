// The word-sequence lookup knows most Finnish keys to be missed from the
// first words of the block's phrase headwords, without probing them. Its
// answer must be the one of the probes: the first-word test against a plain
// scan of the block, and the whole lookup against the same lookup made with
// that shortcut closed (while SingleWordMode is set, every probe is made and
// the values they leave are the same).
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/headword_index.h"
#include "dictionary/lookup.h"
#include "dictionary/lookup_work.h"
#include "dictionary/user_database.h"
#include "lookup_fixture.h"
#include "phrase_index_fixture.h"
#include "plain_block_search.h"

namespace quorva {
namespace {

TEST(SequenceFirstWords, TheTableAnswersAsAScanOfTheBlock) {
    Reset_Lookup_State();
    Forget_Headword_Tables();
    // Phrase headwords at the block's start and end, a first word of one
    // letter, ä and ö, a blank only after the ";", a headword cut by a line
    // break before its ";", and the same phrase twice.
    const Text lines =
        U"\r\ntalo ja piha;1:1\r\ntalo;2:1\r\na b;3:1\r\npöytä on;4:1\r\ntalvi;5 1:1\r\nkissa\r\nkoira "
        U"juoksee;6:1\r\ntalo ja piha;7:1\r\nvanha  talo;8:1\r\nloppu sana;9:1";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 3, lines);
    const Text& block = IndexBlock[1];
    const Text words[] = {U"talo", U"a",     U"pöytä", U"talvi", U"kissa", U"koira", U"vanha", U"loppu",
                          U"tal",  U"talon", U"ja",    U"piha",  U"",      U"b",     U"pöyt",  U"sana"};
    for (const Text& word : words) {
        const bool plain = Plain_Phrase_Start(block, word);
        // A "may" is always given where the scan finds a phrase; a word that
        // starts none is known as such.
        EXPECT_EQ(Block_May_Hold_Phrase_Of(block, word), plain) << To_Utf8(word);
    }
    // Another text than the current block is never looked into.
    const Text other = U"\nzebra crossing;1\r\n";
    EXPECT_TRUE(Block_May_Hold_Phrase_Of(other, U"talo"));
    Forget_Headword_Tables();
    EXPECT_TRUE(Block_May_Hold_Phrase_Of(block, U"kissa"));
}

class SequenceMiss : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        folder_ =
            std::filesystem::temp_directory_path() / ("quorva_dict_sequence_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Set_Program_Folder(folder_.string());
        Serve_From_Memory(U"Finnish.db", std::string(kPhraseFinnishIndex));
        // English phrases of one first word, each found by one form of a
        // probe: the plural less "s", "es" or "ies" with "y", the American
        // spelling, the key less "n", and a phrase that goes on.
        Serve_From_Memory(U"English.db",
                          "big box;1:1\r\nbig cat;1:1\r\nbig cat food;1:1\r\nbig center;1:1\r\n"
                          "big chai;1:1\r\nbig city;1:1\r\nbig;1:5\r\ncat;1:1\r\n");
        Serve_From_Memory(U"English.wds", "house\r\nbig\r\nnovelty\r\n");
        Serve_From_Memory(U"finnish.wds", "iso\r\n");
        Load_Dictionaries();
        Use_Direction(kFinnishToEnglish);
    }
    void TearDown() override {
        Set_User_Database(U"");
        SingleWordMode = 0;
        LookupTest::TearDown();
        std::filesystem::remove_all(folder_);
    }

    struct State {
        long result = 0;
        long found = 0;
        long source_index = 0;
        long target_index = 0;
        Text target;
        Text stem;
        Text bucket_key;
        Text block;
        Text word_entry;
        Text lookup_word;
        bool from_user = false;
        long plural = 0;
        long prefer_noun = 0;
        std::vector<Text> source;
        bool operator==(const State&) const = default;
    };

    // The sentence of `tokens`, set as New_Sentence sets it, and the user
    // database of the test (which New_Sentence empties); the sequence (or
    // the other lookup of several words `lookup`) starts at the word in slot
    // `start`.
    State Run(const std::vector<Text>& tokens, long single_word_mode, long start = 1,
              void (*lookup)(long&) = Look_Up_Word_Sequence) {
        New_Sentence({});
        long i = 0;
        for (const Text& token : tokens)
            SourceWords[++i] = token;
        SourceCount = i;
        SourceIndex = start;
        LookupWord = LCase(SourceWords[start]);
        SourceWord = SourceWords[start];
        if (!user_database_.empty()) Set_User_Database(user_database_);
        // The block of another word is held, as the word before leaves it.
        Text before = U"koira";
        Load_Index_Block(before);
        LookupStem = U"stale";
        WordEntry = U"stale";
        LastHitFromUserDatabase = true;
        SingleWordMode = single_word_mode;
        State s;
        const long long lookups = LookupWorkDone.lookups;
        lookup(s.result);
        lookups_ = LookupWorkDone.lookups - lookups;
        SingleWordMode = 0;
        s.found = LookupFound;
        s.source_index = SourceIndex;
        s.target_index = TargetIndex;
        s.target = TargetWords[1];
        s.stem = LookupStem;
        s.bucket_key = CurrentBucketKey;
        s.block = IndexBlock[1];
        s.word_entry = WordEntry;
        s.lookup_word = LookupWord;
        s.from_user = LastHitFromUserDatabase;
        s.plural = Plural;
        s.prefer_noun = PreferNoun;
        for (long i = 1; i <= SourceCount + 1; ++i)
            s.source.push_back(SourceWords[i]);
        return s;
    }

    std::filesystem::path folder_;
    Text user_database_;
    long long lookups_ = 0;  // the word lookups the last run made
};

TEST_F(SequenceMiss, EveryKeyLeavesWhatTheProbesLeave) {
    const std::vector<std::vector<Text>> sentences = {
        {U"kissa", U" ", U"on", U"."},                    // no phrase starts with the word
        {U"kissa", U" ", U"juoksen", U"."},               // the retry without the "n"
        {U"kissa", U" ", U"n", U"."},                     // that retry finds the word itself
        {U"kissa", U" ", U"in", U"."},                    // the genitive retry leaves "kissa "
        {U"Kissa", U" ", U"on'", U" ", U"koira", U"."},   // an apostrophe is cut from the token
        {U"talo", U" ", U"ja", U" ", U"piha", U"."},      // a phrase of the block
        {U"talo", U" ", U"on", U"."},                     // a first word of a phrase, no phrase
        {U"talkoot", U" ", U"ja", U" ", U"piha", U"."},   // the key goes on inside another line
        {U"koira", U" ", U"on", U" ", U"iso", U"."},      // a phrase of two words
        {U"pöytä", U" ", U"on", U"."},                    // ä and ö
        {U"a", U" ", U"kissa", U"."},                     // a word of one letter
        {U"kissa", U" ", U"#x", U"."},                    // an article mark in a token
        {U"kissa", U" ", U"miehet", U" ", U"men", U"."},  // " men" read as " man"
        {U"kissa", U" ", U"on;", U"."},                   // a ";" in a token
        {U"kissa", U"."},                                 // no word after it
        {U"zebra", U" ", U"on", U"."},                    // a key of no bucket
        {U"talo", U" ", U"katon", U"."},                  // the strong grade of a genitive's stem
        {U"talo", U" ", U"kattoa", U"."},                 // the key less a final "a"
        {U"talo", U" ", U"kissassa", U"."},               // a first word of phrases, none so
        {U"talvi", U" ", U"talkoot", U" ", U"ja", U" ", U"piha", U"."},  // four words
    };
    for (const auto& tokens : sentences) {
        std::string shown;
        for (const Text& token : tokens)
            shown += To_Utf8(token) + "|";
        SCOPED_TRACE(shown);
        const State probed = Run(tokens, 1);
        const State known = Run(tokens, 0);
        EXPECT_TRUE(probed == known);
        EXPECT_EQ(known.stem, probed.stem);
        EXPECT_EQ(known.bucket_key, probed.bucket_key);
        EXPECT_EQ(known.found, probed.found);
        EXPECT_EQ(known.target, probed.target);
    }
    // A key whose first word starts phrases, none of them as the key starts,
    // is known to be missed without its probes.
    Run({U"talo", U" ", U"kissassa", U"."}, 1);
    const long long probes = lookups_;
    Run({U"talo", U" ", U"kissassa", U"."}, 0);
    EXPECT_LT(lookups_, probes);
    EXPECT_GT(Run({U"talo", U" ", U"katon", U"."}, 0).found, 0);
    // A user database entry of the key is found, and one of the key less
    // its final "n" too.
    user_database_ = U"\r\nkissa on{1}cat is\r\nkissa juokse{3}cat runs\r\n";
    for (const auto& tokens : sentences) {
        const State probed = Run(tokens, 1);
        const State known = Run(tokens, 0);
        EXPECT_TRUE(probed == known);
        EXPECT_EQ(known.target, probed.target);
    }
    EXPECT_GT(Run({U"kissa", U" ", U"on", U"."}, 0).found, 0);
    EXPECT_EQ(Run({U"kissa", U" ", U"juoksen", U"."}, 0).target, U"cat runs");
}

// A first word shorter than three characters has a key of its own ("ja;"),
// whose block the first key's block ("ja ") replaces: its load waits where
// its table is kept. The lookup must leave what the probes leave, with the
// word's table kept and not, and where an article ends the sentence before
// any key is made (the word's own block is left then).
TEST_F(SequenceMiss, AShortFirstWordLeavesWhatTheProbesLeave) {
    const std::vector<std::vector<Text>> sentences = {
        {U"ja", U" ", U"niin", U"."},   // a phrase of the key's block
        {U"ja", U" ", U"kissa", U"."},  // a first word of phrases, no phrase
        {U"on", U" ", U"kissa", U"."},  // a key of no bucket
        {U"ja", U" ", U"the", U"."},    // an article ends the sentence: no key
        {U"a", U" ", U"kissa", U"."},   // a word of no bucket
    };
    for (const bool kept : {false, true}) {
        for (const auto& tokens : sentences) {
            SCOPED_TRACE(To_Utf8(tokens[0] + tokens[2]) + (kept ? " kept" : ""));
            if (!kept) Forget_Index_Block();
            const State probed = Run(tokens, 1);
            if (!kept) Forget_Index_Block();
            const State known = Run(tokens, 0);
            EXPECT_TRUE(probed == known);
            EXPECT_EQ(known.bucket_key, probed.bucket_key);
            EXPECT_EQ(known.stem, probed.stem);
            EXPECT_EQ(known.found, probed.found);
        }
    }
    EXPECT_GT(Run({U"ja", U" ", U"niin", U"."}, 0).found, 0);
    EXPECT_EQ(Run({U"ja", U" ", U"the", U"."}, 0).bucket_key, U"ja;");
}

TEST_F(SequenceMiss, EnglishKeysLeaveWhatTheProbesLeave) {
    Use_Direction(kEnglishToFinnish);
    struct Sentence {
        std::vector<Text> tokens;
        long start;
    };
    const std::vector<Sentence> sentences = {
        {{U"big", U" ", U"houses", U"."}, 1},                   // no form is a headword
        {{U"big", U" ", U"cats", U"."}, 1},                     // the plural less "s"
        {{U"big", U" ", U"boxes", U"."}, 1},                    // less "es"
        {{U"big", U" ", U"cities", U"."}, 1},                   // "ies" as "y"
        {{U"big", U" ", U"centre", U"."}, 1},                   // the American spelling
        {{U"big", U" ", U"chain", U"."}, 1},                    // the key less "n"
        {{U"big", U" ", U"cat", U" ", U"food", U"."}, 1},       // a phrase that goes on
        {{U"big", U" ", U"the", U" ", U"cats", U"."}, 1},       // an article in the key
        {{U"big", U" ", U"ox", U"."}, 1},                       // a last word shorter than a cut
        {{U"upon", U" ", U"into", U"."}, 1},                    // a preposition of the list
        {{U"cat", U" ", U"runs", U"."}, 1},                     // a first word of no phrase
        {{U"small", U" ", U"houses", U"."}, 1},                 // a key of no bucket
        {{U"john's", U" ", U"big", U" ", U"houses", U"."}, 3},  // a noun after a word in "'s"
    };
    // No database, then each form of "big houses" that a probe makes.
    const Text databases[] = {U"", U"\r\nbig houses{1}isot talot\r\n", U"\r\nbig house{1}iso talo\r\n",
                              U"\r\nbig hous{1}iso\r\n", U"\r\nbig houy{1}iso\r\n"};
    for (const Text& database : databases) {
        user_database_ = database;
        for (const Sentence& sentence : sentences) {
            std::string shown = To_Utf8(database) + "|";
            for (const Text& token : sentence.tokens)
                shown += To_Utf8(token) + "|";
            SCOPED_TRACE(shown);
            const State probed = Run(sentence.tokens, 1, sentence.start);
            const State known = Run(sentence.tokens, 0, sentence.start);
            EXPECT_TRUE(probed == known);
            EXPECT_EQ(known.stem, probed.stem);
            EXPECT_EQ(known.found, probed.found);
            EXPECT_EQ(known.target, probed.target);
            EXPECT_EQ(known.prefer_noun, probed.prefer_noun);
        }
    }
    // The miss of "big houses" is known without its probes; each form of it
    // in the user database is found.
    user_database_.clear();
    EXPECT_EQ(Run({U"big", U" ", U"houses", U"."}, 1).found, 0);
    const long long probes = lookups_;
    EXPECT_EQ(Run({U"big", U" ", U"houses", U"."}, 0).found, 0);
    EXPECT_LT(lookups_, probes);
    for (const Text& database : {Text(U"\r\nbig house{1}iso talo\r\n"), Text(U"\r\nbig houy{1}iso\r\n")}) {
        user_database_ = database;
        EXPECT_GT(Run({U"big", U" ", U"houses", U"."}, 0).found, 0) << To_Utf8(database);
    }
    user_database_.clear();
    EXPECT_GT(Run({U"big", U" ", U"cities", U"."}, 0).found, 0);
    EXPECT_GT(Run({U"big", U" ", U"centre", U"."}, 0).found, 0);
    EXPECT_EQ(Run({U"john's", U" ", U"big", U" ", U"houses", U"."}, 0, 3).prefer_noun, 1);
}

// The phrase tries of a word whose block holds no phrase that starts with it
// are known to miss without being made: the values left must be those of the
// tries, in both directions, with a user database, after a word in "'s" and
// where the word is a preposition passed through.
TEST_F(SequenceMiss, PhraseTriesLeaveWhatTheTriesLeave) {
    struct Case {
        Text direction;
        std::vector<Text> tokens;
        long start;
        bool known_missed;  // no try is made
    };
    const Case cases[] = {
        {kFinnishToEnglish, {U"talo", U" ", U"ja", U" ", U"piha", U"."}, 1, false},  // a phrase
        {kFinnishToEnglish, {U"kissa", U" ", U"on", U" ", U"iso", U"."}, 1, true},   // no phrase of "kissa"
        {kFinnishToEnglish, {U"Kissa", U" ", U"on", U"."}, 1, true},                 // the token's capital
        {kFinnishToEnglish, {U"koira", U" ", U"on", U" ", U"iso", U"."}, 1, false},  // the shorter phrase
        {kFinnishToEnglish, {U"talo", U" ", U"on", U"."}, 1, false},                 // a phrase's first word
        {kFinnishToEnglish, {U"kissa", U", ", U"on", U"."}, 1, false},               // no try at all
        {kFinnishToEnglish, {U"kissa", U" ", U"o;n", U"."}, 1, false},               // a line mark
        // A line mark in the last word of the longest try made only.
        {kFinnishToEnglish, {U"kissa", U" ", U"on", U" ", U"iso", U" ", U"x;y", U"."}, 1, false},
        {kEnglishToFinnish, {U"cat", U" ", U"runs", U" ", U"fast", U"."}, 1, true},    // no phrase of "cat"
        {kEnglishToFinnish, {U"big", U" ", U"cat", U" ", U"food", U"."}, 1, false},    // phrases of "big"
        {kEnglishToFinnish, {U"john's", U" ", U"cat", U" ", U"runs", U"."}, 3, true},  // the noun preference
        {kEnglishToFinnish, {U"upon", U" ", U"into", U"."}, 1, false},                 // a preposition
    };
    for (const Text& database :
         {Text(), Text(U"\r\nkissa on iso{1}cat is big\r\ncat runs{3}kissa juoksee\r\n")}) {
        user_database_ = database;
        for (const Case& c : cases) {
            std::string shown = To_Utf8(database) + "|";
            for (const Text& token : c.tokens)
                shown += To_Utf8(token) + "|";
            SCOPED_TRACE(shown);
            Use_Direction(c.direction);
            const State tried = Run(c.tokens, 1, c.start, Look_Up_Phrase);
            const long long tries = lookups_;
            const State known = Run(c.tokens, 0, c.start, Look_Up_Phrase);
            EXPECT_TRUE(tried == known);
            EXPECT_EQ(known.stem, tried.stem);
            EXPECT_EQ(known.found, tried.found);
            EXPECT_EQ(known.target, tried.target);
            EXPECT_EQ(known.prefer_noun, tried.prefer_noun);
            if (c.known_missed && database.empty())
                EXPECT_LT(lookups_, tries);
            else
                EXPECT_EQ(lookups_, tries);
        }
    }
    // A word whose key the caller left in another form is tried as it is.
    Use_Direction(kFinnishToEnglish);
    New_Sentence({U"kissa", U" ", U"on", U" ", U"iso", U"."});
    LookupWord = U"kissat";
    long result = 0;
    const long long before = LookupWorkDone.lookups;
    Look_Up_Phrase(result);
    EXPECT_EQ(LookupWorkDone.lookups - before, 2);
    EXPECT_EQ(LookupWord, U"kissa");
}

}  // namespace
}  // namespace quorva
