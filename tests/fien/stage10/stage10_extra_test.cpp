// The continuation of stage 10: each block on its own, a row per merging,
// consuming, completing and leaving family with the outcome it reports, the
// rows where a wrong result was mended, and the three outcomes as stage 10
// sees them through the flag.
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "stage10_fixture.h"

namespace quorva {
namespace {

using O = Extra_Outcome;

// Texts are split at the bars into slots counted from 1: words sit in the odd slots and the blanks
// or marks between them in the even ones, so index 3 of "x| |y" is "y". Codes and tags hold two
// characters per target word: "0301" gives slot 1 the code 03 and slot 3 the code 01. The current
// word is laid without a code, so completing it in its own slot lengthens the codes by two, while
// joining it to an earlier slot does not.
struct Extra_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void(Extra_Values&)> setup;
    // FallsThrough does not mean that nothing changed: rows with this outcome still expect a
    // joined number, a split "not" or a new possessive pronoun. Leaves does not mean uncoded
    // either, as "be ready" after a number leaves with 03 already added.
    O outcome;
    TextView target_out;
    TextView codes_out;
    // Moves past source_index when the rule also used up source words after the current one. Going
    // from 3 to 5 means that one more word and the separator before it were taken.
    long source_index_out;
    // Looks at state the text columns can't show, such as a tag, the pending word or a source
    // separator. It may be nullptr.
    std::function<void()> check;
};

// The blocks read and write shared sentence state, so each row is laid from a fresh state and gets
// its own Extra_Values; nothing may carry over from the row before.
void Run_Extra(const std::vector<Extra_Row>& rows, Extra_Block block) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Stage10Test::Fresh_State();
        Stage10Test::Lay(row.source, row.source_index, row.target, row.codes, row.tags);
        Extra_Values values;
        // Must come after Lay, so that the position is looked up in this row's sentence. Rows with
        // a 78 among their codes depend on it to find the slot of the "not".
        values.NegationCodePos = First_Code_Pos(U"78");
        // Runs after Lay and the defaults, so what a row sets here is what the block sees.
        if (row.setup) row.setup(values);
        const O outcome = block(RuleFired, values);
        // Compared as integers so that a failing row prints readable numbers.
        EXPECT_EQ(static_cast<int>(outcome), static_cast<int>(row.outcome));
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        EXPECT_EQ(SourceIndex, row.source_index_out);
        if (row.check) row.check();
    }
}

// Gives a setup that sets nothing but the word class. The class is captured by value because the
// lambda is kept in the row and runs long after this call has returned.
auto Word(long word_class) {
    return [=](Extra_Values&) { WordClass = word_class; };
}

