// The ending table of single words on the small word table: the exits for
// function words, names, pronouns, acronyms and numbers, the whole-word rows,
// the listed words that correct the paradigms, the verb forms, and what the
// current target slot holds after a call.
#include <gtest/gtest.h>

#include <map>

#include "declension_fixture.h"
#include "enfi/declension/acronym_endings.h"

namespace quorva {
namespace {

using namespace declension_test;

class DeclensionWords : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Fixture_Word_Tables();
        Set_Current_Target(U"talo");
    }
};

struct WordCase {
    Text word;
    long mode;
    long wordClass;
    long plural;
    long cut;
    std::map<int, Text> slots;  // the slots checked; every other slot is not
};

void Expect_Table(const WordCase& c) {
    Set_Current_Target(U"talo");
    WordClass = c.wordClass;
    Plural = c.plural;
    Text word = c.word;
    Get_Finnish_Endings(c.mode, word);
    EXPECT_EQ(EndingCut, c.cut) << To_Utf8(c.word) << " mode " << c.mode;
    for (const auto& [slot, ending] : c.slots)
        EXPECT_EQ(FinnishEndings[slot], ending) << To_Utf8(c.word) << " mode " << c.mode << " slot " << slot;
}

TEST_F(DeclensionWords, ExitsAndWholeWordRows) {
    const WordCase cases[] = {
        // A genitive-like adjective stays as it is in the singular only.
        {U"suuren", 1, 5, 0, 0, {{1, U""}}},
        {U"suuren", 1, 5, 1, 2, {{1, U"enin"}}},
        // A capitalised name in -ton; the lower-case word is not one.
        {U"Boston",
         1,
         2,
         0,
         2,
         {{1, U"onin"}, {3, U"onit"}, {5, U"oni"}, {6, U"oni"}, {7, U"onia"}, {8, U"oniin"}}},
        {U"paljon", 1, 1, 0, 2, {{1, U"on"}, {9, U"on"}}},
        {U"Sunset Drive", 1, 2, 0, 2, {{1, U"ve"}, {7, U"ve"}}},
        {U"minä", 2, 1, 0, 3, {{1, U"inun"}, {2, U""}}},
        {U"me", 1, 1, 0, 2, {{1, U"meidän"}, {3, U""}}},
        {U"Hän", 1, 1, 0, 3, {{1, U"hänen"}}},
        {U"nämä", 1, 1, 1, 3, {{2, U"äiden"}, {4, U"äitä"}, {9, U"äihin"}}},
        {U"Vantaa", 1, 2, 0, 3, {{1, U"taan"}, {2, U"taan"}, {3, U"taa"}, {9, U"taa"}}},
        {U"beirut", 1, 2, 0, 3, {{1, U"rutin"}, {5, U"ruti"}, {2, U""}}},
        // An acronym declines by the Finnish name of its last letter.
        {U"USA", 1, 2, 0, 3, {{1, U"USA:n"}, {3, U"USA"}, {7, U"USA:ta"}, {8, U"USA:han"}, {9, U"USA:ihin"}}},
        {U"EU", 1, 2, 0, 2, {{1, U"EU:n"}, {2, U"EU:iden"}, {4, U"EU:ita"}, {5, U"EU:"}, {8, U"EU:hun"}}},
        {U"BBC", 1, 2, 0, 3, {{1, U"BBC:n"}, {4, U"BBC:itä"}, {5, U"BBC:"}, {7, U"BBC:tä"}, {8, U"BBC:hen"}}},
        {U"NHS", 1, 2, 0, 3, {{1, U"NHS:n"}, {4, U"NHS:iä"}, {7, U"NHS:ää"}, {8, U"NHS:ään"}}},
        {U"UK", 1, 2, 0, 2, {{5, U"UK:"}, {7, U"UK:ta"}, {8, U"UK:hon"}}},
        {U"NATO", 1, 2, 0, 4, {{1, U"NATO:n"}, {8, U"NATO:hon"}}},
        {U"ry", 1, 1, 0, 2, {{1, U"ry:n"}}},
        {U"ko", 1, 1, 0, 2, {{1, U"kon"}, {3, U"ko"}, {9, U"koiin"}}},
        {U"yö", 1, 1, 0, 2, {{1, U"yön"}, {2, U"öiden"}, {5, U"yö"}, {8, U"yöhön"}, {9, U"öihin"}}},
        {U"Vanha", 1, 5, 0, 2, {{1, U"han"}}},  // "ends in" compares as written: generic endings
        {U"isovanha", 1, 5, 0, 4, {{1, U"anhan"}, {4, U"anhoja"}, {9, U"anhoihin"}}},
        {U"tuo", 1, 29, 0, 3, {{1, U"tuon"}, {3, U"nuo"}, {6, U"noi"}}},
        {U"kerta", 1, 1, 0, 5, {{1, U"kerran"}, {3, U"kerrat"}, {6, U"kerroi"}}},
        {U"uusi", 1, 5, 0, 4, {{1, U"uuden"}, {7, U"uutta"}}},
        {U"uusi", 2, 5, 0, 4, {{1, U""}}},  // a verb "uusi" is no adjective
        {U"kovasti", 1, 5, 0, 4, {{1, U"asti"}, {9, U"asti"}}},
        {U"tärkeä", 1, 5, 0, 4, {{1, U"rkeän"}, {4, U"rkeitä"}}},
        {U"2005", 1, 5, 0, 3, {{1, U"005"}, {9, U"005"}}},
        {U"", 1, 1, 0, 3, {{1, U""}}},
        {U"taksi", 1, 1, 0, 3, {{1, U"ksin"}, {4, U"kseja"}}},
        {U"kertaa", 1, 1, 0, 3, {{1, U"ta"}, {9, U"ta"}}},
        {U"ruotsin", 1, 1, 0, 3, {{1, U"sin"}}},
        {U"syö", 2, 3, 0, 3, {{1, U"syö"}, {8, U"syö"}, {9, U""}}},
        {U"kanavoida", 2, 3, 0, 4, {{1, U"oi"}, {3, U"oitu"}, {7, U"oisi"}}},
    };
    for (const WordCase& c : cases)
        Expect_Table(c);
}

