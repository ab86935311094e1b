// Each rule block of stage 10 on its own: state in (slots, codes, tags,
// flags) to state out, a row per merging, consuming and completing family,
// and the rows where a wrong result was mended.
#include "stage10_fixture.h"

namespace quorva {
namespace {

// Several of these rules change a slot before the current word. "about-turn" moves into the verb
// two words back and leaves no slot of its own, so the trail stays at 0301 although the word is
// finished. A hand-over that matches nothing must leave slots and codes exactly as they were.
TEST_F(Stage10Test, GenitiveChainsMergesAndVerbCompletions) {
    Run_Rows(
        {
            {"a name after a comma joins the list", U"kaupungit|, |Espoo", 3, U"cities|, |Espoo", U"01", U"",
             [] { WordClass = 2; }, true, U"cities, Espoo", U"01", 3, nullptr},
            {"the first word starts the trail afresh", U"talon| ", 1, U"house", U"", U"",
             [] {
                 // For the first word the genitive mark in Gen is also written out as the tag g1.
                 // Following words look for g1 on the slot before them when they build "of"
                 // phrases.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"house", U"01", 1, [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"a year after during the year is consumed", U"x| |vuoden| |2020|.", 3, U"x| |during the year",
             U"88", U"", [] { WordClass = 9; }, true, U"x| |during the year 2020", U"8888", 5, nullptr},
            {"a phrase built around a genitive", U"yhtiön| |käsissä", 3, U"company| |in the hands", U"01",
             U"g1",
             [] {
                 // The phrase goes first and its owner follows with "of": "company" and "in the
                 // hands" become "in the hands of company". Mark and tag are then cleared, since
                 // the slot as a whole is no longer a genitive.
                 WordClass = 1;
                 Gen(-2) = 1;
             },
             true, U"in the hands of company", U"01", 3,
             [] {
                 EXPECT_EQ(Gen(0), 0);
                 EXPECT_EQ(Tag_Of(1), "  ");
             }},
            {"in memory of takes the", U"yhtiön| |muistoksi", 3, U"company| |in memory of", U"01", U"",
             [] {
                 // The translation already ends in "of", so the rule adds nothing but the article
                 // before "company". A second "of" would appear if this phrase took the same path
                 // as the row above.
                 WordClass = 1;
                 Gen(-2) = 1;
             },
             true, U"in memory of the company", U"01", 3, nullptr},
            {"former joins its noun", U"entinen| |presidentti", 3, U"former| |president", U"05", U"",
             [] { WordClass = 1; }, true, U"former president", U"01", 3, nullptr},
            {"the verb two back takes about-turn", U"teki| |x| |täyskäännöksen", 5, U"made| |x| |about-turn",
             U"0301", U"", [] { WordClass = 1; }, true, U"made an about-turn| |x", U"0301", 5, nullptr},
            {"do-support before a participle becomes the perfect and goes on", U"miksi| |tehnyt", 3,
             U"why do you| |done", U"88", U"",
             [] {
                 // Tense 2 marks a participle, which cannot follow "do". The repair is made in the
                 // previous slot, "why do you" to "why have you", and the current word stays
                 // uncoded for the rules that follow.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"why have you| |done", U"88", 3, nullptr},
            {"able takes to before a verb", U"kykenevä| |mennä", 3, U"is able| |go", U"05", U"",
             [] { WordClass = 3; }, true, U"is able| |to go", U"0503", 3, nullptr},
            {"a -vat verb sets their and completes", U"he| |juoksevat", 3, U"they| |run", U"29", U"",
             [] { WordClass = 3; }, true, U"they| |run", U"2903", 3,
             [] { EXPECT_EQ(To_Utf8(PossessivePronoun), "their"); }},
            {"a verb-group hand-over that finds nothing goes on", U"a|, |b| |c| |d|, ", 7, U"A| |B| |C| |D",
             U"010301", U"prptg1", [] { WordClass = 1; }, false, U"A| |B| |C| |D", U"010301", 7, nullptr},
        },
        Stage10_Genitive_Chains_Merges_And_Verb_Completions);
}

TEST_F(Stage10Test, LyAdverbsHyphenJoinsAndOfChains) {
    // S is addressed relative to the current source word, so S(1) is the separator right after it.
    // A join that moves the car phrase to the front turns a blank there into a comma but must
    // leave a full stop alone, or the sentence would lose its end mark.
    Run_Rows(
        {
            {"an -ly adverb goes in front of the verb", U"hän| |juoksi| |nopeasti", 5, U"he| |ran| |quickly",
             U"2903", U"",
             [] {
                 // The adverb is absorbed by the verb's slot, so no third code is added: 2903 goes
                 // in and comes out, now covering "he" and "quickly ran".
                 WordClass = 5;
                 PrevHeadword = U"juosta";
             },
             true, U"he| |quickly ran", U"2903", 5, nullptr},
            {"a leading preposition of the first word waits", U"aamulla| ", 1, U"in the morning", U"", U"",
             [] { WordClass = 9; }, true, U"in the morning", U"01", 1,
             [] {
                 // The preposition stays in the text and is also copied to PendingWord, so the
                 // next word can see which case phrase is open. The slot is coded 01 although the
                 // word came in as class 9.
                 EXPECT_EQ(Tag_Of(1), "pr");
                 EXPECT_EQ(To_Utf8(PendingWord), "in");
             }},
            {"a word the to-be rules complete ends the stage", U"x| |Helsingissä", 3, U"x| |in Helsinki",
             U"01", U"",
             [] {
                 // The inner to-be rules report success by raising RuleFired, and the block turns
                 // that into its own true return.
                 WordClass = 9;
                 PrevPendingWord = U"in";
             },
             true, U"x| |in Helsinki", U"0101", 3, [] { EXPECT_EQ(RuleFired, 1); }},
            {"a word of class 8 is neutral", U"x| |y", 3, U"x| |y", U"01", U"", [] { WordClass = 8; }, true,
             U"x| |y", U"0188", 3, nullptr},
            {"three slots joined, the current word first, a blank becomes a comma", U"x| |y| |auto| ", 5,
             U"in the city| |the using| |car", U"0105", U"prva", [] { WordClass = 1; }, true,
             U"car being used in the city", U"88", 5, [] { EXPECT_EQ(To_Utf8(S(1)), ", "); }},
            {"three slots joined: the final mark stays", U"x| |y| |auto|.", 5,
             U"in the city| |the using| |car", U"0105", U"prva", [] { WordClass = 1; }, true,
             U"car being used in the city", U"88", 5, [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
            {"of chain behind the same preposition drops the merged code", U"talon| |katon| |katon", 5,
             U"house| |roof| |ridge", U"0101", U"g1pr",
             [] {
                 // Equal prepositions mean that "roof" and "ridge" belong to one phrase. All three
                 // words end in a single slot, so the trail shrinks from 0101 to 88.
                 WordClass = 1;
                 PendingWord = U"on";
                 PrevPendingWord = U"on";
             },
             true, U"roof ridge of the house", U"88", 5, nullptr},
            {"of chain with another preposition keeps each word once", U"talon| |katolla| |ikkuna", 5,
             U"house| |roof| |window", U"0101", U"g1pr",
             [] {
                 // With different prepositions "window" starts a phrase of its own. "roof of the
                 // house" moves into slot 1 and slot 3 is left empty with the code 88, which keeps
                 // "window" at position 5 and the trail at one code for each slot before it.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             false, U"roof of the house| || |window", U"8888", 5, nullptr},
            {"blank-separated digit groups are one number", U"2| |000| |asukasta", 1, U"2", U"", U"",
             [] { WordClass = 5; }, false, U"2000", U"", 3, nullptr},
            {"a comma keeps two numbers apart", U"1900|, |2000| |asukasta", 1, U"1900", U"", U"",
             [] { WordClass = 5; }, false, U"1900", U"", 1, nullptr},
            {"since the year consumes the year and alkaen", U"vuodesta| |2010| |alkaen|.", 1, U"from year",
             U"", U"", [] { WordClass = 1; }, false, U"since the year 2010", U"", 5,
             [] { EXPECT_EQ(WordClass, 8); }},
            {"a simple past is completed", U"hän| |käveli", 3, U"he| |walk", U"29", U"",
             [] {
                 // The past form is built from the base form "walk" and tagged pt at its own
                 // position, 3. The "he" slot and its code 29 are untouched.
                 WordClass = 3;
                 Tense = 1;
             },
             true, U"he| |walked", U"2903", 3, [] { EXPECT_EQ(Tag_Of(3), "pt"); }},
            {"a headword form in -ta after a participle ends with its own code", U"a| |b| |lukta", 5,
             U"a| |b| |read", U"0103", U"  pp",
             [] {
                 // The test is made by adding "ta" to the headword: "luk" gives "lukta", which
                 // equals the source word. The slot before it carries the tag pp, and the word is
                 // finished with its own class, so 0103 becomes 010303.
                 WordClass = 3;
                 Headword = U"luk";
             },
             true, U"a| |b| |read", U"010303", 5, nullptr},
        },
        Stage10_Ly_Adverbs_Hyphen_Joins_And_Of_Chains);
}

// Matching depends on case and on the whole word. "Woman" ends in "man" but gives "her", and "Man"
// with a capital falls through to "its". "husband" gives "her", so the pronoun is not simply the
// noun's own gender.
TEST_F(Stage10Test, PossessivePronounFromGenderedNouns) {
    const struct {
        TextView target;
        const char* pronoun;
    } cases[] = {
        {U"Woman", "her"}, {U"husband", "her"}, {U"man", "his"}, {U"Man", "its"}, {U"grandfather", "his"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.target));
        // The pronoun lives in shared sentence state that outlasts a call, so each row starts
        // afresh; otherwise an answer left by the previous noun could be mistaken for this one's.
        Fresh_State();
        // The noun is placed as the second word, behind a neutral slot, so rules reserved for the
        // first word of a sentence do not come into play.
        Lay(U"x| |y", 3, Text(U"x| |") + Text(c.target), U"88");
        WordClass = 1;
        // The return value is ignored on purpose: the pronoun is a side effect that is expected
        // whether or not the block finishes the word.
        Stage10_Ly_Adverbs_Hyphen_Joins_And_Of_Chains();
        EXPECT_EQ(To_Utf8(PossessivePronoun), c.pronoun);
    }
}

// In the negation rows "be" becomes "is not" in the verb's own slot, and the old "not" slot is
// emptied and recoded from 78 to 88, so 7801 ends as 880103. The "be" at the end of "maybe" must
// survive, which rules out a plain substring replacement.
TEST_F(Stage10Test, InfinitivesPendingWordsAndGenitiveJoins) {
    // "open fire" uses the last word of three. The index moves from 1 to 3 and "sen" is moved from
    // slot 3 to slot 5, where "tulen" was. S(2) is then the next word to translate, so the object
    // is not lost.
    Run_Rows(
        {
            {"a verb after a -ta form of the previous headword", U"haluta| |syödä", 3, U"want| |eat", U"03",
             U"",
             [] {
                 // The previous word is recognised by adding "ta" to its headword: "halu" gives
                 // "haluta", which is the source word in slot 1.
                 WordClass = 3;
                 Headword = U"syödä";
                 PrevHeadword = U"halu";
             },
             true, U"want| |to eat", U"0303", 3, nullptr},
            {"be after the negative verb and a noun is is not", U"ei| |hän| |ole", 5, U"not| |he| |be happy",
             U"7801", U"", [] { WordClass = 3; }, true, U"| |he| |is not happy", U"880103", 5, nullptr},
            {"maybe is not a be", U"ei| |hän| |ole", 5, U"not| |he| |be maybe happy", U"7801", U"",
             [] { WordClass = 3; }, true, U"| |he| |is not maybe happy", U"880103", 5, nullptr},
            {"open ... tulen: the word between is translated next", U"avata| |sen| |tulen", 1, U"open", U"",
             U"", [] { WordClass = 3; }, false, U"open fire", U"", 3,
             [] { EXPECT_EQ(To_Utf8(S(2)), "sen"); }},
            {"a waiting phrase repeating the previous slot's first word", U"isossa| |talossa", 3,
             U"in big| |house", U"05", U"",
             [] {
                 // The previous slot already begins with "in". The waiting phrase "in the"
                 // replaces that word and does not go before it, giving "in the big house" and not
                 // "in the in big house".
                 WordClass = 1;
                 PendingWord = U"in the";
                 PrevPendingWord = U"in";
             },
             true, U"in the big house", U"01", 3, nullptr},
            {"much before a plural noun goes on as a lot of", U"paljon| |autoja", 3, U"much| |cars", U"05",
             U"",
             [] {
                 // Plural is what selects "a lot of"; the join cuts the 05 of "much" and leaves
                 // the new slot open for later rules.
                 WordClass = 1;
                 Plural = 1;
             },
             false, U"a lot of cars", U"", 3, nullptr},
            {"part as the first word is some", U"osa| ", 1, U"part", U"", U"", [] { WordClass = 1; }, true,
             U"some", U"05", 1, nullptr},
            {"a possessive determiner takes its genitive noun", U"hänen| |talonsa", 3, U"his| |house", U"98",
             U"",
             [] {
                 // After the join the current slot is two positions further back, so the mark that
                 // was at Gen(0) is now addressed as Gen(2). It has to be cleared there, while the
                 // joined slot carries the genitive as the tag g1.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"his house", U"01", 3,
             [] {
                 EXPECT_EQ(Tag_Of(1), "g1");
                 EXPECT_EQ(Gen(2), 0);
             }},
            {"an agent verb joins a comparative and is coded", U"isomman| |nostama", 3, U"bigger| |raised by",
             U"05", U"",
             [] {
                 WordClass = 3;
                 PrevWordClass = 5;
             },
             true, U"bigger raised by", U"03", 3, [] { EXPECT_EQ(Tag_Of(1), "pp"); }},
        },
        Stage10_Infinitives_Pending_Words_And_Genitive_Joins);
}

TEST_F(Stage10Test, MergesAgreementAndWordSenses) {
    // When numbers are joined by "ja", the second number moves into the slot of "and", not into
    // the first number's. Two slots remain with their old codes 05 and 88, and the current word
    // adds none.
    Run_Rows(
        {
            {"to have after a participle joins it", U"tehty| |olevan", 3, U"done| |to have been", U"03", U"",
             [] {
                 // PrevTense 2 says that the previous slot is a participle. The joined slot keeps
                 // that slot's 03 and not a code for class 9.
                 WordClass = 9;
                 PrevTense = 2;
             },
             true, U"done to have been", U"03", 3, nullptr},
            {"numbers joined by ja", U"2019| |ja| |2020", 5, U"2019| |and| |2020", U"0588", U"",
             [] { WordClass = 5; }, true, U"2019| |and 2020", U"0588", 5, nullptr},
            {"be after a singular noun", U"talo| |on| ", 3, U"house| |be ready", U"01", U"",
             [] { WordClass = 3; }, true, U"house| |is ready", U"0103", 3, nullptr},
            {"be after a plural noun", U"talot| |ovat| ", 3, U"houses| |be ready", U"01", U"",
             [] {
                 // PrevPlural alone decides between "is" and "are"; the singular row above leaves
                 // it unset and gets "is ready".
                 WordClass = 3;
                 PrevPlural = 1;
             },
             true, U"houses| |are ready", U"0103", 3, nullptr},
            {"there is gets an is of its own", U"siellä| ", 1, U"there is", U"", U"", [] { WordClass = 9; },
             true, U"there is| |is", U"8895", 1, nullptr},
            {"an article before a plural becomes the, whole words only", U"pizza| |kannet", 3,
             U"a pizza box| |lids", U"05", U"",
             [] {
                 // "pizza" also ends in "a" before a blank, so replacing the letters without
                 // checking for a whole word would damage it. Just the article in front changes,
                 // because the head noun "lids" is plural.
                 WordClass = 1;
                 Plural = 1;
             },
             true, U"the pizza box lids", U"01", 3, nullptr},
            {"a plural verb before a comma", U"talo| |juoksee|, ", 3, U"house| |run", U"01", U"",
             [] { WordClass = 3; }, true, U"house| |runs", U"0103", 3, nullptr},
        },
        Stage10_Merges_Agreement_And_Word_Senses);
}

// Three opening words come out in reverse in two ways. With the tag g1 on the second, A, B, C
// become "C of the B A"; with va there, they become "C B A". Either way one slot remains, coded
// 88.
TEST_F(Stage10Test, GenitivePhrasesCoordinationAndAuxiliaries) {
    // The negation here stays in its own slot: "not" becomes "does not", recoded from 78 to 88,
    // and the verb follows with 03. The block for genitive coordination moves the whole phrase
    // into the verb's slot and empties the other one; both ways end with the trail 298803.
    Run_Rows(
        {
            {"an agent participle goes in front of its genitive", U"yhtiön| |kirjoittama|.", 3,
             U"company| |written by", U"01", U"g1", [] { WordClass = 3; }, true, U"written by the company",
             U"88", 3, [] { EXPECT_EQ(RuleFired, 1); }},
            {"the opening genitive order becomes an of phrase", U"a| |b| |c| ", 5, U"A| |B| |C", U"8801",
             U"prg1", [] { WordClass = 1; }, true, U"C of the B A", U"88", 5, nullptr},
            {"hyphen coordination joins three slots and goes on", U"syys|- |ja| |lokakuu", 5,
             U"September| |and| |October", U"0188", U"",
             [] {
                 // The genitive mark sits on the last of the three words, the one that is current
                 // when the block starts.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"September and October", U"", 5,
             [] {
                 // The join moves the current slot from 5 back to 1, so offsets grow by 4: the old
                 // Gen(0) is now Gen(4). The mark is carried over to the joined slot and erased at
                 // its old place, where it would otherwise attach to a later word.
                 EXPECT_EQ(Gen(0), 1);
                 EXPECT_EQ(Gen(4), 0);
             }},
            {"three opening words in reverse order", U"a| |b| |c| ", 5, U"A| |B| |C", U"0105", U"  va",
             [] { WordClass = 1; }, true, U"C B A", U"88", 5, [] { EXPECT_EQ(To_Utf8(S(1)), " "); }},
            {"a passive of an -iin form after a plural", U"talot| |rakennettiin", 3, U"houses| |was built",
             U"01", U"",
             [] {
                 // The word arrives as class 9 with "was" already in its translation. The plural
                 // subject changes that to "were", and the slot is finished as a verb, 03 with the
                 // tag pp.
                 WordClass = 9;
                 PrevPlural = 1;
             },
             true, U"houses| |were built", U"0103", 3, [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
            {"ne after a verb is consumed as them", U"ottaa| |ne|.", 1, U"take", U"", U"",
             [] { WordClass = 3; }, false, U"take them", U"", 3, nullptr},
            {"a possessive 's join of a genitive and an adjective", U"x|, |yhtiön| |uusi", 5,
             U"x|, |company| |new", U"0101", U"  g1",
             [] {
                 // The owner and the adjective share one slot, "company's new", so the owner's 01
                 // is replaced by 05 while the code of the word before the comma stays in front.
                 WordClass = 5;
                 Gen(0) = 1;
             },
             true, U"x|, |company's new", U"0105", 5, nullptr},
            {"a negated verb writes does not into the negation slot", U"hän| |ei| |syö", 5, U"he| |not| |eat",
             U"2978", U"", [] { WordClass = 3; }, true, U"he| |does not| |eat", U"298803", 5, nullptr},
        },
        Stage10_Genitive_Phrases_Coordination_And_Auxiliaries);
}

// Slots may split, vanish or be put off here. "and not" becomes two slots coded 88 and 78 from one
// source word. "did go" leaves "did" in the target and parks "go" in DeferredVerb, so it must be
// written later or the sentence loses its verb.
TEST_F(Stage10Test, PerfectsQuantitiesAndContinuation) {
    // "office" begins with "of", so the rule that removes "of" before a verb has to match whole
    // words. It shortens the previous slot without touching its code and leaves the current verb
    // open.
    Run_Rows(
        {
            {"and not becomes two slots", U"eikä| ", 1, U"and not", U"", U"", [] { WordClass = 9; }, true,
             U"and| |not", U"8878", 1, nullptr},
            {"did go keeps did and defers the verb", U"x| |teki", 3, U"x| |did go", U"01", U"",
             [] { WordClass = 3; }, true, U"x| |did", U"0188", 3,
             [] { EXPECT_EQ(To_Utf8(DeferredVerb), "go"); }},
            {"a word that drops out", U"x| |olevan| |talolle", 3, U"x| |to the being", U"01", U"",
             [] { WordClass = 9; }, true, U"x", U"01", 3, nullptr},
            {"a passive participle after a plural noun", U"talot| |maalataan", 3, U"houses| |paint", U"01",
             U"",
             [] {
                 // The plural is taken from SavedPrevPlural in this row, not from PrevPlural. It
                 // selects "have been" over "has been", and the result is reported through
                 // RuleFired as well as the return value.
                 WordClass = 3;
                 Tense = 3;
                 SavedPrevPlural = 1;
             },
             true, U"houses| |have been painted", U"0103", 3, [] { EXPECT_EQ(RuleFired, 1); }},
            {"a perfect turns the auxiliary four back", U"x| |y| |tehnyt| |z", 5, U"they did not| |x| |done",
             U"8895", U"",
             [] {
                 // The auxiliary is found two words back, at slot 1 while the participle is at
                 // slot 5. "did" turns into "had" there and "not" keeps its place; the participle
                 // itself remains uncoded.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"they had not| |x| |done", U"8895", 5, nullptr},
            {"of removed before a verb, whole words only", U"x| |mennä| |y| |z", 3, U"the office of| |go",
             U"01", U"", [] { WordClass = 3; }, false, U"the office| |go", U"01", 3, nullptr},
            {"a waiting possessive phrase takes the word", U"x| |talo", 3, U"of their| |house", U"01", U"",
             [] {
                 // The previous slot already holds exactly the waiting phrase, so the noun is
                 // appended to it. Writing the phrase again would give "of their of their house".
                 WordClass = 1;
                 PendingWord = U"of their";
                 PrevPendingWord = U"of";
             },
             true, U"of their house", U"01", 3, nullptr},
        },
        Stage10_Perfects_Quantities_And_Continuation);
}

// The continuation runs for every word that gets that far; a flag that is
// already raised when it returns ends the stage there.
TEST_F(Stage10Test, RaisedFlagEndsTheStageAtTheContinuation) {
    Lay(U"x| |y", 3, U"x| |y", U"01");
    WordClass = 1;
    // The flag is raised before the call and no rule needs to match. The block must still return
    // true, and the second word gets no code, so the trail stays at 01.
    RuleFired = 1;
    EXPECT_TRUE(Stage10_Perfects_Quantities_And_Continuation());
    EXPECT_EQ(To_Utf8(Target_Slots()), "x| |y");
    EXPECT_EQ(To_Utf8(ClassCodes), "01");
    EXPECT_EQ(RuleFired, 1);
}

TEST_F(Stage10Test, GenitiveSlotIsNotedForTheContinuation) {
    Lay(U"x| |talon| |y", 3, U"x| |house", U"01");
    WordClass = 1;
    Gen(0) = 1;
    // What is checked is the noted position, whatever the block returns. GenitiveWordPos is an
    // absolute slot position, 3 for the second word, unlike the offsets used with Gen.
    Stage10_Perfects_Quantities_And_Continuation();
    EXPECT_EQ(GenitiveWordPos, 3);
}

// Dropping "se" takes the target index from 1 to -1, so that a step of one word, two positions,
// lands on 1 again. No code is written, because no slot is left for it to describe.
TEST_F(Stage10Test, NumberMergesAgreementAndFixedSenses) {
    // When "does not eat" moves into the negation slot, the code 78 there must become 88. Left in
    // place, it would let later rules find a negation that has already been used up.
    Run_Rows(
        {
            {"a number word joins its genitive noun", U"x| |5| |auton", 5, U"x| |5| |cars", U"0105", U"  Nu",
             [] {
                 // The number's 05 stays as the code of the joined slot, but its tag changes from
                 // Nu to g1, since the phrase "5 cars" is now a genitive as a whole.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"x| |5 cars", U"0105", 5, [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
            {"does not and the verb take the negation slot, which turns neutral", U"ei| |omenaa| |syö", 5,
             U"not| |apple| |eat", U"7801", U"", [] { WordClass = 3; }, true, U"does not eat| |apple",
             U"8888", 5, [] { EXPECT_FALSE(Has_Code(U"78")); }},
            {"a degree word and its adjective: only the merged code is cut", U"x| |hyvin| |tehty", 5,
             U"x| |well| |done", U"0105", U"",
             [] {
                 // The trail is cut by one code, 0105 to 01, because "well" has been merged into a
                 // slot that is still open. Cutting more would drop the code of the first word,
                 // which took no part in the join.
                 WordClass = 5;
                 PendingWord = U"in";
             },
             false, U"x| |well done", U"01", 5, nullptr},
            {"well before an adjective is really", U"x| |hyvin| |hyvä", 5, U"x| |Well| |good", U"0105", U"",
             [] { WordClass = 5; }, true, U"x| |really good", U"0105", 5, nullptr},
            {"an untranslated se drops out", U"se| ", 1, U"se", U"", U"", [] { WordClass = 9; }, true, U"",
             U"", 1, [] { EXPECT_EQ(TargetIndex, -1); }},
            {"per cent consumes prosenttiin", U"5| |prosenttiin|.", 1, U"5", U"", U"", [] { WordClass = 5; },
             false, U"5 per cent", U"", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "to"); }},
            {"an adjective joins its noun", U"iso| |talo", 3, U"big| |house", U"05", U"",
             [] { WordClass = 1; }, true, U"big house", U"01", 3, nullptr},
            {"kannattaa at the start is worth", U"kannattaa| ", 1, U"pay", U"", U"", [] { WordClass = 3; },
             true, U"worth", U"88", 1, nullptr},
        },
        Stage10_Number_Merges_Agreement_And_Fixed_Senses);
}

// "cannot" ends in "not" but must stay whole, while "not allowed" is split so that "not" has a
// slot of its own with the code 78. "allowed" then becomes the current word, still uncoded.
TEST_F(Stage10Test, GenitiveCoordinationMinenPhrasesAndNegation) {
    Run_Rows(
        {
            {"coordinated genitives join into one slot", U"kissojen| |ja| |koirien", 5, U"cats| |and| |dogs",
             U"0188", U"g1",
             [] {
                 // The first word carries the tag g1 and the second the mark in Gen, so the pair
                 // is finished as 01. The row below has neither and ends with the same text, but
                 // returns false with an empty trail.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"cats and dogs", U"01", 5, nullptr},
            {"an untagged first conjunct joins and goes on", U"kissat| |ja| |koirat", 5, U"cats| |and| |dogs",
             U"0188", U"", [] { WordClass = 1; }, false, U"cats and dogs", U"", 5, nullptr},
            {"a bare participle gets has and moves on", U"x| |y| |tehnyt", 5, U"x| |y| |done", U"0101", U"",
             [] {
                 // "has" is inserted as a slot with the code 95, which pushes "done" from position
                 // 5 to 7. The source index stays at 5, since no further source word has been
                 // used.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"x| |y| |has| |done", U"010195", 5, nullptr},
            {"not X keeps its not in the negation slot", U"ei-sallittu| ", 1, U"not allowed", U"", U"",
             [] { WordClass = 5; }, false, U"not| |allowed", U"78", 1, nullptr},
            {"cannot is not split", U"x| ", 1, U"cannot go", U"", U"", [] { WordClass = 5; }, false,
             U"cannot go", U"", 1, nullptr},
            {"a present verb after the negative verb", U"hän| |ei| |syö", 5, U"he| |not| |eat", U"2978", U"",
             [] { WordClass = 3; }, true, U"he| || |does not eat", U"298803", 5, nullptr},
            {"an elative -minen form after a genitive", U"talon| |rakentamista", 3, U"house| |building",
             U"01", U"g1",
             [] {
                 // The genitive is recognised from the tag g1 and the previous word's class, as
                 // Gen is not set here. The "-minen" noun goes first and the joined slot ends as
                 // 88, replacing the owner's 01.
                 WordClass = 1;
                 PrevWordClass = 1;
             },
             true, U"building of the house", U"88", 3, nullptr},
            {"highway consumes its number", U"tie| |4:lla", 1, U"highway", U"", U"", [] { WordClass = 1; },
             false, U"on the highway number 4", U"", 3, [] { EXPECT_EQ(WordClass, 8); }},
        },
        Stage10_Genitive_Coordination_Minen_Phrases_And_Negation);
}

}  // namespace
}  // namespace quorva
