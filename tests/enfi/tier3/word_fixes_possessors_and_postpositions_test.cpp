// The first two rule blocks of the third tier: single-word fixes, -minen and
// possessor joins, verbs rebuilt after "kun", "olevan" and "tulla"; then the
// plural verb at the head of a clause, genitive chains, going-to negation and
// postposition phrases.
#include "tier3_fixture.h"

namespace quorva::tier3_test {
namespace {

// Builds the extra step of a case: it makes the given entry the saved verb. Lay runs this step
// last, after setting SavedVerbSourceIndex to the current source index, so the entry counts as
// kept for the word under test. A case that needs an entry from an earlier word can't use this
// helper alone and has to change the index as well.
auto Keep_Saved_Verb(const char32_t* entry) {
    // The pointer is captured by copy because the lambda runs long after this function has
    // returned. It has to point at text that lasts as long as the case table does, which a string
    // literal does.
    return [entry] { SavedVerbEntry = entry; };
}

// Each case lays a sentence, runs the block once and compares the state it leaves. The code trail
// holds two digits for each word slot before the current one, and separators have no code: "puhua|
// |talo| |for" goes with "0301", 03 for slot 1 and 01 for slot 3. The current word has no code
// yet, before or after the block. A new case must keep that count, or the rules will read the code
// of the wrong word.
TEST_F(Tier3Test, WordFixesMinenMergesAndVerbForms) {
    // A space inside a slot and a "|" between slots mean different things here. When "puhuminen|
    // |talo" becomes "puhumisen talo", two words share one slot, so the trail shrinks from "9801"
    // to "98". When "kun" is dropped, its slot is only emptied: "x| || |puhuna" still has five
    // slots and keeps both codes. The two cases with "puhuminen" before "talo" come out in
    // opposite orders. The one with code 98 in front gives "puhumisen talo"; the one with 01 in
    // front and "speaking" as PrevHeadword, which Lay clears first, gives "talon puhuminen".
    Run_Cases(Tier3_Word_Fixes_Minen_Merges_And_Verb_Forms,
              {
                  {.name = "of is class 91",
                   .source = U"x| |of",
                   .source_index = 3,
                   .target = U"x| |of",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .target_out = U"x| |of",
                   .codes_out = U"01",
                   .check = Expect_Class(91)},
                  {.name = "for after verb and noun is to",
                   .source = U"x| |y| |for",
                   .source_index = 5,
                   .target = U"puhua| |talo| |for",
                   .codes = U"0301",
                   .word = {.cls = 9},
                   .target_out = U"puhua| |talo| |to",
                   .codes_out = U"0301"},
                  {.name = "a past form after he is a simple past and he is hän",
                   .source = U"he| |spoke",
                   .source_index = 3,
                   .target = U"he| |puhui",
                   .codes = U"29",
                   .word = {.cls = 3, .tense = 2},
                   .target_out = U"hän| |puhui",
                   .codes_out = U"29",
                   .check = Expect_Tense(1)},
                  {.name = "may before a base verb is ehkä",
                   .source = U"x| |may| |speak",
                   .source_index = 5,
                   .target = U"x| |may| |puhua",
                   .codes = U"0101",
                   .word = {.cls = 3},
                   .target_out = U"x| |ehkä| |puhua",
                   .codes_out = U"0188"},
                  {.name = "postposition noun of: the word takes the slot of of",
                   .source = U"x| |y| |of| |dog| |z",
                   .source_index = 7,
                   .target = U"kanssa| |talo| |of| |koira",
                   .codes = U"610191",
                   .target_out = U"kanssa| |talo| |koira",
                   .codes_out = U"6101"},
                  {.name = "with before a possessive determiner is kanssa",
                   .source = U"x| |with| |my",
                   .source_index = 5,
                   .target = U"x| |with| |my",
                   .codes = U"0190",
                   .word = {.cls = 98},
                   .target_out = U"x| |kanssa| |my",
                   .codes_out = U"0161"},
                  {.name = "a -minen nominal after a determiner: its genitive before the noun",
                   .source = U"my| |speaking| |house",
                   .source_index = 5,
                   .target = U"minun| |puhuminen| |talo",
                   .codes = U"9801",
                   .target_out = U"minun| |puhumisen talo",
                   .codes_out = U"98"},
                  {.name = "ja before a -minen nominal is 77",
                   .source = U"x| |and| |speaking",
                   .source_index = 5,
                   .target = U"x| |ja| |puhuminen",
                   .codes = U"0188",
                   .target_out = U"x| |ja| |puhuminen",
                   .codes_out = U"0177"},
                  {.name = "a verb after kun becomes its -na form",
                   .source = U"x| |when| |spoke",
                   .source_index = 5,
                   .target = U"x| |kun| |puhua",
                   .codes = U"0188",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"x| || |puhuna",
                   .codes_out = U"0188",
                   .check = Expect_Class(8)},
                  {.name = "a front-vowel verb after olevan becomes its -vän form",
                   .source = U"x| |being| |found",
                   .source_index = 5,
                   .target = U"x| |olevan| |löytää",
                   .codes = U"0188",
                   .word = {.cls = 3, .tense = 2},
                   .target_out = U"x| || |löytävän",
                   .codes_out = U"0188",
                   .check = Expect_Class(8)},
                  {.name = "an English possessor in 's: its genitive before the noun",
                   .source = U"x| |dog's| |house",
                   .source_index = 5,
                   .target = U"x| |koira| |talo",
                   .codes = U"0101",
                   .target_out = U"x| |koiran talo",
                   .codes_out = U"01"},
                  {.name = "an adjective after a participle rebuilds the participle, not the adjective",
                   .source = U"x| |spoken| |big",
                   .source_index = 5,
                   .target = U"x| |puhua| |iso",
                   .codes = U"0103",
                   .word = {.cls = 5},
                   .target_out = U"x| |puhunut| |iso",
                   .codes_out = U"0103",
                   .tags = U"  pp",
                   .more = Keep_Saved_Verb(U"puhua"),
                   .check = Expect_Tag(3, U"  ")},
                  {.name = "tulla gives way to the verb",
                   .source = U"x| |will| |speak",
                   .source_index = 5,
                   .target = U"x| |tulla| |puhua",
                   .codes = U"0103",
                   .word = {.cls = 3},
                   .target_out = U"x| |puhu",
                   .codes_out = U"01",
                   .check = Expect_Class(8)},
                  {.name = "a noun after a -minen nominal from -ing: its genitive in front",
                   .source = U"x| |speaking| |house",
                   .source_index = 5,
                   .target = U"x| |puhuminen| |talo",
                   .codes = U"0101",
                   .target_out = U"x| |talon puhuminen",
                   .codes_out = U"01",
                   .more = [] { PrevHeadword = U"speaking"; }},
                  {.name = "two names, the second with 's, are one genitive slot",
                   .source = U"x| |Mary| |John's",
                   .source_index = 5,
                   .target = U"x| |mary| |john",
                   .codes = U"0101",
                   .target_out = U"x| |mary John",
                   .codes_out = U"01",
                   .check = Expect_Tag(3, U"g1")},
              });
}

// A word beginning with a number above zero becomes class 5. "3kpl" shows that letters may follow
// the digits, "0" that a digit alone is not enough, and "talo" that a plain word stays class 1.
// Only the class is checked, so the test lays the state and calls the block itself instead of
// going through Run_Cases, which compares the slots and codes too.
TEST_F(Tier3Test, NumberWordsNeedANumberAboveZero) {
    // The elements of the braced list must all have one type for the loop to compile. The literals
    // decay to pointers inside std::pair, so their different lengths don't matter, but the L
    // suffix must stay on every number.
    for (const auto& [word, cls] : {std::pair{U"3kpl", 5L}, std::pair{U"0", 1L}, std::pair{U"talo", 1L}}) {
        // The prefix is made a Text first, since two plain character pointers can't be added. The
        // word lands on slot 3, level with source index 3, and "01" is the code of the "x" before
        // it.
        Lay({.source = U"x| |y", .source_index = 3, .target = Text(U"x| |") + word, .codes = U"01"});
        Tier3_Word_Fixes_Minen_Merges_And_Verb_Forms();
        EXPECT_EQ(WordClass, cls) << To_Utf8(word);
    }
}

// The return value and the code trail go together in this table. A case that returns true ends the
// tier with the current word already coded, so there is one code for each word slot: "talo|
// |koiran" leaves "0101". The other cases leave the current word uncoded, so the trail is one code
// short: "x| |koiran kanssa" has two word slots but only "01". When adding a case, count the codes
// against the slots in this way.
TEST_F(Tier3Test, PluralVerbsPossessorsAndPostpositions) {
    // What follows a noun decides how a postposition phrase is built. With "kanssa" in slot 3 and
    // "koira" in slot 5 at the end of the sentence, the noun moves in front and both share slot 3
    // as "koiran kanssa". If "of" comes next, the noun stays behind as "koiran", "of" gets slot 7
    // with code 91, and the source index moves from 5 to 7 because that token has been used up.
    // Before a mark such as ";", the pair is joined in the earlier slot and the noun's old slot is
    // left empty, so the mark keeps its place.
    Run_Cases(Tier3_Plural_Verbs_Possessors_And_Postpositions,
              {
                  {.name = "a name is capitalised as the source",
                   .source = U"x| |John| |z",
                   .source_index = 3,
                   .target = U"x| |john",
                   .codes = U"01",
                   .word = {.cls = 2},
                   .target_out = U"x| |John",
                   .codes_out = U"01"},
                  {.name = "X of Y Z before punctuation: one slot, the tier ends",
                   .source = U"houses| |of| |dogs| |village|.",
                   .source_index = 7,
                   .target = U"talo| |of| |koira| |kylä",
                   .codes = U"019101",
                   .returns = true,
                   .target_out = U"| || |koira kylän talo",
                   .codes_out = U"888888"},
                  {.name = "a noun after verb and adjective: its genitive plural first",
                   .source = U"x| |houses| |big",
                   .source_index = 5,
                   .target = U"x| |talo| |iso",
                   .codes = U"0305",
                   .word = {.cls = 5},
                   .target_out = U"x| |talojen iso",
                   .codes_out = U"03"},
                  {.name = "a possessor in 's before a blank is coded and ends",
                   .source = U"x| |dog's| |house",
                   .source_index = 3,
                   .target = U"talo| |koira",
                   .codes = U"01",
                   .returns = true,
                   .target_out = U"talo| |koiran",
                   .codes_out = U"0101",
                   .check = Expect_Tag(3, U"g1")},
                  {.name = "a possessor after a postposition is left to the postposition rules",
                   .source = U"x| |y| |dog's| |z| |w",
                   .source_index = 5,
                   .target = U"kanssa| |talo| |koira",
                   .codes = U"6101",
                   .target_out = U"kanssa| |talo| |koira",
                   .codes_out = U"6101"},
                  {.name = "a noun after a possessor and before of keeps its separator",
                   .source = U"x| |dog's| |house| |of| |z",
                   .source_index = 5,
                   .target = U"x| |koiran| |talo",
                   .codes = U"0101",
                   .target_out = U"x| |koiran| |talo",
                   .codes_out = U"0101"},
                  {.name = "meillä on before a verb is olemme and a perfect",
                   .source = U"x| |have| |spoken",
                   .source_index = 5,
                   .target = U"x| |meillä on| |puhua",
                   .codes = U"0195",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"x| |olemme| |puhua",
                   .codes_out = U"0195",
                   .check = Expect_Tense(2)},
                  {.name = "a negated going-to keeps the negative verb alone",
                   .source = U"x| |going| |to",
                   .source_index = 5,
                   .target = U"en ole| |menossa| |puhua",
                   .codes = U"7888",
                   .word = {.cls = 3},
                   .target_out = U"en| || |puhua",
                   .codes_out = U"7888"},
                  {.name = "a -ttaa verb after of: the elative of its -minen nominal",
                   .source = U"x| |of| |stopping",
                   .source_index = 5,
                   .target = U"talo| |of| |lopettaa",
                   .codes = U"0191",
                   .word = {.cls = 3, .ing = 1},
                   .target_out = U"talo| || |lopettamisesta",
                   .codes_out = U"0188",
                   .check = Expect_Class(61)},
                  {.name = "näkeminen after a preposition and a noun",
                   .source = U"x| |y| |seeing",
                   .source_index = 5,
                   .target = U"in| |talo| |näkeminen",
                   .codes = U"9001",
                   .target_out = U"in| |talo| |katsomassa",
                   .codes_out = U"9001",
                   .check = Expect_Class(8)},
                  {.name = "in before a possessor gives way to it",
                   .source = U"house| |in| |dog's| |z| |w",
                   .source_index = 5,
                   .target = U"talo| |in| |koira",
                   .codes = U"0190",
                   .target_out = U"talo| |koiran",
                   .codes_out = U"61"},
                  {.name = "with before a capitalised word is kanssa",
                   .source = U"x| |with| |Dog| |z| |w",
                   .source_index = 5,
                   .target = U"talo| |with| |koira",
                   .codes = U"0190",
                   .target_out = U"talo| |kanssa| |koiran",
                   .codes_out = U"0161"},
                  {.name = "a listed number word after a postposition keeps its form and ends",
                   .source = U"x| |with| |seven| |z",
                   .source_index = 5,
                   .target = U"x| |kanssa| |seitsemän",
                   .codes = U"0161",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"x| |kanssa| |seitsemän",
                   .codes_out = U"016101",
                   .check = Expect_Tag(5, U"g1")},
                  {.name = "the last noun after a postposition goes in front of it",
                   .source = U"x| |with| |dog",
                   .source_index = 5,
                   .target = U"x| |kanssa| |koira",
                   .codes = U"0161",
                   .target_out = U"x| |koiran kanssa",
                   .codes_out = U"01",
                   .check = Expect_Class(8)},
                  {.name = "a suffixed word after postposition noun of takes the front",
                   .source = U"x| |y| |of| |his car",
                   .source_index = 7,
                   .target = U"kanssa| |talo| |of| |autonsa",
                   .codes = U"610191",
                   .returns = true,
                   .target_out = U"autonsa talo kanssa",
                   .codes_out = U"88"},
                  {.name = "a noun between a postposition and of keeps of in a slot",
                   .source = U"x| |with| |dog| |of| |z",
                   .source_index = 5,
                   .target = U"x| |kanssa| |koira",
                   .codes = U"0161",
                   .returns = true,
                   .target_out = U"x| |kanssa| |koiran| |of",
                   .codes_out = U"01610191",
                   .check = Expect_Source_Index(7)},
                  {.name = "a noun after a postposition before a mark moves in front of it",
                   .source = U"x| |y|; |z| |w",
                   .source_index = 5,
                   .target = U"kanssa| |talo|; |koira",
                   .codes = U"6101",
                   .target_out = U"talo kanssa| ||; |koira",
                   .codes_out = U"8888"},
              });
}

// A plural verb is conjugated again only while the trail holds none of the codes 90, 29 and 61,
// wherever they stand: "0190" has one last and "2901" one first. Codes must be compared on
// two-digit boundaries. "0903" reads as 09 and 03, yet a plain text search would find "90" in its
// second and third digits and wrongly leave the verb alone.
TEST_F(Tier3Test, APluralVerbIsConjugatedAgainOnlyBeforeAnyClauseCode) {
    struct Case {
        const char32_t* codes;
        bool again;
    } const cases[] = {
        {U"01", true},    {U"0903", true},  // "90" only across two codes
        {U"0190", false}, {U"2901", false}, {U"0161", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.codes));
        const Text codes(c.codes);
        Text target;
        // Adds one filler word and one separator for each two-digit code, so that slots and trail
        // agree. "01" gives one pair and "0903" gives two.
        for (long i = 1; i < Len(codes); i += 2)
            target += U"x| |";
        // Each pair of digits stands for two slots, so the verb's slot is the trail's length plus
        // one: 3 for "01" and 5 for "0903". The source is built from the same filler, which keeps
        // both sides on the same index.
        Lay({.source = target + U"speak",
             .source_index = Len(codes) + 1,
             .target = target + U"puhua",
             .codes = codes,
             .word = {.cls = 3, .plural = 1}});
        // The slot is noted before the call because the rules of this block may join or drop slots
        // and so move TargetIndex. The tag has to be looked up where the verb was laid.
        const long slot = TargetIndex;
        Tier3_Plural_Verbs_Possessors_And_Postpositions();
        // Comparing the match itself with the expected flag tests both directions: the tag "pl"
        // must appear when the verb is conjugated again and must be absent when an earlier code
        // prevents it.
        EXPECT_EQ(TagAt(slot) == U"pl", c.again);
        if (c.again) {
            EXPECT_EQ(To_Utf8(Last_Code()), "03");
        }
    }
}

}  // namespace
}  // namespace quorva::tier3_test

