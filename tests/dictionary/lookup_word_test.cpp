#include "lexicon/names_config.h"
#include "lookup_fixture.h"
#include "plain_block_search.h"

namespace quorva {
namespace {

using WordLookup = LookupTest;

struct Probe {
    Text word;
    long cut;
    Text ending;
    Text appended;  // "" when nothing is found
    long word_class;
    Text stem;
    long genitive;
    long plural;
};

void Expect_Probe(const Probe& p) {
    SCOPED_TRACE(To_Utf8(p.word) + " cut " + std::to_string(p.cut) + " ending " + To_Utf8(p.ending));
    LookupWord = p.word;
    Text ending = p.ending;
    Look_Up_Word(p.cut, ending);
    if (p.appended.empty()) {
        EXPECT_EQ(LookupFound, 0);
        EXPECT_EQ(TargetIndex, 0);
        return;
    }
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(TargetWords[1], p.appended);
    EXPECT_EQ(WordClass, p.word_class);
    EXPECT_EQ(LookupStem, p.stem);
    EXPECT_EQ(GenitiveFlags[1], p.genitive);
    EXPECT_EQ(Plural, p.plural);
}

TEST_F(WordLookup, FinnishToEnglishProbes) {
    const Probe probes[] = {
        {U"talo", 0, U"", U"house", 1, U"talo", 0, 0},
        // A single group: the entry is cut at its first ";".
        {U"kissa", 0, U"", U"cat", 1, U"kissa", 0, 0},
        // Cut and ending; the ending takes the vowels of the word.
        {U"puhut", 1, U"ä", U"speak", 3, U"puhua", 0, 0},
        {U"kysyt", 1, U"a", U"ask", 3, U"kysyä", 0, 0},
        {U"talo", 0, U"0", U"house", 1, U"talo", 0, 0},
        // Retries without a genitive "in" or "n", or a final "a".
        {U"koirain", 0, U"", U"dog", 1, U"koira", 1, 0},
        {U"kissain", 0, U"", U"kitten", 1, U"kissai", 1, 0},
        {U"kissaa", 0, U"", U"cat", 1, U"kissa", 0, 0},
        {U"kuun", 0, U"", U"", 0, U"", 0, 0},
        {U"koirain", 1, U"", U"", 0, U"", 0, 0},
        // Genitive forms of the index: read as nouns.
        {U"talon", 0, U"", U"house", 1, U"talon", 1, 0},
        {U"talojen", 0, U"", U"house", 1, U"talojen", 1, 1},
        // Several groups: a first character below "!" is dropped.
        {U"kävely", 0, U"", U"stroll", 1, U"kävely", 0, 0},
        // Fixed stems and special words come before any search.
        {U"muita", 2, U"", U"other", 5, U"mui", 0, 1},
        {Text(SurnameA), 0, U"", Text(SurnameA), 2, U"", 0, 0},
        // A cut longer than the word.
        {U"talo", 5, U"", U"", 0, U"", 0, 0},
        {U"", 0, U"", U"", 0, U"", 0, 0},
    };
    for (const Probe& p : probes) {
        New_Sentence({p.word, U" "});
        LookupStem.clear();
        Expect_Probe(p);
    }
}

// A word with a line mark (";", CR or LF) is no headword, but the search of
// the block may find it across a line's ";" and the line break after it: the
// probe and its retries find the line that search finds.
TEST_F(WordLookup, WordsWithLineMarksFindWhatTheBlockSearchFinds) {
    const Probe probes[] = {
        {U"talo;1:1\r\ntalojen", 0, U"", U"house", 1, U"talo;1:1\r\ntalojen", 0, 0},
        // Found by the retry without the genitive "n".
        {U"kissa;16:1\r\nkissain", 0, U"", U"cat", 1, U"kissa;16:1\r\nkissai", 1, 0},
    };
    for (const Probe& p : probes) {
        New_Sentence({p.word, U" "});
        LookupStem.clear();
        Expect_Probe(p);
        EXPECT_EQ(LookupFound, Searched(IndexBlock[1], p.stem)) << To_Utf8(p.word);
    }
}

TEST_F(WordLookup, EndingIsRewrittenInTheCallersVariable) {
    struct Case {
        Text word;
        Text ending;
        Text after;
    };
    const Case cases[] = {{U"puhut", U"ä", U"a"}, {U"kysyt", U"a", U"ä"}, {U"talo", U"0", U""}};
    for (const Case& c : cases) {
        New_Sentence({c.word});
        Text ending = c.ending;
        Look_Up_Word(c.ending == U"0" ? 0 : 1, ending);
        EXPECT_EQ(ending, c.after) << To_Utf8(c.word);
    }
}

// The ending is read as a view: one that views the stem of the probe before
// is read before the new stem is made over it.
TEST_F(WordLookup, EndingViewingTheStemBeforeIsReadBeforeTheStemIsMade) {
    New_Sentence({U"puhut"});
    LookupWord = U"puhut";
    LookupStem = U"xyä";
    Look_Up_Word(1, TextView(LookupStem).substr(2));
    EXPECT_EQ(LookupStem, U"puhua");
    EXPECT_EQ(TargetWords[1], U"speak");
}

TEST_F(WordLookup, CutLongerThanTheWordLeavesTheEntryAlone) {
    WordEntry = U"earlier{1}entry";
    Expect_Probe({U"talo", 9, U"", U"", 0, U"", 0, 0});
    EXPECT_EQ(WordEntry, U"earlier{1}entry");
}

TEST_F(WordLookup, JrIsANameOnlyWhenWrittenWithACapital) {
    New_Sentence({U"Jr", U"."});
    Look_Up_Word(0, U"");
    EXPECT_EQ(TargetWords[1], U"Jr");
    EXPECT_EQ(WordClass, 2);
    New_Sentence({U"jr", U"."});
    Look_Up_Word(0, U"");
    EXPECT_EQ(LookupFound, 0);
}

TEST_F(WordLookup, ClassGroupChosenByContext) {
    // "uusi": an adjective group ("new") and then a noun group ("novelty").
    struct Case {
        const char* what;
        Text after;  // the separator after the word
        long more;   // a further word follows
        Text codes;  // the trail before the word
        long plural, prefer_noun;
        Text appended;
        long word_class;
    };
    const Case cases[] = {
        {"after a verb, more to come", U" ", 1, U"03", 0, 0, U"new", 5},
        {"after a noun", U" ", 1, U"01", 0, 0, U"novelty", 1},
        {"at the end of the sentence", U" ", 0, U"03", 0, 0, U"novelty", 1},
        {"before punctuation: the first group, no class", U", ", 1, U"03", 0, 0, U"new", 0},
        {"plural with a noun preference", U" ", 1, U"03", 1, 1, U"novelty", 1},
    };
    for (const Case& c : cases) {
        if (c.more)
            New_Sentence({U"uusi", c.after, U"talo", U"."});
        else
            New_Sentence({U"uusi"});
        ClassCodes = c.codes;
        TargetIndex = 2;
        Plural = c.plural;
        PreferNoun = c.prefer_noun;
        Look_Up_Word(0, U"");
        EXPECT_EQ(TargetWords[3], c.appended) << c.what;
        EXPECT_EQ(WordClass, c.word_class) << c.what;
        EXPECT_EQ(LastHitEntryList, U"5C:5D:1") << c.what;
    }
}

TEST_F(WordLookup, UserDatabaseComesFirstAndIsNeverOverwrittenByTheIndex) {
    EntryList = U"earlier";
    New_Sentence({U"kissa"});
    TextBuffers[2] = File_Text(U"Finnish.oma");
    LookupMode = 9;
    Look_Up_Word(0, U"");
    EXPECT_EQ(LookupFound, 2);  // the line feed before the entry
    EXPECT_EQ(TargetWords[1], U"pussycat");
    EXPECT_EQ(WordClass, 1);
    EXPECT_EQ(Headword, U"kissa");
    EXPECT_EQ(HitHeadword, U"kissa");
    EXPECT_EQ(WordEntry, U"kissa{1}pussycat");
    EXPECT_EQ(LookupMode, 2);
    EXPECT_TRUE(LastHitFromUserDatabase);
    EXPECT_EQ(EntryList, U"earlier");

    // A damaged line without braces: the whole line is the translation, the
    // headword and class stay as they were.
    New_Sentence({U"karhu"});
    TextBuffers[2] = File_Text(U"Finnish.oma");
    Headword = U"before";
    WordClass = 7;
    Look_Up_Word(0, U"");
    EXPECT_EQ(TargetWords[1], U"karhu{1 bear");
    EXPECT_EQ(Headword, U"before");
    EXPECT_EQ(WordClass, 7);
}

TEST_F(WordLookup, FailedEntryReadIsAMiss) {
    struct Case {
        Text word;
        bool channel_open;
    };
    const Case cases[] = {
        {U"kaukana", true},  // position one past the end of the entry file
        {U"rikki", true},    // position not hexadecimal
        {U"talo", false},    // entry file not open
        {U"koira", false},
    };
    for (const Case& c : cases) {
        Use_Direction(kFinnishToEnglish);
        if (!c.channel_open) Close_Channel(kEntryChannel);
        New_Sentence({c.word});
        EntryLine = U"previous entry";
        Look_Up_Word(0, U"");
        EXPECT_EQ(LookupFound, 0) << To_Utf8(c.word);
        EXPECT_EQ(TargetIndex, 0) << To_Utf8(c.word);
        EXPECT_EQ(TargetWords[1], U"") << To_Utf8(c.word);
    }
}

TEST_F(WordLookup, EnglishToFinnishProbes) {
    Use_Direction(kEnglishToFinnish);
    const Probe probes[] = {
        {U"a", 0, U"", U"yksi", 9, U"a", 0, 0},
        {U"on", 0, U"", U"on", 90, U"", 0, 0},  // a preposition of English text
        {U"to be", 0, U"", U"olla", 3, U"to be", 0, 0},
        // A preposition passes through whatever the cut and ending.
        {U"with", 3, U"xyz", U"with", 90, U"", 0, 0},
        // An empty word is no preposition (the list holds double blanks).
        {U"", 0, U"", U"", 0, U"", 0, 0},
        // A cut may not leave less than the first word and its blank.
        {U"new york", 5, U"", U"", 0, U"", 0, 0},
        {U"new york", 4, U"", U"uusi", 5, U"new", 0, 0},
        {U"new york", 0, U"", U"New York", 2, U"new york", 0, 0},
        // "-ise" is found as "-ize"; the stem stays as written.
        {U"realise", 0, U"", U"ymmärtää", 3, U"realise", 0, 0},
    };
    for (const Probe& p : probes) {
        New_Sentence({p.word, U" "});
        LookupStem.clear();
        Expect_Probe(p);
    }
    New_Sentence({U"realise"});
    Look_Up_Word(0, U"");
    EXPECT_EQ(WordEntry, U"realise{3}ymmärtää");
    EXPECT_EQ(Headword, U"realise");
    EXPECT_EQ(HitHeadword, U"realize;");
}

TEST_F(WordLookup, InflectedVerbFormsOfTheEnglishIndexSetTheTense) {
    Use_Direction(kEnglishToFinnish);
    struct Case {
        Text word;
        Text appended;
        long tense;
        Text raw, copy;
    };
    const Case cases[] = {
        {U"written", U"kirjoitettu", 2, U"written;DC:6", U"written;DC:3"},
        {U"walked", U"käveli", 1, U"walked;CD:7", U"walked;CD:3"},
        {U"walk", U"kävellä", 0, U"walk;BC:3C5:1", U"walk;BC:3C5:1"},
    };
    for (const Case& c : cases) {
        New_Sentence({c.word});
        Look_Up_Word(0, U"");
        EXPECT_EQ(TargetWords[1], c.appended);
        EXPECT_EQ(WordClass, 3);
        EXPECT_EQ(Tense, c.tense) << To_Utf8(c.word);
        EXPECT_EQ(RawEntryList, c.raw);
        EXPECT_EQ(EntryListCopy, c.copy);
    }
}

TEST_F(WordLookup, NounPreferenceReadsTheAdjectiveOfAVerbFirstLine) {
    Use_Direction(kEnglishToFinnish);
    struct Case {
        long prefer_noun;
        bool window_shown;
        Text appended;
        long word_class;
    };
    const Case cases[] = {{0, false, U"paastota", 3}, {1, false, U"nopea", 5}, {1, true, U"paastota", 3}};
    for (const Case& c : cases) {
        New_Sentence({U"fast", U"."});
        PreferNoun = c.prefer_noun;
        Form13.Visible = c.window_shown;
        Look_Up_Word(0, U"");
        EXPECT_EQ(TargetWords[1], c.appended);
        EXPECT_EQ(WordClass, c.word_class);
    }
    // After a possessive the lookup itself asks for the noun.
    Form13.Visible = false;
    New_Sentence({U"John's", U" ", U"fast", U"."});
    SourceIndex = 3;
    LookupWord = U"fast";
    Look_Up_Word(0, U"");
    EXPECT_EQ(PreferNoun, 1);
    EXPECT_EQ(TargetWords[1], U"nopea");
}

TEST_F(WordLookup, SameKeyInTheOtherDirectionLoadsTheOtherIndex) {
    New_Sentence({U"talo"});
    Look_Up_Word(0, U"");
    EXPECT_EQ(TargetWords[1], U"house");
    Use_Direction(kEnglishToFinnish);
    New_Sentence({U"talk"});  // the same three letters
    Look_Up_Word(0, U"");
    EXPECT_EQ(TargetWords[1], U"puhe");
}

}  // namespace
}  // namespace quorva
