// Each built rule block of stage 11 on its own: state in (slots, codes, tags,
// flags) to state out, a row per completing, joining, consuming and
// go-on family, and the rows where a wrong result was mended.
#include "stage11_fixture.h"

namespace quorva {
namespace {

// The bool in a row is the expected result: true where the block finishes the word, false where
// later rules go on with it. A finished word in a slot of its own adds its pair to the trail, "01"
// becoming "0105" for the digit 3. The index after the codes is the source index; for vuosi sitten
// it moves from 1 to 3, so that sitten is not translated again.
TEST_F(Stage11Test, OpeningRulesJoinQuestionsNumeralsAndSentenceFinalVerbs) {
    Run_Rows(
        {
            {"a time unit before sitten takes ago and passes sitten over", U"vuosi| |sitten|.", 1, U"year",
             U"", U"", [] { WordClass = 1; }, false, U"year ago", U"", 3, nullptr},
            {"a plural time unit is not in the list", U"vuodet| |sitten|.", 1, U"years", U"", U"",
             [] { WordClass = 1; }, false, U"years", U"", 1, nullptr},
            {"no before a mark is neutral", U"ei|.", 1, U"no", U"", U"", nullptr, true, U"no", U"88", 1,
             nullptr},
            {"no before a blank goes on", U"ei| |nyt|.", 1, U"no", U"", U"", nullptr, false, U"no", U"", 1,
             nullptr},
            {"a does question around a held-back verb", U"Haukkuuko| |koira|?", 3, U"does| |dog", U"88", U"",
             [] {
                 WordClass = 1;
                 // The verb was taken out of the question earlier and waits here for its subject.
                 // The noun joins slot 1 with an article, the verb follows it, and the variable
                 // has to be emptied so that the verb is not put in a second time.
                 DeferredVerb = U"bark";
             },
             true, U"does the dog bark", U"88", 3, [] { EXPECT_TRUE(DeferredVerb.empty()); }},
            {"a roman numeral joins the noun before it", U"Kaarle| |IV| |puhui|.", 3, U"Charles| |iv", U"01",
             U"", [] { WordClass = 1; }, true, U"Charles IV", U"01", 3, nullptr},
            {"a numeral beyond ten is left alone", U"Kaarle| |XI| |puhui|.", 3, U"Charles| |XI", U"01", U"",
             [] { WordClass = 1; }, false, U"Charles| |XI", U"01", 3, nullptr},
            {"a final verb after the negation goes before its object", U"Koiraa| |ei| |näe|.", 5,
             U"dog| |not| |see", U"0178", U"", [] { WordClass = 3; }, true, U"does not see the dog", U"01", 5,
             nullptr},
            {"a final verb in -aa after a genitive is not moved", U"talon| |omistaa|.", 3, U"house| |own",
             U"01", U"",
             [] {
                 WordClass = 3;
                 // This is the state in which Complete_Negated_Verb turns talon näkee into "see
                 // the house". The source ending -aa is what keeps this verb in slot 3, where it
                 // becomes "owning" and gets 03.
                 GenitiveFlags[1] = 1;
             },
             true, U"house| |owning", U"0103", 3, nullptr},
            {"a question word takes will once, however many rules ask", U"Mitä| |he|?", 3, U"what| |they",
             U"01", U"", [] { WordClass = 1; }, false, U"what will| |they", U"01", 3, nullptr},
            {"a number in digits after a noun", U"talo| |3|.", 3, U"house| |3", U"01", U"",
             [] { WordClass = 5; }, true, U"house| |3", U"0105", 3, [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"a number word reads as no number", U"talo| |kolme|.", 3, U"house| |three", U"01", U"",
             [] { WordClass = 5; }, false, U"house| |three", U"01", 3, nullptr},
        },
        Stage11_Coordination_Questions_And_Sentence_Final_Verbs);
}

// The code written depends on the word's place as well as its class. A first word starts the
// trail, 01 for Talo and 88 for ja, while a later one can also change the code before it, as the
// case ending rows show.
TEST_F(Stage11Test, SecondRulesSettleFirstWordsPossessivesAndNeutralSlots) {
    Run_Rows(
        {
            {"the first word before a lower-case word is a noun", U"Talo| |on|.", 1, U"house", U"", U"",
             [] { WordClass = 1; }, true, U"House", U"01", 1, nullptr},
            {"and is neutral", U"ja|.", 1, U"and", U"", U"", [] { WordClass = 9; }, true, U"and", U"88", 1,
             nullptr},
            {"the Finnish pronoun he is they", U"he| |tulevat|.", 1, U"he", U"", U"", [] { WordClass = 29; },
             false, U"they", U"", 1, nullptr},
            {"a pending would goes before the verb", U"hän| |menisi|.", 3, U"he| |go", U"29", U"",
             [] {
                 WordClass = 3;
                 // The pending word is put into the verb's own slot, so the trail grows by the
                 // verb's 03 alone.
                 PendingWord = U"would";
             },
             true, U"he| |would go", U"2903", 3, nullptr},
            {"two case endings that differ make the previous slot neutral", U"talossa| |kadulla|.", 3,
             U"house| |street", U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
                 // Both English prepositions are "in", so they cannot tell the two words apart.
                 // The rule has to compare the Finnish endings, -ssa in talossa and -lla in
                 // kadulla, and on a difference it recodes slot 1 from 01 to 88.
                 PrevPendingWord = U"in";
             },
             false, U"house| |street", U"88", 3, nullptr},
            {"two alike case endings leave the code", U"talossa| |kaupassa|.", 3, U"house| |shop", U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
                 // The same prepositions as above, but talossa and kaupassa both end in -ssa, so
                 // slot 1 keeps 01.
                 PrevPendingWord = U"in";
             },
             false, U"house| |shop", U"01", 3, nullptr},
        },
        Stage11_Genitive_Joins_First_Words_And_Possessives);
}

// These rows fold two words into one slot that keeps the first slot's code: "1990" and "year"
// become "for 1990 years" under 05. The number is recognised by its digits, not by code 05, since
// kaksi has the same code and is left alone.
TEST_F(Stage11Test, ThirdRulesNumbersYearsAndDashJoins) {
    Run_Rows(
        {
            {"a year in digits before vuoteen is for N years", U"1990| |vuoteen|.", 3, U"1990| |year", U"05",
             U"", [] { WordClass = 1; }, true, U"for 1990 years", U"05", 3, nullptr},
            {"a number word before vuoteen is not", U"kaksi| |vuoteen|.", 3, U"two| |year", U"05", U"",
             [] { WordClass = 1; }, false, U"two| |year", U"05", 3, nullptr},
            {"a noun before - ja takes - and and consumes ja", U"koira|- |ja| |kissa|.", 1, U"dog", U"", U"",
             [] { WordClass = 1; }, true, U"dog- and", U"01", 3, nullptr},
            {"a pending phrase merged back keeps the current word", U"talo| |iso|.", 3, U"house| |big", U"01",
             U"",
             [] {
                 WordClass = 5;
                 PrevPendingWord = U"to";
                 // The pending phrase begins with the previous pending word, "to" inside "to be".
                 // It goes in front of slot 1 and the current word is added behind, giving "to be
                 // house big" with the trail still at 01.
                 PendingWord = U"to be";
             },
             true, U"to be house big", U"01", 3, nullptr},
        },
        Stage11_Numbers_Years_And_Dash_Joins);
}

// A rule that swallows a later source word has to close the gap it leaves. In the first row "on"
// is consumed while the source index stays 1, so the pieces after it move up instead of being
// passed over.
TEST_F(Stage11Test, FourthRulesItIsInfinitivesAndFinalMark) {
    Run_Rows(
        {
            {"it before a final on is it is and the final mark stays last", U"se| |on|.", 1, U"it", U"", U"",
             [] { WordClass = 29; }, false, U"it is", U"", 1,
             [] {
                 // The source had four pieces: se, blank, on and the mark. Two are left once the
                 // blank and "on" are gone.
                 EXPECT_EQ(SourceCount, 2);
                 // The mark has to be the piece at SourceCount, so it must move down with the
                 // count.
                 EXPECT_EQ(To_Utf8(SourceWords[SourceCount]), ".");
             }},
            {"a verb in -maan after to is an infinitive", U"menee| |syömään|.", 3, U"go| |eat", U"03", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"to";
                 // The token is set to the same word as slot 3. Its ending is -mään, the
                 // front-vowel form of -maan, and has to count as the same ending.
                 SourceToken = U"syömään";
             },
             true, U"go| |to eat", U"0303", 3, nullptr},
        },
        Stage11_It_Is_Shared_Prepositions_And_Numerals);
}