namespace quorva::tier3_test {
namespace {

// A verb rebuilt after "kun" starts from the entry the conjugation kept for
// this very word; an entry kept for an earlier word is never put in its place.
TEST_F(Tier3Test, ARebuiltVerbStartsFromItsOwnEntryOnly) {
    // The field entry_source is the source index the saved entry belongs to. The verb under test
    // is at index 5, so 5 makes the entry its own and 1 makes it a leftover from an earlier word.
    struct Case {
        std::string name;
        const char32_t* entry;
        long entry_source;
        const char32_t* out;
    } const cases[] = {
        {"the entry kept for this word", U"puhua", 5, U"puhuna"},
        {"an entry kept for an earlier word", U"sanoa", 1, U"löydänä"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot holds "löytää" while the saved entries are other verbs, so the result shows
        // where the rebuilt form came from. "puhuna" can only come from the entry "puhua", and
        // "löydänä" only from the word in the slot. The second also has the front-vowel ending -nä
        // instead of -na.
        Lay({.source = U"x| |when| |spoke",
             .source_index = 5,
             .target = U"x| |kun| |löytää",
             .codes = U"0188",
             .word = {.cls = 3, .tense = 1}});
        // Both values must be set after Lay, which points SavedVerbSourceIndex at the current
        // word. Set earlier, the index 1 of the second case would be overwritten with 5, and the
        // entry "sanoa" would pass for the word's own.
        SavedVerbEntry = c.entry;
        SavedVerbSourceIndex = c.entry_source;
        Tier3_Word_Fixes_Minen_Merges_And_Verb_Forms();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.out));
        // The rebuild reads the saved entry without changing it, whether the entry was used or
        // passed over.
        EXPECT_EQ(SavedVerbEntry, c.entry);
    }
}

}  // namespace
}  // namespace quorva::tier3_test
