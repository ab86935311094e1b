// A Finnish word that starts no phrase of its block is not handed to the
// word-sequence lookup: the analysis makes the values of the missed key
// itself. They must be the lookup's own, and where the analysis does not
// know the key to be missed, what it leaves must be made again by the
// lookup: each sentence runs through the lookup alone and through the test
// and then the lookup where the test says no.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "dictionary/lookup_work.h"
#include "dictionary/phrase_index_fixture.h"
#include "dictionary/user_database.h"
#include "lexicon/word_lists.h"
#include "runtime/channels.h"
#include "sentence/lookup_state.h"
#include "sentence/sentence_state.h"
#include "windows/forms.h"

namespace quorva {
namespace {

class SequenceStart : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_folder_ = Program_Folder();
        Forget_Memory_Files();
        folder_ =
            std::filesystem::temp_directory_path() / ("quorva_sequence_start_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Set_Program_Folder(folder_.string());
        Serve_From_Memory(U"Finnish.db", std::string(kPhraseFinnishIndex));
        Serve_From_Memory(U"English.db", "cat;1:1\r\n");
        Serve_From_Memory(U"English.wds", "house\r\nbig\r\nnovelty\r\n");
        Serve_From_Memory(U"finnish.wds", "iso\r\n");
        Reset_Lookup_State();
        Load_Dictionaries();
        Form13.Visible = false;
        CasePrepositions = U" in from on to ";
        Direction = U"QUORVA_SE";
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    }
    void TearDown() override {
        Set_User_Database(U"");
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(saved_folder_);
        std::filesystem::remove_all(folder_);
    }

    struct State {
        bool skipped = false;
        long result = 0;
        long found = 0;
        long source_index = 0;
        long target_index = 0;
        long word_class = 0;
        long plural = 0;
        long long lookups = 0;
        bool from_user = false;
        Text target;
        Text stem;
        Text bucket_key;
        Text block;
        Text word_entry;
        Text lookup_word;
        std::vector<Text> source;
        bool Same_Values(const State& other) const {
            return result == other.result && found == other.found && source_index == other.source_index &&
                   target_index == other.target_index && word_class == other.word_class &&
                   plural == other.plural && lookups == other.lookups && from_user == other.from_user &&
                   target == other.target && stem == other.stem && bucket_key == other.bucket_key &&
                   block == other.block && word_entry == other.word_entry &&
                   lookup_word == other.lookup_word && source == other.source;
        }
    };

    // The sentence of `tokens` (its first word current, as the analysis
    // leaves it before the sequence), with the block of another word held
    // and stale values of an earlier lookup; the sequence runs, after the
    // test when `ask_first`.
    State Run(const std::vector<Text>& tokens, bool ask_first) {
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        TextBuffers.ReDim(6);
        long i = 0;
        for (const Text& token : tokens)
            SourceWords[++i] = token;
        SourceCount = i;
        SourceIndex = 1;
        TargetIndex = 0;
        ClassCodes.clear();
        WordClass = Plural = Tense = PreferNoun = PreferVerb = 0;
        SingleWordMode = 0;
        LookupFound = 0;
        Set_User_Database(user_database_);
        LookupWord = LCase(SourceWords[1]);
        SourceWord = SourceWords[1];
        Text before = U"koira";
        Load_Index_Block(before);
        LookupStem = U"stale";
        WordEntry = U"stale";
        LastHitFromUserDatabase = true;
        RuleFired = 7;
        State s;
        const long long lookups = LookupWorkDone.lookups;
        s.skipped = ask_first && Sequence_Starts_Nowhere();
        if (!s.skipped) Look_Up_Word_Sequence(RuleFired);
        s.lookups = LookupWorkDone.lookups - lookups;
        s.result = RuleFired;
        s.found = LookupFound;
        s.source_index = SourceIndex;
        s.target_index = TargetIndex;
        s.word_class = WordClass;
        s.plural = Plural;
        s.from_user = LastHitFromUserDatabase;
        s.target = TargetWords[1];
        s.stem = LookupStem;
        s.bucket_key = CurrentBucketKey;
        s.block = IndexBlock[1];
        s.word_entry = WordEntry;
        s.lookup_word = LookupWord;
        for (long k = 1; k <= SourceCount + 1; ++k)
            s.source.push_back(SourceWords[k]);
        return s;
    }

    std::filesystem::path folder_;
    std::string saved_folder_;
    Text user_database_;
};

TEST_F(SequenceStart, TheSkippedLookupLeavesWhatTheLookupLeaves) {
    struct Case {
        std::vector<Text> tokens;
        bool skipped;
    };
    const std::vector<Case> cases = {
        {{U"kissa", U" ", U"on", U"."}, true},                      // no phrase starts with the word
        {{U"Kissa", U" ", U"Juoksen", U"."}, true},                 // capitals; the stem less its "n"
        {{U"kissa", U" ", U"miehet", U" ", U"koira", U"."}, true},  // a key of the first two words
        {{U"talo", U" ", U"ja", U" ", U"piha", U"."}, false},       // a phrase of the block
        {{U"talo", U" ", U"on", U"."}, false},                      // the first word of phrases
        {{U"talkoot", U" ", U"ja", U" ", U"piha", U"."}, false},    // the key goes on inside a line
        {{U"koira", U" ", U"on", U" ", U"iso", U"."}, false},       // a phrase of two words
        {{U"kissa", U" ", U"n", U"."}, false},                      // a next word of one letter
        {{U"kissa", U" ", U"the", U" ", U"koira", U"."}, false},    // an article after the word
        {{U"kissa", U" ", U"men", U"."}, false},                    // "men" is read as "man"
        {{U"kissa", U" ", U"on'", U" ", U"koira", U"."}, false},    // an apostrophe is cut from it
        {{U"kissa", U" ", U"on;", U"."}, false},                    // a line mark in the next word
        {{U"ja", U" ", U"niin", U"."}, false},                      // a word of two letters
        {{U"zebra", U" ", U"on", U"."}, false},                     // a key of no bucket
        {{U"from", U" ", U"kissa", U"."}, false},                   // a preposition passes through
        {{U"its", U" ", U"kissa", U"."}, false},                    // so does a possessive
        {{U"cost", U" ", U"from", U"."}, false},                    // "from" after "cost" becomes "of"
    };
    for (const Text& database : {Text(), Text(U"\r\nkissa on{1}cat is\r\n")}) {
        user_database_ = database;
        for (const Case& c : cases) {
            std::string shown;
            for (const Text& token : c.tokens)
                shown += To_Utf8(token) + "|";
            SCOPED_TRACE(shown + (database.empty() ? "" : " with a user database"));
            const State looked_up = Run(c.tokens, false);
            const State asked = Run(c.tokens, true);
            // A user database is never answered for.
            EXPECT_EQ(asked.skipped, c.skipped && database.empty());
            EXPECT_TRUE(asked.Same_Values(looked_up));
            EXPECT_EQ(asked.stem, looked_up.stem);
            EXPECT_EQ(asked.found, looked_up.found);
        }
    }
    // The user database's key is found by the lookup.
    user_database_ = U"\r\nkissa on{1}cat is\r\n";
    EXPECT_GT(Run({U"kissa", U" ", U"on", U"."}, true).found, 0);
    // English-source text is never answered for.
    user_database_.clear();
    Direction = U"QUORVA_ES";
    EXPECT_FALSE(Run({U"kissa", U" ", U"on", U"."}, true).skipped);
}

}  // namespace
}  // namespace quorva
