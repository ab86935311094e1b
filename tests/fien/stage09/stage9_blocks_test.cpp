// Each rule block of stage 9 on its own: state in (slots, codes, tags,
// flags) to state out, a row per completing, joining, consuming and
// join-and-go-on family, and the rows where a wrong result was mended.
#include "stage9_fixture.h"

namespace quorva {
namespace {

// On a true return the trail holds one two-character code for each word slot, the current word
// included; on false the current word is still uncoded, which is why those rows end with an empty
// trail here. The code need not be the word's own class: classes 9 and 81 both end as 88, class 78
// stays 78, and class 5 ends as 01 once its translation opens with "the".
TEST_F(Stage9Test, OpeningRulesSettleByClassFlagsAndArticle) {
    // Columns in order: row name, source slots, source index, target slots, codes, tags, setup,
    // then the expected return value, target, codes, source index and an extra check. Bars
    // separate slots. Words sit at odd positions and the blanks or marks between them at even
    // ones, so index 3 is the second word.
    Run_Rows(
        {
            {"a function word is neutral", U"ja", 1, U"and", U"", U"", [] { WordClass = 9; }, true, U"and",
             U"88", 1, nullptr},
            {"a negation keeps its own code", U"ei", 1, U"not", U"", U"", [] { WordClass = 78; }, true,
             U"not", U"78", 1, nullptr},
            {"a postposition is neutral", U"alla", 1, U"under", U"", U"", [] { WordClass = 81; }, true,
             U"under", U"88", 1, nullptr},
            {"a plain singular noun", U"talo", 1, U"house", U"", U"", [] { WordClass = 1; }, true, U"house",
             U"01", 1, nullptr},
            {"a genitive noun is left to the context rules", U"talon", 1, U"house", U"", U"",
             [] {
                 // Same class as the plain noun above, but the genitive mark turns a finished 01
                 // into a false return with nothing coded. A later rule that needs the case, such
                 // as an "of" join, can then still take the word.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"house", U"", 1, nullptr},
            {"a noun with a waiting word is left to the context rules", U"talossa", 1, U"house", U"", U"",
             [] {
                 // The expected target is still the bare "house", because the waiting "in" has not
                 // been placed yet. Stage9_Modals_Genitive_Joins_And_Possessives is one block that
                 // places it, giving "in the house"; coding the noun here would end the stage
                 // before that.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             false, U"house", U"", 1, nullptr},
            {"a translation opening with an article", U"iso", 1, U"the big house", U"", U"",
             [] { WordClass = 5; }, true, U"the big house", U"01", 1, nullptr},
            {"an article alone goes on", U"eräs", 1, U"an", U"", U"", [] { WordClass = 5; }, false, U"an",
             U"", 1, nullptr},
            {"a simple past keeps its waiting word in front and waiting", U"kävelin", 1, U"walk", U"", U"",
             [] {
                 // Tense 1 inflects "walk" to "walked", then the pending "i" goes in front. The
                 // pending word is copied and not cleared, so a non-empty PendingWord does not
                 // prove that the word is still absent from the target.
                 WordClass = 3;
                 Tense = 1;
                 PendingWord = U"i";
             },
             true, U"i walked", U"03", 1,
             [] {
                 EXPECT_EQ(Tag_Of(1), "pp");
                 EXPECT_EQ(To_Utf8(PendingWord), "i");
             }},
        },
        Stage9_Settle_By_Class_And_Article);
}

// A join turns several target slots into one, and the codes of the absorbed slots have to leave
// the trail with them. "money" and "amount" become the single slot "amount of money" with the
// trail 01; a trail of 0101 would claim a second word slot that no longer exists.
TEST_F(Stage9Test, InfinitivesGenitiveJoinsAndPerfects) {
    Run_Rows(
        {
            {"a base verb after a neutral slot takes to", U"haluaa| |syödä", 3, U"wants| |eat", U"88", U"",
             [] {
                 // The headword equals the source word, which is how this row presents a base
                 // form. The slot before it carries 88, so "eat" becomes "to eat" and its 03 is
                 // appended to give 8803.
                 WordClass = 3;
                 Headword = U"syödä";
             },
             true, U"wants| |to eat", U"8803", 3, nullptr},
            {"amount after a genitive joins it and exits with its code", U"rahan| |määrä", 3,
             U"money| |amount", U"01", U"g1",
             [] {
                 // Gen is addressed relative to the current word, and since words are two
                 // positions apart, -2 is the word before. Both the mark and the tag g1 must be
                 // gone after the join, or "amount of money" would still read as a genitive
                 // waiting for its noun.
                 WordClass = 1;
                 Gen(-2) = 1;
             },
             true, U"amount of money", U"01", 3,
             [] {
                 EXPECT_EQ(Gen(0), 0);
                 EXPECT_EQ(Tag_Of(1), "  ");
             }},
            {"and joins a neutral slot", U"kissat| |ja", 3, U"cats| |and", U"88", U"", [] { WordClass = 8; },
             true, U"cats and", U"88", 3, nullptr},
            {"a number after a noun", U"vuosi| |1990", 3, U"year| |1990", U"01", U"", [] { WordClass = 1; },
             true, U"year| |1990", U"0105", 3, [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"a genitive, a number and a genitive noun join and go on", U"Matin| |5| |talon", 5,
             U"Matti's| |5| |houses", U"0505", U"g1Nu",
             [] {
                 // Three word slots shrink to one and the block returns false, so both earlier
                 // codes (0505) are cut and none is added. The tags g1 and Nu are blanked as well,
                 // because the owner and the number are now inside the joined slot.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"Matti's 5 houses", U"", 5,
             [] {
                 // The setup does not touch Plural, so this 1 comes from the block itself.
                 EXPECT_EQ(Plural, 1);
                 EXPECT_EQ(Tag_Of(1), "  ");
                 EXPECT_EQ(Tag_Of(3), "  ");
             }},
            {"a negation two slots back moves after the noun", U"ei| |talo| |maalattu", 5,
             U"not| |house| |paint", U"7801", U"",
             [] {
                 // The negation leaves its slot, but the slot stays: its text becomes empty and
                 // its code 78 becomes two blanks. The trail is therefore still six characters for
                 // three word slots, and the positions of "house" and "painted" do not shift.
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"| |house has not| |painted", U"  0103", 5, nullptr},
            {"has been opens a passive participle without a stray blank", U"talo| |maalattu", 3,
             U"house| |paint", U"01", U"",
             [] {
                 // Tense 3 asks for the passive. Unlike "has not" in the row above, which is
                 // appended to the noun's slot, "has been" opens the verb's own slot, and a
                 // doubled blank between the parts would show up in the compared text.
                 WordClass = 3;
                 Tense = 3;
             },
             true, U"house| |has been painted", U"0103", 3, [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
        },
        Stage9_Infinitives_Genitive_Joins_And_Perfects);
}

// Source and target positions move independently. "ettei" is one source word that yields two
// target slots, so the trail grows from 03 to 038878 while the source index stays at 3.
TEST_F(Stage9Test, NounPhraseMergesAndQuestionWords) {
    // A consuming rule leaves the source index on the last word it used. "yli 10 vuoteen" moves it
    // from 1 to 5, with the final mark still ahead at 6; "kone- ja" stops at 3, so "laite" is
    // still translated as a word of its own.
    Run_Rows(
        {
            {"that not is two words with their codes", U"sanoi| |ettei", 3, U"said| |that not", U"03", U"",
             [] { WordClass = 8; }, true, U"said| |that| |not", U"038878", 3, nullptr},
            {"a question word and an adjective: the question phrase once", U"mitä| |iso| |koira|?", 3,
             U"what| |big", U"88", U"", [] { WordClass = 5; }, true, U"what does the big", U"88", 3, nullptr},
            {"over a number of years consumes them", U"yli| |10| |vuoteen|.", 1, U"over", U"", U"", nullptr,
             true, U"for over 10 years", U"88", 5, nullptr},
            {"a hyphenated pair takes its conjunction", U"kone|- |ja| |laite", 1, U"machine", U"", U"",
             [] { WordClass = 1; }, true, U"machine- and", U"01", 3, nullptr},
            {"to have opening a sentence is a modifier", U"omaava", 1, U"To have big", U"", U"", nullptr,
             true, U"big", U"05", 1, [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
        },
        Stage9_Noun_Phrase_Merges_And_Question_Words);
}

// "yli" with a number behaves differently by what follows. Here "vuotta" is left for later: the
// index stops at 3 and the slot is coded 05 with the tag Nu. With "vuoteen", the block for noun
// phrase merges takes all three words.
TEST_F(Stage9Test, ModalsGenitiveJoinsAndPossessives) {
    // Tags are read in pairs like the codes, so "  g1" leaves slot 1 untagged and marks slot 3 as
    // genitive. "house" and "door" then become one slot in reverse order with the code 88, and the
    // separate "of" in slot 1 keeps its own 88.
    Run_Rows(
        {
            {"over and a number", U"yli| |10| |vuotta", 1, U"over", U"", U"", nullptr, true, U"over 10",
             U"05", 3, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"over at the end of the sentence stays", U"yli", 1, U"over", U"", U"", nullptr, false, U"over",
             U"", 1, nullptr},
            {"a noun after a genitive and a neutral word: of the", U"talon| |sisällä| |ovi", 5,
             U"of| |house| |door", U"8801", U"  g1", [] { WordClass = 1; }, true, U"of| |door of the house",
             U"8888", 5, [] { EXPECT_EQ(Tag_Of(3), "  "); }},
            {"a waiting case preposition with the", U"iso| |talossa", 3, U"big| |house", U"05", U"",
             [] {
                 // The tag pr records that the slot now begins with a preposition. The number
                 // phrase row for "talossa kolme huonetta" starts from such a slot, tagged prNu,
                 // and puts the number phrase in front of it.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"big| |in the house", U"0501", 3, [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
            {"a weekday takes a capital and no the", U"on| |maanantaina", 3, U"is| |monday", U"95", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"on";
             },
             true, U"is| |on Monday", U"9501", 3, nullptr},
            {"its is the subject's possessive, as a whole word", U"sen", 1, U"its units here", U"", U"",
             [] {
                 // "units" contains the letters "its", so a plain substring replacement would
                 // produce "unher". The pronoun itself is read and left as it was.
                 WordClass = 1;
                 PossessivePronoun = U"her";
             },
             false, U"her units here", U"", 1, [] { EXPECT_EQ(To_Utf8(PossessivePronoun), "her"); }},
        },
        Stage9_Modals_Genitive_Joins_And_Possessives);
}

TEST_F(Stage9Test, SlotMergesAgreementAndNumberWords) {
    // A rule may rewrite the source too: after the postposition row, separator 4 holds a comma
    // that will follow the joined phrase. For "itself", position matters: as first word it keeps
    // an empty slot coded 88, while after "he" the slot is removed and the trail stays at 29.
    Run_Rows(
        {
            {"the second word of a waiting phrase replaces the first the only", U"taloon| |oveen", 3,
             U"to the house of the man| |door", U"01", U"",
             [] {
                 // The target has two articles, and just the one after "to" gives way: "to the
                 // house of the man" becomes "to his house of the man". Replacing both would also
                 // change whose house it is.
                 WordClass = 1;
                 PendingWord = U"to his";
                 PrevPendingWord = U"to";
             },
             true, U"to his house of the man door", U"01", 3, nullptr},
            {"a degree word and an age", U"lähes| |40-vuotias", 3, U"Almost| |40-year-old", U"05", U"",
             [] { WordClass = 5; }, true, U"aged almost 40", U"05", 3, nullptr},
            {"a postposition goes in front of its genitive, comma after", U"Helsingin| |edessä| |on", 3,
             U"Helsinki| |in front of", U"01", U"g1", [] { WordClass = 81; }, true, U"in front of Helsinki",
             U"88", 3, [] { EXPECT_EQ(To_Utf8(SourceWords[4]), ", "); }},
            {"two nouns and and join and go on", U"kissat| |ja| |koirat", 5, U"cats| |and| |dogs", U"0188",
             U"", [] { WordClass = 1; }, false, U"cats and dogs", U"", 5, nullptr},
            {"itself at the head of the sentence leaves an empty neutral slot", U"itsensä", 1, U"himself",
             U"", U"", [] { WordClass = 1; }, true, U"", U"88", 1, nullptr},
            {"itself later leaves no slot", U"hän| |itsensä", 3, U"he| |himself", U"29", U"",
             [] { WordClass = 1; }, true, U"he", U"29", 3, nullptr},
            {"a plural subject makes is are, whole words only", U"ne| |ovat", 3, U"they| |is this", U"29",
             U"",
             [] {
                 // PrevPlural describes the subject in the slot before. "this" ends in "is", so a
                 // replacement that ignored word limits would damage it while changing the verb.
                 WordClass = 8;
                 PrevPlural = 1;
             },
             false, U"they| |are this", U"29", 3, nullptr},
            {"a subject pronoun before its verb at the first word", U"menen", 1, U"go", U"", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"i";
             },
             true, U"i go", U"03", 1, nullptr},
        },
        Stage9_Slot_Merges_Agreement_And_Number_Words);
}

TEST_F(Stage9Test, VerbFormsAdverbsAndNounPhraseJoins) {
    // In the first row "room" turns plural after "three", the number phrase moves ahead of "in the
    // house", and three slots become one. The phrase's 01 survives, the number's 05 is cut, and
    // both tags are blanked.
    Run_Rows(
        {
            {"a number phrase goes in front of its preposition phrase, which keeps its code",
             U"talossa| |kolme| |huonetta", 5, U"in the house| |three| |room", U"0105", U"prNu",
             [] { WordClass = 1; }, true, U"three rooms in the house", U"01", 5,
             [] { EXPECT_EQ(Tag_Of(1) + Tag_Of(3), "    "); }},
            {"up front at the head of the sentence leaves an empty neutral slot", U"etukäteen", 1,
             U"up front", U"", U"", [] { WordClass = 8; }, true, U"", U"88", 1, nullptr},
            {"get after a plural noun", U"lapset| |saada", 3, U"children| |get", U"01", U"",
             [] {
                 WordClass = 1;
                 PrevPlural = 1;
             },
             true, U"children| |are getting", U"0188", 3, nullptr},
            {"an -ly adverb goes in front of a simple verb", U"juosta| |nopeasti", 3, U"to run| |quickly",
             U"03", U"",
             [] {
                 // The adverb joins the verb's slot and the "to" is dropped: "to run" and
                 // "quickly" give "quickly run". The code stays 03, so later words still find a
                 // verb there.
                 WordClass = 5;
                 Gen(0) = 1;
             },
             true, U"quickly run", U"03", 3, nullptr},
            {"a present passive before a translative is will be", U"valitaan| |presidentiksi", 1,
             U"is chosen", U"", U"",
             [] {
                 // The rule looks ahead at the next source word but does not consume it: the index
                 // stays at 1 and "presidentiksi" is still to be translated.
                 WordClass = 3;
                 Tense = 3;
             },
             false, U"will be chosen", U"", 1, nullptr},
        },
        Stage9_Verb_Forms_Adverbs_And_Noun_Phrase_Joins);
}

TEST_F(Stage9Test, HyphenJoinsNumberPhrasesAndAdverbs) {
    // The number rows build on each other: "about 5" ends as one slot with 05 and Nu, which is the
    // state the "hundred" row starts from. For "often" the verb's first word decides the place:
    // after "is", but before "goes". Both results keep the verb's code 03.
    Run_Rows(
        {
            {"a word before - ja takes and and consumes ja", U"kone|- |ja| |laite", 1, U"machine", U"", U"",
             [] { WordClass = 1; }, true, U"machine and", U"01", 3, nullptr},
            {"about and a number", U"noin| |5", 3, U"about| |5", U"88", U"", [] { WordClass = 5; }, true,
             U"about 5", U"05", 3, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"hundred joins the number before it", U"noin 5| |sataa", 3, U"about 5| |hundred", U"05", U"Nu",
             [] { WordClass = 5; }, true, U"about 5 hundred", U"05", 3, nullptr},
            {"a frequency adverb after is", U"on valmis| |usein", 3, U"is ready| |often", U"03", U"",
             [] { WordClass = 8; }, true, U"is often ready", U"03", 3, nullptr},
            {"a frequency adverb before another verb", U"menee| |usein", 3, U"goes| |often", U"03", U"",
             [] { WordClass = 8; }, true, U"often goes", U"03", 3, nullptr},
        },
        Stage9_Hyphen_Joins_Number_Phrases_And_Adverbs);
}

TEST_F(Stage9Test, ModalPerfectFormsAndWordSenses) {
    Run_Rows(
        {
            {"two owners joined by and", U"Johnin| |ja| |Maryn", 5, U"John| |and| |Mary", U"0188", U"g1",
             [] {
                 // Both names are genitive here, the first through its tag g1 and the second
                 // through Gen(0), and the joined slot is finished as 01. "cats and dogs", which
                 // has neither mark, is joined by another block that returns false and leaves the
                 // slot uncoded.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"John and Mary", U"01", 5, nullptr},
            {"a comparative before current", U"nykyistä| |nopeammin", 3, U"current| |faster", U"05", U"",
             [] { WordClass = 5; }, true, U"faster than current", U"05", 3, nullptr},
            {"an acronym opening the sentence keeps its capitals", U"EU", 1, U"EU", U"", U"",
             [] { WordClass = 1; }, false, U"EU", U"", 1, nullptr},
            {"a word opening the sentence starts in lower case", U"Talo", 1, U"House", U"", U"",
             [] { WordClass = 1; }, false, U"house", U"", 1, nullptr},
        },
        Stage9_Modal_Perfect_Forms_And_Word_Senses);
}

TEST_F(Stage9Test, SellOutAtTheEndKeepsTheFinalMark) {
    // Six source slots go in: the three words at 1, 3 and 5, blanks at 2 and 4, and the full stop
    // at 6.
    Lay(U"myi| |talon| |loppuun|.", 1, U"sell", U"");
    WordClass = 1;
    EXPECT_FALSE(Stage9_Modal_Perfect_Forms_And_Word_Senses());
    EXPECT_EQ(To_Utf8(T(0)), "sell out");
    // "loppuun" is taken out together with one separator, so the count falls from 6 to 4 and the
    // full stop moves from 6 down to 4. The object at 3 must survive, as it has not been
    // translated yet.
    EXPECT_EQ(SourceCount, 4);
    EXPECT_EQ(To_Utf8(SourceWords[SourceCount]), ".");
    EXPECT_EQ(To_Utf8(SourceWords[3]), "talon");
}

TEST_F(Stage9Test, AuxiliariesPronounsAndTimePhrases) {
    // In the "cannot" row the negation slot is emptied but kept, and its code turns from 95 to 88.
    // Three word slots still carry three codes, 298888.
    Run_Rows(
        {
            {"can after a negated auxiliary is cannot, without a trailing blank", U"hän| |ei| |voi", 5,
             U"he| |not| |can", U"2995", U"", [] { WordClass = 8; }, true, U"he| || |cannot", U"298888", 5,
             nullptr},
            {"a waiting case preposition before a noun", U"on| |talossa", 3, U"is| |house", U"88", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"is| |in the house", U"8801", 3, [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
            {"a waiting case preposition before a name", U"on| |Helsingissä", 3, U"is| |Helsinki", U"88", U"",
             [] {
                 // The setup matches the row above; the target word alone differs. "Helsinki" is a
                 // name and takes the bare preposition, where "house" also gets "the".
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"is| |in Helsinki", U"8801", 3, nullptr},
            {"a time of day consumes its words", U"kahteen| |aikaan| |päivällä", 1, U"two", U"", U"", nullptr,
             true, U"at about two in the day", U"88", 5, nullptr},
            {"he agrees with a female subject", U"hän sanoi", 1, U"he said", U"", U"",
             [] {
                 WordClass = 8;
                 PossessivePronoun = U"her";
             },
             false, U"she said", U"", 1, nullptr},
        },
        Stage9_Auxiliaries_Pronouns_And_Time_Phrases);
}

}  // namespace
}  // namespace quorva
