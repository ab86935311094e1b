// Numbers of a list, names that nothing knows and marks glued between words,
// through the built program in both directions: no two numbers of a list
// become one, no name loses a letter, and a glued mark leaves both words to
// be translated while file names and addresses stay whole.
#include <gtest/gtest.h>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Expect_Translation;
using quorva::testing_support::Program_Built;
using quorva::testing_support::TranslationCase;

struct DirectedTranslationCase {
    bool english_to_finnish;
    TranslationCase c;
};

void Expect_All(std::initializer_list<DirectedTranslationCase> cases) {
    for (const DirectedTranslationCase& d : cases)
        Expect_Translation(d.c, d.english_to_finnish);
}

// A comma, a semicolon, a slash and a colon with a blank after it part two
// numbers; a thousands group written after a blank joins its number, and one
// written after a comma and a blank does not.
TEST(ListsNamesAndGluedMarks, NumbersOfAListStayApart) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Expect_All({
        {false, {"Valitse 1, 2 tai 3.", "1, 2 or 3", "12"}},
        {false, {"Ostin 3, 4 ja 5 kappaletta.", "3, 4 and 5", "34"}},
        {false, {"Luvut 1; 2 ovat pieniä.", "1; 2", "12"}},
        {false, {"Vuodet 1998, 1999 ja 2000 olivat hyviä.", "1998, 1999 and 2000", "19981999"}},
        {false, {"Valitse 1 / 2.", "/", "12"}},
        {false, {"Numerot 12, 13: valitse.", "12, 13", "1213"}},
        {false, {"Ostin 1, 000 autoa.", "1, 000", "1000"}},
        {false, {"Luvut 5, 100 ja 6 ovat pieniä.", "5, 100 and 6", "5100"}},
        {false, {"Valitse 1 2 tai 3.", "1 2 or 3", "12"}},
        {false, {"Soita 021 644 83 46.", "021 644 83 46", "021644"}},
        // A number stays whole beside a number glued to a word.
        {false, {"Katso sivu5, sivu12 ja 2012.", "2012", "20 12"}},
        {false, {"Ostin 10 000 kappaletta.", "10000", "10 000"}},
        {false, {"Maksoin 1 250 000 euroa.", "1250000", "1 250"}},
        {true, {"It happened in 1998, 1999 and 2000.", "1998, 1999 ja 2000", "19981999"}},
        {true, {"Choose 1, 2 or 3.", "1, 2 tai 3", "12"}},
        {true, {"I bought 3; 4 and 5 cars.", "3; 4 ja 5", "34"}},
        {true, {"I bought 1, 000 cars.", "1, 000", "1000"}},
        {true, {"I bought 1,000 cars.", "1000", "1, 000"}},
    });
}

// A name with doubled letters or an inner capital, which no dictionary
// holds, keeps every letter and its capitals; the marks that the rules write
// are no letters of the text.
TEST(ListsNamesAndGluedMarks, NamesKeepEveryLetter) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Expect_All({
        {true, {"Exxon is a company.", "Exxon on yhtiö", "Eon"}},
        {true, {"Maxx came home.", "Maxx tuli", "Masin"}},
        {true, {"I met Exxon.", "Exxonin", "Eonin"}},
        {true, {"The dogs' house is big.", "Koiran talo", "xx"}},
        // No row of post-editing changes a word that went through
        // untranslated.
        {true, {"I saw a qwnnnx today.", "qwnnnx", "qwnx"}},
        {true, {"The xyzaaa is here.", "Xyzaaa on", "Xyzaa "}},
        {true, {"I saw qweee today.", "qweee", "qwee "}},
        {false, {"Exxon on yhtiö.", "Exxon is a company", "Exxo "}},
        {false, {"Maxx tuli kotiin.", "Maxx came home", "Mas"}},
        {false, {"O'Brien tuli kotiin.", "O'Brien came home", "O'brie"}},
        {false, {"Nixon sanoi niin.", "Nixon said", "Nixo "}},
        {false, {"Hän tapasi O'Brienin.", "O'Brien", "O'brien"}},
        {false, {"ÄÖÅ' xx", "xx", "'s"}},
    });
}

// A full stop glued before a word in small letters ends its sentence as it
// does before a capital; "_", "@" and an English colon between two words
// leave both words to be translated. File names and addresses keep theirs.
TEST(ListsNamesAndGluedMarks, GluedMarksLeaveBothWordsToTranslate) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Expect_All({
        {false, {"Talo.kissa istuu.", "The cat is sitting", "Talo.k"}},
        {false, {"Talo on iso.kissa on pieni.", "The house is big. The cat is small.", "iso."}},
        {false, {"talo_kissa istuu", "house _ cat", "talo_kissa"}},
        {false, {"talo@kissa istuu", "house @ cat", "talo@kissa"}},
        {false, {"Avaa my_file.txt nyt.", "my_file.txt", "file .txt"}},
        {false, {"Kirjoita info@yle.fi nyt.", "info@yle.fi", "info @"}},
        {false, {"Katso yle.fi nyt.", "yle.fi", "yle. fi"}},
        {false, {"Hän on esim.kissa.", "e.g. cat", "e.g. The"}},
        {true, {"The car.tree is big.", "Auto. Puu on iso.", "car.tree"}},
        {true, {"The house is big.the cat is small.", "Talo on iso. Kissa on pieni.", "big.the"}},
        {true, {"house:cat is big", "Talo: kissa", "house:cat"}},
        {true, {"the dog_cat is big", "Koira _ kissa", "dog_cat"}},
        {true, {"the dog@cat is big", "Koira @ kissa", "dog@cat"}},
        {true, {"Write to info@yle.fi now.", "info@yle.fi", "info @"}},
        // A run of marks, a quotation glued on both sides, a colon between
        // two words, a full stop after a clock time and "&" between words in
        // small letters part the words as a blank would.
        {false, {"Kissa syö?!Koira syö.", "?! The dog", "syö?!"}},
        {false, {"Hän sanoi\"kissa\"eilen.", "said \"cat\" yesterday", "\"kissa"}},
        {false, {"Kissa on talossa:koira on pihalla.", "house: the dog", "talossa"}},
        {false, {"Kello on 10.30.Kissa syö.", "10:30. The cat", "30.K"}},
        {false, {"Kissa&koira syövät.", "cat & dog", "Kissa&"}},
        {true, {"The cat ate?!The dog ate.", "?! Koira söi", "ate?!"}},
        {true, {"He said\"cat\"yesterday.", "sanoi \"kissa\" eilen", "cat\""}},
        {true, {"It was 10.30.The cat ate.", "30. Kissa söi", "30.The"}},
        {true, {"Cats&dogs are big.", "Kissat &", "Cats&"}},
        // A site's name with a case ending, a short abbreviation of two parts
        // and a foreign name with its ending after an apostrophe stay one word.
        {false, {"Hän luki Dailymail.comin uutisen.", "Dailymail.com", "comin"}},
        {false, {"Hän on ev.lut. pappi.", "ev.lut", "ev. lut"}},
        {false, {"Hän asui Bordeaux'ssa kauan.", "in Bordeaux", "ssa"}},
        {false, {"Hän lähti Lille'stä eilen.", "from Lille", "stä"}},
        {true, {"He is a Ph.D. student.", "Ph.", "Ph. "}},
    });
}

}  // namespace
