// The suspended compound of the side rules ("kone- ja laitetekniikka"): the
// second part is looked up in a small fixture dictionary and joined into the
// current slot; when nothing is joined, the current word keeps its own
// class, flags and slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "common/sentence_slots.h"
#include "dictionary/lookup.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/lookup_state.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {
namespace {

// Runs the side rule for suspended compounds directly, against a small dictionary built from a
// text fixture and served from memory. SetUp loads that dictionary and resets the run state, and
// Lay_Compound then puts "kone" in as the current word, with the rest of the sentence still ahead.
// The rule looks up a further word while "kone" is being worked on, and both use the same global
// word state. The test therefore checks the joined text and also that a failed attempt leaves the
// current word's state as it was.
class Stage7LookAheadTest : public ::testing::Test {
  protected:
    // "Finnish.db" lines "key;position:class" point at the byte positions of
    // the translations in "English.wds", served from memory.
    static void Serve_Fixture_Dictionary() {
        struct Entry {
            Text key;
            Text word_class;
            Text translation;
        };
        std::vector<Entry> entries;
        std::ifstream in(std::string(QUORVA_TEST_FIXTURES) + "/dictionary.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const Text text = From_Utf8(line);
            // Positions count from 1. In a line such as "kone;1;machine" the semicolons are at 5
            // and 7, giving "kone", "1" and "machine". Only the first two semicolons split the
            // line, so a translation may hold more of them.
            const long first = InStr(text, U";");
            const long second = InStr(first + 1, text, U";");
            entries.push_back(
                {Left(text, first - 1), Mid(text, first + 1, second - first - 1), Mid(text, second + 1)});
        }
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
        std::string index, words;
        for (const Entry& entry : entries) {
            // The position is taken before the translation is appended and counts from 1. If
            // "machine" comes first it gets position 1, and with its line end it fills 9 bytes, so
            // the next entry starts at 10. Cp1252 uses one byte per character, so ä and ö do not
            // shift the count.
            const long position = static_cast<long>(words.size()) + 1;
            words += To_Cp1252(entry.translation) + "\r\n";
            index += To_Cp1252(entry.key + U";" + Hex_Text(position) + U":" + entry.word_class) + "\r\n";
        }
        Serve_From_Memory(U"Finnish.db", index);
        Serve_From_Memory(U"English.db", "");
        Serve_From_Memory(U"English.wds", words);
    }

    // The order matters: old memory files are dropped before the new ones are served, and the
    // dictionary is served before it is loaded and before the channel on "English.wds" is opened.
    void SetUp() override {
        Forget_Memory_Files();
        Set_Program_Folder(QUORVA_TEST_FIXTURES);
        Serve_Fixture_Dictionary();
        Load_Word_Tables();
        Reset_Lookup_State();
        Load_Dictionaries();
        Direction = U"QUORVA_SE";
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
        Reset_Run_State();
        Reset_Run_Arrays();
        Init_Finnish_Lists();
        TranslationRunning = 0;
        PossessivePronoun = U"its";
    }
    void TearDown() override {
        // Channels are closed before the memory files they read from are dropped.
        Close_All_Channels();
        Forget_Memory_Files();
    }

    // The current word "kone" ("machine", a noun) before "- " and the words
    // after it.
    static void Lay_Compound(TextView source) {
        // The slot arrays are sized before the sentence is laid into them, and the word fields are
        // set after Reset_Word_State, which would otherwise undo them.
        Reset_Sentence_State();
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        testing_support::Lay_Slots(source, 1, U"machine", U"");
        Reset_Word_State();
        SourceToken = SourceWord;
        LookupWord = LCase(SourceWord);
        WordClass = 1;
        OriginalWordClass = 1;
        Headword = U"kone";
        RuleFired = 0;
        // Forgetting the last analysed word keeps one case from meeting the analysis left by the
        // case before it.
        LastAnalysedWord.clear();
        LastAnalysedPos = 0;
    }
};

TEST_F(Stage7LookAheadTest, SuspendedCompoundJoinsOrLeavesTheWordAsItWas) {
    const struct {
        const char* name;
        TextView source;
        bool ended;
        TextView target;
        long source_index;
    } cases[] = {
        {"a noun after ja is joined with and", U"kone|- |ja| |laitetekniikka|.", true,
         U"machine and device technology", 5},
        {"after tai with or", U"kone|- |tai| |laitetekniikka|.", true, U"machine or device technology", 5},
        {"a verb after ja is given up", U"kone|- |ja| |juosta|.", false, U"machine", 1},
        {"a word the dictionary does not know is given up", U"kone|- |ja| |qwxz|.", false, U"machine", 1},
        {"a word that is neither ja nor tai is not taken", U"kone|- |sekä| |laitetekniikka|.", false,
         U"machine", 1},
        {"nothing after the conjunction", U"kone|- |ja", false, U"machine", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lay_Compound(c.source);
        // Slot 3 holds the conjunction. It is saved before the call because it must be unchanged
        // afterwards, even when the join has moved the source index past it to 5.
        const Text third = SourceWords[3];
        Stage7_Extra_Locals locals;
        EXPECT_EQ(Stage7_Extra_Relative_Clauses_Auxiliaries_And_Compounds(locals), c.ended);
        EXPECT_EQ(TargetIndex, 1);
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.target));
        EXPECT_EQ(SourceIndex, c.source_index);
        // The trail stays empty even when the rule returns true: it joins the text but writes no
        // code.
        EXPECT_EQ(To_Utf8(ClassCodes), "");
        EXPECT_EQ(To_Utf8(SourceWords[3]), To_Utf8(third));
        // Looking up "juosta" or "qwxz" works on the same globals that describe "kone", so giving
        // up has to put the class and headword back. The blank slot after the word must be empty
        // too.
        if (!c.ended) {
            // The current word keeps its own class and look-up results.
            EXPECT_EQ(WordClass, 1);
            EXPECT_EQ(To_Utf8(Headword), "kone");
            EXPECT_EQ(To_Utf8(TargetWords[2]), "");
        }
    }
}

}  // namespace
}  // namespace quorva
