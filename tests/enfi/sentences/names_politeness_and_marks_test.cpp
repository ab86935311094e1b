// Whole English sentences through the headless main window with the built
// dictionary: a listed name after a conjunction, a weekday inside a title,
// "please" as the politeness word, "long" as the adverb of time, a one-word
// exclamation, and the writer's marks and names as they come through.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"
#include "runtime/text.h"

namespace quorva {
namespace {

class NamesPolitenessAndMarks : public testing_support::BuiltDictionaryTest {};

// A listed given name after "that" is the name, not the word it is spelled
// like, alone or with another name.
TEST_F(NamesPolitenessAndMarks, AListedNameAfterThatStaysTheName) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I think that Tom is right.", U"että Tom on", U"Kolli"},
            {U"She said that Sue is ill.", U"että Sue on", U"haastaa"},
            {U"I know that Will is coming.", U"että Will", U"tuo"},
            {U"I hope that Frank knows.", U"että Frank tietää", U"Frankki"},
            {U"I think that Tom and Jack are right.", U"että Tom ja Jack", U"Kolli"},
        },
        true);
}

// A weekday inside a run of capitalised words is a word of the name.
TEST_F(NamesPolitenessAndMarks, AWeekdayInsideATitleIsPartOfTheName) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He told The Sunday Telegraph that he was happy.", U"Sunday Telegraph", U"sunnuntai"},
            {U"The Sunday Times reported it.", U"Sunday Times", U"kertaa"},
            {U"She reads the Sunday Mirror.", U"Sunday Mirror", U"Peili"},
            {U"He wrote in the Sunday Times yesterday.", U"Sunday Times", U"sunnuntaissa"},
        },
        true);
}

// "please" is never the verb as a politeness word: first, last, after a
// comma, alone, or inside a question, where the conditional says it.
TEST_F(NamesPolitenessAndMarks, PleaseIsThePolitenessWordWhereverItStands) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Please don't leave me alone.", U"yksin, kiitos.", U"haluta"},
            {U"Come in, please.", U"Tule sisään, kiitos.", U"haluta"},
            {U"Yes, please.", U"Kyllä, kiitos.", U"haluta"},
            {U"Please!", U"Ole kiltti!", U"Halua"},
            {U"Could you please help me?", U"Voisitko auttaa minua?", U"voisitteko"},
            {U"Can you please tell me the way?", U"Voitko kertoa minulle", U"haluta"},
            {U"Will you please stop?", U"Pysäytätkö?", U"Haluatko"},
        },
        true);
}

// "long" between an auxiliary and its participle is the adverb of time,
// after the auxiliary as Finnish places it, and the participle after it is
// the verb's; a one-word exclamation takes the interjection's reading.
TEST_F(NamesPolitenessAndMarks, LongAsTimeAndOneWordExclamations) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Athens has long insisted on it.", U"on pitkään vaatinut", U"pitkä on"},
            {U"He had long wanted a dog.", U"oli pitkään halunnut", U"etsintäkuulutettu"},
            {U"They have long been friends.", U"ovat pitkään olleet", U"pitkä olla"},
            {U"Sure!", U"Toki!", U"Varma"},
            {U"Great!", U"Mahtavaa!", U"Suuri"},
            {U"Right!", U"Aivan!", U"Oikeus"},
        },
        true);
}

// Quotation marks stay on the word they enclose, a quoted name takes its
// case inside them, and abbreviations keep their sense and their dots.
TEST_F(NamesPolitenessAndMarks, QuotesAndAbbreviationsStayWithTheirWords) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Germany criticised the \"inappropriate\" Nord Stream 2 project.", U"\" Nord Stream 2",
             U"\"Nord\""},
            {U"He called the \"new\" Apple phone great.", U"\" Apple", U"\"Apple\""},
            {U"I gave it to \"Juan\" yesterday.", U"\"Juanille\"", U"asti"},
            {U"I live in \"Helsinki\" now.", U"\"Helsingissä\" nyt", U"\"Helsinki\""},
            {U"He moved into \"Helsinki\" yesterday.", U"\"Helsinkiin\" eilen", U"\"Helsinki\""},
            {U"I am proud of \"Maria\".", U"\"Mariasta\"", U"\"Maria\""},
            {U"The man and the woman gave the book to \"Maria\" today.", U"\"Marialle\" tänään", U"\"tänään"},
            // A quoted word before "of", whose genitive the translation puts
            // first.
            {U"The \"capital\" of Finland is Helsinki.", U"Suomen \"pääkaupunki\" on", U"\"Suomen"},
            {U"The \"heart\" of the city is old.", U"Kaupungin \"sydän\" on vanha.", U"\"Kaupungin"},
            {U"Mary Jones, e.g. the head of the library, was happy.", U"Mary Jones, esim. kirjaston johtaja",
             U"e.g"},
            {U"I like fruit, i.e. apples.", U"hedelmästä, eli", U"i.e"},
            {U"It is fruit, etc. and more.", U"jne.", U"etc"},
            {U"We meet at 5 p.m. tomorrow.", U"kello 17 huomenna", U"p.m"},
            {U"I get up at 7 a.m. every day.", U"kello 7 päivittäin", U"a.m"},
        },
        true);
}