// A Finnish verb can carry its subject in its ending, so in these rows the English pronoun waits
// in PendingWord and the question is built around it. In the last row the order changes instead:
// "is" goes before "dog" into slot 1, and the noun's 01 remains as the one code.
TEST_F(Stage11Test, FifthRulesQuestionsAndInversion) {
    Run_Rows(
        {
            {"a yes/no question takes do", U"tuletko|?", 1, U"come", U"", U"",
             [] {
                 WordClass = 3;
                 // The pronoun chooses the auxiliary: "you" takes do, "she" in the next row takes
                 // does. Auxiliary, pronoun and verb share slot 1, which is coded 03 for the verb.
                 PendingWord = U"you";
             },
             true, U"do you come", U"03", 1, nullptr},
            {"a yes/no question with she takes does", U"tuleeko|?", 1, U"come", U"", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"she";
             },
             true, U"does she come", U"03", 1, nullptr},
            {"a question word keeps the pronoun alone", U"Miksi| |tulet|?", 3, U"why| |come", U"88", U"",
             [] {
                 WordClass = 3;
                 // With a question word in slot 1 this rule adds no do. The text and the trail
                 // stay as they were and the result is false, so the verb is still open to later
                 // rules.
                 PendingWord = U"you";
             },
             false, U"why| |come", U"88", 3, nullptr},
            {"an auxiliary after a noun in a question goes first", U"koira| |on|?", 3, U"dog| |is", U"01",
             U"", [] { WordClass = 95; }, true, U"is dog", U"01", 3, nullptr},
        },
        Stage11_Have_Genitive_Runs_And_Questions);
}

