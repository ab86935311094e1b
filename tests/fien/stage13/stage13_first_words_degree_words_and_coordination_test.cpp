// The seventh stretch of stage 13: the translated first word, degree words
// with the adjective or figure after them, number tags, the perfect's
// auxiliary, pending prepositions, modals and single word senses.
#include "stage13_fixture.h"

namespace quorva {
namespace {

// Runs one block of stage 13 on prepared slots, first for words that open a sentence and then for
// words that depend on what stands before them. The outcome is read from the target slots, the
// code trail and, where the text alone would not show it, the tags, source slot or separator. A
// completed word leaves its code at the end of the trail; a word that goes on leaves the codes of
// the words before it.
TEST_F(Stage13Test, SeventhBlockByFamily) {
    const std::vector<Rule_Row> rows = {
        {"a translated first word starts the trail and takes its plural", U"talot| |ovat|.", 1, U"house", U"",
         U"",
         [] {
             WordClass = 1;
             Plural = 1;
         },
         true, U"houses", U"01", nullptr},
        {"a first word under a case preposition takes the", U"talossa| |on|.", 1, U"house", U"", U"",
         [] {
             WordClass = 1;
             PendingWord = U"in";
             // The flag on slot 1 goes with the waiting in, and the house gets both preposition
             // and article. The Helsinki row sets no flag and gets "in Helsinki" without an
             // article.
             GenitiveFlags[1] = 1;
         },
         true, U"in the house", U"01", [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
        {"a capitalised first word takes the preposition alone", U"helsingissä| |on|.", 1, U"Helsinki", U"",
         U"",
         [] {
             WordClass = 2;
             PendingWord = U"in";
         },
         true, U"in Helsinki", U"01", nullptr},
        {"a first word that went through untranslated is left", U"Matti| |tuli|.", 1, U"Matti", U"", U"",
         [] { WordClass = 2; }, false, U"Matti", U"", nullptr},
        {"a degree word takes the figure after it", U"noin| |5| |ihmistä|.", 1, U"about", U"", U"",
         [] { WordClass = 8; }, true, U"about 5", U"05",
         [] {
             // The figure on source slot 3 has been taken into "about 5", so the index must move
             // there or 5 would be translated twice. For the range 5-10 and for an empty token it
             // stays at 1.
             EXPECT_EQ(SourceIndex, 3);
             EXPECT_EQ(Tag_Of(1), "Nu");
         }},
        {"a range is no figure for the degree word", U"noin| |5-10| |ihmistä|.", 1, U"about", U"", U"",
         [] { WordClass = 8; }, false, U"about", U"", [] { EXPECT_EQ(SourceIndex, 1); }},
        {"an empty token after the degree word is no figure", U"noin| |", 1, U"about", U"", U"",
         [] { WordClass = 8; }, false, U"about", U"", [] { EXPECT_EQ(SourceIndex, 1); }},
        {"a degree word and the adjective after it become one word", U"hän| |liian| |iso|.", 5,
         U"he| |too| |big", U"2908", U"", [] { WordClass = 5; }, false, U"he| |too big", U"29", nullptr},
        {"a degree word before a figure is tagged as a number", U"hän| |yli| |20|.", 5, U"he| |over| |20",
         U"2908", U"", [] { WordClass = 5; }, false, U"he| |over 20", U"29",
         [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
        {"to be moves in front of the degree word", U"hän| |liian| |isoksi|.", 5, U"he| |too| |to be big",
         U"2908", U"", [] { WordClass = 9; }, true, U"he| |to be too big", U"2988", nullptr},
        {"is before a past participle becomes has", U"se| |on| |syönyt|.", 5, U"it| |is| |eaten", U"2995",
         U"",
         [] {
             WordClass = 3;
             Tense = 2;
         },
         false, U"it| |has| |eaten", U"2995", nullptr},
        {"the Finnish negation before a participle: has not", U"koira| |ei| |syönyt|.", 5,
         U"dog| |not| |eaten", U"0178", U"",
         [] {
             WordClass = 3;
             // Tense 2 marks the participle. The auxiliary is written into the slot of the
             // negation, which keeps its code 78, and eaten goes on.
             Tense = 2;
         },
         false, U"dog| |has not| |eaten", U"0178", nullptr},
        {"a singular noun after a plural verb takes its article, the final mark stays",
         U"he| |ostavat| |auto|.", 5, U"they| |buy| |car", U"2903", U"",
         [] {
             WordClass = 1;
             PrevWordClass = 3;
             // The word before is a plural verb, so car is taken as its object and gets the
             // article. Source slot 6 is the separator after it: the full stop stays here, while
             // the blank in the next row becomes ", ".
             PrevPlural = 1;
         },
         true, U"they| |buy| |the car", U"290301", [] { EXPECT_EQ(To_Utf8(SourceWords[6]), "."); }},
        {"inside the sentence that noun is closed by a comma", U"he| |ostavat| |auto| |nyt|.", 5,
         U"they| |buy| |car", U"2903", U"",
         [] {
             WordClass = 1;
             PrevWordClass = 3;
             PrevPlural = 1;
         },
         true, U"they| |buy| |the car", U"290301", [] { EXPECT_EQ(To_Utf8(SourceWords[6]), ", "); }},
        {"a modal is complete as it stands", U"hän| |voi|.", 3, U"he| |can", U"29", U"",
         [] { WordClass = 95; }, true, U"he| |can", U"2903", nullptr},
        {"an infinitive in -maan after a pending to", U"hän| |menee| |uimaan|.", 5, U"he| |goes| |swim",
         U"2903", U"",
         [] {
             WordClass = 3;
             PendingWord = U"to";
         },
         true, U"he| |goes| |to swim", U"290303", nullptr},
        {"joka before a noun is every", U"hän| |joka| |päivä|.", 5, U"he| |which| |day", U"2929", U"",
         [] {
             WordClass = 1;
             // The waiting to does not show up in the result: which and day become "every day" on
             // slot 3, and the trail is cut back to 29.
             PendingWord = U"to";
         },
         false, U"he| |every day", U"29", nullptr},
        {"a pending preposition after a neutral slot goes before the noun", U"hän| |on| |talossa|.", 5,
         U"he| |x| |house", U"2988", U"",
         [] {
             WordClass = 1;
             PendingWord = U"in";
         },
         true, U"he| |x| |in the house", U"298801", [] { EXPECT_EQ(Tag_Of(5), "pr"); }},
        {"a capitalised source word takes the preposition alone", U"hän| |on| |Helsingissä|.", 5,
         U"he| |x| |Helsinki", U"2988", U"",
         [] {
             WordClass = 2;
             PendingWord = U"in";
         },
         true, U"he| |x| |in Helsinki", U"298801", nullptr},
        {"a word ending in a round number is tagged as a number", U"hän| |kaksisataa|.", 3,
         U"he| |two hundred", U"29", U"", [] { WordClass = 8; }, false, U"he| |two hundred", U"29",
         [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
        {"the number word alone is not", U"hän| |sata|.", 3, U"he| |hundred", U"29", U"",
         [] { WordClass = 8; }, false, U"he| |hundred", U"29", [] { EXPECT_EQ(Tag_Of(3), "  "); }},
        {"a phrase led by a subject pronoun is complete", U"hän| |sanoi| |hän|.", 5, U"x| |said| |He said",
         U"2903", U"", [] { WordClass = 9; }, true, U"x| |said| |He said", U"290388", nullptr},
    };
    Run_Rows(rows, Stage13_Group_G);
}

// The endings before the last letter decide whether two nouns under pending
// prepositions are one phrase; a word too short to have them is no evidence.
TEST_F(Stage13Test, NounsUnderDifferentCaseEndingsAreSeparatePhrases) {
    // The code is the one expected on slot 3, the noun before the current word. It starts as 01,
    // so 88 means that the rule rewrote it and 01 that it did not.
    const struct {
        TextView source;
        const char* code;
    } cases[] = {
        {U"menee| |talossa| |kadulla|.", "88"},
        {U"menee| |talossa| |kylässä|.", "01"},
        {U"menee| |talossa| |yö|.", "01"},
    };
    // Without their last letter, talossa and kadulla end in ss and ll, so they are separate
    // phrases and the code becomes 88. Talossa and kylässä both end in ss and stay one phrase. The
    // word yö is too short to compare and changes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        Fresh_State();
        Lay(c.source, 5, U"goes| |house| |street", U"0301");
        WordClass = 1;
        PendingWord = U"on";
        // The two prepositions differ in all three cases, so the source endings alone decide the
        // result.
        PrevPendingWord = U"in";
        Stage13_Group_G();
        EXPECT_EQ(To_Utf8(CodeAt(3)), c.code);
    }
}

}  // namespace
}  // namespace quorva