// In the genitive row "company" in slot 3 carries the tag g1, so it moves behind its head: slots 3
// and 5 become the one slot "house of the company", and the codes go from 0301 to 0388, with the
// merged word's code replacing that of "company". SourceIndex stays at 5 because only target slots
// were merged.
TEST_F(Stage10Test, ContinuationAgentsInfinitivesParticiplesAndStill) {
    Run_Extra(
        {
            {"an agent phrase of class 8 is a participle", U"x| |y", 3, U"x| |written by", U"01", U"",
             [](Extra_Values&) {
                 WordClass = 8;
                 PrevPendingWord = U"by";
             },
             O::Completes, U"x| |written by", U"0103", 3, [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
            {"a waiting to makes an infinitive", U"x| |mennä", 3, U"x| |go", U"01", U"",
             [](Extra_Values&) {
                 WordClass = 3;
                 PendingWord = U"to";
             },
             O::Completes, U"x| |to go", U"0103", 3, nullptr},
            {"be after a number word is are, and stage 10 goes on", U"5| |ovat", 3, U"5| |be ready", U"05",
             U"Nu", Word(3), O::Leaves, U"5| |are ready", U"0503", 3, nullptr},
            {"a noun after a verb and a genitive takes of the", U"x| |yhtiön| |talo", 5,
             U"x| |company| |house", U"0301", U"  g1", Word(1), O::Completes, U"x| |house of the company",
             U"0388", 5, nullptr},
            {"a plural verb after a neutral slot: the adverb taken along is placed", U"x| |kävelevät| |jo|.",
             3, U"x| |walk", U"88", U"",
             [](Extra_Values&) {
                 WordClass = 3;
                 Plural = 1;
             },
             O::Completes, U"x| |is already walking", U"8803", 5, nullptr},
        },
        Extra_Agents_Infinitives_Participles_And_Still);
}

// Joining "in the house", "and" and "garden" turns three target slots into one, so the codes
// shrink from 0188 to 01: the code of "and" has to go together with its slot, or the codes would
// no longer line up with the words.
TEST_F(Stage10Test, ContinuationPluralVerbsArticlesAndNameJoins) {
    Run_Extra(
        {
            {"a -vat verb is done and sets their", U"he| |juoksevat", 3, U"they| |run", U"29", U"", Word(3),
             O::Completes, U"they| |run", U"2903", 3, [] { EXPECT_EQ(To_Utf8(PossessivePronoun), "their"); }},
            {"is perhaps X: perhaps the X is, and stage 10 goes on", U"on| |ehkä| |auto", 5,
             U"is| |perhaps| |car", U"9588", U"", Word(1), O::Leaves, U"perhaps the car is| |", U"8888", 5,
             nullptr},
            {"two nouns behind one preposition", U"talossa| |ja| |puutarhassa", 5,
             U"in the house| |and| |garden", U"0188", U"",
             [](Extra_Values&) {
                 WordClass = 1;
                 // The same preposition already opens slot 1, so it must not be written a second
                 // time before "garden".
                 PendingWord = U"in";
             },
             O::Completes, U"in the house and garden", U"01", 5, nullptr},
            {"belongs takes to and stage 10 goes on", U"x| |kuuluu", 3, U"x| |belongs", U"01", U"", Word(3),
             O::Leaves, U"x| |belongs to", U"0103", 3, nullptr},
        },
        Extra_Plural_Verbs_Articles_And_Name_Joins);
}

// When "people" joins "five", the slot stops being a number: its code changes from 05 to 01 and
// its Nu tag is blanked, so that later words do not take it for one. The "his" row leaves text and
// codes alone and is told apart only by the pronoun it sets.
TEST_F(Stage10Test, ContinuationAgreementAndPossessives) {
    Run_Extra(
        {
            {"people joins its number", U"5| |ihmistä", 3, U"five| |people", U"05", U"Nu", Word(1),
             O::Completes, U"five people", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"be after a singular noun", U"talo| |on", 3, U"house| |be ready", U"01", U"", Word(3),
             O::Completes, U"house| |is ready", U"0103", 3, nullptr},
            {"a man gives his", U"x| |mies", 3, U"x| |old man", U"88", U"", Word(1), O::FallsThrough,
             U"x| |old man", U"88", 3, [] { EXPECT_EQ(To_Utf8(PossessivePronoun), "his"); }},
        },
        Extra_Agreement_Possessives_And_Given_Names);
}

// In the negative verb row "not" moves into the verb phrase, but its slot stays as an empty one
// and its code turns from 78 to 88. The codes 2978 become 298803, and the verb keeps slot 5. In
// the two postposition rows both words end up in slot 1, and the source separator after them
// becomes a comma only if it was a blank.
TEST_F(Stage10Test, ContinuationComparativesNegationAndReorders) {
    Run_Extra(
        {
            {"a comparative goes in front with than, and stage 10 goes on", U"talo| |isompi|.", 3,
             U"house| |bigger", U"01", U"", Word(5), O::Leaves, U"bigger than house", U"01", 3, nullptr},
            {"a postposition after a genitive first word: a blank becomes a comma", U"talon| |alla| ", 3,
             U"house| |under", U"01", U"g1", Word(81), O::Completes, U"under house", U"88", 3,
             [] { EXPECT_EQ(To_Utf8(S(1)), ", "); }},
            {"the same at the end of the sentence keeps its final mark", U"talon| |alla|.", 3,
             U"house| |under", U"01", U"g1", Word(81), O::Completes, U"under house", U"88", 3,
             [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
            {"a present verb after the negative verb", U"hän| |ei| |syö| |x", 5, U"he| |not| |eat", U"2978",
             U"", Word(3), O::Completes, U"he| || |does not eat", U"298803", 5, nullptr},
            {"not X keeps not in the negation slot", U"ei-sallittu| |x| |y", 1, U"not allowed", U"", U"",
             Word(5), O::FallsThrough, U"not| |allowed", U"78", 1, nullptr},
        },
        Extra_Comparatives_Negation_And_Reorders);
}

// The year row takes "2019" from source slot 3 into the current target slot, so SourceIndex goes
// from 1 to 3 and the number is not translated again. The codes stay empty because the word has
// fallen through and is still to be coded.
TEST_F(Stage10Test, ContinuationCouldBeYearsAndToBePredicates) {
    Run_Extra(
        {
            {"is is an auxiliary", U"x| |on", 3, U"x| |is", U"01", U"", Word(9), O::Completes, U"x| |is",
             U"0195", 3, nullptr},
            {"a year takes its number", U"vuoden| |2019| |x", 1, U"year", U"", U"",
             [](Extra_Values&) {
                 WordClass = 1;
                 Gen(0) = 1;
             },
             O::FallsThrough, U"year 2019", U"", 3, nullptr},
            {"a preposition with an object pronoun", U"x| |hänen kanssaan", 3, U"x| |with him", U"01", U"",
             Word(9), O::Completes, U"x| |with him", U"0135", 3, [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
        },
        Extra_Could_Be_Years_And_To_Be_Predicates);
}

// Finnish says "on the cat is" for "the cat has". The rule therefore uses up the source word "on",
// moving from 3 to 5, and must also empty the pending preposition, which would otherwise be left
// for a later word.
TEST_F(Stage10Test, ContinuationPrepositionsAdessiveQuestionsAndArticles) {
    Run_Extra(
        {
            {"an adessive before on is have", U"x| |kissalla| |on| |y", 3, U"x| |cat", U"01", U"",
             [](Extra_Values&) {
                 WordClass = 1;
                 PendingWord = U"on";
             },
             O::Completes, U"x| |cat have", U"0188", 5, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
            {"a negated perfect is coded like any verb", U"he| |eivät| |kävelleet| |x", 5,
             U"they| |not| |walk", U"2978", U"",
             [](Extra_Values&) {
                 WordClass = 3;
                 Tense = 2;
                 PrevPlural = 1;
             },
             O::Completes, U"they| || |have not walked", U"298803", 5, nullptr},
            {"X or Y behind one preposition drops the conjunction's code", U"talossa| |tai| |puutarhassa", 5,
             U"in the house| |or| |garden", U"0188", U"pr",
             [](Extra_Values&) {
                 WordClass = 1;
                 PendingWord = U"in";
             },
             O::Completes, U"in the house or garden", U"01", 5, nullptr},
        },
        Extra_Prepositions_Adessive_Questions_And_Articles);
}

TEST_F(Stage10Test, ContinuationOfPhrasesAlreadyAndProgressives) {
    Run_Extra(
        {
            {"a noun before a preposition phrase, with no stale scratch text", U"talossa| |punaiset autot", 3,
             U"in the house| |red cars", U"01", U"pr",
             [](Extra_Values& v) {
                 WordClass = 1;
                 PrevPendingWord = U"in";
                 // Leftover text from an earlier rule, planted on purpose: the expected target has
                 // no "are", which shows that the rule does not build on what it finds here.
                 v.RuleText = U"are ";
             },
             O::Completes, U" red cars in the house", U"88", 3, [] { EXPECT_EQ(Tag_Of(1), "xx"); }},
            {"already goes into the verb phrase", U"x| |jo", 3, U"is ready| |already", U"03", U"", Word(9),
             O::Completes, U"is already ready", U"03", 3, nullptr},
            {"a to-be word from -van is marked for the next word", U"x| |olevan", 3, U"x| |to be good", U"01",
             U"", Word(9), O::Completes, U"x| |to be good", U"0192", 3, nullptr},
        },
        Extra_Of_Phrases_Already_And_Progressives);
}

// Splitting "and is not" adds a target slot without using up a source word: the target grows from
// slot 3 to slot 5, with 88 for "and" and 78 for "is not", while SourceIndex stays at 3. The two
// indexes need not agree afterwards. The relative clause row goes the other way and folds three
// slots into one.
TEST_F(Stage10Test, ContinuationRelativesTitlesAndPluralPossessives) {
    Run_Extra(
        {
            {"and is not becomes two slots", U"x| |eikä", 3, U"x| |and is not", U"01", U"", Word(9),
             O::Completes, U"x| |and| |is not", U"018878", 3, nullptr},
            {"a number before a final mark is tagged", U"x| |5|.", 3, U"x| |5", U"01", U"", Word(5),
             O::Completes, U"x| |5", U"0105", 3, [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"the X which Y the Z keeps the final mark", U"a| |b| |c|.", 5, U"Z| |made| |car", U"0103",
             U"  pp",
             [](Extra_Values&) {
                 WordClass = 1;
                 PrevTense = 2;
             },
             O::Completes, U"the car which made the Z", U"88", 5, [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
        },
        Extra_Relatives_Titles_And_Plural_Possessives);
}

// Stage 10 learns the outcome through its flag: raised when a rule
// completed the word, left as it was when a rule left or none acted.
TEST_F(Stage10Test, ContinuationOutcomesThroughTheFlag) {
    // Runs the whole continuation instead of one block. The flag is 0 both for leaving and for
    // falling through, so the codes tell these apart: leaving has added 03 to 05, while falling
    // through keeps 88 as it was.
    const struct {
        const char* name;
        TextView target;
        TextView codes;
        TextView tags;
        long word_class;
        long flag_out;
        TextView codes_out;
    } cases[] = {
        {"completes", U"x| |is", U"01", U"", 9, 1, U"0195"},
        {"leaves", U"5| |be ready", U"05", U"Nu", 3, 0, U"0503"},
        {"falls through", U"x| |zzz", U"88", U"", 1, 0, U"88"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"x| |y| |z| |w", 3, c.target, c.codes, c.tags);
        WordClass = c.word_class;
        FiEn_Stage_10_Extra(RuleFired);
        EXPECT_EQ(RuleFired, c.flag_out);
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
    }
}

// The pronoun is the word before the current one. With tense 0 only its form changes, "them" to
// "they"; with tense 1 or 2 a fitting "was" or "were" is added as well. A plain noun such as "cat"
// gets neither.
TEST_F(Stage10Test, PronounBecomesASubject) {
    const struct {
        TextView pronoun;
        long tense;
        const char* subject;
    } cases[] = {
        {U"them", 0, "they"},   {U"them", 1, "they were"}, {U"me", 1, "I was"},
        {U"her", 2, "she was"}, {U"old man", 0, "old"},    {U"cat", 1, "cat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.pronoun));
        Fresh_State();
        // "see" is the current word in slot 3, which puts the pronoun two slots back, at T(-2).
        Lay(U"x| |y", 3, Text(c.pronoun) + U"| |see", U"29");
        Tense = c.tense;
        Pronoun_To_Subject_Was();
        EXPECT_EQ(To_Utf8(T(-2)), c.subject);
    }
}

// The answer is spread over two slots: "does" or "do" joins the question word, while the article
// and "have" go around the noun. The source word "on" is used up, so SourceIndex moves from 3 to
// 5. With "oli" in its place, nothing may change.
TEST_F(Stage10Test, AdessiveQuestionTakesDoAndHave) {
    const struct {
        const char* name;
        TextView source;
        long plural;
        long flag_out;
        TextView target_out;
        long source_index_out;
    } cases[] = {
        {"singular", U"mitä| |kissalla| |on|?", 0, 1, U"what does| |the cat have", 5},
        {"plural", U"mitä| |kissoilla| |on|?", 1, 1, U"what do| |the cats have", 5},
        {"no on after the adessive", U"mitä| |kissalla| |oli|?", 0, 0, U"what| |cat", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, 3, c.plural > 0 ? U"what| |cats" : U"what| |cat", U"88");
        Plural = c.plural;
        Adessive_Question_Have(RuleFired);
        EXPECT_EQ(RuleFired, c.flag_out);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
        EXPECT_EQ(SourceIndex, c.source_index_out);
    }
}

// The adverb is taken out of the source, not just read. With "nyt" in slot 5 and "yhä" in slot 7,
// "yhä" goes into the pending text as "still", SourceIndex moves to 5 and "nyt" shifts to slot 7,
// where it is the next word to translate.
TEST_F(Stage10Test, StillAndAlreadyFromTheAdverbAfterTheVerb) {
    const struct {
        const char* name;
        TextView source;
        TextView pending;
        TextView pending_out;
        long source_index_out;
        const char* next_source;
    } cases[] = {
        {"jo after the verb", U"hän| |on| |jo| |kotona", U"is", U"is already", 5, "kotona"},
        {"the farther adverb wins, the nearer is translated later", U"hän| |on| |nyt| |yhä| |kotona", U"is",
         U"is still", 5, "nyt"},
        {"a plural subject makes is are", U"he| |on| |myös| |kotona", U"is", U"are also", 5, "kotona"},
        {"no adverb", U"hän| |on| |kotona", U"is", U"is", 3, "kotona"},
        {"an adverb past the sentence is not read", U"hän| |on", U"is", U"is", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, 3, U"he| |is", U"29");
        // The last row ends at slot 3, but the row before it put "kotona" in slot 5. Without
        // clearing, that word could still be found after the end of the sentence.
        Clear_Stale_Source_Slots();
        WordClass = 3;
        PendingWord = Text(c.pending);
        // The row's name is data here: a row gets a plural subject only if its name contains
        // "plural", so renaming one can change what it tests.
        if (std::string(c.name).find("plural") != std::string::npos) PrevPlural = 1;
        Add_Still_Already(RuleFired);
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(c.pending_out));
        EXPECT_EQ(SourceIndex, c.source_index_out);
        EXPECT_EQ(To_Utf8(S(2)), c.next_source);
        // Only the pending text grows on this path; the verb itself is not complete yet, so the
        // flag must stay down.
        EXPECT_EQ(RuleFired, 0);
    }
}

// The path stage 5 takes: a current word "still" goes into the verb phrase
// before it, and only then is the flag raised.
TEST_F(Stage10Test, StillIsPlacedInsideTheVerbPhrase) {
    // The adverb's own slot 5 disappears once it is placed. The last row shows that the verb need
    // not be the nearest word: code 03 is in slot 1, and "still" goes there past the noun in slot
    // 3.
    const struct {
        const char* name;
        TextView target;
        TextView codes;
        long flag_out;
        TextView target_out;
    } cases[] = {
        {"after is", U"x| |is ready| |still", U"0103", 1, U"x| |is still ready"},
        {"before a one-word verb", U"x| |ran| |still", U"0103", 1, U"x| |still ran"},
        {"before an infinitive", U"x| |to go| |still", U"0103", 1, U"x| |still to go"},
        {"have is no form of be", U"x| |have been| |still", U"0103", 0, U"x| |have been| |still"},
        {"a verb and a noun before it", U"is running| |x| |still", U"0301", 1, U"is still running| |x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"a| |b| |yhä", 5, c.target, c.codes);
        Add_Still_Already(RuleFired);
        EXPECT_EQ(RuleFired, c.flag_out);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
    }
}

}  // namespace
}  // namespace quorva
