// The sixth stretch of stage 13: genitive joins, "does the" questions, the
// auxiliary of a perfect, pronouns that agree with the subject, the plural
// after a number word and single word senses.
#include "stage13_fixture.h"

namespace quorva {
namespace {

// Checks the sixth rule block in isolation, mostly as table rows that compare text, codes and stop
// flag, with a closing check where a rule also changes tags, marks or the source. Several rules
// consume more than the current word: they move SourceIndex forward, empty source slots or change
// a separator, so those effects are checked beside the translation. The tags run parallel to the
// codes, two characters per word, so "  Nu" tags slot 3 and leaves slot 1 blank. The last two
// tests cover agreement with state left by earlier words: the subject's possessive, and the source
// position of a number word.
TEST_F(Stage13Test, SixthBlockByFamily) {
    const std::vector<Rule_Row> rows = {
        {"two genitive words in a row become one genitive phrase", U"hän| |talon| |katon| |väri|.", 5,
         U"he| |house| |roof", U"8801", U"",
         [] {
             WordClass = 1;
             GenitiveFlags[3] = 1;
             // Both marks are needed: slot 3 is a possessor and the word joining it is one too.
             // The result "house roof" still waits for the noun it possesses, "väri", so it stays
             // open as a genitive phrase through the tag "g1".
             GenitiveFlags[5] = 1;
         },
         true, U"he| |house roof", U"8801", [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
        {"a postposition goes before its genitive noun and the final mark stays", U"pöydän| |alla|.", 3,
         U"table| |under", U"01", U"",
         [] {
             WordClass = 81;
             // With the noun marked as a genitive the phrase gets no article, "under table". The
             // single code 01 is replaced by 88, since the two words now fill one slot.
             GenitiveFlags[1] = 1;
         },
         true, U"under table", U"88",
         [] {
             EXPECT_EQ(To_Utf8(SourceWords[4]), ".");
             // The noun has been used up by its postposition, so the mark must go; otherwise the
             // next noun could be taken for something the table possesses.
             EXPECT_EQ(GenitiveFlags[1], 0);
         }},
        {"inside a sentence the postposition phrase is closed by a comma", U"pöydän| |alla| |on|.", 3,
         U"table| |under", U"01", U"",
         [] {
             WordClass = 81;
             // Same state as the row before; only the source differs. Slot 4 is a blank in front
             // of "on" here, not the final mark, and so it becomes ", ".
             GenitiveFlags[1] = 1;
         },
         true, U"under table", U"88", [] { EXPECT_EQ(To_Utf8(SourceWords[4]), ", "); }},
        {"a question word, a noun and a verb: does the", U"miksi| |koira| |haukkuu|?", 5, U"why| |dog| |bark",
         U"8801", U"", [] { WordClass = 3; }, false, U"why| |does the dog| |bark", U"8888", nullptr},
        {"with a plural noun: do the", U"miksi| |koirat| |haukkuvat|?", 5, U"why| |dogs| |bark", U"8801", U"",
         [] {
             WordClass = 3;
             // The plural noun picks "do" instead of "does". The auxiliary goes into the noun's
             // slot, whose code changes from 01 to 88, and the verb is still left for later rules.
             PrevPlural = 1;
         },
         false, U"why| |do the dogs| |bark", U"8888", nullptr},
        {"a statement keeps its noun as it is", U"miksi| |koira| |haukkuu|.", 5, U"why| |dog| |bark", U"8801",
         U"", [] { WordClass = 3; }, false, U"why| |dog| |bark", U"8801", nullptr},
        {"a pronoun is complete here", U"hän|.", 1, U"he", U"", U"", [] { WordClass = 29; }, true, U"he",
         U"29", nullptr},
        {"a past be after a number-tagged subject is were, maybe keeps its letters",
         U"kolme| |miestä| |oli|.", 5, U"three| |men| |be maybe here", U"0501", U"  Nu",
         [] {
             WordClass = 3;
             // The rule needs the past tense and the "Nu" tag on the subject together. "were" then
             // expresses the past, which is why Tense must come back as 0, and the "be" inside
             // "maybe" must not be replaced.
             Tense = 1;
         },
         false, U"three| |men| |were maybe here", U"0501", [] { EXPECT_EQ(Tense, 0); }},
        {"the auxiliary before a past participle becomes has", U"se| |on| |syönyt|.", 5, U"it| |is| |eaten",
         U"2995", U"",
         [] {
             WordClass = 3;
             Tense = 2;
         },
         false, U"it| |has| |eaten", U"2995", nullptr},
        {"an auxiliary found off the grid is not one", U"se| |on| |syönyt|.", 5, U"it| |is| |eaten", U"1950",
         U"",
         [] {
             WordClass = 3;
             // Codes are read in pairs. In "1950" the digits 95 do occur, but at offset 1, across
             // the pairs 19 and 50; a plain text search would wrongly turn "is" into "has".
             Tense = 2;
         },
         false, U"it| |is| |eaten", U"1950", nullptr},
        {"a negated passive participle: has not been", U"se| |ei| |ole| |tehty|.", 5, U"it| |is not| |made",
         U"2995", U"",
         [] {
             WordClass = 3;
             // Tense 3 is the passive counterpart of the participle rows above: it adds "been"
             // after "has not", all inside the auxiliary's slot, so the codes keep their length.
             Tense = 3;
         },
         false, U"it| |has not been| |made", U"2995", nullptr},
        {"the negative verb before a noun: the noun takes does not", U"ei| |koira| |hauku|.", 5,
         U"not| |dog| |bark", U"7801", U"", [] { WordClass = 3; }, false, U"| |dog does not| |bark", U"8801",
         nullptr},
        {"a count of years: to N years, the Finnish word taken along", U"5| |vuoteen|.", 1, U"5", U"", U"",
         [] { WordClass = 5; }, true, U"to 5 years", U"88", [] { EXPECT_EQ(SourceIndex, 3); }},
        {"a number at the end of a sentence stays a number", U"5|.", 1, U"5", U"", U"", [] { WordClass = 5; },
         false, U"5", U"", [] { EXPECT_EQ(SourceIndex, 1); }},
        {"se ei ole: it is not, the closing verb dropped and the mark kept", U"se| |ei| |ole|.", 1, U"it",
         U"", U"", [] { WordClass = 9; }, false, U"it is not", U"",
         [] {
             // "ei" has been taken into "it is not", so the source index moves from 1 to 3 and the
             // word is not translated again. "ole" is emptied in place, which leaves the final
             // mark in slot 6.
             EXPECT_EQ(SourceIndex, 3);
             EXPECT_EQ(To_Utf8(SourceWords[5]), "");
             EXPECT_EQ(To_Utf8(SourceWords[6]), ".");
         }},
        {"a first phrase led by a case preposition is complete", U"talossa| |on|.", 1, U"in the house", U"",
         U"", [] { WordClass = 9; }, true, U"in the house", U"01", [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
        {"a verbal noun after a genitive takes it as its object", U"talon| |rakentamisessa|.", 3,
         U"house| |building", U"01", U"g1",
         [] {
             WordClass = 1;
             // The waiting preposition is used in the join and leads it: "in", then the verbal
             // noun, then "the" with the former possessor. The slot changes its tag from "g1" to
             // "pr" because it is now a prepositional phrase.
             PendingWord = U"in";
         },
         true, U"in building the house", U"01", [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
        {"a genitive before a mark goes in front of the preposition phrase", U"pöydällä| |talon|.", 3,
         U"on the table| |house", U"01", U"pr",
         [] {
             WordClass = 1;
             // The possessor follows a phrase tagged "pr" and has only the final mark behind it,
             // so there is no noun left for it to possess; it is placed before the phrase and the
             // tag is cleared.
             GenitiveFlags[3] = 1;
         },
         true, U"house on the table", U"01", [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        {"a plural noun after a singular possessor joins it in its plural", U"Matin| |kirjat|.", 3,
         U"Matti's| |book", U"01", U"g1",
         [] {
             WordClass = 1;
             // The noun arrives as "book" with Plural set, and the join completes the word, so the
             // plural ending has to be made within this rule.
             Plural = 1;
         },
         true, U"Matti's books", U"01", [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        {"a capitalised genitive after a capitalised word makes one name", U"Pekka| |Matin| |talo|.", 3,
         U"Pekka| |Matti", U"01", U"",
         [] {
             WordClass = 2;
             GenitiveFlags[1] = 1;
             GenitiveFlags[3] = 1;
         },
         false, U"Pekka Matti", U"",
         [] {
             // The merged name fills slot 1 and is still a genitive, waiting for "talo". The mark
             // therefore stays on slot 1 and leaves slot 3, which no longer holds a word. The
             // codes become empty because the name must be coded anew.
             EXPECT_EQ(GenitiveFlags[1], 1);
             EXPECT_EQ(GenitiveFlags[3], 0);
         }},
        {"a possessive waiting for its noun goes in front of it", U"hän| |talonsa|.", 3, U"he| |house", U"29",
         U"",
         [] {
             WordClass = 1;
             // The possessive waits in PendingWord until its noun arrives, then the two share slot
             // 3 and the noun's code 01 is added to "29".
             PendingWord = U"his";
         },
         true, U"he| |his house", U"2901", [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
        {"a phrase led by a possessive sets the subject's possessive", U"hänen| |talonsa| |on|.", 3,
         U"he| |my house", U"29", U"", [] { WordClass = 9; }, true, U"he| |my house", U"2988",
         [] { EXPECT_EQ(To_Utf8(PossessivePronoun), "my"); }},
    };
    Run_Rows(rows, Stage13_Group_F);
}

// "he" agrees with a woman or with a plural subject as a whole word: "the"
// inside the phrase is never touched.
TEST_F(Stage13Test, HeAgreesWithTheSubjectAsAWholeWord) {
    const struct {
        const char* possessive;
        TextView expected;
    } cases[] = {
        {"her", U"she saw the house"},
        {"their", U"they saw the house"},
        {"his", U"he saw the house"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.possessive);
        Fresh_State();
        Lay(U"hän| |näki| |talon|.", 1, U"he saw the house", U"");
        WordClass = 8;
        // The possessive stands in for the subject's gender and number: "her" selects "she",
        // "their" selects "they", and "his" leaves "he" as it is.
        PossessivePronoun = From_Utf8(c.possessive);
        Stage13_Group_F();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.expected));
    }
}

// The number-word position carries from word to word: only the word right
// after a number word becomes plural, and the first word of a sentence
// forgets the position of the sentence before.
TEST_F(Stage13Test, NounRightAfterANumberWordIsPlural) {
    Lay(U"kolme| |iso| |taloa|.", 1, U"three", U"");
    WordClass = 5;
    Stage13_Group_F();
    // The position remembered is the source slot of the number word. Since separators take the
    // even slots, the word right after it is the one at this position plus 2.
    EXPECT_EQ(NumberSourcePos, 1);

    const struct {
        const char* name;
        long source_index;
        long word_class;
        long expected_plural;
    } cases[] = {
        {"the noun right after it", 3, 1, 1},
        {"a noun one word further", 5, 1, 0},
        {"a verb right after it", 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target stays the same in each case while the source index changes. With source index
        // 5 the noun is still in target slot 3 and must remain singular, which shows that the
        // distance is measured in the source: 5 - 1 is 4, not 2.
        Lay(U"kolme| |talo| |on|.", c.source_index, U"three| |house", U"05");
        NumberSourcePos = 1;
        WordClass = c.word_class;
        // Reset on each pass, as Fresh_State is not called in this loop; the 1 produced by the
        // first case would otherwise show up in the next two.
        Plural = 0;
        Stage13_Group_F();
        EXPECT_EQ(Plural, c.expected_plural);
    }

    Lay(U"talo| |on|.", 1, U"house", U"");
    // A position left over from the sentence before. Were it kept, the word at source slot 5 of
    // the new sentence would count as following a number, since 3 + 2 is 5.
    NumberSourcePos = 3;
    WordClass = 1;
    Plural = 0;
    Stage13_Group_F();
    EXPECT_EQ(NumberSourcePos, 0);
    EXPECT_EQ(Plural, 0);
}

}  // namespace
}  // namespace quorva