// Brackets round a plural ending, the mark after a closing bracket, a dash
// that ends the line, a name of dotted capitals and the dots of initials before a name are not lost, and
// an English name in a silent "e" keeps its stem.
TEST_F(NamesPolitenessAndMarks, MarksAndNamesKeepTheirForm) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Bring the book(s).", U"Tuo kirjat.", U")"},
            {U"Send the box(es) to me.", U"laatikot minulle", U")"},
            {U"Call me (now).", U"(nyt).", U"(nyt) "},
            {U"I came yesterday (late)!", U")!", U") "},
            {U"He said -", U"Hän sanoi -", U"\""},
            {U"He said \u2013", U"Hän sanoi \u2013", U"\""},
            {U"ASP.NET is fast.", U"ASP.NET on nopea.", U"Asp"},
            {U"I work with ASP.NET.", U"ASP.NET:n kanssa", U"Aspnet"},
            {U"I met J.R.R. Tolkien yesterday.", U"J.R.R. Tolkienin eilen", U"Rin"},
            // The case ending that the rules put on the last initial goes to
            // the name, whatever the case; initials after an opening mark.
            {U"J.J. Abrams has a dog.", U"J.J. Abramsilla on koira", U"J J"},
            {U"J.R. Smith has a dog.", U"J.R. Smith", U"J R"},
            {U"He was known as J.J. Abrams.", U"J.J. Abramsina", U"J J"},
            {U"The dog is in J.R. Smith.", U"J.R. Smithissä", U"J R"},
            {U"I spoke about J.R. Smith.", U"J.R. Smithistä", U"J R"},
            {U"\"J.K. Rowling is here,\" he said.", U"\"J.K. Rowling on", U"J K"},
            {U"The book (J.K. Rowling) is big.", U"(J.K. Rowling)", U"J K"},
            // An "A" or an "I" among the initials is no article or pronoun.
            {U"A.B. Smith came.", U"A.B. Smith tuli", U"AB"},
            {U"I met A.J. Smith yesterday.", U"A.J. Smithin eilen", U"AJ"},
            {U"The house of A.B. Smith is big.", U"A.B. Smithin talo", U":n"},
            {U"J.I. Jones came.", U"J.I. Jones tuli", U"JI"},
            {U"Sue's dog is small.", U"Suen koira", U"Sueen"},
            {U"I saw Rose yesterday.", U"näin Rosen", U"Roseen"},
            {U"Eve's dog is small.", U"Even koira", U"Epeen"},
        },
        true);
}

// The same marks from Finnish to English, and one blank after a closing
// bracket, none before a mark; initials stay as written.
TEST_F(NamesPolitenessAndMarks, MarksComeThroughFromFinnish) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän sanoi -", U"He said -", U"\""},
        {U"Hän sanoi \u2013", U"He said \u2013", U"\""},
        {U"Kirja(t) ovat pöydällä.", U"Books", U")"},
        {U"Hän tuli (myöhään).", U"(late).", U"(late) "},
        {U"Hän tuli (myöhään) eilen.", U"(late) yesterday", U"  "},
        // Glued initials before a name end no sentence and keep their dots.
        {U"A.B. Smith tuli.", U"A.B. Smith came.", U"AB"},
        {U"J.K. Rowling kirjoitti kirjan.", U"J.K. Rowling wrote", U"JK"},
        {U"Matti A. Virtanen tuli.", U"Matti A. Virtanen came.", U" a "},
    });
}

// A quotation that ends inside a compound, before its hyphen, keeps both its
// marks and every word in either direction, whether the translation keeps
// the compound or writes its parts apart.
TEST_F(NamesPolitenessAndMarks, AQuotationEndingInsideACompoundKeepsBothMarks) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    struct Case {
        Text source;
        bool english_to_finnish;
        Text word;  // a word of the quotation, in the translation
    };
    const Case cases[] = {
        {U"Se oli \"uusi\"-malli.", false, U"new"},
        {U"Hän osti \"halvan\"-mallin auton.", false, U"car"},
        {U"Se on \"EU\"-maa.", false, U"EU"},
        {U"It was a \"new\"-model car.", true, U"uusi"},
    };
    for (const Case& c : cases) {
        const Text translation = Headless_Translate(c.source, c.english_to_finnish);
        SCOPED_TRACE(To_Utf8(c.source) + " -> " + To_Utf8(translation));
        EXPECT_EQ(std::count(translation.begin(), translation.end(), U'"'), 2);
        EXPECT_NE(translation.find(c.word), Text::npos);
    }
}

}  // namespace
}  // namespace quorva
