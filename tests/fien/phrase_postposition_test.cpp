// Finnish postpositions: the dictionary's bare English becomes the full
// English preposition and the word gets the postposition class 81.
#include <algorithm>
#include <vector>

#include "fien/stage01/postposition_rows.h"
#include "phrase_fixture.h"

namespace quorva {
namespace {

// Checks how Translate_Postposition turns the dictionary English of a Finnish postposition into an
// English preposition. Run_Postpositions takes a table of cases and, for each, resets the shared
// globals, lays out the slots, codes and tags, lets the case adjust them, calls the routine and
// compares what it left behind. The state is global, so the order reset, lay, set up, call, check
// matters. The last test leaves the rules aside and compares the row index with a plain scan of
// the four row tables.
class PostpositionTest : public PhraseRulesTest {};

// One row of a table: the state before the call, then the state expected after it. A nullptr in
// setup or check gives an empty function, which the runner skips.
struct Postposition_Case {
    const char* name;
    TextView source;  // the genitive noun, its separator and the postposition
    TextView target;  // the target slots, the dictionary English last
    // Two digits for each word already finished, not for the current one: "0301" stands for a verb
    // and then a noun, with the postposition third.
    TextView codes;
    // Two characters for each word, in step with codes, so "  Nu" leaves the first word without a
    // tag and puts Nu on the second.
    TextView tags;
    // Runs last before the call, so it can override what the runner has set, such as moving
    // SourceIndex from 3 to 5 for a postposition that is the third word.
    std::function<void()> setup;
    const char* english;  // T[i] afterwards
    long word_class;      // WordClass afterwards
    // For effects outside T[i] and WordClass, such as a waiting word that was used up or a code
    // that was rewritten.
    std::function<void()> check;
};

void Run_Postpositions(PostpositionTest& test, const std::vector<Postposition_Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test.Reset();
        // Slots count from 1 and separators have slots of their own: in "pöydän| |alla" the noun
        // is slot 1, the blank slot 2 and the postposition slot 3.
        FiEnRulesTest::Lay_State(c.source, 3, c.target);
        FiEnRulesTest::Set_Codes_And_Tags(c.codes, c.tags);
        // A starting class that differs from 81, so that a case where nothing fires shows as 9
        // afterwards even when the English is the same either way.
        WordClass = 9;
        if (c.setup) c.setup();
        Translate_Postposition();
        // T(0) is the slot at SourceIndex as the routine left it. When a rule moves on to slot 5,
        // this reads slot 5.
        EXPECT_EQ(To_Utf8(T(0)), c.english);
        EXPECT_EQ(WordClass, c.word_class);
        if (c.check) c.check();
    }
}

void Genitive_Before() {
    // The word before is two slots back, because slot -1 holds the separator. At index 3 this
    // marks slot 1.
    Gen(-2) = 1;
}

TEST_F(PostpositionTest, ListTestsComeFirst) {
    // The English stays as laid in these four cases, so only the class, 81 or 9, tells whether the
    // word was taken as a postposition.
    Run_Postpositions(*this, {
                                 {"a listed postposition keeps its English", U"pöydän| |alla",
                                  U"table| |below", U"01", U"g1", nullptr, "below", 81, nullptr},
                                 {"the list test is case-sensitive", U"pöydän| |Alla", U"table| |below",
                                  U"01", U"g1", nullptr, "below", 9, nullptr},
                                 {"a full English phrase is marked as it stands", U"talon| |edessä",
                                  U"house| |in front of", U"01", U"g1", nullptr, "in front of", 81, nullptr},
                                 // The list holds double blanks; an empty word is still no postposition.
                                 {"an empty word is no postposition", U"talon| |", U"house| |", U"01", U"",
                                  nullptr, "", 9, nullptr},
                             });
}

TEST_F(PostpositionTest, BarePhrasesBecomeFullPrepositions) {
    // The English laid here is often a wrong reading of the word, such as "broke" for poikki, and
    // the Finnish word together with its context decides the replacement. Without a genitive
    // before it, poikki keeps "broke" and class 9. Where a waiting word is checked, it must be
    // gone, or "from" could still be put before "in case of".
    Run_Postpositions(
        *this,
        {
            {"talon edessä", U"talon| |edessä", U"house| |ahead", U"01", U"g1", nullptr, "in front of", 81,
             nullptr},
            {"joen poikki", U"joen| |poikki", U"river| |broke", U"01", U"g1", nullptr, "across", 81, nullptr},
            {"without the genitive tag poikki stays", U"joki| |poikki", U"river| |broke", U"88", U"", nullptr,
             "broke", 9, nullptr},
            {"on the brink", U"sodan| |partaalla", U"war| |on the brink", U"01", U"g1", nullptr,
             "on the brink of", 81, nullptr},
            {"talon takana", U"talon| |takan", U"house| |back", U"01", U"g1", Genitive_Before, "behind", 81,
             nullptr},
            {"pöydän päällä", U"pöydän| |päällä", U"table| |is", U"01", U"g1", nullptr, "on", 81, nullptr},
            {"aidan yli", U"aidan| |yli", U"fence| |over", U"01", U"", Genitive_Before, "over", 81, nullptr},
            {"tulipalon varalta", U"palon| |varalta", U"fire| |reserve", U"01", U"",
             [] { PendingWord = U"from"; }, "in case of", 81, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
            {"kaupungin liepeillä", U"kaupungin| |liepeillä", U"city| |in the vicinity", U"01", U"", nullptr,
             "in the vicinity of", 81, nullptr},
            {"vuoden alusta alkaen", U"talon| |alkaen", U"house| |while starting", U"01", U"", nullptr,
             "starting", 81, nullptr},
            {"kanssa with no English", U"miehen| |kanssa", U"man| |", U"01", U"", nullptr, "with", 81,
             nullptr},
            {"isän kuoltua", U"isän| |kuoltua", U"father| |death", U"01", U"", nullptr, "after the death of",
             81, nullptr},
            {"vaatteet päällään", U"takki| |päällään", U"coat| |on him", U"01", U"", nullptr, "wearing", 81,
             nullptr},
            {"a -miseksi phrase takes its waiting for", U"talon| |rakentamiseksi", U"house| |building", U"01",
             U"",
             [] {
                 // The waiting "for" becomes part of the phrase, "for" and "building" giving "for
                 // building", and PendingWord must then be empty so that it is not placed a second
                 // time.
                 PendingWord = U"for";
                 SourceWord = U"rakentamiseksi";
             },
             "for building", 81, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
            {"a -misella phrase takes by", U"talon| |rakentamisella", U"house| |building", U"01", U"",
             [] {
                 // The waiting "on" does not reach the result: the ending -misella calls for "by",
                 // which gives "by building".
                 PendingWord = U"on";
                 SourceWord = U"rakentamisella";
             },
             "by building", 81, nullptr},
        });
}

// Each routine of its own that names the T[i] it needs is tried only for
// that text: these are the routines the other tables leave out, each where it
// fires, and once where T[i] differs by a letter and it must not.
TEST_F(PostpositionTest, RoutinesNamingTheirTextFireForIt) {
    Run_Postpositions(
        *this, {
                   {"in relation to after a noun", U"talon| |suhdetta", U"house| |to the relationship", U"01",
                    U"", [] { PrevWordClass = 1; }, "in relation to", 81, nullptr},
                   {"to the relationship after a waiting to", U"talon| |suhdetta",
                    U"house| |to the relationship", U"01", U"",
                    [] {
                        // The same noun before as in the previous case. Only the waiting "to"
                        // differs, and it is enough to keep the English and leave the class at 9.
                        PrevWordClass = 1;
                        PrevPendingWord = U"to";
                    },
                    "to the relationship", 9, nullptr},
                   {"under control after a noun", U"tilanteen| |valvonnassa", U"situation| |under control",
                    U"01", U"", nullptr, "under control of", 81, nullptr},
                   {"under controls is no such phrase", U"tilanteen| |valvonnassa",
                    U"situation| |under controls", U"01", U"", nullptr, "under controls", 9, nullptr},
                   {"on the ride after a possessive", U"hänen| |ratsailla", U"his| |on the ride", U"01", U"",
                    [] { PrevPendingWord = PossessivePronoun; }, "riding", 81, nullptr},
                   {"opposition of vastaisia after a genitive", U"sodan| |vastaisia", U"war| |opposition",
                    U"01", U"g1", [] { Headword = U"vastaisia"; }, "against", 81, nullptr},
                   {"oppositions is no such phrase", U"sodan| |vastaisia", U"war| |oppositions", U"01", U"g1",
                    [] { Headword = U"vastaisia"; }, "oppositions", 9, nullptr},
               });
}

TEST_F(PostpositionTest, RowsOfTheirOwnShape) {
    // Rows that need more than a genitive noun in front, or that change more than T[i] and the
    // class: the codes, the genitive flag, the waiting word, an earlier target slot or the index
    // itself.
    Run_Postpositions(
        *this, {
                   {"worth after a number: the number becomes the noun", U"5| |arvosta",
                    U"5| |from the value", U"05", U"Nu", [] { PendingWord = U"from"; }, "worth", 81,
                    [] {
                        // The number's code 05 is rewritten to 01, so that what follows sees a
                        // noun before the postposition. The waiting "from" is dropped, since
                        // "worth" already says it.
                        EXPECT_EQ(To_Utf8(ClassCodes), "01");
                        EXPECT_EQ(To_Utf8(PendingWord), "");
                    }},
                   {"alun jälkeen takes jälkeen", U"sodan| |alun| |jälkeen", U"war| |beginning", U"01", U"",
                    [] {
                        // Both alun and the noun before it are genitives. The rule takes jälkeen
                        // as well, so the index goes from 3 to 5 and the English is read at slot
                        // 5.
                        Gen(0) = 1;
                        Gen(-2) = 1;
                    },
                    "since the beginning of", 81, [] { EXPECT_EQ(SourceIndex, 5); }},
                   {"in connection to marks the word before as a genitive noun", U"x| |yhteydessä",
                    U"x| |in connection to", U"05", U"",
                    [] {
                        PrevPendingWord = U"to";
                        PrevWordClass = 1;
                    },
                    "in connection to", 81,
                    [] {
                        // The word before came in with code 05 and no genitive set by the setup.
                        // The rule itself rewrites the code to 01 and sets the flag.
                        EXPECT_EQ(To_Utf8(ClassCodes), "01");
                        EXPECT_EQ(Gen(-2), 1);
                    }},
                   {"hengen after a verb of saving", U"pelasti| |miehen| |hengen", U"saved| |man| |person",
                    U"0301", U"", [] { SourceIndex = 5; }, "the life of", 81, nullptr},
                   {"hengen elsewhere stays a person", U"näki| |miehen| |hengen", U"saw| |man| |person",
                    U"0301", U"", [] { SourceIndex = 5; }, "person", 9, nullptr},
                   {"alkaen after a number, at two words back goes", U"at| |5| |alkaen",
                    U"at| |5| |while starting", U"0105", U"  Nu", [] { SourceIndex = 5; }, "starting at", 81,
                    [] { EXPECT_EQ(To_Utf8(TargetWords[1]), ""); }},
                   {"määrää before punctuation is an amount", U"veden|, |määrää", U"water|, |is ordering",
                    U"01", U"", [] { S(1) = U"."; }, "amount of", 81, nullptr},
                   {"a -malla form after a noun", U"x| |talon| |rakentamalla", U"x| |house| |by building",
                    U"0101", U"",
                    [] {
                        // Three words are laid but the runner starts at slot 3, so the setup moves
                        // on to slot 5, the -malla form.
                        SourceIndex = 5;
                        PrevWordClass = 1;
                    },
                    "by building", 81, [] { EXPECT_EQ(To_Utf8(ClassCodes), "0101"); }},
                   // After a word that is no noun the "by" phrase is complete as it is:
                   // the routine stops with the neutral code.
                   {"a -malla form after a verb", U"x| |lopetti| |rakentamalla", U"x| |stopped| |by building",
                    U"0103", U"",
                    [] {
                        // The same form as in the case before, now with a verb in front. The rule
                        // adds its own code, "0103" becoming "010388", whereas the noun case
                        // leaves the trail at "0101".
                        SourceIndex = 5;
                        PrevWordClass = 3;
                    },
                    "by building", 8, [] { EXPECT_EQ(To_Utf8(ClassCodes), "010388"); }},
                   {"since the turn of after a genitive", U"vuosisadan| |vaihteesta",
                    U"century| |since the turn of", U"01", U"g1", nullptr, "since the turn of", 81, nullptr},
               });
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// The row index must offer, for any text in T[i], exactly the rows that test
// T[i] for that text, in their order, and every other row once: the rows it
// leaves out are the ones that cannot fire.
TEST(PostpositionRowIndex, OffersExactlyTheRowsThatCanFire) {
    // Rows are compared by address, not by content. The loop variable for each part is a copy that
    // ends with its turn, so the parts must be views of tables that outlive the loop.
    std::vector<const Postposition_Rule*> plain;
    for (auto part : {Postposition_Rows_First(), Postposition_Rows_Second(), Postposition_Rows_Third(),
                      Postposition_Rows_Fourth()})
        for (const auto& row : part)
            plain.push_back(&row);
    const auto rows = Postposition_Rows();
    // Stops the test on a mismatch, because the loop below reads rows at every index of plain.
    ASSERT_EQ(rows.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(rows[i], plain[i]) << "row " << i;

    // A routine of its own that names `is` is offered under that text too.
    const auto tests_t = [&](size_t i) { return plain[i]->is.data() != nullptr; };
    // A row without a text has a null data pointer, while a row that tests for the empty text has
    // a valid pointer and length 0. Asking for empty() instead would mix up the two.
    std::vector<uint16_t> untested;
    for (size_t i = 0; i < plain.size(); ++i)
        if (!tests_t(i)) untested.push_back(static_cast<uint16_t>(i));
    const auto offered_untested = Postposition_Rows_Untested();
    EXPECT_EQ(std::vector<uint16_t>(offered_untested.begin(), offered_untested.end()), untested);

    // Every row's own text (the first and the last row's among them), the
    // empty text and texts that no row tests.
    std::vector<TextView> texts = {U"", U" ", U"behind ", U"Behind", U"nothing of the kind"};
    // Rows sharing a text add it more than once. That only repeats the same comparison.
    for (const auto* row : plain)
        if (row->is.data() != nullptr) texts.push_back(row->is);
    size_t covered = 0;
    for (TextView text : texts) {
        // The expected answer comes from a scan of the whole table, so it is in ascending order. A
        // text that no row tests gives an empty list, and the index must then offer nothing.
        std::vector<uint16_t> expected;
        for (size_t i = 0; i < plain.size(); ++i)
            if (tests_t(i) && plain[i]->is == text) expected.push_back(static_cast<uint16_t>(i));
        const auto offered = Postposition_Rows_Testing(text);
        // Comparing whole vectors also catches a wrong order or a row offered twice.
        EXPECT_EQ(std::vector<uint16_t>(offered.begin(), offered.end()), expected) << To_Utf8(text);
    }
    // Each row that tests T[i] is offered under its own text.
    for (size_t i = 0; i < plain.size(); ++i) {
        if (!tests_t(i)) continue;
        const auto offered = Postposition_Rows_Testing(plain[i]->is);
        if (std::find(offered.begin(), offered.end(), i) != offered.end()) ++covered;
    }
    // A row counts once if it is found under its own text, so a single lost row makes the sum one
    // short of the table.
    EXPECT_EQ(covered + untested.size(), plain.size());
}

}  // namespace
}  // namespace quorva
