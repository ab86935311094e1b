// The reading that a frequent Finnish form is given: the base that its clause
// and the weights of its readings choose, whatever order the analyser's
// probes would find its readings in.
#include "dictionary/finnish_form_readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sentence/sentence_state.h"

namespace quorva {
namespace {

// A sentence of words with blanks between and a full stop after the last;
// a word ending in "," takes the comma into its separator.
void Set_Sentence(const std::vector<Text>& words) {
    SourceWords.ReDim(kSlotCount);
    long slot = 0;
    for (const Text& written : words) {
        Text word = written;
        Text separator = U" ";
        if (!word.empty() && word.back() == U',') {
            word.pop_back();
            separator = U", ";
        }
        SourceWords[++slot] = word;
        SourceWords[++slot] = separator;
    }
    SourceWords[slot] = U".";
    SourceCount = slot;
}

struct ReadingCase {
    std::vector<Text> sentence;
    long word;  // which word of the sentence, from 1
    Text base;  // the base it is read as
};

TEST(FinnishFormReadingTest, ClauseAndWeightsChooseTheBase) {
    const ReadingCase cases[] = {
        // A past with a consonant gradation before a possessive noun.
        {{U"Hän", U"kohtasi", U"ystävänsä"}, 2, U"kohdata"},
        {{U"Hän", U"suuntasi", U"kotiin"}, 2, U"suunnata"},
        {{U"Hän", U"osasi", U"vastata"}, 2, U"osata"},
        // With another finite verb in the clause the noun stands.
        {{U"Tämä", U"on", U"kohtasi"}, 3, U"kohta"},
        // The verb before the adverb where nothing else is the verb.
        {{U"Näin", U"kissan"}, 1, U"nähdä"},
        {{U"Näin", U"hän", U"sanoi"}, 1, U"näin"},
        {{U"USA", U"ei ole", U"koskaan", U"ollut", U"näin", U"hallitseva"}, 5, U"näin"},
        {{U"Näin", U"onkin"}, 1, U"näin"},
        // A comma ends the clause; for a possessive, so does a conjunction.
        {{U"Näin,", U"kun", U"hän", U"tuli"}, 1, U"nähdä"},
        {{U"Näin", U"kissan,", U"ja", U"hän", U"tuli"}, 1, U"nähdä"},
        {{U"Hän", U"kohtasi", U"ystävänsä", U"ja", U"lähti"}, 2, U"kohdata"},
        // For the adverb a conjunction does not end its phrase.
        {{U"Syy", U"näin", U"suuren", U"levy-", U"ja", U"singlemäärän", U"hankkimiseen", U"on", U"selvä"},
         2,
         U"näin"},
        // A word outside the table that ends as a finite verb counts.
        {{U"He", U"pyrkisivät", U"näin", U"estämään", U"sen"}, 3, U"näin"},
        {{U"Hän", U"tuli", U"kotiin"}, 2, U"tulla"},
        {{U"Tuli", U"sammui"}, 1, U"tuli"},
        // A frequent noun's forms before a rare word of the same letters.
        {{U"Hän", U"puhuu", U"monia", U"kieliä"}, 4, U"kieli"},
        {{U"Kissat", U"nukkuvat"}, 1, U"kissa"},
        {{U"Se", U"on", U"uusinta", U"tekniikkaa"}, 3, U"uusi"},
        // Where the verb is not clearly the likelier reading, or is a present
        // third person beside a noun, the rules choose (no base).
        {{U"kumpaankin", U"suuntaan"}, 2, U""},
        {{U"Clinton", U"lupaa", U"helpotusta"}, 2, U""},
        {{U"Jää", U"repeää"}, 1, U""},
        {{U"Hän", U"on", U"palaamassa", U"kotiin"}, 3, U"palata"},
    };
    for (const ReadingCase& c : cases) {
        Set_Sentence(c.sentence);
        const long slot = 2 * c.word - 1;
        const Text form = LCase(SourceWords[slot]);
        SCOPED_TRACE(To_Utf8(form));
        const FormReading* row = Find_Form_Reading(form);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(Base_For_Clause(*row, slot)), c.base);
    }
}

TEST(FinnishFormReadingTest, FiniteVerbsOfAClause) {
    const std::pair<Text, bool> cases[] = {
        {U"on", true},      {U"sanoi", true},    {U"eikä", true},     {U"onko", true},      {U"olihan", true},
        {U"kissan", false}, {U"vastata", false}, {U"kohtasi", false}, {U"suuntaan", false}, {U"hän", false},
    };
    for (const auto& [word, finite] : cases) {
        SCOPED_TRACE(To_Utf8(word));
        EXPECT_EQ(Reads_As_Finite_Verb(word), finite);
    }
}

TEST(FinnishFormReadingTest, OwnLinesAndPluralsOfTheForms) {
    struct Case {
        Text form;
        bool foreign_line;
        bool plural;
    };
    const Case cases[] = {
        {U"kissat", true, true},   {U"kieliä", true, true},   {U"uusinta", true, false},
        {U"näin", false, false},   {U"kissan", false, false}, {U"talot", false, true},
        {U"ihmiset", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(To_Utf8(c.form));
        const FormReading* row = Find_Form_Reading(c.form);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ((row->flags & kFormReadingForeignLine) != 0, c.foreign_line);
        EXPECT_EQ((row->flags & kFormReadingOtherPlural) != 0, c.plural);
    }
    EXPECT_TRUE(Reads_Only_As_Plural_Of(U"kieliä", U"kieli"));
    EXPECT_FALSE(Reads_Only_As_Plural_Of(U"kieltä", U"kieli"));
    EXPECT_EQ(Find_Form_Reading(U"kissa"), nullptr);
}

// A first or second person plural that the table lacks is read from its
// first person singular's row, with the person and number of its own ending.
TEST(FinnishFormReadingTest, PluralPersonFormsFromTheSingular) {
    struct Case {
        Text form;
        Text verb;       // empty where no reading is made
        uint8_t person;  // 1 or 2
        bool past;
    };
    const Case cases[] = {
        {U"luimme", U"lukea", 1, true},
        {U"luitte", U"lukea", 2, true},
        {U"haimme", U"hakea", 1, true},
        {U"koitte", U"kokea", 2, true},
        {U"ajoitte", U"ajaa", 2, true},
        {U"luemme", U"lukea", 1, false},
        {U"kannatte", U"kantaa", 2, false},
        // -mme is "our" too: palan and kannan are as often the genitive of
        // pala and kanta, so palamme and kannamme are left to the rules.
        {U"palamme", U"", 0, false},
        {U"kannamme", U"", 0, false},
        {U"talomme", U"", 0, false},
        {U"kissamme", U"", 0, false},
        {U"mme", U"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(To_Utf8(c.form));
        FormReading reading{};
        const bool made = Plural_Person_Form_Reading(c.form, reading);
        EXPECT_EQ(made, !c.verb.empty());
        if (!made) continue;
        EXPECT_EQ(Text(reading.verb_base), c.verb);
        EXPECT_EQ(Text(reading.form), c.form);
        EXPECT_EQ(reading.verb_form & kVerbFormPerson, c.person);
        EXPECT_TRUE(reading.verb_form & kVerbFormPlural);
        EXPECT_EQ((reading.verb_form & kVerbFormPast) != 0, c.past);
        EXPECT_TRUE(reading.other_base.empty());
    }
    // Such a form counts as the finite verb of its clause.
    EXPECT_TRUE(Reads_As_Finite_Verb(U"luimme"));
    EXPECT_FALSE(Reads_As_Finite_Verb(U"talomme"));
}

// Every row is found by its form, and by no other: the generator writes each
// form once, in order.
TEST(FinnishFormReadingTest, EveryRowIsFoundByItsForm) {
    for (size_t i = 0; i < FinnishFormReadingCount; ++i) {
        ASSERT_EQ(Find_Form_Reading(FinnishFormReadings[i].form), &FinnishFormReadings[i])
            << To_Utf8(FinnishFormReadings[i].form);
        if (i > 0) {
            ASSERT_LT(FinnishFormReadings[i - 1].form, FinnishFormReadings[i].form);
        }
    }
}

}  // namespace
}  // namespace quorva
