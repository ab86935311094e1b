// The last rule blocks of the third tier: possessor joins and fixed
// substitutions, merges and agreement marks, going-to phrases, titles,
// classes and the English prepositions put next to a word.
#include "common/fixture_dictionary.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "tier3_fixture.h"

namespace quorva::tier3_test {
namespace {

// Slots count from 1, with words in odd slots and separators in even ones; codes and tags hold two
// characters per word slot. On entry the code trail stops before the current word: with talo in
// slot 5, 0101 covers slots 1 and 3. Source and target positions run apart, so speak can be source
// slot 7 while puhua is target slot 5.
TEST_F(Tier3Test, PossessorJoinsAndSubstitutions) {
    // In the join rows talo moves into the possessor's slot and the trail shrinks from 0101 to 01:
    // the joined slot is now the current word, so it gives up its old code and waits for a new
    // one. Did at source slot 3, four before speak at 7, sets tense 1; in the question it stands
    // at slot 1 and the tense stays 0. The comma row adds the code of talo itself, 0101 to 010101,
    // because the rules are done with the word there. The last row rewrites the slot before and
    // its code together, 88 to 37.
    Run_Cases(Tier3_Possessor_Joins_And_Substitutions,
              {
                  {.name = "a possessor tagged g1: its genitive and the noun in one slot",
                   .source = U"x| |dog's| |house",
                   .source_index = 5,
                   .target = U"x| |koira| |talo",
                   .codes = U"0101",
                   .target_out = U"x| |koiran talo",
                   .codes_out = U"01",
                   .tags = U"  g1",
                   .check = Expect_Tag(3, U"  ")},
                  {.name = "a plural owned noun takes its nominative plural",
                   .source = U"x| |dog's| |houses",
                   .source_index = 5,
                   .target = U"x| |koira| |talo",
                   .codes = U"0101",
                   .word = {.plural = 1},
                   .target_out = U"x| |koiran talot",
                   .codes_out = U"01",
                   .tags = U"  g1",
                   .check = Expect_Tag(3, U"pl")},
                  {.name = "a possessor after a preposition ending in n stays as it is",
                   .source = U"in| |John's| |house",
                   .source_index = 5,
                   .target = U"in| |Johnin| |talo",
                   .codes = U"9001",
                   .target_out = U"in| |Johnin talo",
                   .codes_out = U"90",
                   .tags = U"  g1",
                   .more = Genitive_At(5),
                   .check =
                       [] {
                           // Only the g of the tag g1 is blanked and the 1 stays, unlike the first
                           // row, where both characters are cleared.
                           EXPECT_EQ(TagAt(3), U" 1");
                           // The genitive laid for slot 5 is not carried into the joined slot
                           // here, unlike the merge of ison and talon in the next test.
                           EXPECT_EQ(GenitiveFlags[3], 0);
                       }},
                  {.name = "did four back makes a simple past",
                   .source = U"he| |did| |not| |speak|.",
                   .source_index = 7,
                   .target = U"hän| |ei| |puhua",
                   .codes = U"2978",
                   .word = {.cls = 3},
                   .target_out = U"hän| |ei| |puhua",
                   .codes_out = U"2978",
                   .check = Expect_Tense(1)},
                  {.name = "did in a question leaves the tense",
                   .source = U"did| |he| |not| |speak|?",
                   .source_index = 7,
                   .target = U"hän| |ei| |puhua",
                   .codes = U"2978",
                   .word = {.cls = 3},
                   .target_out = U"hän| |ei| |puhua",
                   .codes_out = U"2978",
                   .check = Expect_Tense(0)},
                  {.name = "a second noun after an article: a comma and done",
                   .source = U"x| |the| |house",
                   .source_index = 5,
                   .target = U"x| |koira| |talo",
                   .codes = U"0101",
                   .returns = true,
                   .target_out = U"x| |koira|, |talo",
                   .codes_out = U"010101"},
                  {.name = "ei ole before a base verb is ei",
                   .source = U"x| |does not| |speak",
                   .source_index = 5,
                   .target = U"x| |hän ei ole| |puhua",
                   .codes = U"0178",
                   .word = {.cls = 3},
                   .target_out = U"x| |hän ei| |puhua",
                   .codes_out = U"0178"},
                  {.name = "kuka before a verb outside a question is joka",
                   .source = U"x| |who| |speaks",
                   .source_index = 5,
                   .target = U"x| |kuka| |puhua",
                   .codes = U"0129",
                   .word = {.cls = 3},
                   .target_out = U"x| |joka| |puhua",
                   .codes_out = U"0129"},
                  {.name = "around before a number is noin",
                   .source = U"x| |around| |20",
                   .source_index = 3,
                   .target = U"x| |ympäri",
                   .codes = U"29",
                   .word = {.cls = 9, .headword = U"around"},
                   .target_out = U"x| |noin",
                   .codes_out = U"29",
                   .check = Expect_Class(8)},
                  {.name = "around before a word stays",
                   .source = U"x| |around| |house",
                   .source_index = 3,
                   .target = U"x| |ympäri",
                   .codes = U"29",
                   .word = {.cls = 9, .headword = U"around"},
                   .target_out = U"x| |ympäri",
                   .codes_out = U"29"},
                  {.name = "minulla after a verb is minun",
                   .source = U"x| |my",
                   .source_index = 3,
                   .target = U"puhua| |minulla",
                   .codes = U"03",
                   .word = {.cls = 9},
                   .target_out = U"puhua| |minun",
                   .codes_out = U"03",
                   .check = Expect_Class(98)},
                  {.name = "minulla after a noun stays",
                   .source = U"x| |my",
                   .source_index = 3,
                   .target = U"talo| |minulla",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .target_out = U"talo| |minulla",
                   .codes_out = U"01"},
                  {.name = "että first before a verb in slot 3 is sitä",
                   .source = U"that| |speak",
                   .source_index = 3,
                   .target = U"Että| |puhua",
                   .codes = U"88",
                   .word = {.cls = 3},
                   .target_out = U"sitä| |puhua",
                   .codes_out = U"88"},
                  {.name = "class 4 is a genitive noun",
                   .source = U"x| |y",
                   .source_index = 3,
                   .target = U"x| |talon",
                   .codes = U"29",
                   .word = {.cls = 4},
                   .target_out = U"x| |talon",
                   .codes_out = U"29",
                   .check =
                       [] {
                           // Class 4 is split into class 1 and a genitive, and the genitive is
                           // recorded twice: in the flag, from which the closing step chooses g1
                           // or g2, and in the tag of the slot, where the possessor rows above
                           // expect to find it on the word before.
                           EXPECT_EQ(WordClass, 1);
                           EXPECT_EQ(GenitiveFlags[3], 1);
                           EXPECT_EQ(TagAt(3), U"g1");
                       }},
                  {.name = "on oltava before a past form after a neutral slot is is",
                   .source = U"x| |had to| |spoke",
                   .source_index = 5,
                   .target = U"x| |on oltava| |puhua",
                   .codes = U"0188",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"x| |is| |puhua",
                   .codes_out = U"0137"},
              });
}

// Words, codes, tags and genitive flags have to stay in step by slot. When on and iso change
// places their codes do too, 019505 to 010595. When to is put between hyökätä and talo it brings
// the code 90, and talo moves from slot 5 to 7. When olevan goes, its slot is emptied but not
// removed, so the 88 in the trail still belongs to slot 3 and kantava stays in slot 5.
TEST_F(Tier3Test, MergesAgreementMarksAndClasses) {
    // A past form arrives with tense 1 and becomes a perfect, 2, either after a slot whose text
    // ends in on, such as hän on, or right after the verb code 03. Some rows recode the word
    // before: the adjective iso goes from 05 to 01 before a genitive noun, and y after a number
    // goes from 02 to 05. The last rows set WordClass from the target word: on gives 95, eivät 78
    // and viisi 5.
    Run_Cases(Tier3_Merges_Agreement_Marks_And_Classes,
              {
                  {.name = "a genitive adjective and a genitive noun: one slot",
                   .source = U"x| |big| |house",
                   .source_index = 5,
                   .target = U"x| |ison| |talon",
                   .codes = U"0105",
                   .target_out = U"x| |ison talon",
                   .codes_out = U"01",
                   .more = Genitive_At(5),
                   .check =
                       [] {
                           // The genitive of talon moves with it from slot 5 into slot 3. The old
                           // flag is cleared because the next word of the sentence will stand in
                           // slot 5 and would otherwise inherit it.
                           EXPECT_EQ(GenitiveFlags[3], 1);
                           EXPECT_EQ(GenitiveFlags[5], 0);
                           EXPECT_EQ(WordClass, 1);
                       }},
                  {.name = "an adjective not in the genitive before a genitive noun is a noun",
                   .source = U"x| |big| |house",
                   .source_index = 5,
                   .target = U"x| |iso| |talon",
                   .codes = U"0105",
                   .target_out = U"x| |iso| |talon",
                   .codes_out = U"0101",
                   .more = Genitive_At(5),
                   .check = Expect_Tag(3, U"g1")},
                  {.name = "auxiliary and adjective before a verb change places",
                   .source = U"x| |is| |big| |speak",
                   .source_index = 7,
                   .target = U"x| |on| |iso| |puhua",
                   .codes = U"019505",
                   .word = {.cls = 3},
                   .target_out = U"x| |iso| |on| |puhua",
                   .codes_out = U"010595"},
                  {.name = "hyökätä + noun: to between them",
                   .source = U"x| |attack| |house",
                   .source_index = 5,
                   .target = U"x| |hyökätä| |talo",
                   .codes = U"0103",
                   .target_out = U"x| |hyökätä| |to| |talo",
                   .codes_out = U"010390"},
                  {.name = "an adjective in -ble before for takes it",
                   .source = U"x| |capable| |for| |z",
                   .source_index = 3,
                   .target = U"x| |kykenevä",
                   .codes = U"29",
                   .word = {.cls = 5},
                   .target_out = U"x| |kykenevä",
                   .codes_out = U"29",
                   .check =
                       [] {
                           // The English for at source slot 5 is used up together with the
                           // adjective, so the source position moves on from 3 and for gets no
                           // target word of its own. The class changes from 5 to 61 instead.
                           EXPECT_EQ(SourceIndex, 5);
                           EXPECT_EQ(WordClass, 61);
                       }},
                  {.name = "a past form after a slot ending in on is a perfect",
                   .source = U"x| |has| |spoke",
                   .source_index = 5,
                   .target = U"x| |hän on| |puhua",
                   .codes = U"0188",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"x| |hän on| |puhua",
                   .codes_out = U"0188",
                   .check = Expect_Tense(2)},
                  {.name = "a noun after ja after a noun joins the ja slot",
                   .source = U"house| |and| |dog",
                   .source_index = 5,
                   .target = U"talo| |ja| |koira",
                   .codes = U"0188",
                   .target_out = U"talo| |ja koira",
                   .codes_out = U"01"},
                  {.name = "a name after a number is a number word",
                   .source = U"x| |5| |y",
                   .source_index = 5,
                   .target = U"x| |5| |y",
                   .codes = U"0102",
                   .word = {.cls = 8},
                   .target_out = U"x| |5| |y",
                   .codes_out = U"0105",
                   .tags = U"  Nu"},
                  {.name = "olevan before a -va adjective is emptied",
                   .source = U"x| |being| |carrying",
                   .source_index = 5,
                   .target = U"x| |olevan| |kantava",
                   .codes = U"0188",
                   .word = {.cls = 5},
                   .target_out = U"x| || |kantava",
                   .codes_out = U"0188"},
                  {.name = "a number after a verb joins the noun after it",
                   .source = U"x| |5| |houses",
                   .source_index = 5,
                   .target = U"puhua| |5| |talo",
                   .codes = U"0301",
                   .target_out = U"puhua| |5 talo",
                   .codes_out = U"03",
                   .tags = U"  Nu",
                   .more = Genitive_At(5),
                   .check =
                       [] {
                           // The joined slot drops the Nu of the number for the g1 of the noun,
                           // whose genitive was laid at slot 5. The flag there is then cleared, as
                           // in the merge of ison and talon.
                           EXPECT_EQ(TagAt(3), U"g1");
                           EXPECT_EQ(GenitiveFlags[5], 0);
                       }},
                  {.name = "että before a verb is joka and the verb plural",
                   .source = U"x| |that| |speak",
                   .source_index = 5,
                   .target = U"x| |että| |puhua",
                   .codes = U"0188",
                   .word = {.cls = 3},
                   .target_out = U"x| |joka| |puhua",
                   .codes_out = U"0188",
                   .check = Expect_Tag(5, U"pl")},
                  {.name = "a past form right after a verb is a perfect",
                   .source = U"x| |y| |spoke",
                   .source_index = 5,
                   .target = U"x| |y| |puhua",
                   .codes = U"0103",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"x| |y| |puhua",
                   .codes_out = U"0103",
                   .check = Expect_Tense(2)},
                  {.name = "is for on is the auxiliary on",
                   .source = U"x| |on",
                   .source_index = 3,
                   .target = U"x| |is",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .target_out = U"x| |on",
                   .codes_out = U"01",
                   .check = Expect_Class(95)},
                  {.name = "eivät is a negation",
                   .source = U"x| |not",
                   .source_index = 3,
                   .target = U"x| |eivät",
                   .codes = U"29",
                   .word = {.cls = 9},
                   .target_out = U"x| |eivät",
                   .codes_out = U"29",
                   .check = Expect_Class(78)},
                  {.name = "a number word is a number",
                   .source = U"x| |five",
                   .source_index = 3,
                   .target = U"x| |viisi",
                   .codes = U"29",
                   .target_out = U"x| |viisi",
                   .codes_out = U"29",
                   .check = Expect_Class(5)},
              });
}

// Many of these rows correct the word before once the current word is known. An of between two
// nouns goes from 90 to 91, and the second of two adjectives after a preposition goes from 05 to
// 01 when a noun follows. A plural noun marks the noun or adjective before it pl but leaves a
// number alone; iso and 5 both have the code 05, so the tag Nu is what tells them apart.
TEST_F(Tier3Test, TitlesMarksClassesAndInsertedPrepositions) {
    // Herra and smith are joined only in the row that sets CapitalisedWord, and both then come out
    // with a capital. An inserted from or to takes the slot of the current word: lähti and talo in
    // slots 3 and 5 become lähti, from and talo in 3, 5 and 7, with 90 appended for from and no
    // code yet for talo. In the row with a single word there is no slot before it to look at, so
    // nothing is inserted and the trail stays empty.
    Run_Cases(Tier3_Titles_Marks_And_Inserted_Prepositions,
              {
                  {.name = "herra before a capitalised name: one slot",
                   .source = U"x| |Mr| |Smith",
                   .source_index = 5,
                   .target = U"x| |herra| |smith",
                   .codes = U"0101",
                   .target_out = U"x| |Herra Smith",
                   .codes_out = U"01",
                   .more = [] { CapitalisedWord = 1; },
                   .check = Expect_Class(1)},
                  {.name = "herra before a lower-case word stays apart",
                   .source = U"x| |mr| |smith",
                   .source_index = 5,
                   .target = U"x| |herra| |smith",
                   .codes = U"0101",
                   .target_out = U"x| |herra| |smith",
                   .codes_out = U"0101"},
                  {.name = "a plural noun after a noun: both marked plural",
                   .source = U"x| |y| |houses",
                   .source_index = 5,
                   .target = U"x| |koira| |talot",
                   .codes = U"0101",
                   .word = {.plural = 1},
                   .target_out = U"x| |koira| |talot",
                   .codes_out = U"0101",
                   .check =
                       [] {
                           EXPECT_EQ(TagAt(5), U"pl");
                           // The noun before was laid without a plural mark and takes the number
                           // of the noun after it.
                           EXPECT_EQ(TagAt(3), U"pl");
                       }},
                  {.name = "a past form after preposition and noun",
                   .source = U"in| |house| |spoke",
                   .source_index = 5,
                   .target = U"in| |talo| |puhua",
                   .codes = U"9001",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"in| |talo| |puhua",
                   .codes_out = U"9001",
                   .check =
                       [] {
                           // Tense 1 becomes 3 because the codes before the word are 90 and 01.
                           // The slot gets p3 here, not pp, the mark the closing step gives to
                           // tense 3.
                           EXPECT_EQ(Tense, 3);
                           EXPECT_EQ(TagAt(5), U"p3");
                       }},
                  {.name = "a noun after preposition and two adjectives",
                   .source = U"in| |a| |b| |house",
                   .source_index = 7,
                   .target = U"in| |a| |b| |talo",
                   .codes = U"900505",
                   .target_out = U"in| |a| |b| |talo",
                   .codes_out = U"900501"},
                  {.name = "of between a noun and a noun is 91",
                   .source = U"x| |house| |of| |dog",
                   .source_index = 7,
                   .target = U"x| |talo| |of| |koira",
                   .codes = U"290190",
                   .target_out = U"x| |talo| |of| |koira",
                   .codes_out = U"290191"},
                  {.name = "a plural noun after an adjective marks it plural",
                   .source = U"x| |big| |houses",
                   .source_index = 5,
                   .target = U"x| |iso| |talot",
                   .codes = U"0105",
                   .word = {.plural = 1},
                   .target_out = U"x| |iso| |talot",
                   .codes_out = U"0105",
                   .check = Expect_Tag(3, U"pl")},
                  {.name = "a plural noun after a number leaves its tag",
                   .source = U"x| |5| |houses",
                   .source_index = 5,
                   .target = U"x| |5| |talot",
                   .codes = U"0105",
                   .word = {.plural = 1},
                   .target_out = U"x| |5| |talot",
                   .codes_out = U"0105",
                   .tags = U"  Nu",
                   .check = Expect_Tag(3, U"Nu")},
                  {.name = "hänen is a determiner",
                   .source = U"x| |his",
                   .source_index = 3,
                   .target = U"x| |hänen",
                   .codes = U"01",
                   .target_out = U"x| |hänen",
                   .codes_out = U"01",
                   .check = Expect_Class(98)},
                  {.name = "hän is a pronoun",
                   .source = U"x| |he",
                   .source_index = 3,
                   .target = U"x| |hän",
                   .codes = U"88",
                   .target_out = U"x| |hän",
                   .codes_out = U"88",
                   .check = Expect_Class(29)},
                  {.name = "after left, from before the word",
                   .source = U"x| |left| |house",
                   .source_index = 5,
                   .target = U"x| |lähti| |talo",
                   .codes = U"2903",
                   .word = {.cls = 5},
                   .target_out = U"x| |lähti| |from| |talo",
                   .codes_out = U"290390"},
                  {.name = "the first word of a sentence gets no from",
                   .source = U"house| |z",
                   .target = U"talo",
                   .word = {.cls = 5},
                   .target_out = U"talo",
                   .codes_out = U""},
                  {.name = "after puhua, to before a noun",
                   .source = U"x| |speak| |dog",
                   .source_index = 5,
                   .target = U"x| |puhua| |koira",
                   .codes = U"2903",
                   .target_out = U"x| |puhua| |to| |koira",
                   .codes_out = U"290390"},
              });
}

// The form follows the person and time of the word before menossa: olen gives aion, olin gives
// aikoin, olivat gives aikoivat. English is, are, was and were in that place give the same forms
// as on, ovat, oli and olivat. A subject such as talo stays in front of the new form. Since on
// menossa also sits inside hän on menossa, both the bare phrase and the one with a subject have a
// row.
TEST_F(Tier3Test, GoingToRewritesEveryRowIntoAFinnishForm) {
    struct Case {
        const char32_t* slot;
        const char32_t* form;
    } const cases[] = {
        {U"olen menossa", U"aion"},
        {U"olet menossa", U"aiot"},
        {U"olemme menossa", U"aiomme"},
        {U"he ovat menossa", U"they aikovat"},
        {U"hän on menossa", U"hän aikoo"},
        {U"se on menossa", U"se aikoo"},
        {U"on menossa", U"aikoo"},
        {U"olin menossa", U"aikoin"},
        {U"olit menossa", U"aikoit"},
        {U"olimme menossa", U"aikoimme"},
        {U"he olivat menossa", U"they aikoivat"},
        {U"hän oli menossa", U"hän aikoi"},
        {U"se oli menossa", U"se aikoi"},
        {U"talo on menossa", U"talo aikoo"},
        {U"talot ovat menossa", U"talot aikovat"},
        {U"talo is menossa", U"talo aikoo"},
        {U"talot are menossa", U"talot aikovat"},
        {U"talo was menossa", U"talo aikoi"},
        {U"talot were menossa", U"talot aikoivat"},
        {U"talo oli menossa", U"talo aikoi"},
        {U"talot olivat menossa", U"talot aikoivat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.slot));
        // The class starts at 3, so the 8 checked below has to come from the rewrite.
        Lay({.source = U"going", .target = c.slot, .word = {.cls = 3}});
        Translate_Going_To();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.form));
        EXPECT_EQ(WordClass, 8);
        EXPECT_FALSE(Contains(T(0), U"menossa"));
    }
}

// The going-to rule with a small English-to-Finnish dictionary served from
// memory.
class Tier3GoingToTest : public Tier3Test {
  protected:
    // The order counts: channels are closed before the files served from memory are dropped, and
    // the folder, the files and the emptied state are in place before Load_Dictionaries runs. The
    // state is global and outlives a test in the same program, so whatever an earlier test loaded
    // has to go first.
    void SetUp() override {
        Tier3Test::SetUp();
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(QUORVA_TEST_FIXTURES);
        // One fixture text supplies both files. A failed ASSERT leaves SetUp at once; GoogleTest
        // then skips the test body but still calls TearDown.
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/dictionary.txt", U"English.db", U"finnish.wds"));
        Serve_From_Memory(U"Finnish.db", "");
        Reset_Lookup_State();
        // Emptied before the load, so that no index of an earlier test's dictionary is mixed with
        // this one.
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        Direction = U"QUORVA_ES";
        // Stays open for the body of the test and is closed by TearDown.
        Open_Channel(kEntryChannel, U"finnish.wds", ChannelMode::Input);
    }
    // Channels first again, since one is still open on a file in memory. Forgetting the files
    // keeps this small dictionary away from the tests that follow.
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }
};