// Several of these rules move text between slots, and the trail has to follow. When two slots
// become one, a single code remains and it describes the result: 05 turns into 01 once the
// adjective has its noun, and 01 into 88 once a phrase has been put in front.
TEST_F(Stage11Test, SixthRulesFrontMergeCoordinateAndCodeGenitives) {
    Run_Rows(
        {
            {"a has phrase after a singular noun is neutral", U"talo| |on|.", 3, U"house| |has windows",
             U"01", U"", [] { WordClass = 8; }, true, U"house| |has windows", U"0188", 3, nullptr},
            {"an after phrase goes in front of the word before it", U"työ| |kokouksen jälkeen|.", 3,
             U"work| |after the meeting", U"01", U"",
             [] {
                 WordClass = 81;
                 // The phrase goes before "work" with a comma between them, both in slot 1. The
                 // code 01 no longer fits and becomes 88.
                 PrevPendingWord = U"at";
             },
             true, U"after the meeting, work", U"88", 3, nullptr},
            {"a number word tagged as a number merges with its noun, plural", U"kolme| |taloa|.", 3,
             U"three| |house", U"05", U"Nu", [] { WordClass = 1; }, false, U"three house", U"", 3,
             [] { EXPECT_EQ(Plural, 1); }},
            {"meet from tapaa after a number is way", U"kolme| |tapaa|.", 3, U"three| |meet", U"05", U"Nu",
             [] { WordClass = 3; }, false, U"three| |way", U"05", 3,
             [] {
                 // The word arrives as a verb, class 3, and leaves as a noun, so the rules after
                 // this one treat "way" as a noun. The block returns false to let them run.
                 EXPECT_EQ(WordClass, 1);
                 // The number word before it makes the noun plural; the text itself is still the
                 // singular "way" at this point.
                 EXPECT_EQ(Plural, 1);
             }},
            {"meet from tapaa as the first word stays meet", U"tapaa| |hänet|.", 1, U"meet", U"", U"",
             [] { WordClass = 3; }, false, U"meet", U"", 1, [] { EXPECT_EQ(WordClass, 3); }},
            {"a coordination that joined nothing completes with its code", U"koira|, |ja| |kissa|.", 1,
             U"dog", U"", U"", [] { WordClass = 1; }, true, U"dog", U"01", 1, nullptr},
            {"a genitive noun takes its code and the genitive tag", U"kaupungin| |talon|.", 3,
             U"city| |house", U"01", U"",
             [] {
                 WordClass = 1;
                 // Index 3 is the current word, talon, and not the word before it. The flag is
                 // carried over into the tag g1, which other rules look for on a previous slot.
                 GenitiveFlags[3] = 1;
             },
             true, U"city| |house", U"0101", 3, [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
            {"did there stay keeps its verb for later", U"jäikö| |hän|?", 1, U"did there stay", U"", U"",
             [] { WordClass = 3; }, true, U"did", U"88", 1,
             [] {
                 // "did there stay" is split: "did" stays in slot 1 as a neutral word and the verb
                 // is held back until its subject has come. The rows with "bark" show the other
                 // half, where a noun takes the held verb.
                 EXPECT_EQ(To_Utf8(DeferredVerb), "stay");
                 EXPECT_EQ(Tag_Of(1), "??");
             }},
            {"a noun after the negation is a noun", U"ei| |koira|.", 3, U"not| |dog", U"78", U"",
             [] { WordClass = 1; }, true, U"not| |dog", U"7801", 3, nullptr},
            {"a possessive before an adjective and its noun make one slot with the noun's code",
             U"iso| |talonsa|.", 3, U"big| |house", U"05", U"",
             [] {
                 WordClass = 1;
                 // The possessive goes before the adjective in slot 1, not before the noun in
                 // hand: "its big house". PendingWord has to be emptied with the join, or the word
                 // would still be waiting after its use.
                 PendingWord = U"its";
             },
             true, U"its big house", U"01", 3, [] { EXPECT_TRUE(PendingWord.empty()); }},
            {"a noun goes in front of a prepositional phrase before it", U"talossa| |koira|.", 3,
             U"in the house| |dog", U"01", U"pr", [] { WordClass = 1; }, true, U"dog in the house", U"88", 3,
             [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"a verb ending in by is a participle", U"omistama|.", 1, U"owned by", U"", U"",
             [] { WordClass = 3; }, true, U"owned by", U"03", 1, [] { EXPECT_EQ(Tag_Of(1), "pp"); }},
            {"a pending preposition goes before every and its noun", U"joka| |talossa|.", 3, U"every| |house",
             U"05", U"",
             [] {
                 WordClass = 1;
                 // The preposition goes to the front of the joined slot, before "every" and not
                 // directly before the noun. The slot is then tagged pr, the mark by which a
                 // prepositional phrase is known to later words, as in the row where "dog" moves
                 // in front of "in the house".
                 PendingWord = U"in";
             },
             true, U"in every house", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
        },
        Stage11_After_Fronting_Merges_And_Coordination);
}

// The tags written here decide what later words do with a slot, so they change with its text: pr
// when a preposition is put in front, blanks when the phrase no longer opens with one. A first
// word replaces the trail instead of adding to it: hän comes in with a stale "01" and leaves "29",
// not "0129".
TEST_F(Stage11Test, SeventhRulesPendingPrepositionsCaseEndingsAndPerfects) {
    Run_Rows(
        {
            {"a pending preposition before a lower-case noun and a capital", U"talossa| |Liisa| |asuu|.", 1,
             U"house", U"", U"",
             [] {
                 WordClass = 1;
                 // What lets the preposition in is the next source word, the capitalised Liisa.
                 // Before the lower-case "on", two rows further down, the same noun goes on
                 // unchanged.
                 PendingWord = U"in";
             },
             true, U"in the house", U"01", 1, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"a two-word noun takes no article", U"olohuoneessa| |Liisa| |asuu|.", 1, U"living room", U"",
             U"",
             [] {
                 WordClass = 1;
                 // The blank inside "living room" marks it as more than one word, so the
                 // preposition is added without an article.
                 PendingWord = U"in";
             },
             true, U"in living room", U"01", 1, nullptr},
            {"a noun with a pending preposition keeps its case ending", U"talossa| |on|.", 1, U"house", U"",
             U"",
             [] {
                 WordClass = 1;
                 // The ending is kept from the source form, talossa giving "ssa", even though the
                 // block has not finished the word.
                 PendingWord = U"in";
             },
             false, U"house", U"", 1, [] { EXPECT_EQ(To_Utf8(LastCaseEnding), "ssa"); }},
            {"a verb clears the kept case ending", U"menee|.", 1, U"go", U"", U"",
             [] {
                 WordClass = 3;
                 // Starts from a real ending, so the row can tell clearing from leaving alone. The
                 // value "xxx" means that no ending is kept.
                 LastCaseEnding = U"ssa";
             },
             false, U"go", U"", 1, [] { EXPECT_EQ(To_Utf8(LastCaseEnding), "xxx"); }},
            {"an adjective phrase goes before the prepositional noun and the stale codes go",
             U"talossa| |iso| |koira| |haukkuu|.", 5, U"in the house| |big| |dog", U"0105", U"pr  ",
             [] { WordClass = 1; }, true, U"big dog in the house", U"88", 5,
             [] {
                 // The separator after the current word, source slot 5, becomes a comma to close
                 // the rearranged phrase. Three target slots have become one, so "0105" gives way
                 // to the single code 88.
                 EXPECT_EQ(To_Utf8(SourceWords[6]), ", ");
                 // Slot 1 now opens with "big dog" and not with a preposition, so the tag pr must
                 // not stay on it.
                 EXPECT_EQ(Tag_Of(1), "  ");
             }},
            {"a capitalised genitive before a pending preposition takes 's", U"Liisan| |talossa|.", 3,
             U"Liisa| |house", U"01", U"g1",
             [] {
                 WordClass = 1;
                 // Slot 1 has both marks the rule needs, the tag g1 and a capital. The result is
                 // again one slot coded 01, but its tag changes from g1 to pr because it now opens
                 // with "in".
                 PendingWord = U"in";
             },
             true, U"in Liisa's house", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"is before a past participle is has", U"hän| |on| |mennyt|.", 5, U"he is| |gone", U"29", U"",
             [] {
                 WordClass = 3;
                 // Tense 2 turns the "is" at the end of the previous slot into "has". Source and
                 // target indices differ here: three source words have given two target slots, so
                 // the trail before "gone" is the single code 29.
                 Tense = 2;
             },
             false, U"he has| |gone", U"29", 5, nullptr},
            {"is only in the middle is left alone", U"hän| |on| |mennyt|.", 5, U"he is here| |gone", U"29",
             U"",
             [] {
                 WordClass = 3;
                 // The same state as above, but "is" has a word after it in its slot. Only the end
                 // of the slot is looked at, so it stays.
                 Tense = 2;
             },
             false, U"he is here| |gone", U"29", 5, nullptr},
            {"do before a singular noun is Does the", U"Onko| |koira|?", 3, U"do| |dog", U"88", U"",
             [] { WordClass = 1; }, false, U"Does the| |dog", U"88", 3, nullptr},
            {"a word led by to have is neutral", U"omistaa|.", 1, U"to have a car", U"", U"",
             [] { WordClass = 3; }, true, U"to have a car", U"88", 1, nullptr},
            {"a first pronoun starts the trail over", U"hän| |tulee|.", 1, U"he", U"01", U"",
             [] { WordClass = 1; }, true, U"he", U"29", 1, nullptr},
            {"a number and its noun with a pending word join", U"20| |kilometrin|.", 3, U"20| |km", U"05",
             U"",
             [] {
                 WordClass = 1;
                 // "km" joins the number in slot 1, and the 05 is taken off the trail because the
                 // joined slot is the current one again. The result is false, so later rules still
                 // have to give it a code. "of" does not show in the text.
                 PendingWord = U"of";
             },
             false, U"20 km", U"", 3, nullptr},
            {"a present verb after people is are and -ing", U"ihmiset| |juoksevat|.", 3, U"people| |run",
             U"01", U"", [] { WordClass = 3; }, true, U"people| |are running", U"0103", 3,
             [] { EXPECT_EQ(To_Utf8(PossessivePronoun), "his"); }},
            {"amount after a genitive is amount of the", U"veden| |määrä| |kasvaa|.", 3, U"water| |amount",
             U"01", U"g1", [] { WordClass = 81; }, true, U"amount of the water", U"88", 3,
             [] { EXPECT_EQ(To_Utf8(SourceWords[4]), ", "); }},
            {"a plural noun after a possessive takes it in front", U"koirani|.", 1, U"dog", U"", U"",
             [] {
                 WordClass = 1;
                 Plural = 1;
                 // The noun arrives in its singular dictionary form. It is put in the plural and
                 // the possessive goes in front, "dog" giving "my dogs" in one slot.
                 PendingWord = U"my";
             },
             true, U"my dogs", U"01", 1, nullptr},
            {"a passive after the auxiliary is has been", U"auto| |on| |maalattu|.", 5, U"car| |is| |paint",
             U"0195", U"",
             [] {
                 WordClass = 3;
                 // Tense 3 is the passive: "is" in slot 3 becomes "has" and "paint" becomes "been
                 // painted". Slot 3 keeps its 95 and the verb adds 03, so the trail reads 01, 95,
                 // 03.
                 Tense = 3;
             },
             true, U"car| |has| |been painted", U"019503", 5, [] { EXPECT_EQ(Tag_Of(5), "pp"); }},
        },
        Stage11_Pending_Prepositions_And_Perfects);
}

// The final split works the other way from the joins: one source word leaves two target slots.
// "this is" becomes "this" and "is" with the codes 88 and 95, while the source index stays 1. The
// cut is made at the last word, so in "this island is" the "is" that opens "island" is not
// touched, and "is" alone has nothing before it to cut off.
TEST_F(Stage11Test, LastRulesFirstWordsHeldVerbsPerfectsAndSplits) {
    Run_Rows(
        {
            {"a first plural noun is put in the plural and starts the trail", U"talot| |ovat|.", 1, U"house",
             U"", U"",
             [] {
                 WordClass = 1;
                 // The plural form is made here from "house", and the word starts the trail with
                 // 01.
                 Plural = 1;
             },
             true, U"houses", U"01", 1, nullptr},
            {"an adjective after do does did takes the", U"Onko| |iso|?", 3, U"Do| |big", U"88", U"",
             [] {
                 WordClass = 5;
                 // A verb held back means that a question is open. Its subject phrase begins with
                 // this adjective, so the article goes here, before "big", and the slot gets the
                 // adjective's 05.
                 DeferredVerb = U"be";
             },
             true, U"Do| |the big", U"8805", 3, nullptr},
            {"an adjective after will takes no article", U"Onko| |iso|?", 3, U"will| |big", U"88", U"",
             [] {
                 WordClass = 5;
                 // The state is the same as in the row above; the auxiliary "will" in slot 1 is
                 // what keeps the article out.
                 DeferredVerb = U"be";
             },
             true, U"will| |big", U"8805", 3, nullptr},
            {"a held-back verb stands after its noun", U"talo| |koira|.", 3, U"house| |dog", U"01", U"",
             [] {
                 WordClass = 1;
                 // The verb joins its noun in slot 3, and the slot is coded 88 instead of the
                 // noun's 01, as it now holds both. With "does" in slot 1 the opening rules build
                 // one question slot instead.
                 DeferredVerb = U"bark";
             },
             true, U"house| |dog bark", U"0188", 3, [] { EXPECT_TRUE(DeferredVerb.empty()); }},
            {"a pending preposition and a capitalised word make X's Y", U"talo| |Liisan| |kissalle|.", 5,
             U"house| |Liisa| |cat", U"0101", U"",
             [] {
                 WordClass = 1;
                 // Three target slots become two: "to", the name with 's and the noun share slot
                 // 3. The trail is "0101" before and after, but its second pair now stands for the
                 // joined slot.
                 PendingWord = U"to";
             },
             true, U"house| |to Liisa's cat", U"0101", 5, nullptr},
            {"a number before the noun takes no 's", U"talo| |5| |kissalle|.", 5, U"house| |5| |cat", U"0101",
             U"",
             [] {
                 WordClass = 1;
                 // The same state as above with a digit in slot 3. A digit has no capital, so the
                 // rule does not take it for a name.
                 PendingWord = U"to";
             },
             false, U"house| |5| |cat", U"0101", 5, nullptr},
            {"a plural noun after a genitive makes it the neutral the-phrase", U"talon| |ikkunoissa|.", 3,
             U"house| |window", U"01", U"g1",
             [] {
                 WordClass = 1;
                 Plural = 1;
                 PendingWord = U"in";
                 // The previous word is marked as a genitive twice, by the tag g1 and by this
                 // flag.
                 GenitiveFlags[1] = 1;
             },
             false, U"the house| |window", U"88", 3,
             [] {
                 // The tag and the flag have to go together. Some rules rest on the tag alone and
                 // others on the flag alone, so either one left behind would still mark "the
                 // house" as an open genitive.
                 EXPECT_EQ(Tag_Of(1), "  ");
                 EXPECT_EQ(GenitiveFlags[1], 0);
             }},
            {"after a comma the previous noun is neutral", U"talossa|, |koira|.", 3, U"in the house|, |dog",
             U"01", U"",
             [] {
                 WordClass = 1;
                 // The previous word had a preposition of its own and a comma follows it, so its
                 // phrase is closed. Slot 1 goes from 01 to 88 and the text stays as it is.
                 PrevPendingWord = U"in";
             },
             false, U"in the house|, |dog", U"88", 3, nullptr},
            {"amount is a noun", U"määrä|.", 1, U"amount", U"", U"", [] { WordClass = 9; }, true, U"amount",
             U"01", 1, nullptr},
            {"even before a number takes it in", U"jopa| |5| |kertaa|.", 1, U"even", U"", U"",
             [] { WordClass = 9; }, true, U"even 5", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"even before a word stays", U"jopa| |talo|.", 1, U"even", U"", U"", [] { WordClass = 9; }, false,
             U"even", U"", 1, nullptr},
            {"to be and a noun join the word that waited for it", U"hänestä| |tuli| |lääkäri|.", 5,
             U"he| |became| |to be a doctor", U"2903", U"",
             [] {
                 WordClass = 1;
                 // "to be" was already waiting when this word was reached. Its slot text "to be a
                 // doctor" loses the opening words, and "doctor" joins "became" in slot 3, which
                 // keeps its 03.
                 PrevPendingWord = U"to be";
             },
             true, U"he| |became doctor", U"2903", 5, nullptr},
            {"a past participle completes as a perfect", U"kävellyt|.", 1, U"walk", U"", U"",
             [] {
                 WordClass = 3;
                 // Tense 2 turns the dictionary form "walk" into "walked", and the tag pp records
                 // that the slot holds a participle.
                 Tense = 2;
             },
             true, U"walked", U"03", 1, [] { EXPECT_EQ(Tag_Of(1), "pp"); }},
            {"after the negation the participle is left for later", U"ei| |kävellyt|.", 3, U"not| |walk",
             U"78", U"",
             [] {
                 WordClass = 3;
                 // The same verb and tense as above, but the code before it is 78. The rule steps
                 // aside: no code is added and "walk" keeps its dictionary form.
                 Tense = 2;
             },
             false, U"not| |walk", U"78", 3, nullptr},
            {"a number before vuoteen is for N years", U"3| |vuoteen|.", 1, U"3", U"", U"",
             [] { WordClass = 5; }, true, U"for 3 years", U"88", 3, nullptr},
            {"a final is goes into a slot of its own", U"tämä|.", 1, U"this is", U"", U"",
             [] { WordClass = 9; }, true, U"this| |is", U"8895", 1, nullptr},
            {"is is split off as a whole word only", U"tämä|.", 1, U"this island is", U"", U"",
             [] { WordClass = 9; }, true, U"this island| |is", U"8895", 1, nullptr},
            {"is alone is not split", U"on|.", 1, U"is", U"", U"", [] { WordClass = 9; }, false, U"is", U"",
             1, nullptr},
            {"muotoinen makes the noun -shaped and is passed over", U"iso| |sydän| |muotoinen|.", 3,
             U"big| |heart", U"05", U"", [] { WordClass = 1; }, false, U"big| |heart-shaped", U"05", 5,
             [] { EXPECT_EQ(WordClass, 5); }},
        },
        Stage11_First_Word_Codes_And_Splits);
}

}  // namespace
}  // namespace quorva
