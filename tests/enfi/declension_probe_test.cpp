// The paradigm lookup of the declension on a small word table: the order of
// the probes, the first occurrence of an ending, three-letter hits on padded
// and four-letter entries, five-letter hits taken with a cut of four, a hit
// without a paradigm, and the generic endings when nothing matches.
#include <gtest/gtest.h>

#include "declension_fixture.h"

namespace quorva {
namespace {

using namespace declension_test;

class DeclensionProbes : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Fixture_Word_Tables();
        Set_Current_Target(U"talo");
    }
};

struct ProbeCase {
    Text word;
    long cut;
    // Genitive singular, nominative plural, partitive plural, plural stem,
    // illative singular: whole forms built from the table.
    std::array<Text, 5> forms;
};

TEST_F(DeclensionProbes, FinalLettersChooseTheParadigmAndItsCut) {
    const ProbeCase cases[] = {
        // Four-letter entry; slots 3 and 6 derived from slots 1 and 9.
        {U"talo", 4, {U"talon", U"talot", U"taloja", U"taloi", U"taloon"}},
        // The five-letter entry wins over "issa", its cut of 5 ends as 4.
        {U"kissa", 4, {U"kissan", U"kissat", U"kissoja", U"kissoi", U"kissaan"}},
        // No "assa": the three-letter probe finds the padded entry "_ssa"
        // first and drops its filler.
        {U"massa", 3, {U"massan", U"massat", U"massoja", U"massoi", U"massaan"}},
        // "nta/" occurs first in "unta", before "inta"; a three-letter hit
        // reads the forms without their first letter. The plural stem takes
        // the grade of the singular stem ("ranna"), as before a local case.
        {U"ranta", 3, {U"rannan", U"rannat", U"rantoja", U"ranni", U"rantaan"}},
        // A three-letter word probes its three letters first, so the
        // five-letter entry "koala" never sees it.
        {U"ala", 3, {U"alan", U"alat", U"aloja", U"aloi", U"alaan"}},
        // Slot 6 comes from the illative plural ("unti"), not the paradigm's
        // own, in the grade of the singular stem.
        {U"lunta", 4, {U"lunnan", U"lunnat", U"luntoja", U"lunni", U"luntaan"}},
    };
    for (const ProbeCase& c : cases) {
        Text word = c.word;
        Get_Finnish_Endings(1, word);
        EXPECT_EQ(EndingCut, c.cut) << To_Utf8(c.word);
        const long slots[] = {1, 3, 4, 6, 8};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Form(word, slots[i]), c.forms[i]) << To_Utf8(c.word) << " slot " << slots[i];
    }
}

TEST_F(DeclensionProbes, AnEndingWithoutParadigmLeavesTheTableEmptyWithItsCut) {
    Text word = U"kulli";
    Get_Finnish_Endings(1, word);
    EXPECT_EQ(EndingCut, 4);
    for (const Text& slot : Table())
        EXPECT_EQ(slot, U"");
}

TEST_F(DeclensionProbes, UnmatchedWordsGetTheGenericEndings) {
    // A vowel-final word lengthens its vowel in the illative; a consonant-final
    // one takes "i" before every ending.
    Text hula = U"hula";
    Get_Finnish_Endings(1, hula);
    EXPECT_EQ(EndingCut, 2);
    EXPECT_EQ(Form(hula, 1), U"hulan");
    EXPECT_EQ(Form(hula, 7), U"hula");
    EXPECT_EQ(Form(hula, 8), U"hulaan");

    Text klub = U"klub";
    Get_Finnish_Endings(1, klub);
    EXPECT_EQ(EndingCut, 2);
    EXPECT_EQ(Form(klub, 1), U"klubin");
    EXPECT_EQ(Form(klub, 9), U"klubeihin");
}

TEST_F(DeclensionProbes, EveryCallStartsFromAnEmptyTable) {
    Text talo = U"talo";
    Get_Finnish_Endings(1, talo);
    Text pronoun = U"minä";
    Get_Finnish_Endings(1, pronoun);
    EXPECT_EQ(EndingCut, 3);
    const std::array<Text, 9> expected = {U"inun", U"", U"", U"", U"", U"", U"", U"", U""};
    EXPECT_EQ(Table(), expected);
    EXPECT_EQ(FinnishEndings[0], U"");
    EXPECT_EQ(FinnishEndings[10], U"");
}

TEST_F(DeclensionProbes, EmptyOrMissingTablesGiveGenericEndingsWithoutFailing) {
    ParadigmEndings.clear();
    ParadigmEndings5.clear();
    InflectionParadigms.ReDim(-1);
    Text talo = U"talo";
    Get_Finnish_Endings(1, talo);
    EXPECT_EQ(EndingCut, 2);
    EXPECT_EQ(Form(talo, 1), U"talon");
}

}  // namespace
}  // namespace quorva
