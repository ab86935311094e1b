// Whole Finnish sentences with unknown words through the headless main
// window and the built dictionary: a compound of two known words becomes one
// slot of their English, and an invented word goes through as written and is
// listed once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "dictionary/lookup.h"
#include "fianalyser/unknown_words/part_analysis_memo.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

class UnknownWordSentenceTest : public ::testing::Test {
  protected:
    // Loads the built dictionary from a copy in a fresh folder; false when it
    // has not been built.
    bool Use_Built_Dictionary() {
        const fs::path source = QUORVA_PROGRAM_DIR;
        if (!fs::exists(source / "Finnish.db") || !fs::exists(source / "English.wds")) return false;
        folder_ = fs::temp_directory_path() / ("quorva-unknown-words-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Quorva.mph"}) {
            if (fs::exists(source / name)) fs::copy_file(source / name, folder_ / name);
        }
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(folder_.string());
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        return true;
    }
    void TearDown() override {
        Close_All_Channels();
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    ScopedScriptedUi ui_;
    fs::path folder_;
};

TEST_F(UnknownWordSentenceTest, ACompoundOfTwoKnownWordsIsOneSlotOfTheirEnglish) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text compound;
    } cases[] = {
        {U"Kivitalo on suuri.", U"stone house"},
        {U"Järvitalo on vanha.", U"lake house"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.finnish));
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_EQ(To_Utf8(LCase(TargetWords[1])), To_Utf8(c.compound));
        EXPECT_TRUE(Starts_With(LCase(english), c.compound + U" ")) << To_Utf8(english);
    }
}

TEST_F(UnknownWordSentenceTest, AnInventedWordGoesThroughAsWrittenAndIsListedOnce) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const Text english = Headless_Translate(U"Qwertyzxcvb on suuri ja qwertyzxcvb on pieni.", false);
    EXPECT_TRUE(Starts_With(english, U"Qwertyzxcvb ")) << To_Utf8(english);
    EXPECT_TRUE(Contains(english, U" qwertyzxcvb ")) << To_Utf8(english);
    ASSERT_EQ(Form1.Combo1.ListCount(), 1);
    EXPECT_EQ(To_Utf8(Form1.Combo1.List(0)), "qwertyzxcvb");
}

// Compounds of news text, whose parts the passes analyse more than once:
// every replay of a kept analysis writes what the analysis run in its place
// writes, and the translation is the one made without the memo.
TEST_F(UnknownWordSentenceTest, KeptPartAnalysesReplayExactlyWhatTheAnalysisWrites) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const Text text =
        U"Kaupunginvaltuusto hyväksyi eilen uuden liikennesuunnitelman.\n"
        U"Ympäristöministeriön virkamiehet vierailivat rautatieasemalla.\n"
        U"Jalkapallojoukkueen valmentaja kertoi lehdistötilaisuudessa uusista pelaajista.\n"
        U"Terveydenhuoltojärjestelmän uudistus herätti keskustelua eduskuntatalossa.\n"
        U"Sähköautojen latauspisteitä rakennetaan kauppakeskusten pysäköintialueille.\n"
        U"Kesämökkiläiset valittivat järvenrantatontin verotuksesta.\n"
        U"Lentokenttäbussi lähtee linja-autoasemalta puolen tunnin välein.\n"
        U"Työttömyysturvan muutokset koskevat erityisesti nuoria työnhakijoita.\n"
        U"Kansainvälisessä ilmastokokouksessa sovittiin päästövähennyksistä.\n"
        U"Metsäteollisuusyhtiön tuotantolaitos suljetaan ensi vuonna.";
    Set_Part_Memo_Mode(PartMemoMode::Off);
    const Text plain = Headless_Translate(text, false);
    Set_Part_Memo_Mode(PartMemoMode::Checked);
    const Text checked = Headless_Translate(text, false);
    const PartMemoCounts counts = Part_Memo_Counts();
    Set_Part_Memo_Mode(PartMemoMode::On);
    const Text remembered = Headless_Translate(text, false);
    EXPECT_GT(counts.replays, 0);
    EXPECT_EQ(counts.mismatches, 0);
    EXPECT_EQ(To_Utf8(checked), To_Utf8(plain));
    EXPECT_EQ(To_Utf8(remembered), To_Utf8(plain));
}

}  // namespace
}  // namespace quorva
