#include "dictionary/entry_file.h"
#include "lookup_fixture.h"

namespace quorva {
namespace {

using EnglishNameGroups = LookupTest;

// English to Finnish: a proper-name group goes for a word in lower case and
// comes first for a word with a capital after the head of the sentence; an
// adjective line, the head of the sentence and a line of names alone keep
// their order.
TEST_F(EnglishNameGroups, NameGroupFollowsHowTheWordIsWritten) {
    struct Case {
        Text token;
        long source_index;
        Text list;
        Text ordered;
    };
    const Case cases[] = {
        {U"charity", 3, U";A1:2B2,B3:1", U";B2,B3:1"},        // charity: the noun
        {U"urban", 3, U";A1:2B5:5", U";B5:5"},                // urban: the adjective
        {U"may", 3, U"A1:2C0:3C7:1", U"C0:3C7:1"},            // may: the verb, then the month
        {U"Turkey", 3, U";D1:1D9:2", U";D9:2D1:1"},           // Turkey: the country first
        {U"Politico", 5, U";E1,E5:1E9:2", U";E9:2E1,E5:1"},   // a rare word with a capital
        {U"Turkey", 1, U";D1:1D9:2", U";D1:1D9:2"},           // at the head: as it stands
        {U"English", 3, U";F1:5F7:1FA:2", U";F1:5F7:1FA:2"},  // a capitalised adjective
        {U"christmas", 3, U";C5:2", U";C5:2"},                // a name alone
        {U"EU", 3, U";C9:1CC:2", U";C9:1CC:2"},               // in capitals throughout
    };
    Use_Direction(kEnglishToFinnish);
    for (const Case& c : cases) {
        New_Sentence({U"he", U" ", U"went", U" ", c.token});
        SourceIndex = c.source_index;
        SourceToken = c.token;
        LookupWord = LCase(c.token);
        Text list = c.list;
        const bool changed = Order_English_Name_Groups(list);
        EXPECT_EQ(changed, c.ordered != c.list) << To_Utf8(c.token);
        EXPECT_EQ(list, c.ordered) << To_Utf8(c.token) << " " << c.source_index;
    }
    // Finnish to English keeps every line as it is (the lookup there has
    // its own name rules).
    Use_Direction(kFinnishToEnglish);
    New_Sentence({U"hän", U" ", U"urban"});
    SourceIndex = 3;
    SourceToken = U"urban";
    LookupWord = U"urban";
    Text list = U";A1:2B5:5";
    EXPECT_FALSE(Order_English_Name_Groups(list));
    EXPECT_EQ(list, U";A1:2B5:5");
}

}  // namespace
}  // namespace quorva
