// Each rule block of stage 1 on its own: state in (slots, codes, tags, flags)
// to state out, for the completing, consuming, merging and delegating rules.
#include "stage1_fixture.h"

namespace quorva {
namespace {

// Runs the rule blocks of stage 1 one at a time, so that a row shows what its block does before a
// later block can change the result. A row lists the source pieces, the source position, the
// target slots, the codes and the tags, then an optional setup. After these come the expected
// return value, slots, codes and position, and an optional check. Bars part the pieces, which
// count from 1 with words on odd numbers. Codes and tags take two characters a word, starting at
// its slot number. The blocks take no arguments, so setup, block and check meet in shared globals.
class Stage1BlockTest : public FiEnRulesTest {
  protected:
    // The expected bool tells whether the block finished the word. Where it is false, the current
    // word still lacks its code, so the trail is shorter than the slots suggest. Rows pass nullptr
    // when they have nothing more to set or to check.
    void Run(const std::vector<Rule_Case>& cases, bool (*block)()) {
        // The runner knows the base fixture, so the callback casts back to this class. The cast
        // holds because the object handed over is *this. C++ lets a derived class use a protected
        // base member only through an object of its own type, so calling through the base
        // reference may not compile.
        Run_Rule_Table(*this, cases, block,
                       [](FiEnRulesTest& f) { static_cast<Stage1BlockTest&>(f).Reset(); });
    }
};

// Consumed words show in the source position. In "tammikuusta 2000 lähtien" the words stand at 1,
// 3 and 5, and the row ends at 5 with the whole phrase in one slot. The hour "5" turns into
// "05:00" and gets its own code after the noun, hence "0105", while "123" is left untouched.
TEST_F(Stage1BlockTest, PostpositionsDatesAndEarlyCompletions) {
    Run(
        {
            {"threatens completes as a plural verb", U"uhkaa", 1, U"threatens", U"", U"", nullptr, true,
             U"threatens", U"03", 1, [] { EXPECT_EQ(Plural, 1); }},
            {"month, year and lähtien are consumed", U"tammikuusta| |2000| |lähtien|.", 1, U"january", U"",
             U"", nullptr, false, U"since january 2000", U"", 5, [] { EXPECT_EQ(WordClass, 8); }},
            {"one-digit clock time after kello, then an adjective after a noun", U"kello| |5", 3,
             U"clock| |5", U"01", U"", nullptr, true, U"clock| |05:00", U"0105", 3, nullptr},
            {"three-digit number after kello is no clock time", U"kello| |123", 3, U"clock| |123", U"03", U"",
             nullptr, false, U"clock| |123", U"03", 3, nullptr},
            {"number and noun merge into the number's slot", U"kolme| |autoa", 3, U"three| |car", U"05",
             U"Nu",
             [] {
                 // Class 1 makes "car" a noun after a slot coded 05. The two share slot 1
                 // afterwards, and the trail stays "05": the number's code stands for both and the
                 // noun adds none.
                 WordClass = 1;
                 // Marks the current word as genitive. The mark follows the noun into slot 1,
                 // where the check finds "g1" in place of the number's "Nu".
                 Gen(0) = 1;
                 Plural = 1;
             },
             true, U"three cars", U"05", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {"simple past verb after a noun", U"mies| |käveli", 3, U"man| |walk", U"01", U"",
             [] {
                 // Class 3 with tense 1 turns "walk" into "walked" and adds 03 after the noun's
                 // 01. The participle row further down uses tense 3 instead.
                 WordClass = 3;
                 Tense = 1;
             },
             true, U"man| |walked", U"0103", 3, nullptr},
            {"negated auxiliary", U"hän| |ei", 3, U"he| |he does not", U"29", U"", [] { WordClass = 9; },
             true, U"he| |he does not", U"2988", 3, nullptr},
            // The "to be" rules complete a "with" phrase as a phrase of its own;
            // the stage must end there, or a later rule gives it a second code.
            {"with-phrase completed by the to-be rules ends the stage", U"talo| |Pekan kanssa", 3,
             U"talo| |with Pekka", U"01", U"",
             [] {
                 // The word enters as class 9 but is coded 01, because the phrase counts as a noun
                 // phrase here. Two words with the trail "0101" is one code each; a further code
                 // would push the codes of later words off their slots.
                 WordClass = 9;
                 PrevPendingWord = U"with";
                 // The genitive alone, while the source slot also holds its postposition "kanssa".
                 SourceWord = U"Pekan";
             },
             true, U"talo| |with Pekka", U"0101", 3, [] { EXPECT_EQ(RuleFired, 1); }},
        },
        Stage1_Postpositions_Dates_And_Early_Completions);
}

// Merging has to take codes back as well as text. "car", "and" and "boat" collapse into slot 1, so
// "0188" becomes empty and the merged slot waits for one new code. Splitting works the other way:
// "and not" fills two slots and adds 88 and 78, which turns "01" into "018878". In the "ja" row
// the position moves from 5 to 7 because the conjunction is consumed.
TEST_F(Stage1BlockTest, JoinsAgreementAndVerbGroups) {
    Run(
        {
            {"and after a noun", U"koira| |ja", 3, U"dog| |and", U"01", U"", [] { WordClass = 9; }, true,
             U"dog| |and", U"0188", 3, nullptr},
            {"hyphenated coordinated compound merges three slots", U"auto|- |ja| |vene", 5,
             U"car| |and| |boat", U"0188", U"", [] { WordClass = 1; }, false, U"car and boat", U"", 5,
             nullptr},
            {"ja is consumed after a noun pair", U"talossa| |iso| |koira| |ja| |kissa", 5,
             U"in the house| |big| |dog", U"0105", U"pr  ", [] { WordClass = 1; }, true,
             U"in the house| |big| |dog and", U"010501", 7, nullptr},
            {"a verb opens the sentence", U"kävele", 1, U"walk", U"", U"", [] { WordClass = 3; }, true,
             U"walk", U"03", 1, nullptr},
            {"are and -ing after a plural noun", U"miehet| |kävelevät", 3, U"men| |walk", U"01", U"",
             [] {
                 WordClass = 3;
                 Headword = U"kävelevät";
                 // The number comes from the word before, since the verb's own Plural is not set
                 // in this row. Together with the 01 of "men" it gives "are walking".
                 PrevPlural = 1;
             },
             true, U"men| |are walking", U"0103", 3, nullptr},
            {"number and per cent in one slot", U"5| |prosenttia", 3, U"5| |per cent", U"05", U"",
             [] { WordClass = 9; }, false, U"5 per cent", U"", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {"a leading article of the verb group goes", U"x| |y| |z| |w", 7, U"a dog| |runs| |a cat| |w",
             U"010301", U"", [] { WordClass = 8; }, false, U"a dog| |runs| |cat| |w", U"010301", 7, nullptr},
            {"and not in two slots", U"koira| |eikä", 3, U"dog| |and not", U"01", U"", [] { WordClass = 9; },
             true, U"dog| |and| |not", U"018878", 3, nullptr},
        },
        Stage1_Joins_Agreement_And_Verb_Groups);
}

// When a negation moves into the next word, its slot is emptied but kept, and its code changes
// from 78 to 88. "not can" so becomes an empty slot and "cannot" with "8888", and later codes keep
// their places. Codes must be matched on two-digit borders: "0788" contains the digits 78, but
// they belong to 07 and 88. Modals need whole-word matching for the same reason, as "American"
// contains "can".
TEST_F(Stage1BlockTest, NegationPhraseFixesAndMerges) {
    Run(
        {
            {"can after a negation becomes cannot", U"ei| |voi", 3, U"not| |can", U"78", U"",
             [] { WordClass = 3; }, true, U"| |cannot", U"8888", 3, nullptr},
            {"a modal inside a longer word is no modal", U"ei| |amerikkalainen", 3, U"not| |American", U"78",
             U"", [] { WordClass = 1; }, false, U"not| |American", U"78", 3, nullptr},
            {"a 78 straddling two codes is no negation", U"x| |y| |voi", 5, U"x| |y| |can", U"0788", U"",
             [] { WordClass = 3; }, false, U"x| |y| |can", U"0788", 5, nullptr},
            {"that not in two slots", U"ettei", 1, U"that not", U"", U"", nullptr, true, U"that| |not",
             U"8878", 1, nullptr},
            {"possessive, adjective and noun in one slot", U"x| |iso| |auto", 5, U"x| |Big| |car", U"0105",
             U"",
             [] {
                 // The adjective in slot 3 and the noun in slot 5 become one noun phrase, so the
                 // 05 of the adjective gives way to 01 and "0105" ends as "0101". "Big" loses its
                 // capital because "his" now stands before it.
                 WordClass = 1;
                 PendingWord = U"his";
             },
             true, U"x| |his big car", U"0101", 5,
             [] {
                 // The tag sits on slot 3, where the merged phrase begins, and records that a
                 // waiting word was placed in front.
                 EXPECT_EQ(To_Utf8(TagAt(3)), "pr");
                 // The pending word is still set after it has gone into the text, so a filled
                 // PendingWord does not prove that the word has yet to be placed.
                 EXPECT_EQ(To_Utf8(PendingWord), "his");
             }},
            {"function word after a noun", U"koira| |myös", 3, U"dog| |also", U"01", U"",
             [] { WordClass = 8; }, true, U"dog| |also", U"0188", 3, [] { EXPECT_EQ(RuleFired, 2); }},
            {"a noun joins a list ending in and", U"kissat ja| |koirat", 3, U"cats and| |dogs", U"01", U"",
             [] { WordClass = 1; }, true, U"cats and dogs", U"01", 3, nullptr},
            {"a given name sets the pronoun", U"maija", 1, U"maija", U"", U"", [] { WordClass = 9; }, false,
             U"maija", U"", 1, [] { EXPECT_EQ(To_Utf8(PossessivePronoun), "her"); }},
        },
        Stage1_Negation_Phrase_Fixes_And_Merges);
}

// Several of these rules edit the source as well as the target, so the checks look at both. In the
// year phrase the words stand at 1, 3 and 5; the position ends at 5 and the translation is a
// single slot that has no code yet.
TEST_F(Stage1BlockTest, WordFixesAgreementAndYearPhrases) {
    Run(
        {
            {"one-word sentence ending in a mark keeps it", U"Hei|!", 1, U"hello", U"", U"",
             [] { WordClass = 9; }, false, U"hello", U"", 1,
             [] {
                 // Position 2 is where the separator after the first word belongs, so the mark has
                 // to stay there.
                 EXPECT_EQ(To_Utf8(SourceWords[2]), "!");
                 // The row lays two pieces, the word and its mark, and the rule leaves a count of
                 // three.
                 EXPECT_EQ(SourceCount, 3);
             }},
            {"one-word sentence without a mark gets a colon", U"hei|", 1, U"hello", U"", U"",
             [] { WordClass = 9; }, false, U"hello", U"", 1, [] { EXPECT_EQ(To_Utf8(SourceWords[2]), ":"); }},
            {"pending preposition before a noun after a neutral slot", U"x| |talossa", 3, U"x| |house", U"88",
             U"",
             [] {
                 WordClass = 1;
                 // The preposition brings the article with it: "house" becomes "in the house"
                 // within its own slot, so the trail grows by just one code, from "88" to "8801".
                 PendingWord = U"in";
             },
             true, U"x| |in the house", U"8801", 3, [] { EXPECT_EQ(To_Utf8(TagAt(3)), "pr"); }},
            {"negation and verb", U"he| |eivät| |kävele", 5, U"they| |not| |walk", U"2978", U"",
             [] { WordClass = 3; }, true, U"they| || |does not walk", U"298803", 5, nullptr},
            {"year phrase with alkaen consumes the year and the particle", U"vuodesta| |2000| |alkaen|.", 1,
             U"from year", U"", U"", nullptr, false, U"starting from the year 2000", U"", 5,
             [] {
                 // The particle is blanked in the source, so that "alkaen" cannot be translated a
                 // second time.
                 EXPECT_TRUE(SourceWords[5].empty());
                 // The block returns false with an empty trail, so this class is what later rules
                 // have to work with when they code the phrase.
                 EXPECT_EQ(WordClass, 8);
             }},
            {"acronym in capitals", U"EU", 1, U"eu", U"", U"", [] { WordClass = 1; }, false, U"EU", U"", 1,
             nullptr},
        },
        Stage1_Word_Fixes_Agreement_And_Year_Phrases);
}

// "viimeiset 5 vuoden" is taken up to position 5, and "aikana" at 7 is left for later. Splitting
// "they are not" codes the first half at once with 88 and leaves "are not" as the current word
// with class 95. Coding both halves here would give the second one two codes once a later rule
// completes it.
TEST_F(Stage1BlockTest, AgreementQuantitiesAndJoins) {
    Run(
        {
            {"last 5 years", U"viimeiset| |5| |vuoden| |aikana", 1, U"last", U"", U"", [] { WordClass = 5; },
             true, U"last 5 years", U"01", 5, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {"a phrase after a plain noun is handed to the possession rules", U"talo| |pöydällä", 3,
             U"house| |on the table", U"01", U"", [] { WordClass = 9; }, true, U"house| |on the table",
             U"0101", 3, [] { EXPECT_EQ(RuleFired, 1); }},
            {"they are not in two slots", U"he eivät", 1, U"they are not", U"", U"", [] { WordClass = 29; },
             false, U"they| |are not", U"88", 1, [] { EXPECT_EQ(WordClass, 95); }},
            {"partitive object after a verb takes an article", U"x| |maata", 3, U"see| |country", U"03", U"",
             [] {
                 WordClass = 1;
                 // Source and headword differ by the ending: "maata" without "maa" leaves "ta".
                 Headword = U"maa";
             },
             true, U"see| |a country", U"0301", 3, nullptr},
            {"adessive owner with ei ole", U"talolla| |kadulla| |ei ole", 3, U"x| |in street", U"", U"",
             nullptr, false, U"x| |street does not have", U"", 5, [] { EXPECT_EQ(WordClass, 8); }},
        },
        Stage1_Agreement_Quantities_And_Joins);
}

// Joining a phrase may replace the code of the slot it joins. "5." starts with 05, but "up to the
// 5. may" ends as one slot with 88, and "map of city" likewise goes from 01 to 88. The
// shared-preposition row keeps its 01.
TEST_F(Stage1BlockTest, PerfectFormsPrepositionsAndFixedPhrases) {
    Run(
        {
            {"day and month with saakka", U"5.| |toukokuuta| |saakka", 3, U"5.| |may", U"05", U"",
             [] { WordClass = 1; }, true, U"up to the 5. may", U"88", 5, nullptr},
            {"illative after a verb", U"meni| |kotiin", 3, U"went| |home", U"03", U"", [] { WordClass = 1; },
             true, U"went| |to home", U"0301", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "to"); }},
            {"two nouns with the same pending preposition share it", U"talossa| |autossa", 3,
             U"in the house| |car", U"01", U"",
             [] {
                 WordClass = 1;
                 // Both words wait for the same "in", and the first has already placed it. The
                 // noun therefore joins as "in the house car" without a second "in the", and the
                 // trail keeps its single 01.
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
             },
             true, U"in the house car", U"01", 3, nullptr},
            {"map of", U"kartta| |kaupungista", 3, U"Map| |city", U"01", U"",
             [] {
                 WordClass = 1;
                 // "from" does not reach the text: after "map" the link is "of", and the capital
                 // of "Map" is dropped.
                 PendingWord = U"from";
             },
             true, U"map of city", U"88", 3, [] { EXPECT_EQ(RuleFired, 1); }},
        },
        Stage1_Perfect_Forms_Prepositions_And_Fixed_Phrases);
}

// The position tells whether a number was taken. "vuonna 2000" moves from 1 to 3, while "vuosi"
// before the final mark stays at 1. After "kello" a "7" is padded to "07:00" and taken, but "7a"
// and "130" are no hours, so both remain in the source for the next word. In "0950" the digits 95
// lie across two codes and must not count as an auxiliary.
TEST_F(Stage1BlockTest, GenitivePhrasesAndWordSenses) {
    Run(
        {
            {"year and a number", U"vuonna| |2000|.", 1, U"year", U"", U"", [] { WordClass = 1; }, false,
             U"year 2000", U"", 3, nullptr},
            // "year" at the sentence end consumes nothing: the final mark stays.
            {"year at the sentence end", U"vuosi|.", 1, U"year", U"", U"", [] { WordClass = 1; }, false,
             U"year", U"", 1, nullptr},
            {"clock and a one-digit hour", U"kello| |7", 1, U"clock", U"", U"", nullptr, false, U"at 07:00",
             U"", 3, nullptr},
            {"clock and a two-digit hour", U"kello| |14", 1, U"clock", U"", U"", nullptr, false, U"at 14:00",
             U"", 3, nullptr},
            {"clock and a padded hour", U"kello| |07", 1, U"clock", U"", U"", nullptr, false, U"at 7:00", U"",
             3, nullptr},
            {"clock and a token that is no number keeps the token", U"kello| |7a", 1, U"clock", U"", U"",
             nullptr, false, U"clock", U"", 1, nullptr},
            {"clock and a three-digit number", U"kello| |130", 1, U"clock", U"", U"", nullptr, false,
             U"clock", U"", 1, nullptr},
            {"an auxiliary code straddling two codes is left alone", U"x| |y|, |z", 5, U"x| |y|, |z", U"0950",
             U"", [] { WordClass = 8; }, false, U"x| |y|, |z", U"0950", 5, nullptr},
            {"is located completes", U"sijaitsee", 1, U"is located", U"", U"", nullptr, true, U"is located",
             U"03", 1, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "pp"); }},
        },
        Stage1_Genitive_Phrases_And_Word_Senses);
}

// The first row has the same state as "and after a noun" in JoinsAgreementAndVerbGroups but
// another result: there "and" keeps its own slot with "0188", here it joins the noun under 01.
// Which one a sentence gets depends on which block sees the word first, so changing the order of
// the blocks changes translations.
TEST_F(Stage1BlockTest, ConjunctionsPerfectAuxiliariesAndMerges) {
    Run(
        {
            {"and after a noun joins it", U"koira| |ja", 3, U"dog| |and", U"01", U"", [] { WordClass = 9; },
             true, U"dog and", U"01", 3, nullptr},
            {"did opens a question", U"Menikö", 1, U"did go", U"", U"", [] { WordClass = 3; }, true, U"did",
             U"88", 1, [] { EXPECT_EQ(To_Utf8(DeferredVerb), "go"); }},
            {"abbreviation in parentheses", U"Euroopan unioni| (|eu|) ", 3, U"European Union| (|eu", U"01",
             U"",
             [] {
                 // The brackets lie in the separators at 2 and 4. The join writes them into the
                 // text as "(EU)", so the separator after the word must shrink from ") " to " ",
                 // or the closing bracket would appear twice.
                 WordClass = 1;
                 SourceWord = U"eu";
             },
             true, U"European Union (EU)", U"01", 3, [] { EXPECT_EQ(To_Utf8(SourceWords[4]), " "); }},
            {"genitive before an adjective takes 's", U"Matin| |iso", 3, U"Matti| |big", U"01", U"g1",
             [] {
                 // The current adjective joins the owner before it, and its class decides the code
                 // of the shared slot: 01 becomes 05.
                 WordClass = 5;
                 Gen(0) = 1;
             },
             true, U"Matti's big", U"05", 3, nullptr},
            // A genitive waiting for its noun loses "'s" before a function
            // word; one already joined to its noun keeps it before "on".
            {"waiting genitive before a function word", U"Matin| |on", 3, U"Matti's| |on", U"01", U"",
             [] { WordClass = 90; }, false, U"Matti| |on", U"01", 3, nullptr},
            {"joined genitive before on", U"auto| |on", 3, U"Matti's car| |on", U"01", U"",
             [] { WordClass = 90; }, false, U"Matti's car| |on", U"01", 3, nullptr},
        },
        Stage1_Conjunctions_Perfect_Auxiliaries_And_Merges);
}

// "jottei" is one source word that fills two target slots, so it adds two codes, 88 and 78, and
// the position stays at 1. "välinen" goes the other way: dropping a word takes off its slot and
// the separator before it, and from index 1 that gives -1, with no code written.
TEST_F(Stage1BlockTest, WordClassesPossessionAndArticles) {
    Run(
        {
            {"so that no", U"jottei", 1, U"so that", U"", U"", [] { WordClass = 9; }, true, U"so that| |no",
             U"8878", 1, nullptr},
            {"a word before - ja takes and", U"koti|- |ja| |ulkomaat", 1, U"home", U"", U"",
             [] { WordClass = 1; }, true, U"home and", U"01", 3, nullptr},
            {"an article after have", U"x| |auto", 3, U"they have| |car", U"03", U"", [] { WordClass = 1; },
             true, U"they have| |a car", U"0301", 3, nullptr},
            {"was and a passive participle", U"x| |maalattu", 3, U"was| |paint", U"95", U"",
             [] {
                 WordClass = 3;
                 // Tense 3 gives the participle "painted". The rule also rewrites the earlier slot
                 // from "was" to "had been", whose code 95 stays as it is, so just 03 is added.
                 Tense = 3;
             },
             true, U"had been| |painted", U"9503", 3, nullptr},
            {"välinen as the first word drops the word", U"välinen", 1, U"between", U"", U"", nullptr, true,
             U"", U"", 1, [] { EXPECT_EQ(TargetIndex, -1); }},
        },
        Stage1_Word_Classes_Possession_And_Articles);
}

// A number and its noun end under 01 in this block, while the merge in
// PostpositionsDatesAndEarlyCompletions keeps the number's 05. "almost five" goes from 01 to 05
// because the number is the word that joins, and its slot is tagged "Nu".
TEST_F(Stage1BlockTest, NegationNumbersAndJoinedPhrases) {
    Run(
        {
            {"almost and a number word", U"lähes| |viisi", 3, U"almost| |five", U"01", U"",
             [] { WordClass = 5; }, true, U"almost five", U"05", 3,
             [] { EXPECT_EQ(To_Utf8(TagAt(1)), "Nu"); }},
            {"noun after a number is plural and joins it", U"kolme| |koirat", 3, U"three| |dog", U"05", U"Nu",
             [] { WordClass = 1; }, true, U"three dogs", U"01", 3, nullptr},
            {"enää after a negation is no longer", U"ei| |enää", 3, U"not| |more", U"78", U"",
             [] {
                 // "not" and "more" do not merge: slot 1 is emptied and "no longer" fills slot 3,
                 // so both keep a code and the trail is "8888".
                 WordClass = 9;
                 SourceWord = U"enää";
             },
             true, U"| |no longer", U"8888", 3, nullptr},
            {"pending would takes the negation, then the verb", U"ei| |tulisi", 3, U"not| |come", U"78", U"",
             [] {
                 WordClass = 3;
                 // The waiting "would" goes first, then the negation, then the verb. The emptied
                 // slot 1 changes from 78 to 88, so that a later rule does not find the negation
                 // again, and the verb adds 03.
                 PendingWord = U"would";
             },
             true, U"| |would not come", U"8803", 3, nullptr},
            {"year and a number", U"vuosi| |1999", 1, U"year", U"", U"", [] { WordClass = 1; }, false,
             U"year 1999", U"", 3, nullptr},
        },
        Stage1_Negation_Numbers_And_Joined_Phrases);
}

}  // namespace
}  // namespace quorva