TEST_F(DeclensionWords, ListedWordsCorrectTheParadigms) {
    const WordCase cases[] = {
        // Whole tables: "rae" only when no paradigm matched, "-leveä" always.
        {U"rae", 1, 1, 0, 3, {{1, U"rakeen"}, {3, U"rakeet"}, {8, U"rakeeseen"}, {4, U"rakeita"}}},
        {U"leveä", 1, 5, 0, 3, {{1, U"veän"}, {9, U"veihin"}, {3, U""}}},
        // Three rows in turn: "-kkaus" gives slot 3, "-pakkaus" the rest.
        {U"pakkaus", 1, 1, 0, 0, {{1, U"kauksen"}, {2, U"kausten"}, {3, U"kaukset"}, {8, U"kaukseen"}}},
        // The listed partitive of "-uhelin" over the paradigm of "elin".
        {U"puhelin", 1, 1, 0, 4, {{1, U"elimen"}, {4, U"elimia"}, {7, U"elinta"}}},
        // "vesi" itself takes the later row, a compound the earlier one.
        {U"vesi", 1, 1, 0, 4, {{1, U"veden"}, {9, U"vesiin"}}},
        {U"merivesi", 1, 1, 0, 4, {{9, U"esiin"}}},
        // Vowel harmony of -linen by the letters before it; -llinen by the
        // whole word; -nen by the four letters before it.
        {U"kansainvälinen", 1, 5, 0, 4, {{1, U"isen"}, {4, U"isiä"}, {7, U"istä"}}},
        {U"kielellinen", 1, 5, 0, 4, {{4, U"siä"}, {7, U"stä"}}},
        {U"hevonen", 1, 1, 0, 3, {{1, U"sen"}, {4, U"sia"}, {7, U"sta"}}},
        // Comparatives: stems from the genitive, harmony of the partitives.
        {U"parempi", 1, 5, 0, 4, {{5, U"emma"}, {6, U"emmi"}, {4, U"empia"}, {9, U"mpiin"}}},
        {U"pienempi", 1, 5, 0, 4, {{4, U"empiä"}}},
        // Whole tables with their own cut.
        {U"hirveä", 1, 5, 0, 4, {{1, U"rveän"}, {3, U"rveät"}, {9, U"rveihin"}}},
        {U"taivas", 1, 1, 0, 4, {{1, U"ivaan"}, {5, U"ivaa"}, {9, U"ivaisiin"}}},
        // Without a paradigm the row's endings follow the whole word.
        {U"raskas", 1, 5, 0, 0, {{3, U"kaat"}, {7, U"kasta"}, {9, U"kaisiin"}}},
        // A passive participle in -lty: the weak grade before the genitive,
        // the nominative plural and the stem (epäillyn, epäillyt), the strong
        // one in the partitive.
        {U"epäilty", 1, 1, 0, 2, {{1, U"lyn"}, {3, U"lyt"}, {5, U"ly"}, {7, U"tyä"}}},
        // The plural stem of "-päin" keeps the cut of its paradigm.
        {U"näppäin", 1, 1, 0, 4, {{1, U"päimen"}, {5, U"päime"}, {6, U"päimi"}}},
        // "housut" keeps a cut of 5 only after a match.
        {U"housut", 1, 1, 1, 2, {{1, U"utin"}}},
    };
    for (const WordCase& c : cases)
        Expect_Table(c);
}