// Am going, to and buy are source slots 3, 5 and 7. With to in its place the word after it
// decides, and buy is a verb in the fixture dictionary, so olen menossa becomes aion. Buy is
// looked up while am going is still the current word, so the slot, the separator and the headword
// must afterwards be those of am going.
TEST_F(Tier3GoingToTest, AVerbAfterToTurnsTheMenossaPhraseIntoAikoa) {
    Lay({.source = U"i| |am going| |to| |buy| |z",
         .source_index = 3,
         .target = U"x| |olen menossa",
         .codes = U"29",
         .word = {.cls = 9, .headword = U"am going"}});
    // Slot 4 lies just past the laid target, so it shows whether the lookup of buy left text
    // behind.
    TargetWords[4] = U" ";  // the separator the driver copied after the word
    Tier3_Going_To();
    EXPECT_EQ(To_Utf8(T(0)), "aion");
    EXPECT_EQ(TargetIndex, 3);
    // From 9 to 8, the class Translate_Going_To sets along with the new form.
    EXPECT_EQ(WordClass, 8);
    EXPECT_EQ(TargetWords[4], U" ");
    EXPECT_EQ(Headword, U"am going");
}

TEST_F(Tier3GoingToTest, TheProbeLeavesTheCurrentWordAsItWas) {
    // The rows give up at different points: car is found but is a noun, fly is not found, and home
    // stands where to is needed although the verb buy comes after it. The word must be left
    // untouched in the same way after all three.
    struct Case {
        const char32_t* source;
    } const cases[] = {
        {U"i| |am going| |to| |car| |z"},    // a noun after "to"
        {U"i| |am going| |to| |fly| |z"},    // a word the dictionary lacks
        {U"i| |am going| |home| |buy| |z"},  // no "to"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        // The word carries class 9, tense 2 and its own headword, so values taken over from car or
        // fly would show in the checks below.
        Lay({.source = c.source,
             .source_index = 3,
             .target = U"x| |olen menossa",
             .codes = U"29",
             .word = {.cls = 9, .plural = 0, .tense = 2, .headword = U"am going"}});
        TargetWords[4] = U" ";
        Tier3_Going_To();
        EXPECT_EQ(To_Utf8(T(0)), "olen menossa");
        EXPECT_EQ(TargetIndex, 3);
        EXPECT_EQ(WordClass, 9);
        EXPECT_EQ(Tense, 2);
        EXPECT_EQ(Headword, U"am going");
        EXPECT_EQ(TargetWords[4], U" ");
        // Zero even after car was found; left set, that hit would pass for one of the current
        // word.
        EXPECT_EQ(LookupFound, 0);
    }
}

}  // namespace
}  // namespace quorva::tier3_test

