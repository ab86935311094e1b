// The gate in front of the word lists asked about every word: it never
// refuses a word the list holds, it turns away words that no entry can be, and it follows the
// list when the list is replaced or extended.
#include "fianalyser/special_words/list_entry_gate.h"

#include <gtest/gtest.h>

#include "sentence/slots.h"

namespace quorva {
namespace {

// The gate's answer for `word` against `list`.
bool Gate_Holds(ListEntryGate& gate, const ListText& list, TextView word) {
    return gate.May_Hold(list, ListEntryGate::Shape_Of(word));
}

TEST(ListEntryGateTest, NeverRefusesAWordOfTheListAndRefusesOthers) {
    const ListText list(U" matti maria kim a anna maria äijä maria-liisa ");
    ListEntryGate gate;
    struct Case {
        const char32_t* word;
        bool in_list;  // InList(word, list)
        bool gate;     // what the gate answers
    };
    const Case cases[] = {
        {U"matti", true, true},
        {U"maria", true, true},
        {U"kim", true, true},
        {U"a", true, true},
        {U"äijä", true, true},
        {U"maria-liisa", true, true},
        // Entries side by side: a word with a blank is left to the search.
        {U"anna maria", true, true},
        // Same first letters as an entry but another length, or letters no
        // entry starts with: refused.
        {U"mat", false, false},
        {U"mattinen", false, false},
        {U"talo", false, false},
        {U"ja", false, false},
        // Same first two letters and length as "matti": the search decides.
        {U"matto", false, true},
        // An empty word is in no list; the search says so.
        {U"", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << Len(c.word));
        EXPECT_EQ(InList(c.word, list), c.in_list);
        EXPECT_EQ(Gate_Holds(gate, list, c.word), c.gate);
    }
}

TEST(ListEntryGateTest, FollowsAReplacedOrExtendedList) {
    ListText list(U" matti ");
    ListEntryGate gate;
    EXPECT_FALSE(Gate_Holds(gate, list, U"pekka"));
    // An append keeps the list's stamp but not its length.
    list += U"pekka ";
    EXPECT_TRUE(Gate_Holds(gate, list, U"pekka"));
    EXPECT_TRUE(InList(U"pekka", list));
    // A new text of the same length has a stamp of its own.
    list = Text(U" seppo pekka ");
    EXPECT_TRUE(Gate_Holds(gate, list, U"seppo"));
    EXPECT_FALSE(Gate_Holds(gate, list, U"matti"));
    EXPECT_FALSE(InList(U"matti", list));
}

}  // namespace
}  // namespace quorva