TEST_F(DeclensionWords, VerbFormsFromTheTableAndTheCorrections) {
    const WordCase cases[] = {
        // The five-letter key of the first entry; the past stem from row
        // "-ietää", the participle from the passive past.
        {U"tietää",
         2,
         3,
         0,
         5,
         {{1, U"iedä"},
          {2, U"iesi"},
          {3, U"iedetty"},
          {4, U"iennyt"},
          {5, U"ienneet"},
          {6, U"iedettiin"},
          {7, U"ietäisi"}}},
        {U"auttaa", 2, 3, 0, 4, {{1, U"ta"}, {2, U"ttoi"}, {3, U"tettu"}, {6, U"tettiin"}, {7, U"ttaisi"}}},
        {U"puhua", 2, 3, 0, 4, {{1, U"uhu"}, {3, U"uhuttu"}, {4, U"uhunut"}}},
        {U"antaa", 2, 3, 1, 4, {{1, U"ntaa"}}},
        {U"antaa", 2, 3, 0, 4, {{1, U""}}},
        {U"makaa", 2, 3, 0, 4, {{1, U"akaa"}, {4, U"aannut"}}},
        {U"ämpiä", 2, 3, 0, 4, {{1, U"mpi"}, {3, U"mmitty"}}},
        // "-kkua" takes the weak grade in the present stem (nuku-n).
        {U"nukkua", 2, 3, 0, 4, {{1, U"ku"}, {2, U"kkui"}, {3, U"kuttu"}}},
        {U"kaivata", 2, 3, 0, 4, {{1, U"ipaa"}, {2, U"ipasi"}, {4, U"ivannut"}, {6, U"ivattiin"}}},
        {U"vingaista", 2, 3, 0, 6, {{1, U"kaise"}, {3, U"gaistu"}, {7, U"kaisisi"}}},
        {U"tehdä", 2, 3, 0, 4, {{1, U""}, {3, U""}}},
        {U"tuntematon", 2, 3, 0, 4, {{1, U""}, {7, U""}}},
    };
    for (const WordCase& c : cases)
        Expect_Table(c);
}

TEST_F(DeclensionWords, FunctionWordInTheCurrentSlotBlocksEveryWord) {
    for (const Text current : {U"ja", U"paljon", U"aina"}) {
        Set_Current_Target(current);
        Text word = U"talo";
        Get_Finnish_Endings(1, word);
        EXPECT_EQ(EndingCut, 0) << To_Utf8(current);
        EXPECT_EQ(FinnishEndings[1], U"") << To_Utf8(current);
    }
}

TEST_F(DeclensionWords, WithoutACurrentTargetWordTheTableStaysEmpty) {
    TargetIndex = 5000;
    Text word = U"talo";
    Get_Finnish_Endings(1, word);
    EXPECT_EQ(EndingCut, 0);
    EXPECT_EQ(FinnishEndings[1], U"");
    TargetIndex = -1;
    Get_Finnish_Endings(1, word);
    EXPECT_EQ(EndingCut, 0);
}

