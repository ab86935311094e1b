// Abbreviations with inner dots and titles before names, through the built
// program in both directions: the dots end no sentence, the abbreviation is
// read as the dictionary knows it, and the case ending goes on the right
// word; an ending on an amount follows a colon. Addresses keep every dot.
#include <gtest/gtest.h>

#include <string>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Program_Built;

TEST(AbbreviationSentences, DotsEndNoSentenceAndEndingsGoOnTheRightWord) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const struct {
        const char* source;
        bool english_to_finnish;
        const char* wanted;     // must stand in the translation
        const char* forbidden;  // must not
    } cases[] = {
        {"I live in the U.S.", true, "Yhdysvalloissa.", "U,s"},
        {"The U.S. is big.", true, "Yhdysvallat on iso", "U,s"},
        {"The U.S., the U.K. and Russia met.", true, "Yhdysvallat, ", "U,s"},
        {"I talked to Mr. Smith.", true, "puhuin Smithille.", "Mr"},
        {"I met Mrs. Jones.", true, "tapasin Joneksen.", "Rva"},
        {"I talked to Dr. Smith today.", true, "Dr Smithille", "Drille"},
        {"St. Louis is big.", true, "St Louis on iso", "St."},
        {"It costs £120.", true, "£120:", "£120in"},
        {"It costs £120 in London.", true, "£120:", "£120in"},
        {"Näin U.S.A:n lipun.", false, "United States", "U.S.A"},
        // Before a noun the country or union is the owner, in the genitive.
        {"The U.S. government said no.", true, "Yhdysvaltain hallitus", "Yhdysvallat hallitus"},
        {"US families are rich.", true, "Yhdysvaltain perhe", "Yhdysvallat perhe"},
        {"The U.K. government said no.", true, "Britannian hallitus", "UK hallitus"},
        {"U.N. troops came.", true, ":n joukko", "Un joukko"},
        {"EU countries met.", true, "EU:n ma", "Eu ma"},
        // An acronym keeps its capitals and takes its ending after a colon,
        // as the Finnish name of its last letter declines.
        {"The U.K. left the EU.", true, "EU:n.", "Eun"},
        {"The EU is big.", true, "EU on iso", "Eu on"},
        {"I live in the USA.", true, "USA:ssa.", "Usa"},
        {"She went to the USA.", true, "USA:han.", "Usa:."},
        {"He flew to the UK.", true, "UK:hon.", "Ukille"},
        {"He lives in the UK.", true, "UK:ssa.", "Ukissa"},
        {"He gave it to the BBC.", true, "BBC:lle.", "BBCille"},
        {"The NHS is good.", true, "NHS on hyvä", "Nhs on"},
        {"It is the history of the NHS.", true, "NHS:n historia", "Nhsin"},
        {"We talked about the NHS.", true, "NHS:stä.", "Nhsistä"},
        // A Finnish title before a name: the name's ending comes before both.
        {"Hän soitti tri Virtaselle.", false, "to Dr Virtanen", "octor"},
        {"Puhuin hra Virtasen kanssa.", false, "with Mr Virtanen", "the Mr"},
        {"Hän antoi kirjan nti Virtaselle.", false, "to Ms Virtanen", "nti"},
        // An English abbreviation written with dots keeps its last one, and
        // takes no second one before the sentence's full stop.
        {"Esim. kissa on eläin.", false, "E.g. ", "E.g "},
        {"Hän on iso, ts. hän on suuri.", false, "i.e. ", "i.e "},
        {"Ostin kissan, koiran jne. ja talon.", false, "etc. ", "etc "},
        {"Se on eläin, esim. kissa.", false, "e.g. ", "e.g "},
        // The dot of an initial before a name ends no sentence and becomes
        // no comma.
        {"George W. Bush said no.", true, "George W. Bush sanoi", "W,"},
        {"I met J. Smith and A. Jones.", true, "J. Smith", "J,"},
    };
    for (const auto& c : cases) {
        quorva::testing_support::Expect_Translation({c.source, c.wanted, c.forbidden}, c.english_to_finnish);
    }
}

// A web or mail address or a file's name comes through letter for letter
// wherever it stands, also before the sentence's full stop, which follows it
// as written.
TEST(AbbreviationSentences, AddressesComeThroughWhole) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const struct {
        const char* source;
        bool english_to_finnish;
        const char* address;
    } cases[] = {
        {"Katso www.yle.fi.", false, "www.yle.fi."},
        {"Kirjoita osoitteeseen info@yle.fi.", false, "info@yle.fi."},
        {"Kirjoita minulle osoitteeseen matti.virtanen@example.com.", false, "matti.virtanen@example.com."},
        {"Lue lisää osoitteesta https://yle.fi/uutiset.", false, "https://yle.fi/uutiset."},
        {"Write to info@example.com.", true, "info@example.com."},
        {"I read it on www.bbc.co.uk.", true, "www.bbc.co.uk."},
        {"I read it at https://www.bbc.com/news today.", true, " https://www.bbc.com/news "},
        {"I read it at bbc.co.uk.", true, " bbc.co.uk"},
        // So does the name of a file with a known extension.
        {"Send it to my_file.txt.", true, " my_file.txt."},
        {"Open the file data.csv.", true, " data.csv."},
        {"Avaa tiedosto raportti.pdf.", false, " raportti.pdf."},
    };
    for (const auto& c : cases) {
        const std::string out = quorva::testing_support::Headless_Translation(c.source, c.english_to_finnish);
        EXPECT_NE(out.find(c.address), std::string::npos) << c.source << " -> " << out;
    }
}

}  // namespace
