// The last eight rule blocks of stage 12, each on its own: state in to state
// out, a row per completing, merging, consuming and go-on family, and the
// rows where a wrong result was mended.
#include "stage12_fixture.h"

namespace quorva {
namespace {

// Sets up a sentence partway through translation for the rows of a table, runs one rule block of
// stage 12 on it and compares the state that comes out. Words sit on odd slots and separators on
// even ones, and the code trail has two characters per word slot. When a row expects completion,
// the current word's code ends the trail, so a word on slot 3 leaves four characters; otherwise
// the trail stops before the current word. The globals set in a row's first lambda stand for what
// earlier words left behind, such as a waiting preposition or verb.
TEST_F(Stage12Test, QuestionsDatesAndNumberJoins) {
    // A row gives its name, the source, the current source slot, the target, codes and tags, a
    // setup and whether the word is completed; then come the expected target, codes and source
    // slot and an optional check. The source slot shows how much was consumed: the date row goes
    // from 1 to 5 because toukokuun, 5. and päivänä become one word.
    Run_Rows(
        {
            {"a question word before a singular noun takes does", U"Missä| |mies| |asuu|?", 3, U"where| |man",
             U"01", U"", [] { WordClass = 1; }, false, U"where does| |man", U"01", 3, nullptr},
            {"a question word before a plural noun takes do", U"Missä| |miehet| |asuvat|?", 3, U"where| |men",
             U"01", U"",
             [] {
                 // With men and the plural flag the question word takes do, where the row above
                 // gives does. The auxiliary joins slot 1, so the trail still ends before the
                 // noun.
                 WordClass = 1;
                 Plural = 1;
             },
             false, U"where do| |men", U"01", 3, nullptr},
            {"a next word oli keeps the question word alone", U"Missä| |mies| |oli|?", 3, U"where| |man",
             U"01", U"", [] { WordClass = 1; }, false, U"where| |man", U"01", 3, nullptr},
            {"a pending when opens a past clause", U"mies| |käveli|.", 3, U"man| |walk", U"01", U"",
             [] {
                 WordClass = 3;
                 // Tense 1 turns walk into walked. The subject gets its article and the waiting
                 // when opens the phrase, so two slots fold into slot 1 and the subject's 01 gives
                 // way to the verb's 03.
                 Tense = 1;
                 PendingWord = U"when";
             },
             true, U"when the man walked", U"03", 3, nullptr},
            {"a month, a day and päivänä are one date", U"toukokuun| |5.| |päivänä|.", 1, U"May", U"", U"",
             [] { WordClass = 1; }, false, U"on the 5. of May", U"", 5, [] { EXPECT_EQ(WordClass, 8); }},
            {"a noun after a number is made plural and joins it", U"kolme| |sataa|.", 3, U"three| |hundred",
             U"05", U"Nu", [] { WordClass = 1; }, true, U"three hundred", U"01", 3,
             [] {
                 // The text "three hundred" does not show the plural, so the flag has to be
                 // checked. The number tag on slot 1 is blanked because the joined phrase now
                 // counts as a noun, with code 01 in place of 05.
                 EXPECT_EQ(Plural, 1);
                 EXPECT_EQ(Tag_Of(1), "  ");
             }},
            {"an adjective after a number joins it as it is", U"kolme| |isoa|.", 3, U"three| |big", U"05",
             U"Nu", [] { WordClass = 5; }, true, U"three big", U"05", 3, nullptr},
            {"a pending word goes in front of a possessive phrase", U"hänen talonsa| |huoneessa|.", 3,
             U"his house| |room", U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"in his house room", U"01", 3, nullptr},
            {"an article in front is no possessive, but is kept as the previous pending word",
             U"talo| |huoneessa|.", 3, U"the house| |room", U"01", U"",
             [] {
                 WordClass = 1;
                 // Same pending word as in the row above, but "the house" starts with an article,
                 // not a possessive. Nothing is joined, and the article ends up in
                 // PrevPendingWord, where a later rule can read it.
                 PendingWord = U"in";
             },
             false, U"the house| |room", U"01", 3, [] { EXPECT_EQ(To_Utf8(PrevPendingWord), "the"); }},
        },
        Stage12_Questions_Dates_And_Number_Joins);
}

TEST_F(Stage12Test, PossessiveAgreementArticlesAndPluralVerbs) {
    // The verb rows turn on the source ending: osaa ends in a doubled vowel and is completed with
    // Plural set, while puhui goes on with Plural at 0. In the last row the expected text keeps
    // the blank in front of "the house", so the comparison is exact about spacing.
    Run_Rows(
        {
            {"a final her of a pending word follows his, whole words only", U"x|.", 1, U"x", U"", U"",
             [] {
                 WordClass = 9;
                 // "here" also begins with her, so a plain text replacement would spoil it. The
                 // expected "near here with his" shows that just the closing whole word is changed
                 // to agree with PossessivePronoun.
                 PendingWord = U"near here with her";
                 PossessivePronoun = U"his";
             },
             false, U"x", U"", 1, [] { EXPECT_EQ(To_Utf8(PendingWord), "near here with his"); }},
            {"a capitalised genitive before a noun takes 's", U"Pekan| |talo|.", 3, U"Pekka| |house", U"01",
             U"g1",
             [] {
                 WordClass = 1;
                 // GenitiveFlags is indexed by slot, and the genitive is marked twice: by this
                 // flag and by the g1 tag on the same slot. After the join the tag reads " 1", so
                 // its first character has been cleared and the phrase no longer carries a full
                 // g1.
                 GenitiveFlags[1] = 1;
             },
             true, U"Pekka's house", U"88", 3, [] { EXPECT_EQ(Tag_Of(1), " 1"); }},
            {"a mark left on the separator slot joins nothing", U"Pekka| |talo|.", 3, U"Pekka| |house", U"01",
             U"",
             [] {
                 WordClass = 1;
                 // Slot 2 holds the separator between the two words, and the tags are empty. A
                 // flag there must not count as a genitive on Pekka, so the words stay apart and
                 // the trail stays 01.
                 GenitiveFlags[2] = 1;
             },
             false, U"Pekka| |house", U"01", 3, nullptr},
            {"resident inside a phrase goes", U"x|.", 1, U"the resident doctor", U"", U"",
             [] { WordClass = 9; }, false, U"the doctor", U"", 1, nullptr},
            {"a verb from a doubled vowel is completed as plural", U"hän| |osaa|.", 3, U"he| |can", U"29",
             U"", [] { WordClass = 3; }, true, U"he| |can", U"2903", 3, [] { EXPECT_EQ(Plural, 1); }},
            {"a present verb from another ending goes on", U"hän| |puhui|.", 3, U"he| |speak", U"29", U"",
             [] { WordClass = 3; }, false, U"he| |speak", U"29", 3, [] { EXPECT_EQ(Plural, 0); }},
            {"a noun after a question word takes the", U"missä| |talo|.", 3, U"where| |house", U"01", U"",
             [] { WordClass = 1; }, true, U"where| | the house", U"0101", 3, nullptr},
        },
        Stage12_Possessive_Agreement_Articles_And_Plural_Verbs);
}

TEST_F(Stage12Test, TwoWordNounPhrasesAndYears) {
    // Joining turns the order round: "his house" and roof become "the roof of his house" on slot
    // 1, with one code for both. In the g1 row the join happens on slot 3, so big on slot 1 is
    // left alone and the tag on slot 3 is blanked. The years row folds three slots into one, and
    // 0505 shrinks to 88.
    Run_Rows(
        {
            {"the X of his Y keeps a closing mark", U"hänen| |katto|.", 3, U"his house| |roof", U"01", U"",
             [] {
                 WordClass = 1;
                 // The previous pending word matches the possessive that opens slot 1.
                 PrevPendingWord = U"his";
             },
             true, U"the roof of his house", U"01", 3, [] { EXPECT_EQ(To_Utf8(SourceWords[4]), "."); }},
            {"the X of his Y before a blank takes a comma", U"hänen| |katto| |on|.", 3, U"his house| |roof",
             U"01", U"",
             [] {
                 WordClass = 1;
                 // The same join as above, but here the clause continues. The blank on source slot
                 // 4 is rewritten as ", ", while the full stop in the row above is kept.
                 PrevPendingWord = U"his";
             },
             true, U"the roof of his house", U"01", 3, [] { EXPECT_EQ(To_Utf8(SourceWords[4]), ", "); }},
            {"a noun after a g1 word is X of the Y", U"iso| |talon| |katto| |on|.", 5, U"big| |house| |roof",
             U"0101", U"  g1", [] { WordClass = 1; }, true, U"big| |roof of the house", U"0101", 5,
             [] { EXPECT_EQ(Tag_Of(3), "  "); }},
            {"a number phrase before to years is for ... years", U"x| |y| |vuotta|.", 5,
             U"almost| |three| |to years", U"0505", U"  Nu", [] { WordClass = 1; }, true,
             U"for almost three years", U"88", 5, nullptr},
            {"hieman joins the word after it and goes on", U"hieman| |isompaan|.", 3, U"slightly| |bigger",
             U"05", U"",
             [] {
                 WordClass = 5;
                 // The joined word goes on uncompleted. It now stands on slot 1, so the 05 of
                 // slightly is removed and the trail is empty until a later step adds the code of
                 // the whole phrase.
                 PendingWord = U"into";
             },
             false, U"slightly bigger", U"", 3, nullptr},
        },
        Stage12_Two_Word_Noun_Phrases_And_Titles);
}

TEST_F(Stage12Test, VerbAgreementStreetsAndNumbers) {
    // The subject picks the auxiliary: "dog and cat" takes are, dog alone takes is, and play
    // becomes playing in both. In the last two rows the class is 5 both times; the digit 5 is
    // completed with code 05 and tag Nu, while an empty target word gets neither and goes on.
    Run_Rows(
        {
            {"a -massa verb after X and Y takes are", U"koira ja kissa| |leikkimässä|.", 3,
             U"dog and cat| |play", U"01", U"", [] { WordClass = 3; }, true, U"dog and cat| |are playing",
             U"0188", 3, nullptr},
            {"a -massa verb after one noun takes is", U"koira| |leikkimässä|.", 3, U"dog| |play", U"01", U"",
             [] { WordClass = 3; }, true, U"dog| |is playing", U"0188", 3, nullptr},
            {"a street name takes on and street", U"Mannerheimintie| |kadulla|.", 3,
             U"Mannerheimintie| |on the street", U"02", U"", nullptr, true, U"on Mannerheimintie street",
             U"02", 3, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"a held-back verb goes after the noun before", U"koira| |x|.", 3, U"dog| |x", U"01", U"",
             [] {
                 WordClass = 9;
                 // The held verb joins the noun before the current word, so slot 1 becomes "dog
                 // barks" and its code changes from 01 to 88. DeferredVerb must then be empty, or
                 // a later word could place the verb a second time.
                 DeferredVerb = U"barks";
             },
             false, U"dog barks| |x", U"88", 3, [] { EXPECT_TRUE(DeferredVerb.empty()); }},
            {"a slipped number tag is put back on its slot", U"a| |b|.", 3, U"x| |y", U"01", U"  Nuu",
             [] { WordClass = 9; }, false, U"x| |y", U"01", 3, [] { EXPECT_EQ(Tag_Of(4), "Nu"); }},
            {"a number in digits", U"talo| |5|.", 3, U"house| |5", U"01", U"", [] { WordClass = 5; }, true,
             U"house| |5", U"0105", 3, [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"an empty word is no number", U"talo| |x|.", 3, U"house| |", U"01", U"", [] { WordClass = 5; },
             false, U"house| |", U"01", 3, nullptr},
        },
        Stage12_Verb_Agreement_Streets_And_Numbers);
}

TEST_F(Stage12Test, DeterminersDoesNotAndWellOver) {
    // Code 98 marks a determiner, in WordClass as well as in the trail. When the next word repeats
    // the determiner, the copy in the new word is dropped and slot 1 stays. In the "well over" row
    // the source slot moves from 1 to 3, so 100 is not translated again as a word of its own.
    Run_Rows(
        {
            {"a possessive determiner", U"hänen|.", 1, U"his", U"", U"", [] { WordClass = 9; }, true, U"his",
             U"98", 1, [] { EXPECT_EQ(WordClass, 98); }},
            {"a determiner while a verb waits turns do into does", U"x| |y|.", 3, U"do| |his", U"88", U"",
             [] { DeferredVerb = U"come"; }, true, U"does| |his", U"8898", 3, nullptr},
            {"a determiner repeated at the head of the next word goes", U"hänen| |talonsa|.", 3,
             U"his| |his house", U"98", U"", [] { WordClass = 1; }, false, U"his| |house", U"98", 3, nullptr},
            {"the word before goes in front of a preposition phrase", U"a| |b| |c|.", 5,
             U"in the house| |Big| |dog", U"0101", U"pr  ",
             [] {
                 WordClass = 1;
                 // Big moves in front of the phrase tagged pr and loses its capital. Its old slot
                 // is emptied but not removed, which keeps dog on slot 5, and both earlier codes
                 // become 88 so that the trail still matches the slots.
                 PendingWord = U"on";
             },
             false, U"big in the house| || |dog", U"8888", 5, nullptr},
            {"well over takes the number after it", U"yli| |100| |euroa|.", 1, U"well over", U"", U"",
             nullptr, true, U"well over 100", U"05", 3, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"does not before a participle is is not", U"x| |y|.", 3, U" it does not | |paint", U"88", U"",
             [] {
                 WordClass = 3;
                 Tense = 3;
                 // The waiting is replaces does, and tense 3 turns paint into painted. The pending
                 // word has to be cleared once it is used, or is could be placed again.
                 PendingWord = U"is";
             },
             true, U"it is not| |painted", U"8803", 3, [] { EXPECT_TRUE(PendingWord.empty()); }},
        },
        Stage12_Determiners_Does_Not_Participles_And_Number_Tags);
}

TEST_F(Stage12Test, NegativeModalsDigitsAndWordsAtSeparatorSlots) {
    // A negation is code 78 on a word slot. In 0788 the second and third characters also read 78
    // but belong to two codes, 07 and 88, so can stays as it is. Where not does merge into the
    // modal, its slot is emptied and its code becomes 88, which keeps one code per word slot.
    Run_Rows(
        {
            {"the negative verb and can are cannot", U"en| |voi|.", 3, U"not| |can", U"78", U"",
             [] { WordClass = 3; }, false, U"| |cannot", U"88", 3, nullptr},
            {"a modal takes not", U"ei| |voisi|.", 3, U"not| |would", U"78", U"", [] { WordClass = 3; },
             false, U"| |would not", U"88", 3, nullptr},
            {"a 78 across two codes is no negation", U"a| |b| |voi|.", 5, U"x| |y| |can", U"0788", U"",
             [] { WordClass = 3; }, false, U"x| |y| |can", U"0788", 5, nullptr},
            {"a number repeated in the separator slot steps down onto its copy", U"talo| |5|.", 3,
             U"house| |5|5", U"01", U"", [] { WordClass = 5; }, true, U"house| |5", U"0105", 3,
             [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"a word at a separator slot moves up to the next word slot", U"talo| |iso|.", 3, U"house|big",
             U"01", U"", [] { WordClass = 5; }, false, U"house| |big", U"01", 3, nullptr},
            {"the first word at slot 2 goes to slot 1", U"talo|.", 1, U"|house", U"", U"",
             [] { WordClass = 1; }, false, U"house", U"", 1, nullptr},
            {"to be goes in front of extremely", U"x| |y|.", 3, U"extremely| |to be good", U"05", U"",
             [] { WordClass = 9; }, true, U"to be extremely good", U"88", 3, nullptr},
            {"completely before a word with a pending preposition is marked", U"x| |y|.", 3,
             U"completely| |tired", U"05", U"",
             [] {
                 WordClass = 9;
                 PendingWord = U"in";
             },
             false, U"completely| |tired", U"05", 3,
             [] {
                 // The text and codes come out unchanged in this row, so these two checks alone
                 // show that the rule ran. Tag and flag are set for the same slot, the pair that
                 // the genitive join of Pekan talo starts from.
                 EXPECT_EQ(Tag_Of(1), "g1");
                 EXPECT_EQ(GenitiveFlags[1], 1);
             }},
        },
        Stage12_Negative_Modals_Digits_And_Even_Slots);
}

TEST_F(Stage12Test, WaitingWordsMergesAndHeadwordRestore) {
    Run_Rows(
        {
            {"the headword comes back without the key's mark", U"talo|.", 1, U"house", U"", U"",
             [] {
                 WordClass = 9;
                 HitHeadword = U"talo;";
             },
             false, U"house", U"", 1, [] { EXPECT_EQ(To_Utf8(Headword), "talo"); }},
            {"a verb found as written after could be is a participle", U"voisi| |maalata|.", 3,
             U"could be| |paint", U"95", U"",
             [] {
                 WordClass = 3;
                 // Without its closing semicolon the key equals the source word maalata, so the
                 // verb was found just as written. After "could be" that makes paint a participle,
                 // painted.
                 HitHeadword = U"maalata;";
             },
             true, U"could be| |painted", U"9503", 3, nullptr},
            {"a repeated preposition goes before a capitalised name", U"talossa| |Helsingissä|.", 3,
             U"house| |Helsinki", U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
                 // Both pending words are in, so this is a repeated preposition. The name takes it
                 // without an article and keeps its own slot with its own code and the tag pr.
                 PrevPendingWord = U"in";
             },
             true, U"house| |in Helsinki", U"0101", 3, [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
            {"a determiner and its noun join and go on", U"hänen| |talossaan|.", 3, U"his| |house", U"98",
             U"",
             [] {
                 WordClass = 1;
                 // The noun joins the determiner on slot 1 and the 98 is dropped. The trail is
                 // empty because the joined word has not been completed yet.
                 PendingWord = U"in";
             },
             false, U"his house", U"", 3, nullptr},
            {"a number takes the tag of the slot after it", U"x| |5| |y|.", 3, U"x| |5", U"01", U"   Nu",
             [] { WordClass = 5; }, true, U"x| |5", U"0105", 3, [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
        },
        Stage12_Waiting_Words_Merges_And_Headword_Restore);
}

TEST_F(Stage12Test, YourIsADeterminerAndYouIsNot) {
    // "you" is the beginning of "your", so a test on the first letters would wrongly make it a
    // determiner. It has to keep the class it came with.
    const struct {
        TextView word;
        long word_class;
    } cases[] = {{U"your", 98}, {U"their", 98}, {U"you", 9}};
    for (const auto& c : cases) {
        Fresh_State();
        Lay(U"x|.", 1, c.word, U"");
        // Starts at 9 for each word, so 98 can only come from the rule and 9 means that the word
        // was left alone.
        WordClass = 9;
        Stage12_Waiting_Words_Merges_And_Headword_Restore();
        EXPECT_EQ(WordClass, c.word_class) << To_Utf8(c.word);
    }
}

TEST_F(Stage12Test, PhraseFixesComparativesAndPostpositions) {
    // The last two rows differ in the source separator after the postposition: a blank becomes ",
    // " and a full stop stays. In the olevat row the source slot goes from 3 to 5, so that word is
    // passed over and gets no target slot.
    Run_Rows(
        {
            {"the couple before a genitive is a couple of", U"pari| |lapsen|.", 3, U"the couple| |child",
             U"05", U"g1",
             [] {
                 WordClass = 1;
                 GenitiveFlags[3] = 1;
             },
             true, U"a couple of child", U"01", 3, [] { EXPECT_EQ(Plural, 0); }},
            {"a bare couple makes the noun plural", U"pari| |lasta|.", 3, U"couple| |child", U"05", U"g1",
             [] {
                 WordClass = 1;
                 // The flag is the same as in the row above, but couple has no article here. That
                 // row gives "a couple of child" with Plural 0; this one gives "couple children"
                 // with Plural 1.
                 GenitiveFlags[3] = 1;
             },
             true, U"couple children", U"01", 3, [] { EXPECT_EQ(Plural, 1); }},
            {"can after an opening question word joins it", U"Mitä| |minä| |voin|?", 5, U"what| |I| |can",
             U"0129", U"", nullptr, true, U"what can| |I", U"0129", 5, nullptr},
            {"going before olevat is a participle and passes it over", U"x| |menossa| |olevat|.", 3,
             U"x| |going", U"01", U"", [] { PrevPendingWord = U"in"; }, true, U"x| |going", U"0103", 5,
             [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
            {"a postposition goes in front of its noun and a comma follows", U"talon| |alla| |on|.", 3,
             U"house| |under", U"01", U"", [] { WordClass = 81; }, true, U"under the house", U"88", 3,
             [] { EXPECT_EQ(To_Utf8(SourceWords[4]), ", "); }},
            {"a closing mark after a postposition stays", U"talon| |alla|.", 3, U"house| |under", U"01", U"",
             [] { WordClass = 81; }, true, U"under the house", U"88", 3,
             [] { EXPECT_EQ(To_Utf8(SourceWords[4]), "."); }},
        },
        Stage12_Phrase_Fixes_Comparatives_And_Postpositions);
}

}  // namespace
}  // namespace quorva