TEST_F(DeclensionWords, RewrittenWordsAndTheCurrentSlot) {
    // The current slot passed itself is declined as "vaate" and gets its
    // text back.
    Set_Current_Target(U"vaatteet");
    Get_Finnish_Endings(1, TargetWords[TargetIndex]);
    EXPECT_EQ(TargetWords[1], U"vaatteet");
    const auto vaatteet = Table();
    const long vaatteetCut = EndingCut;
    Text vaate = U"vaate";
    Get_Finnish_Endings(1, vaate);
    EXPECT_EQ(Table(), vaatteet);
    EXPECT_EQ(EndingCut, vaatteetCut);

    // "joka" in another slot is declined as "jokainen" and keeps that text;
    // as the current target word it is the relative pronoun, whose case
    // forms are built on its own stems (jolla, joissa), the word unchanged.
    Set_Current_Target(U"talo");
    Text joka = U"joka";
    Get_Finnish_Endings(1, joka);
    EXPECT_EQ(joka, U"jokainen");
    EXPECT_EQ(EndingCut, 4);
    EXPECT_EQ(FinnishEndings[1], U"sen");  // the row for -ainen
    Set_Current_Target(U"joka");
    Get_Finnish_Endings(1, TargetWords[1]);
    EXPECT_EQ(TargetWords[1], U"joka");
    EXPECT_EQ(EndingCut, 4);
    EXPECT_EQ(FinnishEndings[1], U"jonka");
    EXPECT_EQ(FinnishEndings[5], U"jo");
    EXPECT_EQ(FinnishEndings[6], U"joi");
    EXPECT_EQ(FinnishEndings[8], U"johon");
    // Any other word in that slot still takes no endings.
    Text talo = U"talo";
    Get_Finnish_Endings(1, talo);
    EXPECT_EQ(EndingCut, 0);
    EXPECT_EQ(FinnishEndings[1], U"");

    // A number with a colon loses it; the slot gets its text back.
    Set_Current_Target(U"1995:");
    Get_Finnish_Endings(1, TargetWords[1]);
    EXPECT_EQ(EndingCut, 3);
    EXPECT_EQ(FinnishEndings[1], U"995");
    EXPECT_EQ(TargetWords[1], U"1995:");

    // Verb forms never write the slot back: a rewrite stays.
    Set_Current_Target(U"joka");
    Text other = U"vaatteet";
    TargetIndex = 3;
    TargetWords[3] = other;
    Get_Finnish_Endings(2, TargetWords[3]);
    EXPECT_EQ(TargetWords[3], U"vaate");

    // Another mode stops after the early exits, without write-back.
    Set_Current_Target(U"täytyä");
    Get_Finnish_Endings(3, TargetWords[1]);
    EXPECT_EQ(EndingCut, 0);
    EXPECT_EQ(FinnishEndings[1], U"yty");
    EXPECT_EQ(FinnishEndings[2], U"ytyi");
}

// An ending that a rule put on an acronym as on a word ("BBCille",
// "UKissa", "EU:een") comes out after a colon, in the form of the last
// letter's name; what is no case ending is refused.
TEST(AcronymCaseForms, EndingFollowsTheLastLettersName) {
    const struct {
        const char32_t* word;
        const char32_t* ending;
        const char32_t* form;
    } cases[] = {
        {U"BBC", U"ille", U"BBC:lle"}, {U"BBC", U"ssa", U"BBC:ssä"}, {U"BBC", U"in", U"BBC:n"},
        {U"BBC", U"een", U"BBC:hen"},  {U"UK", U"issa", U"UK:ssa"},  {U"EU", U":een", U"EU:hun"},
        {U"USA", U"ään", U"USA:han"},  {U"NHS", U"iin", U"NHS:ään"}, {U"UN", U"a", U"UN:ää"},
        {U"FBI", U"hin", U"FBI:hin"},  {U"CNN", U"llä", U"CNN:llä"}, {U"EU", U"ksi", U"EU:ksi"},
        {U"FBI", U"na", U"FBI:nä"},    {U"USA", U"", U"USA"},        {U"USA", U"kaan", U""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(To_Utf8(Acronym_Case_Form(c.word, c.ending)), To_Utf8(c.form))
            << To_Utf8(c.word) << " + " << To_Utf8(c.ending);
    EXPECT_TRUE(Is_Acronym_Word(U"NATO"));
    EXPECT_FALSE(Is_Acronym_Word(U"A"));
    EXPECT_FALSE(Is_Acronym_Word(U"Nato"));
    EXPECT_FALSE(Is_Acronym_Word(U"U.S."));
    EXPECT_FALSE(Is_Acronym_Word(U"G20"));
    EXPECT_FALSE(Is_Acronym_Word(U"ABCDEF"));
}

}  // namespace
}  // namespace quorva
