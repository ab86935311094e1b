// The shared word tools: letter case, articles, titles and names, and the
// flags of the possession and "to be" rules.
#include "stage1_fixture.h"

namespace quorva {
namespace {

using WordToolsTest = FiEnRulesTest;

struct Case_Row {
    const char* name;
    TextView source_word;
    TextView s0;
    TextView t0;
    TextView pending;
    long plural;
    TextView codes;
    TextView tags;
    long target_index;
    TextView t0_out;
    TextView pending_out;
};

TEST_F(WordToolsTest, RestoreWordCaseFollowsTheSourceWord) {
    const Case_Row rows[] = {
        {"source in capitals keeps everything", U"EU", U"EU", U"european union", U"", 1, U"", U"", 1,
         U"european union", U""},
        {"preposition phrase gets a capital", U"kotona", U"kotona", U"at home", U"", 0, U"", U"", 1,
         U"At home", U""},
        {"pending preposition found its place", U"kotona", U"kotona", U"at home", U"at", 0, U"", U"", 1,
         U"at home", U""},
        {"a one-word target never meets the preposition rules", U"sisällä", U"sisällä", U"in", U"in", 0, U"",
         U"", 1, U"in", U"in"},
        {"month name", U"tammikuu", U"tammikuu", U"january", U"", 0, U"", U"", 1, U"January", U""},
        {"capital second letter capitalises every word", U"A-luokka", U"A-luokka", U"first class", U"", 0,
         U"", U"", 1, U"First Class", U""},
        {"two blanks in a row: every word", U"A-b", U"A-b", U"a  b", U"", 0, U"", U"", 1, U"A  B", U""},
        {"source beginning with a digit", U"3-vuotias", U"3-vuotias", U"three-year-old", U"", 0, U"", U"", 1,
         U"Three-year-old", U""},
        {"plural flag makes the plural", U"autot", U"autot", U"car", U"", 1, U"", U"", 1, U"cars", U""},
        {"noun after a number tagged Nu is plural", U"autoa", U"autoa", U"car", U"", 0, U"05", U"Nu", 3,
         U"cars", U""},
        {"lower-case source keeps a lower-case target", U"auto", U"auto", U"car", U"", 0, U"", U"", 1, U"car",
         U""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        TargetIndex = row.target_index;
        T(0) = Text(row.t0);
        S(0) = Text(row.s0);
        SourceWord = Text(row.source_word);
        PendingWord = Text(row.pending);
        Plural = row.plural;
        WordClass = 1;
        Set_Codes_And_Tags(row.codes, row.tags);
        Restore_Word_Case();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(row.t0_out));
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(row.pending_out));
    }
}

TEST_F(WordToolsTest, RestoreWordCaseCapitalisesNameWordsButSkipsADoubledBlank) {
    // The second capital rule starts each search two characters after a blank.
    TargetIndex = 3;
    T(0) = U"a  b";
    S(0) = U"1AB";
    SourceWord = U"x1ab";
    WordClass = 1;
    Restore_Word_Case();
    EXPECT_EQ(To_Utf8(T(0)), "A  b");
}

TEST_F(WordToolsTest, ChooseArticleTable) {
    struct Row {
        const char* name;
        TextView word;
        TextView source_word;
        TextView headword;
        long plural;
        long first_mention;
        TextView article;
    };
    const Row rows[] = {
        {"cash never", U"cash", U"käteistä", U"käteinen", 1, 0, U""},
        {"plural", U"cars", U"autot", U"auto", 1, 0, U"the"},
        {"name", U"Helsinki", U"helsinki", U"", 0, 0, U""},
        {"dictionary form", U"car", U"auto", U"auto", 0, 0, U"the"},
        {"partitive of the headword", U"country", U"maata", U"maa", 0, 0, U"the"},
        {"first mention, consonant", U"car", U"autossa", U"auto", 0, 1, U"a"},
        {"first mention, university", U"university", U"yliopistossa", U"yliopisto", 0, 1, U"a"},
        {"first mention, the correct spelling of an exception", U"universal", U"x", U"y", 0, 1, U"a"},
        {"first mention, silent h", U"honest", U"x", U"y", 0, 1, U"an"},
        {"first mention, hour", U"hour", U"x", U"y", 0, 1, U"an"},
        {"default vowel", U"apple", U"omenassa", U"omena", 0, 0, U"an"},
        {"default hour", U"hour", U"tunnissa", U"tunti", 0, 0, U"an"},
        {"honourable", U"honourable", U"x", U"y", 0, 0, U"an"},
        {"european", U"european", U"x", U"y", 0, 0, U"a"},
        {"unimportant", U"unimportant", U"x", U"y", 0, 0, U"a"},
        {"number word", U"three", U"x", U"y", 0, 0, U""},
        {"empty word", U"", U"x", U"y", 0, 0, U""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        Lay_State(U"x| |y| |" + Text(row.source_word), 5, U"a| |b| |" + Text(row.word));
        SourceWord = Text(row.source_word);
        Headword = Text(row.headword);
        Plural = row.plural;
        FirstMention = row.first_mention;
        long index = TargetIndex;
        Text article = U"junk";
        Choose_Article(index, article);
        EXPECT_EQ(To_Utf8(article), To_Utf8(row.article));
        EXPECT_EQ(index, TargetIndex);
    }
}

// The first word of a sentence has its capital from its place: a common
// noun that the dictionary writes in small letters still takes its article.
// A word the dictionary writes with a capital, a proper name, a word in
// capitals and a capitalised word later in the sentence take none.
TEST_F(WordToolsTest, ChooseArticleReadsTheSentenceStartInSmallLetters) {
    struct Row {
        const char* name;
        TextView source;
        long source_index;
        TextView target;
        TextView headword;
        TextView entry;  // the dictionary line of the hit
        long original_class;
        TextView article;
    };
    const Row rows[] = {
        {"common noun first", U"Koira", 1, U"Dog", U"koira", U"koira{1}dog", 1, U"the"},
        {"written with a capital", U"Suomi", 1, U"Finnish", U"suomi", U"suomi{1}Finnish", 1, U""},
        {"proper name", U"Pekka", 1, U"Pekka", U"pekka", U"pekka{2}Pekka", 2, U""},
        {"capitals", U"EU", 1, U"EU", U"eu", U"eu{1}EU", 1, U""},
        {"line of another word", U"Koira", 1, U"Dog", U"koira", U"kissa{1}cat", 1, U""},
        {"later in the sentence", U"x| |Koira", 3, U"a| |Dog", U"koira", U"koira{1}dog", 1, U""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        Lay_State(row.source, row.source_index, row.target);
        Headword = Text(row.headword);
        WordEntry = Text(row.entry);
        OriginalWordClass = row.original_class;
        WordClass = 1;
        long index = TargetIndex;
        Text article = U"junk";
        Choose_Article(index, article);
        EXPECT_EQ(To_Utf8(article), To_Utf8(row.article));
    }
}

TEST_F(WordToolsTest, StripArticleTakesOnlyALeadingArticle) {
    const std::pair<TextView, TextView> rows[] = {
        {U"the house", U"house"},
        {U"a house and a garden", U"house and a garden"},
        {U"a pizza place", U"pizza place"},
        {U"the cat and a dog", U"cat and a dog"},
        {U"The end", U"end"},
        {U"house", U"house"},
        {U"another day", U"another day"},
    };
    for (const auto& [in, out] : rows) {
        TargetWords[3] = Text(in);
        long index = 3;
        Strip_Article(index);
        EXPECT_EQ(To_Utf8(TargetWords[3]), To_Utf8(out));
    }
}

TEST_F(WordToolsTest, JoinTitleAndNameJoinsConjunctionsAndTitles) {
    // "ja" before a capitalised name is joined and consumed.
    Lay_State(U"Matti| |ja| |Liisa", 1, U"Matti");
    WordClass = 2;
    Join_Title_And_Name();
    EXPECT_EQ(To_Utf8(T(0)), "Matti and");
    EXPECT_EQ(SourceIndex, 3);

    // A lower-case word after the conjunction: nothing joined.
    Reset();
    Lay_State(U"Matti| |ja| |koira", 1, U"Matti");
    WordClass = 2;
    Join_Title_And_Name();
    EXPECT_EQ(To_Utf8(T(0)), "Matti");
    EXPECT_EQ(SourceIndex, 1);

    // A title before a name of two words merges with it.
    Reset();
    Lay_State(U"professori| |Matti| |Virtanen", 3, U"the professor| |Matti");
    Set_Codes_And_Tags(U"01", U"");
    WordClass = 2;
    Join_Title_And_Name();
    EXPECT_EQ(To_Utf8(Target_Slots()), "the professor Matti");
    EXPECT_EQ(To_Utf8(ClassCodes), "");

    // "lieutenant general" is a title only as a whole.
    Reset();
    Lay_State(U"kenraaliluutnantti| |Matti| |Virtanen", 3, U"lieutenant general| |Matti");
    Set_Codes_And_Tags(U"01", U"");
    WordClass = 2;
    Join_Title_And_Name();
    EXPECT_EQ(TargetIndex, 3);

    // A held-back phrase goes after the word and both waiting fields empty.
    Reset();
    Lay_State(U"mies| |tuli", 1, U"the man");
    WordClass = 1;
    DeferredVerb = U"get";
    PendingPhrase = U"come";
    Join_Title_And_Name();
    EXPECT_EQ(To_Utf8(T(0)), "the man come");
    EXPECT_TRUE(PendingPhrase.empty());
    EXPECT_TRUE(DeferredVerb.empty());
}

TEST_F(WordToolsTest, HaveAndAsRulesReportThroughRuleFired) {
    // "as" waits in PendingWord; the flag stays 0.
    Lay_State(U"sääntönä", 1, U"as a rule that has a limit");
    WordClass = 9;
    RuleFired = 5;
    Apply_Have_And_As_Rules(RuleFired);
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(To_Utf8(T(0)), "rule that has a limit");
    EXPECT_EQ(To_Utf8(PendingWord), "as");

    // After a plain noun the phrase is complete: flag 1, code appended.
    Reset();
    Lay_State(U"talo| |pöydällä", 3, U"house| |on the table");
    Set_Codes_And_Tags(U"01", U"");
    WordClass = 9;
    Apply_Have_And_As_Rules(RuleFired);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(To_Utf8(ClassCodes), "0101");
    EXPECT_EQ(To_Utf8(TagAt(3)), "pr");

    // A phrase after a marked noun joins it: flag 2.
    Reset();
    Lay_State(U"talon| |katolla", 3, U"house| |on roof");
    Set_Codes_And_Tags(U"01", U"g1");
    WordClass = 9;
    Apply_Have_And_As_Rules(RuleFired);
    EXPECT_EQ(RuleFired, 2);
    EXPECT_EQ(To_Utf8(Target_Slots()), "on the house roof");

    // A "with" phrase and "on" after it: the owner has; the word takes its
    // own code on the grid.
    Reset();
    Lay_State(U"iso| |miehellä| |on| |auto", 3, U"big| |with the man");
    Set_Codes_And_Tags(U"05", U"");
    WordClass = 9;
    Apply_Have_And_As_Rules(RuleFired);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(To_Utf8(T(0)), "man has");
    EXPECT_EQ(SourceIndex, 5);
    EXPECT_EQ(To_Utf8(ClassCodes), "0588");
}

TEST_F(WordToolsTest, ToBeRulesTable) {
    struct Row {
        const char* name;
        long target_index;
        TextView prev;
        TextView t0;
        TextView codes;
        TextView t0_out;
        TextView pending_out;
    };
    const Row rows[] = {
        {"after a neutral slot nothing changes", 3, U"x", U"to be a teacher", U"88", U"to be a teacher", U""},
        {"leading article", 3, U"x", U"a piece of a cake", U"01", U"piece of a cake", U""},
        {"to be a teacher", 5, U"x", U"to be a teacher", U"0101", U"teacher", U"to be"},
        {"to be at the first word", 1, U"", U"to be a teacher", U"", U"teacher", U""},
        {"to be more", 3, U"x", U"to be more beautiful", U"01", U"more beautiful", U"to be"},
        {"possessive phrase stays", 3, U"x", U"his car", U"01", U"his car", U""},
        {"preposition phrase", 3, U"x", U"on the table", U"01", U"table", U"on"},
        {"possessive after the preposition", 3, U"x", U"on my the table", U"01", U"table", U"on my"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        TargetIndex = row.target_index;
        T(-2) = Text(row.prev);
        T(0) = Text(row.t0);
        S(0) = U"pöydällä";
        SourceWord = S(0);
        Set_Codes_And_Tags(row.codes, U"");
        Apply_To_Be_Rules();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(row.t0_out));
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(row.pending_out));
    }
}

TEST_F(WordToolsTest, ToBeRulesCutAPrepositionEndingThePreviousSlot) {
    const std::pair<TextView, TextView> rows[] = {
        {U"went to", U"went,"}, {U"for", U","}, {U"to", U"to"}, {U"about", U"about"}};
    for (const auto& [prev, out] : rows) {
        Reset();
        Lay_State(U"x| |y", 3, Text(prev) + U"| |to the house");
        Set_Codes_And_Tags(U"01", U"");
        Apply_To_Be_Rules();
        EXPECT_EQ(To_Utf8(TargetWords[1]), To_Utf8(out));
    }
}

TEST_F(WordToolsTest, ToBeRulesJoinNumbersAndAThreeTenPhrase) {
    // "from ten" after a number: "out of ten".
    Lay_State(U"kolme| |kymmenestä", 3, U"three| |from ten");
    Set_Codes_And_Tags(U"05", U"");
    Apply_To_Be_Rules();
    EXPECT_EQ(To_Utf8(T(0)), "out of ten");
    EXPECT_EQ(WordClass, 5);
    EXPECT_TRUE(PendingWord.empty());

    // "almost" and a number in one slot tagged Nu.
    Reset();
    Lay_State(U"lähes| |viisi", 3, U"almost| |five");
    Set_Codes_And_Tags(U"05", U"");
    Apply_To_Be_Rules();
    EXPECT_EQ(To_Utf8(Target_Slots()), "almost five");
    EXPECT_EQ(To_Utf8(TagAt(1)), "Nu");
}

TEST_F(WordToolsTest, PluralNextWordMarkDoesNotOutliveItsSentence) {
    // "two" sets the mark for the next source word.
    Lay_State(U"x| |y| |kaksi", 5, U"x| |y| |two");
    Set_Codes_And_Tags(U"0101", U"");
    Apply_To_Be_Rules();
    EXPECT_EQ(PluralNextPos, 7);

    // The next sentence starts: the mark is gone before any rule reads it.
    Reset_Sentence_State();
    PluralNextPos = 7;
    Lay_State(U"auto", 1, U"car");
    WordClass = 1;
    FiEn_Stage_1();
    EXPECT_EQ(PluralNextPos, 0);
}

// Only the first infinitive's ending makes a verb's own line an infinitive:
// the finite forms that the dictionary lists whole end otherwise.
TEST_F(WordToolsTest, InfinitiveEndingTellsTheInfinitiveFromListedForms) {
    const struct {
        TextView finnish;
        bool infinitive;
    } cases[] = {
        {U"lähteä", true}, {U"tehdä", true},       {U"olla", true},   {U"Lähteä", true},
        {U"LÄHTEÄ", true}, {U"lähteä pois", true}, {U"lähti", false}, {U"lähtivät", false},
        {U"lähde", false}, {U"oli ollut", false},  {U"", false},      {U" ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Has_Infinitive_Ending(c.finnish), c.infinitive) << To_Utf8(c.finnish);
}

}  // namespace
}  // namespace quorva
