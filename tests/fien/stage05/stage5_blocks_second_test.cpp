// The last four rule blocks of stage 5 on their own: state in to state out,
// a row per completing, joining and consuming family, and the rows where a
// wrong result was mended.
#include "stage5_fixture.h"

namespace quorva {
namespace {

// The owner rows look ahead in the source while the English stays in slot 1. "on" moves the source
// from 1 to 3, and "tulee olla" moves it to 5. The row with "eikä" goes the other way: one English
// slot becomes two, so "no" lands in slot 5 and the trail grows to "018878". Its "78" starts at
// character 5, where a search for a negation finds it.
TEST_F(Stage5Test, AdessivePossessionAndPastForms) {
    const auto adessive = [](long word_class, long plural) {
        // The values are captured by copy because the returned set-up runs after this call has
        // ended; references to the two parameters would dangle by then.
        return [word_class, plural](Stage5_Locals&) {
            WordClass = word_class;
            Plural = plural;
            // The waiting "at" separates the two outcomes. When a form of having follows, it must
            // vanish, as in "Matti has" with code "88". Before any other word, such as "myös", it
            // is written out as "at the table" with "01" and the tag "pr", and nothing is
            // consumed.
            PendingWord = U"at";
        };
    };
    Run_Rows(
        {
            {"an owner with on has", U"Matilla| |on| |auto", 1, U"Matti", U"", U"", adessive(2, 0), true,
             U"Matti has", U"88", 3, nullptr},
            {"an owner with oli had", U"Matilla| |oli| |auto", 1, U"Matti", U"", U"", adessive(2, 0), true,
             U"Matti had", U"88", 3, nullptr},
            {"plural owners with ei ole do not have", U"pojilla| |ei ole| |autoa", 1, U"boy", U"", U"",
             adessive(1, 1), true, U"boys do not have", U"88", 3, nullptr},
            {"tulee olla is must have and consumes both", U"Matilla| |tulee| |olla| |auto", 1, U"Matti", U"",
             U"", adessive(2, 0), true, U"Matti must have", U"88", 5, nullptr},
            {"another verb: the first word takes its preposition", U"pöydällä| |myös| |kirja", 1, U"table",
             U"", U"", adessive(1, 0), true, U"at the table", U"01", 1,
             [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"and not becomes and, a separator and no", U"Matti| |eikä", 3, U"Matti| |and not", U"01", U"",
             nullptr, true, U"Matti| |and| |no", U"018878", 3, nullptr},
            {"a postposition goes before its genitive", U"talon| |takana", 3, U"house| |behind", U"01", U"g1",
             [](Stage5_Locals&) { WordClass = 81; }, true, U"behind the house", U"88", 3,
             [](const Stage5_Locals&) {
                 // The genitive tag of slot 1 has to go once the phrase is turned round, or the
                 // finished "behind the house" would still count as a genitive. The rule also
                 // writes a comma into source slot 4, right after the postposition.
                 EXPECT_EQ(Tag_Of(1), "  ");
                 EXPECT_EQ(To_Utf8(SourceWords[4]), ", ");
             }},
            {"a passive participle after he is: has been and the participle", U"hän| |maalattiin", 3,
             U"he is| |paint", U"29", U"",
             [](Stage5_Locals&) {
                 // Tense 3 changes two slots: "he is" before the verb becomes "he has been", and
                 // the verb becomes the participle with the tag "pp".
                 WordClass = 3;
                 Tense = 3;
             },
             true, U"he has been| |painted", U"2903", 3,
             [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(3), "pp"); }},
            // " is" is replaced as a word only: "island" keeps its letters.
            {"an island is not a be-form", U"saari| |maalattiin", 3, U"an island is| |paint", U"01", U"",
             [](Stage5_Locals&) {
                 // The text " is" occurs twice in "an island is", and just the last one may
                 // change. The class and tense are those of the row before, but here the block
                 // returns false, so "paint" stays as it is and the trail keeps its single "01".
                 WordClass = 3;
                 Tense = 3;
             },
             false, U"an island has been| |paint", U"01", 3, nullptr},
            {"a simple past", U"hän| |käveli", 3, U"he| |walk", U"29", U"",
             [](Stage5_Locals&) {
                 // Tense 1 changes the verb and leaves "he" alone. The tag is "pt", not the "pp"
                 // of the participle rows.
                 WordClass = 3;
                 Tense = 1;
             },
             true, U"he| |walked", U"2903", 3, [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(3), "pt"); }},
        },
        Stage5_Adessive_Possession_And_Past_Forms);
}

// No row sets the negation position, yet the second one expects 3, so the block works it out from
// "2978" itself. When the negation moves onto "is", slot 3 is emptied, its code becomes "88" and
// the position goes back to 0. All three have to change together, or a later rule would negate the
// verb again. "go home" starts with no auxiliary, so all three stay as they were.
TEST_F(Stage5Test, NegatedAuxiliariesGenitivePhrasesAndQuantities) {
    // Joins keep the codes in step with the slots. "roof" in slot 5 goes before "house" in slot 3,
    // giving "roof of the house" there; the "01" of slot 3 becomes "88" and its genitive tag is
    // blanked. "couple" only gains "of" and keeps its slot, so "friends" goes on without a code.
    // For "year", a number must really follow: at the full stop the source position stays at 1.
    Run_Rows(
        {
            // The negation goes after the leading auxiliary only, not into "this".
            {"the negation moves onto the leading auxiliary", U"hän| |ei| |ole", 5,
             U"he| |not| |is going to this", U"2978", U"", [](Stage5_Locals&) { WordClass = 3; }, false,
             U"he| || |is not going to this", U"2988", 5,
             [](const Stage5_Locals& v) { EXPECT_EQ(v.NegationPos, 0); }},
            {"a first word that is no auxiliary keeps the negation where it is", U"hän| |ei| |mene", 5,
             U"he| |not| |go home", U"2978", U"", [](Stage5_Locals&) { WordClass = 3; }, false,
             U"he| |not| |go home", U"2978", 5, [](const Stage5_Locals& v) { EXPECT_EQ(v.NegationPos, 3); }},
            {"is alone is an auxiliary", U"talo| |on", 3, U"house| |is", U"01", U"", nullptr, true,
             U"house| |is", U"0195", 3, [](const Stage5_Locals&) { EXPECT_EQ(WordClass, 95); }},
            {"year takes its number", U"vuonna| |1990|.", 1, U"year", U"", U"",
             [](Stage5_Locals&) { WordClass = 1; }, false, U"year 1990", U"", 3, nullptr},
            {"year at the end of the sentence consumes nothing", U"vuonna|.", 1, U"year", U"", U"",
             [](Stage5_Locals&) { WordClass = 1; }, false, U"year", U"", 1, nullptr},
            {"a genitive before a noun: of the", U"x| |talon| |katto", 5, U"x| |house| |roof", U"8801",
             U"  g1", [](Stage5_Locals&) { WordClass = 1; }, true, U"x| |roof of the house", U"8888", 5,
             [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(3), "  "); }},
            {"ample before a number is well over", U"runsaat| |100", 1, U"ample", U"", U"", nullptr, true,
             U"well over 100", U"05", 3, [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"a quantity word takes of", U"pari| |ystävää", 3, U"couple| |friends", U"05", U"",
             [](Stage5_Locals&) { WordClass = 1; }, false, U"couple of| |friends", U"05", 3, nullptr},
            {"yhtä before an adjective: just as", U"yhtä| |suuri", 3, U"equally| |big", U"05", U"",
             [](Stage5_Locals&) { WordClass = 5; }, true, U"just as big", U"05", 3, nullptr},
        },
        Stage5_Negated_Auxiliaries_Genitive_Phrases_And_Quantities);
}

// Time words are read in source order and written in reverse: "kahden aikoihin jälkeen" becomes
// "after about two o clock", with the source moved from 1 to 5. The negation rows again empty slot
// 3 and turn its "78" into "88" when "not" joins a modal or a passive. The exception is the
// perfect, where "not" is itself rewritten.
TEST_F(Stage5Test, ClockTimesAndModalAndPerfectNegation) {
    Run_Rows(
        {
            {"a number word before aikoihin and jälkeen", U"kahden| |aikoihin| |jälkeen|.", 1, U"two", U"",
             U"", nullptr, true, U"after about two o clock", U"88", 5, nullptr},
            {"an hour after klo and at", U"klo| |8| |jälkeen|.", 3, U"at| |8", U"88", U"", nullptr, true,
             U"at| |after 8 o clock", U"8888", 5,
             [](const Stage5_Locals&) { EXPECT_EQ(To_Utf8(SourceWords[4]), ", "); }},
            {"the negation goes onto a modal", U"hän| |ei| |voisi", 5, U"he| |not| |could", U"2978", U"",
             [](Stage5_Locals& v) { v.NegationPos = 3; }, true, U"he| || |could not", U"298895", 5, nullptr},
            // The negated passive is a verb phrase with its own code.
            {"a negated passive participle", U"se| |ei| |maalattu|.", 5, U"it| |not| |paint", U"2978", U"",
             [](Stage5_Locals& v) {
                 WordClass = 3;
                 Tense = 3;
                 // The position points at "not" in slot 3. The verb phrase takes the negation in,
                 // as "have not been painted", and is completed with "03", while slot 3 stays
                 // behind empty.
                 v.NegationPos = 3;
             },
             true, U"it| || |have not been painted", U"298803", 5, nullptr},
            {"two numbers with or join into the first", U"5| |tai| |6", 5, U"5| |or| |6", U"0588", U"Nu",
             nullptr, true, U"5 or 6", U"05", 5, nullptr},
            {"an experiencer pronoun follows the present verb", U"minua| |pelottaa", 3, U"me| |frighten",
             U"29", U"", [](Stage5_Locals&) { WordClass = 3; }, false, U"frighten me", U"", 3, nullptr},
            {"not before a perfect becomes has not", U"se| |ei| |ole| |mennyt", 7, U"it| |x| |not| |gone",
             U"290178", U"",
             [](Stage5_Locals&) {
                 // Here "not" stands in slot 5, next to the participle, and becomes "has not" in
                 // place. Its code changes from "78" to "95", the code that "is" gets as an
                 // auxiliary. The participle is not completed, so the trail stays at three codes
                 // for four words.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"it| |x| |has not| |gone", U"290195", 7, nullptr},
        },
        Stage5_Clock_Times_And_Modal_And_Perfect_Negation);
}

// Several rows fold the sentence back into slot 1, and the trail must shrink with it. "in the
// house| |big| |dog" ends as "big dog in the house" with one "88" where slots 1 and 3 had "0105".
// "more than 5" is joined too but returns false, so its trail is empty until a later rule
// completes it.
TEST_F(Stage5Test, QuantitiesCoordinationAndVerbPhrases) {
    Run_Rows(
        {
            {"a quantity word and its number with the waiting preposition", U"noin| |5", 3, U"about| |5",
             U"05", U"", [](Stage5_Locals&) { PendingWord = U"at"; }, true, U"at about 5", U"05", 3,
             [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"more than takes its number and goes on", U"yli| |5", 3, U"more than| |5", U"88", U"", nullptr,
             false, U"more than 5", U"", 3, nullptr},
            {"a month with a day and lähtien: since", U"toukokuusta| |5| |lähtien|.", 1, U"may", U"", U"",
             nullptr, true, U"since may 5", U"88", 5, nullptr},
            {"a participle phrase is rebuilt behind its preposition", U"x| |isossa| |talossa", 5,
             U"x| |big| |house", U"0105", U"  pr",
             [](Stage5_Locals&) {
                 // Both the current and the previous pending word are "in", and the result has it
                 // once. The three words come out in reverse order behind it, "in the house big
                 // x", in slot 1. Slot 3 no longer holds a word of the phrase, but its tag must
                 // read "va".
                 WordClass = 1;
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
             },
             true, U"in the house big x", U"88", 5, [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(3), "va"); }},
            // The "to be" rules join the previous word into the empty slot
            // before it: the current word moves along and is not lost.
            {"a join by the to-be rules keeps the current word", U"x| |isossa| |talossa", 5,
             U"| |big| |house", U"0105", U"  pr",
             [](Stage5_Locals&) {
                 // The set-up is the same as in the row above; the one difference is the empty
                 // slot 1. "big" moves into it, "house" follows from slot 5 to slot 3, and the
                 // trail drops to "01" because "house" is still without a code.
                 WordClass = 1;
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
             },
             false, U"big| |house", U"01", 5, nullptr},
            {"pitää before a plain verb: should", U"pitää| |mennä", 3, U"must| |go", U"03", U"",
             [](Stage5_Locals&) { WordClass = 3; }, true, U"should| |go", U"0303", 3, nullptr},
            {"a simple past", U"hän| |käveli", 3, U"he| |walk", U"29", U"",
             [](Stage5_Locals&) {
                 // The past rule gives the same result here as in the block for past forms, so a
                 // change to the tense or the "pt" tag has to keep both rows passing.
                 WordClass = 3;
                 Tense = 1;
             },
             true, U"he| |walked", U"2903", 3, [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(3), "pt"); }},
            {"a noun and a modifier after a preposition phrase are rebuilt in slot 1",
             U"talossa| |iso| |koira", 5, U"in the house| |big| |dog", U"0105", U"pr",
             [](Stage5_Locals&) { WordClass = 1; }, true, U"big dog in the house", U"88", 5, nullptr},
            // "his " goes as a word only: "this" keeps its letters.
            {"a possessive at the head becomes the", U"x", 1, U"his this house", U"", U"", nullptr, false,
             U"the this house", U"", 1, nullptr},
            {"a field of work is a trade", U"rakennusalan", 1, U"construction Alan", U"", U"", nullptr, false,
             U"construction trade", U"", 1, nullptr},
            {"the name Alan stays", U"Alan", 1, U"Mr Alan", U"", U"", nullptr, false, U"Mr Alan", U"", 1,
             nullptr},
        },
        Stage5_Quantities_Coordination_And_Verb_Phrases);
}

}  // namespace
}  // namespace quorva
