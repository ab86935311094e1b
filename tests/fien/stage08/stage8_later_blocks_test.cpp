// The later rule blocks of stage 8 and the is/are agreement on their own:
// state in to state out, a row per completing, joining, consuming and
// join-and-go-on family, with the edges that matter and the mended rows.
#include "stage8_fixture.h"

namespace quorva {
namespace {

// Words and separators take turns as slots, so words stand at the odd positions, and ClassCodes
// holds two digits for each word. The current word has no code yet: at slot 5 the codes start as
// "8803", for slots 1 and 3. When the rule acts, slots 3 to 5 fold into one, the blank before them
// becomes ", " and the subject goes ahead of the verb phrase.
TEST_F(Stage8Test, AgreeIsAreFrontsTheSubjectAfterItsVerbPhrase) {
    const struct {
        const char* name;
        TextView phrase;
        long plural;
        // Agree_Is_Are changes its argument in place: it becomes 1 when the rule acts and is
        // otherwise left alone, which is why a starting 5 must come back as 5. A caller that wants
        // a plain yes or no has to clear it first.
        long handled_in;
        TextView target_out;
        long handled_out;
    } cases[] = {
        {"are agrees with a singular subject", U"are built", 0, 0, U"x|, |house is built", 1},
        {"is agrees with a plural subject", U"is built", 1, 0, U"x|, |house are built", 1},
        {"is stays with a singular subject", U"is built", 0, 0, U"x|, |house is built", 1},
        {"a phrase opened by another verb is left alone", U"was built", 0, 0, U"x| |was built| |house", 0},
        {"the flag keeps its value when nothing was done", U"was built", 0, 5, U"x| |was built| |house", 5},
        {"only the word is is replaced, not the is inside this", U"is this one", 1, 0,
         U"x|, |house are this one", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows run inside one test, so SetUp runs once for the whole table. Without this
        // reset, slots, codes and Plural would leak from one row into the next.
        Fresh_State();
        Lay(U"x| |rakennettiin| |talo", 5, Text(U"x| |") + Text(c.phrase) + U"| |house", U"8803");
        Plural = c.plural;
        long handled = c.handled_in;
        Agree_Is_Are(handled);
        EXPECT_EQ(handled, c.handled_out);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
        if (c.handled_out == 1) {
            // The current slot is now 3 and already has its code: "8888" covers x and the joined
            // phrase, four digits, which is TargetIndex + 1.
            EXPECT_EQ(TargetIndex, 3);
            EXPECT_EQ(To_Utf8(ClassCodes), "8888");
            EXPECT_EQ(Tag_Of(3), "  ");
        } else {
            // Nothing moved, so the codes stay two digits short: TargetIndex - 1 is 4, and the
            // word in slot 5 still waits for its code.
            EXPECT_EQ(TargetIndex, 5);
            EXPECT_EQ(To_Utf8(ClassCodes), "8803");
        }
    }
}

// In these rows the bool is the block's result. With true the word is ended and its code is in
// place; with false the current slot, if still there, has no code and the rules go on. The number
// after the expected codes follows the source, not the target: in the first row five target slots
// become three while it stays 5, and it grows when a rule uses up source words.
TEST_F(Stage8Test, PendingPhrasesNegationAndModals) {
    Run_Rows(
        {
            {"a subject after are built is agreed and fronted", U"x| |rakennettiin| |talo", 5,
             U"x| |are built| |house", U"8803", U"",
             [] {
                 WordClass = 1;
                 PrevTense = 2;
             },
             true, U"x|, |house is built", U"8888", 5, nullptr},
            {"after was built nothing changes and the rules go on", U"x| |rakennettiin| |talo", 5,
             U"x| |was built| |house", U"8803", U"",
             [] {
                 // Class and tense are the same as in the row before. Only the opening of slot 3
                 // differs, "was" for "are", so that word decides that nothing moves.
                 WordClass = 1;
                 PrevTense = 2;
             },
             false, U"x| |was built| |house", U"8803", 5, nullptr},
            {"a flag left set by an earlier routine does not end the word", U"x| |rakennettiin| |talo", 5,
             U"x| |was built| |house", U"8803", U"",
             [] {
                 WordClass = 1;
                 PrevTense = 2;
                 // The block must report only what its own rules did. If this old flag made it
                 // return true, the word would end with "8803" and no code for slot 5, and the
                 // codes of later words would no longer line up with their slots.
                 RuleFired = 1;
             },
             false, U"x| |was built| |house", U"8803", 5, nullptr},
            {"a modal after not takes it", U"ei| |voi", 3, U"not| |can", U"78", U"", [] { WordClass = 3; },
             false, U"| |can not", U"88", 3, [] { EXPECT_EQ(WordClass, 8); }},
            {"a verb after a negation: does not", U"hän| |ei| |mene", 5, U"he| |not| |go", U"2978", U"",
             [] { WordClass = 3; }, true, U"he| || |does not go", U"298888", 5, nullptr},
            {"after a plural word: do not", U"he| |eivät| |mene", 5, U"they| |not| |go", U"2978", U"",
             [] {
                 // PrevPlural chooses between "does not" and "do not". The slot of the negation is
                 // emptied but kept, with the blanks on both sides of it, so the three codes 29,
                 // 88 and 88 still match slots 1, 3 and 5.
                 WordClass = 3;
                 PrevPlural = 1;
             },
             true, U"they| || |do not go", U"298888", 5, nullptr},
            {"a waiting is takes the negation, which is used up", U"ei| |talossa", 3, U"not| |house", U"78",
             U"",
             [] {
                 // Here the negation moves into PendingWord and not into the current slot. Slot 1
                 // is emptied and its 78 becomes 88, so the same "not" cannot be taken again, and
                 // the noun goes on without a code.
                 WordClass = 1;
                 PendingWord = U"is";
             },
             false, U"| |house", U"88", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "is not"); }},
            {"become with an adverb in -sti ends with the adjective's code", U"on| |nopeasti| |rikastunut", 5,
             U"is| |quickly| |become rich", U"9505", U"",
             [] {
                 // The phrase "become rich" is split: "become" moves in front of the adverb in
                 // slot 3, and "rich" stays in slot 5 and ends with 05, the code of an adjective.
                 // The auxiliary in slot 1 turns from "is" to "has" as well.
                 WordClass = 3;
                 Tense = 2;
                 LookupFound = 1;
             },
             true, U"has| |become quickly| |rich", U"950505", 5, nullptr},
            {"without the adverb only the auxiliary becomes perfect", U"on| |iso| |rikastunut", 5,
             U"is| |big| |become rich", U"9505", U"",
             [] {
                 // The state is the same as in the row before; what differs is the source word in
                 // slot 3, "iso", which does not end in -sti. So "become rich" stays whole and the
                 // word is not ended.
                 WordClass = 3;
                 Tense = 2;
                 LookupFound = 1;
             },
             false, U"has| |big| |become rich", U"9505", 5, nullptr},
            {"an adessive owner and on: has", U"talolla| |on| |katto", 1, U"house", U"", U"",
             [] {
                 // The verb waits in PendingWord and also stands next in the source. The block
                 // moves the source position from 1 to 3, so that "on" is not translated a second
                 // time.
                 WordClass = 1;
                 PendingWord = U"on";
             },
             true, U"house has", U"88", 3, nullptr},
            {"a plural owner: have", U"taloilla| |on| |katot", 1, U"house", U"", U"",
             [] {
                 WordClass = 1;
                 // Plural changes both words of the result: "house" becomes "houses" and "has"
                 // becomes "have".
                 Plural = 1;
                 PendingWord = U"on";
             },
             true, U"houses have", U"88", 3, nullptr},
            {"a waiting word goes before the pronoun and its verb", U"hän| |tulee", 3, U"he| |come", U"29",
             U"",
             [] {
                 // Slots 1 and 3 fold into one with the waiting word first. The verb keeps its
                 // bare form "come"; this join does not make it agree with "he".
                 WordClass = 3;
                 PendingWord = U"when";
             },
             true, U"when he come", U"88", 3, nullptr},
            {"a genitive, and, an adjective and a genitive noun make one slot",
             U"Matin| |ja| |vanhan| |Liisan", 7, U"Matti's| |and| |old| |Liisa's", U"018805", U"",
             [] {
                 WordClass = 2;
                 // Gen takes an offset from the current slot: at slot 7, Gen(-6) speaks of slot 1,
                 // "Matti's". Both ends of the group are thus marked as genitives, and the seven
                 // slots fold into one with the single code 01.
                 Gen(0) = 1;
                 Gen(-6) = 1;
             },
             true, U"Matti's and old Liisa's", U"01", 7, nullptr},
            {"can after a negation is cannot", U"ei| |mies| |voi", 5, U"not| |man| |can go", U"7801", U"",
             [] { WordClass = 5; }, false, U"| |man| |cannot go", U"8801", 5, nullptr},
        },
        Stage8_Pending_Phrases_Negation_And_Modals);
}

// The current slot may be rewritten in place, folded into the one before, or dropped. "big| |red"
// folds to one slot with 05, while "both" after "he" is dropped and leaves "he" with 29. For
// "both" the block also edits the source ahead, turning "että" into "ja", so that the second half
// is later read as a plain "and".
TEST_F(Stage8Test, VerbAgreementPluralsAndJoinedNounGroups) {
    Run_Rows(
        {
            {"a verb before a comma after a plural noun is an infinitive", U"kissat| |syö|, |x", 3,
             U"cats| |eat", U"01", U"",
             [] {
                 WordClass = 3;
                 Headword = U"syö";
                 PrevWordClass = 1;
                 PrevPlural = 1;
             },
             true, U"cats| |to eat", U"0103", 3, nullptr},
            {"a waiting word goes in front of a possessive and its noun", U"hänen| |talossaan", 3,
             U"his| |house", U"98", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"in his house", U"88", 3, nullptr},
            {"both before a later että is given up", U"hän| |sekä| |laulaa| |että| |tanssii", 3, U"he| |both",
             U"29", U"", [] { WordClass = 9; }, true, U"he", U"29", 3,
             [] { EXPECT_EQ(To_Utf8(SourceWords[7]), "ja"); }},
            {"both as the first word leaves an empty neutral slot", U"sekä| |talo| |että| |auto", 1, U"both",
             U"", U"", [] { WordClass = 9; }, true, U"", U"88", 1,
             [] { EXPECT_EQ(To_Utf8(SourceWords[5]), "ja"); }},
            {"a participle makes the auxiliary at the first 95 perfect", U"he| |ovat| |maalanneet", 5,
             U"they| |are| |paint", U"2995", U"",
             [] {
                 // The change lands on an earlier slot: "are" becomes "have" and its 95 becomes
                 // 88, so a later search for 95 will not find this auxiliary again. The verb
                 // itself stays as it is, without a code.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"they| |have| |paint", U"2988", 5, nullptr},
            {"flag after a number is tickets", U"5| |lippua", 3, U"5| |flag", U"05", U"",
             [] { WordClass = 1; }, true, U"5 tickets", U"01", 3, nullptr},
            {"two untagged adjectives make one slot with the first one's code", U"iso| |punainen", 3,
             U"big| |red", U"05", U"", [] { WordClass = 5; }, true, U"big red", U"05", 3, nullptr},
        },
        Stage8_Verb_Agreement_Plurals_And_Joined_Noun_Groups);
}

// A capital comes from a source word that begins with a capital letter; a
// figure or a sign at the start of the source word says nothing about case.
TEST_F(Stage8Test, CapitalFromTheSourceNeedsALetter) {
    const struct {
        TextView source;
        TextView target;
        // A digit or a bracket equals its own upper-case form, so comparing the first character
        // with its upper case is not enough: it would turn "three" into "Three".
        TextView target_out;
    } cases[] = {
        {U"Matti", U"matti", U"Matti"},
        {U"3", U"three", U"three"},
        {U"(talo", U"house", U"house"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        Fresh_State();
        // The word stands in slot 3 after "ja", so a capital here cannot come from its being the
        // first word of the sentence.
        Lay(Text(U"ja| |") + Text(c.source), 3, Text(U"and| |") + Text(c.target), U"88");
        WordClass = 2;
        Stage8_Verb_Agreement_Plurals_And_Joined_Noun_Groups();
        EXPECT_EQ(To_Utf8(TargetWords[3]), To_Utf8(c.target_out));
    }
}

// " am", " is", " are" ending the previous slot become the perfect auxiliary.
TEST_F(Stage8Test, PerfectAuxiliaryAtTheEndOfThePreviousSlot) {
    // The match needs a word end on the right too: "this island" contains " is" at the start of "
    // island" and must not change. Once the slot ends in the auxiliary, an earlier " is" in it is
    // replaced as well, as the fourth row shows.
    const struct {
        TextView before;
        TextView after;
    } cases[] = {
        {U"i am", U"i have"},
        {U"she is", U"she has"},
        {U"they are", U"they have"},
        {U"she is here and it is", U"she has here and it has"},
        {U"this island", U"this island"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.before));
        Fresh_State();
        Lay(U"x| |maalannut", 3, Text(c.before) + U"| |paint", U"29");
        WordClass = 3;
        Tense = 2;
        Stage8_Verb_Agreement_Plurals_And_Joined_Noun_Groups();
        EXPECT_EQ(To_Utf8(TargetWords[1]), To_Utf8(c.after));
    }
}

// Several rows use up source words: "toukokuun" at 1, "lopulle" at 3 and "saakka" at 5 give one
// target slot and a source position of 5. For "until" the separator in slot 2 decides: after ", "
// it ends with 81, after a blank it goes on.
TEST_F(Stage8Test, PendingWordsDatesAndWordSenses) {
    Run_Rows(
        {
            {"it is takes two slots", U"se on", 1, U"it is", U"", U"", [] { WordClass = 29; }, true,
             U"it| |is", U"2995", 1, nullptr},
            {"a month before lopulta waits for from and consumes it", U"maaliskuun| |lopulta| |alkaen", 1,
             U"march", U"", U"", [] { WordClass = 1; }, false, U"march", U"", 3,
             [] { EXPECT_EQ(To_Utf8(PendingWord), "from"); }},
            {"a month before lopulle and saakka", U"toukokuun| |lopulle| |saakka", 1, U"may", U"", U"",
             [] { WordClass = 1; }, false, U"until the end of may", U"", 5, [] { EXPECT_EQ(WordClass, 8); }},
            {"until after a comma is a postposition", U"x|, |kunnes", 3, U"x|, |until", U"01", U"",
             [] { WordClass = 9; }, true, U"x|, |until", U"0181", 3, nullptr},
            {"until after a blank is not", U"x| |kunnes", 3, U"x| |until", U"01", U"", [] { WordClass = 9; },
             false, U"x| |until", U"01", 3, nullptr},
            {"two genitives over and join and stay a genitive", U"Matin| |ja| |Liisan", 5,
             U"Matti's| |and| |Liisa's", U"0188", U"g1",
             [] {
                 // The joined slot is the current one again and waits for its code, so the codes
                 // "0188" shrink to none. Gen(0) now speaks of slot 1, so the genitive mark has to
                 // survive the move from slot 5.
                 WordClass = 2;
                 Gen(0) = 1;
             },
             false, U"Matti's and Liisa's", U"", 5, [] { EXPECT_EQ(Gen(0), 1); }},
            {"by goes after a participle in -mä", U"tekemä| |talo", 3, U"made by| |house", U"03", U"",
             [] { WordClass = 1; }, false, U"made| |house", U"05", 3, nullptr},
            {"being between a front phrase and a participle: the participle leads",
             U"Talossa| |oleva| |rakennettu", 5, U"In the house| |being| |built", U"0188", U"pr",
             [] { WordClass = 1; }, true, U"built in the house", U"88", 5,
             [] { EXPECT_EQ(To_Utf8(Left(SlotTags, 4)), "    "); }},
            {"him at the end is her for a female subject, himself stays", U"näki| |hänet", 3, U"x| |saw him",
             U"03", U"",
             [] {
                 // Class 8 marks a word that a rule has already fixed, yet its text is still
                 // edited here: PossessivePronoun turns the closing "him" into "her".
                 WordClass = 8;
                 PossessivePronoun = U"her";
             },
             false, U"x| |saw her", U"03", 3, nullptr},
        },
        Stage8_Pending_Words_Dates_And_Word_Senses);
}

// The rule that removes "her" needs a word edge on both sides. Without the right one "heroes"
// would be cut, and without the left one "other house" would match, since "other " ends in "her ".
TEST_F(Stage8Test, PossessiveCleanUpAndInfinitives) {
    Run_Rows(
        {
            {"is before punctuation goes in front of the previous word", U"talossa| |on|, |x", 3,
             U"house| |is", U"01", U"", [] { PrevPendingWord = U"in"; }, true, U"is house", U"01", 3,
             nullptr},
            {"will be after a plural word is are", U"ne| |valmiita", 3, U"they| |will be ready", U"29", U"",
             [] {
                 WordClass = 5;
                 PrevPlural = 1;
             },
             false, U"they| |are ready", U"29", 3, nullptr},
            {"do with a held-back verb is does", U"tekeekö", 1, U"do", U"", U"", [] { DeferredVerb = U"go"; },
             true, U"does", U"88", 1, [] { EXPECT_EQ(To_Utf8(DeferredVerb), "go"); }},
            {"a verb after possible takes to", U"on mahdollista| |mennä", 3, U"it is possible| |go", U"05",
             U"",
             [] {
                 WordClass = 3;
                 Headword = U"mennä";
             },
             true, U"it is possible| |to go", U"0503", 3, nullptr},
            {"after can be the verb is a participle and no infinitive follows", U"voidaan| |mennä", 3,
             U"can be| |go", U"88", U"",
             [] {
                 // The verb is the same as in the row above, but "can be" stands before it. The
                 // text stays "go" and the participle is only recorded, as Tense 2; adding "to"
                 // here would give "can be to go".
                 WordClass = 3;
                 Headword = U"mennä";
             },
             false, U"can be| |go", U"88", 3, [] { EXPECT_EQ(Tense, 2); }},
            {"a leading her goes wherever it stands as a word", U"x| |talonsa", 3,
             U"x| |her house and her heroes", U"01", U"", [] { WordClass = 5; }, false,
             U"x| |house and heroes", U"01", 3, nullptr},
            {"other is no pronoun", U"x| |muu", 3, U"x| |other house", U"01", U"", [] { WordClass = 5; },
             false, U"x| |other house", U"01", 3, nullptr},
        },
        Stage8_Possessive_Clean_Up_And_Infinitives);
}

TEST_F(Stage8Test, PronounsCodesAndGenitivePhrases) {
    Run_Rows(
        {
            {"his for a female subject before on is she", U"hänen| |on", 1, U"his", U"", U"",
             [] {
                 // The same "his" has two results. With class 29 and "on" next in the source it
                 // becomes the subject "she" and ends with 29; with class 98 before a noun it
                 // becomes "her" and goes on without a code.
                 WordClass = 29;
                 PossessivePronoun = U"her";
             },
             true, U"she", U"29", 1, nullptr},
            {"his for a female subject is her", U"hänen| |talo", 1, U"his", U"", U"",
             [] {
                 WordClass = 98;
                 PossessivePronoun = U"her";
             },
             false, U"her", U"", 1, nullptr},
            {"an auxiliary keeps its waiting subject pronoun in front", U"voin", 1, U"can", U"", U"",
             [] {
                 // PendingWord has to be empty after the join, or the pronoun could be written a
                 // second time with a later word.
                 WordClass = 3;
                 PendingWord = U"i";
             },
             true, U"i can", U"95", 1, [] { EXPECT_TRUE(PendingWord.empty()); }},
            {"and not takes three slots", U"x| |eikä", 3, U"x| |and not", U"01", U"", [] { WordClass = 9; },
             true, U"x| |and| |not", U"018878", 3, nullptr},
            {"a signed number is a number word", U"-5", 1, U"-5", U"", U"", [] { WordClass = 5; }, true,
             U"-5", U"05", 1, nullptr},
            {"a genitive, a number and a noun: of the", U"Matin| |5| |taloa", 5, U"Matti's| |5| |houses",
             U"0105", U"g1", [] { WordClass = 1; }, true, U"5 houses of the Matti", U"88", 5, nullptr},
            {"without the genitive tag the possessive stays", U"Matin| |5| |taloa", 5,
             U"Matti's| |5| |houses", U"0105", U"", [] { WordClass = 1; }, false, U"Matti's| |5| |houses",
             U"0105", 5, nullptr},
        },
        Stage8_Pronouns_Codes_And_Genitive_Phrases);
}

// The subject's possessive follows the last of "its", "his", "her", "their"
// that the phrase names.
TEST_F(Stage8Test, SubjectPossessiveFollowsTheLastOneNamed) {
    // This block writes PossessivePronoun, and the rules that turn "his" into "she" or "her" read
    // it, so its value must carry over from the subject to later words.
    Lay(U"x", 1, U"x his y their z", U"");
    WordClass = 5;
    Stage8_Pronouns_Codes_And_Genitive_Phrases();
    EXPECT_EQ(To_Utf8(PossessivePronoun), "their");
}

// The tag of the previous slot decides how two nouns join: with "g1", "house" and "roof" give
// "roof of the house" with 88; without it they give "house roof" with 01. The "together" rows drop
// the current slot and rewrite an earlier verb in its own form: "take" gives "clash", "took" gives
// "clashed".
TEST_F(Stage8Test, QuantitiesNounJoinsAndInfinitives) {
    Run_Rows(
        {
            {"a quantity word takes of", U"pala", 1, U"piece", U"", U"", [] { WordClass = 1; }, true,
             U"piece of", U"05", 1, nullptr},
            {"a plural quantity word is left to the later rules", U"palat", 1, U"piece", U"", U"",
             [] {
                 // Plural is the only difference from the row above, and it is enough to keep "of"
                 // from being added.
                 WordClass = 1;
                 Plural = 1;
             },
             false, U"piece", U"", 1, nullptr},
            {"a word fixed by a rule is neutral", U"x", 1, U"x", U"", U"", [] { WordClass = 8; }, true, U"x",
             U"88", 1, nullptr},
            {"a noun after a genitive before a lower-case word: of the", U"talon| |katto| |on", 3,
             U"house| |roof", U"01", U"g1", [] { WordClass = 1; }, true, U"roof of the house", U"88", 3,
             nullptr},
            {"a noun after an untagged noun joins it", U"talo| |katto| |on", 3, U"house| |roof", U"01", U"",
             [] { WordClass = 1; }, true, U"house roof", U"01", 3, nullptr},
            {"together after take is clash", U"ottaa| |x| |yhteen", 5, U"take| |x| |together", U"0301", U"",
             [] { WordClass = 9; }, true, U"clash| |x", U"0301", 5, nullptr},
            {"with three verbs the second one is rewritten", U"a| |b| |c| |yhteen", 7,
             U"take| |took| |taken| |together", U"030303", U"", [] { WordClass = 9; }, true,
             U"take| |clashed| |taken", U"030303", 7, nullptr},
            {"about and a number word make one number slot", U"noin| |viisi", 3, U"about| |five", U"88", U"",
             [] { WordClass = 5; }, false, U"about five", U"", 3, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"a form of be keeps its waiting subject pronoun in front", U"olit", 1, U"was", U"", U"",
             [] {
                 WordClass = 95;
                 PendingWord = U"you";
             },
             true, U"you was", U"95", 1, nullptr},
            {"a partitive noun after a figure is plural and joins it", U"5| |taloa", 3, U"5| |house", U"05",
             U"",
             [] {
                 // The source has "taloa" where the headword is "talo"; that ending after a figure
                 // makes "house" plural. The joined slot takes the noun's 01 in place of the
                 // figure's 05, and its tag is blank.
                 WordClass = 1;
                 Headword = U"talo";
             },
             true, U"5 houses", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        },
        Stage8_Quantities_Noun_Joins_And_Infinitives);
}

}  // namespace
}  // namespace quorva