namespace quorva::tier3_test {
namespace {

// A verb that opens a longer dictionary phrase takes the phrase's
// translation; the word's tense and number and RuleFired stay as they were.
TEST_F(Tier3GoingToTest, AVerbTakesTheLongestPhraseAndKeepsItsFlags) {
    // The word is not laid ready-made here. The target and the trail start empty and a real lookup
    // of buy fills slot 1, so the rule starts from the state a lookup leaves.
    Reset_Sentence_State();
    testing_support::Lay_Slots(U"buy| |up| |z", 1, U"", U"");
    TargetIndex = 0;
    WordStartTargetPos = 0;
    LookupWord = U"buy";
    PreferNoun = 0;
    Look_Up_Word(0, U"");
    // Fatal checks, since without buy in slot 1 the rule would have no short translation to
    // replace with the longer one.
    ASSERT_GT(LookupFound, 0);
    ASSERT_EQ(TargetIndex, 1);
    // Set after the lookup, which could write such flags itself. None of the values is 0, so a
    // rule that cleared them while it fetched the phrase would fail the checks below.
    WordClass = 3;
    Tense = 1;
    Plural = 1;
    RuleFired = 7;
    Tier3_Realignment_Modal_Perfects_And_Question_Words();
    EXPECT_EQ(To_Utf8(T(0)), "ostaa loppuun");
    // Buy up covers source slots 1 to 3, so the position moves from buy to up and the sentence
    // goes on with z in slot 5. If it stayed at 1, up would be translated again on its own.
    EXPECT_EQ(SourceIndex, 3);
    EXPECT_EQ(Tense, 1);
    EXPECT_EQ(Plural, 1);
    EXPECT_EQ(RuleFired, 7);
}

}  // namespace
}  // namespace quorva::tier3_test
