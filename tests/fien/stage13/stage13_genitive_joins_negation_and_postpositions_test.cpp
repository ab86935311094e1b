// The first rule block of stage 13: genitive joins, the verb after "joka",
// negated verbs and perfects, postpositions in front of their noun, "did"
// questions, reflexives after "their" and single words.
#include "stage13_fixture.h"

namespace quorva {
namespace {

// Drives the first rule block on its own, without the rest of the stage, over sentences laid out
// by hand. Words sit in odd slots and separators in even ones, and the class codes hold two digits
// per finished word: "0301" gives slot 1 the code 03 and slot 3 the code 01, while slot 5 is still
// open. A table row holds the state going in, a function that sets the shared stage variables, and
// the stop flag, text and codes expected back. The later tests call the block themselves, because
// they follow single variables such as Plural, PossessivePronoun or SourceCount over several
// inputs.
TEST_F(Stage13Test, FirstBlockRewritesByFamily) {
    const std::vector<Rule_Row> rows = {
        {"a genitive noun joins the noun it possesses with 's", U"näkee| |talon| |katto|.", 5,
         U"sees| |house| |roof", U"0301", U"",
         [] {
             WordClass = 1;
             PendingWord = U"of";
             // The mark belongs to target slot 3, the possessor "house". Joining folds slot 5 into
             // slot 3 and shortens the codes from "0301" to "03", since the joined slot is open
             // again and has to be coded by a later rule.
             GenitiveFlags[3] = 1;
         },
         false, U"sees| |house's roof", U"03",
         [] {
             // The joined slot now ends in "roof", the thing possessed, so neither the genitive
             // mark nor a tag may stay on it; a leftover mark would present the whole phrase as a
             // possessor to the genitive rules that follow.
             EXPECT_EQ(GenitiveFlags[3], 0);
             EXPECT_EQ(Tag_Of(3), "  ");
         }},
        {"after a plural possessor the join takes a bare apostrophe", U"näkee| |talojen| |katto|.", 5,
         U"sees| |houses| |roof", U"0301", U"",
         [] {
             WordClass = 1;
             PendingWord = U"of";
             PrevPlural = 1;
             GenitiveFlags[3] = 1;
         },
         false, U"sees| |houses' roof", U"03", nullptr},
        {"a negation two words back moves onto a singular verb", U"ei| |koira| |hauku|.", 5,
         U"not| |dog| |bark", U"7801", U"", [] { WordClass = 3; }, true, U"| |dog| |does not bark", U"888803",
         nullptr},
        {"after a plural subject the negation is do not", U"ei| |koirat| |hauku|.", 5, U"not| |dogs| |bark",
         U"7801", U"",
         [] {
             WordClass = 3;
             // This is the one difference from the row before, and it alone turns "does not" into
             // "do not". The codes go from "7801" to "888803": the emptied negation slot and the
             // noun both become 88, then the verb adds its own 03.
             PrevPlural = 1;
         },
         true, U"| |dogs| |do not bark", U"888803", nullptr},
        {"a past question opened by a question word takes did", U"missä| |koira| |kävi|?", 5,
         U"where| |dog| |go", U"8801", U"",
         [] {
             WordClass = 3;
             // Tense 1 is the simple past. Once "did" stands in the question word's slot it
             // carries the past, so the rule has to reset Tense to 0; otherwise the verb could be
             // put into the past a second time.
             Tense = 1;
         },
         true, U"where did| |the dog| |go", U"880103", [] { EXPECT_EQ(Tense, 0); }},
        {"a negated auxiliary before a participle becomes that of the perfect", U"ei| |ole| |syönyt|.", 5,
         U"it| |Does not| |eaten", U"2995", U"",
         [] {
             WordClass = 3;
             // Tense 2 goes with a past participle. The rule reaches one word back and rewrites
             // slot 3, which the code 95 in "2995" marks as an auxiliary; the participle itself
             // stays uncoded, so the block does not stop here.
             Tense = 2;
         },
         false, U"it| |has not| |eaten", U"2995", nullptr},
        {"a postposition goes in front of its noun with the", U"pöydän| |alla|.", 3, U"table| |under", U"01",
         U"", [] { WordClass = 81; }, true, U"under the table", U"88",
         [] { EXPECT_EQ(To_Utf8(SourceWords[4]), "."); }},
        {"before a capitalised noun the postposition takes no article", U"Matin| |kanssa| |meni|.", 3,
         U"Matti| |with", U"01", U"", [] { WordClass = 81; }, true, U"with Matti", U"88",
         [] { EXPECT_EQ(To_Utf8(SourceWords[4]), ", "); }},
        {"a postposition after a pending word keeps the final mark", U"talon| |takana|?", 3,
         U"house| |behind", U"01", U"",
         [] {
             WordClass = 81;
             // With a word in PrevPendingWord the phrase is built without an article: "behind
             // house", where the table row above gives "under the table". The "?" in source slot 4
             // must survive, as it closes the sentence.
             PrevPendingWord = U"ago";
         },
         true, U"behind house", U"88", [] { EXPECT_EQ(To_Utf8(SourceWords[4]), "?"); }},
        {"the word tagged pr moves behind the adjective and noun after it", U"pöydällä| |iso| |kirja|.", 5,
         U"on the table| |big| |book", U"0105", U"pr", [] { WordClass = 1; }, true, U"big book on the table",
         U"88", [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        {"a genitive word joins the tagged possessor before it", U"Matin| |kirja|.", 3, U"Matti's| |book",
         U"01", U"g1",
         [] {
             WordClass = 1;
             GenitiveFlags[3] = 1;
         },
         true, U"Matti's book", U"01", nullptr},
        {"then before a month means since", U"sitten| |toukokuun|.", 3, U"then| |May", U"09", U"",
         [] { WordClass = 1; }, false, U"since| |May", U"09", nullptr},
        {"a capitalised Then at the start is left", U"Sitten| |toukokuun|.", 3, U"Then| |May", U"09", U"",
         [] { WordClass = 1; }, false, U"Then| |May", U"09", nullptr},
        {"a negated perfect takes has and have as whole words only", U"he| |eivät| |tulleet|.", 5,
         U"we do not go down| |not| |come", U"8878", U"",
         [] {
             WordClass = 3;
             // The phrase is chosen for its "down": replacing the letters "do" wherever they occur
             // would damage it, while a whole-word replacement changes "do not" to "have not" and
             // nothing else.
             Tense = 2;
         },
         false, U"we have not go down| |not| |come", U"8878", nullptr},
        {"a fixed phrase is complete as it stands", U"ei| |kannata|.", 3, U"it| |is not worth", U"29", U"",
         [] { WordClass = 3; }, true, U"it| |is not worth", U"2988", nullptr},
        {"on after a genitive at the head of a sentence needs a real genitive", U"päällä|.", 1, U"on", U"",
         U"", nullptr, false, U"on", U"", nullptr},
    };
    Run_Rows(rows, Stage13_Group_A);
}

// A verb in its dictionary form after the relative "joka" (any letter case)
// is made third person singular and completed; after "jotka" it is completed
// as it stands; after another word, or in another form, it is left.
TEST_F(Stage13Test, VerbAfterRelativePronoun) {
    const struct {
        TextView relative, headword;
        bool stops;
        // Plural is shared with nouns; on a verb the value 1 asks for the third person form in
        // "s". "jotka" therefore stops the chain as "Joka" does, but must leave the value at 0.
        long plural_out;
    } cases[] = {
        {U"Joka", U"juoksee", true, 1},
        {U"jotka", U"juoksee", true, 0},
        {U"kun", U"juoksee", false, 0},
        {U"joka", U"juosta", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.relative) + " " + To_Utf8(c.headword));
        Fresh_State();
        Lay(Text(U"mies| |") + Text(c.relative) + U"| |juoksee|.", 5, U"man| |who| |run", U"0129");
        WordClass = 3;
        Headword = Text(c.headword);
        EXPECT_EQ(Stage13_Group_A(), c.stops);
        EXPECT_EQ(Plural, c.plural_out);
        // A completed verb appends 03 behind the codes of the two words before it; a verb that is
        // left must add nothing, or the codes would run ahead of the slots.
        EXPECT_EQ(To_Utf8(ClassCodes), c.stops ? "012903" : "0129");
    }
}

// Possessives and reflexives agree with "their"; the replacement never hits
// inside a longer word ("units", "this").
TEST_F(Stage13Test, PossessivesAgreeWithTheirAsWholeWords) {
    const struct {
        TextView target, expected;
    } cases[] = {
        {U"its units", U"their units"},
        {U"his units and this", U"their units and this"},
        {U"the city itself", U"the city themselves"},
        {U"this unit", U"this unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.target));
        Fresh_State();
        Lay(U"omat| |yksikkönsä|.", 3, Text(U"x| |") + Text(c.target), U"01");
        WordClass = 1;
        // The pronoun is the agreement state left by an earlier subject. The block only reads it
        // here, so it has to be set after Fresh_State and before the call.
        PossessivePronoun = U"their";
        Stage13_Group_A();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.expected));
    }
}

// A male given name makes the possessive "his", only as a whole word.
TEST_F(Stage13Test, MaleGivenNameMakesThePossessiveHis) {
    const struct {
        TextView target;
        // "Mattila" begins with the name "Matti" and must still give "its", whereas "Matti
        // Nieminen" contains the name as a full word and gives "his".
        const char* possessive;
    } cases[] = {{U"Matti", "his"}, {U"Mattila", "its"}, {U"Matti Nieminen", "his"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.target));
        Fresh_State();
        Lay(U"x| |y|.", 3, Text(U"x| |") + Text(c.target), U"02");
        WordClass = 2;
        Stage13_Group_A();
        EXPECT_EQ(To_Utf8(PossessivePronoun), c.possessive);
    }
}

// "and not ..." drops a closing "ole": the sentence ends two slots earlier
// and still ends with its mark.
TEST_F(Stage13Test, DroppedClosingWordKeepsTheFinalMark) {
    Lay(U"eikä| |hän| |ole|.", 1, U"and not", U"");
    WordClass = 9;
    Stage13_Group_A();
    // Six slots go in, with "ole" in slot 5 and the full stop in slot 6. The count falls to 4, the
    // stop moves over the blank in slot 4, and slots 5 and 6 are emptied so that no stale text
    // lies behind the new end.
    EXPECT_EQ(SourceCount, 4);
    EXPECT_EQ(To_Utf8(SourceWords[4]), ".");
    EXPECT_EQ(To_Utf8(SourceWords[5]), "");
    EXPECT_EQ(To_Utf8(SourceWords[6]), "");
}

// A number word is tagged, whatever its letter case.
TEST_F(Stage13Test, NumberWordIsTagged) {
    for (TextView word : {TextView(U"three"), TextView(U"Twenty")}) {
        Fresh_State();
        Lay(U"kolme| |koiraa|.", 1, word, U"");
        WordClass = 5;
        Stage13_Group_A();
        // The tag is how later words learn that a number stands before them; the second block, for
        // one, joins "big" to a "three" tagged this way.
        EXPECT_EQ(Tag_Of(1), "Nu") << To_Utf8(word);
    }
}

}  // namespace
}  // namespace quorva
