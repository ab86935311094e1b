// Every input that once crashed or hung a fuzz target, and the seeds of its
// corpus: text through the Translate command in both directions (each must
// finish and give text), damaged data files (each must load and let a
// translation finish) and user databases (no markup of theirs in a
// translation).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/lookup.h"
#include "fuzzer/data_file_case.h"
#include "fuzzer/user_database_case.h"
#include "runtime/channels.h"
#include "shell/headless.h"

namespace quorva {

namespace {

void Check_Input(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const Text text = From_Utf8(bytes.str());
    SCOPED_TRACE(path.filename().string());
    Text finnish_to_english = Headless_Translate(text, false);
    Text english_to_finnish = Headless_Translate(text, true);
    if (!Trim(text).empty()) {
        EXPECT_FALSE(Trim(finnish_to_english).empty());
        EXPECT_FALSE(Trim(english_to_finnish).empty());
    }
}

}  // namespace

TEST(FuzzRegressions, SavedInputsTranslateInBothDirections) {
    Set_Program_Folder(std::string(QUORVA_SOURCE_DIR) + "/tests/driver/fixtures/dictionary");
    Load_Dictionaries();
    for (const char* name : {"regressions", "corpus"}) {
        const std::filesystem::path folder = std::string(QUORVA_SOURCE_DIR) + "/tests/fuzz/" + name;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (!file.is_regular_file() || file.path().filename().string().starts_with(".")) continue;
            Check_Input(file.path());
        }
    }
}

// A damaged data file may give any translation, but never one that grows
// out of all proportion to the input (an entry file without line breaks once
// printed megabytes for a dozen words), and the working files translate as
// before once they are back.
TEST(FuzzRegressions, SavedDamagedDataFilesLoadAndTranslate) {
    const std::filesystem::path fixture =
        std::string(QUORVA_SOURCE_DIR) + "/tests/driver/fixtures/dictionary";
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
        ("quorva_fuzz_data_replay-" + std::to_string(getpid()));  // one folder per process: runs may overlap
    using Case = quorva_fuzz::DataFileCase;
    Set_Program_Folder(fixture.string());
    Load_Dictionaries();
    const Text finnish_before = Headless_Translate(Case::kFinnishSentences, false);
    const Text english_before = Headless_Translate(Case::kEnglishSentences, true);

    Case data_case(fixture, scratch);
    const std::filesystem::path folder =
        std::string(QUORVA_SOURCE_DIR) + "/tests/fuzz/regressions/data_files";
    long replayed = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (!file.is_regular_file() || file.path().filename().string().starts_with(".")) continue;
        SCOPED_TRACE(file.path().filename().string());
        std::ifstream in(file.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto [finnish, english] =
            data_case.Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        EXPECT_LT(finnish.size(), 2000u);
        EXPECT_LT(english.size(), 2000u);
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "no saved data files under " << folder;
    std::filesystem::remove_all(scratch);

    Set_Program_Folder(fixture.string());
    Load_Dictionaries();
    EXPECT_EQ(Headless_Translate(Case::kFinnishSentences, false), finnish_before);
    EXPECT_EQ(Headless_Translate(Case::kEnglishSentences, true), english_before);
}

// The seeds of the user-database target and the inputs it once failed on:
// the entries are found (the seeds' words are in them) and no brace of the
// file reaches a translation.
TEST(FuzzRegressions, SavedUserDatabasesLeakNoMarkup) {
    const std::filesystem::path source = QUORVA_SOURCE_DIR;
    quorva_fuzz::UserDatabaseCase user_case(
        source / "tests/driver/fixtures/dictionary",
        std::filesystem::temp_directory_path() / ("quorva_fuzz_user_replay-" + std::to_string(getpid())));
    long replayed = 0;
    for (const char* name : {"tests/fuzz/corpus_user_databases", "tests/fuzz/regressions/user_databases"}) {
        std::error_code missing;
        for (const auto& file : std::filesystem::directory_iterator(source / name, missing)) {
            if (!file.is_regular_file() || file.path().filename().string().starts_with(".")) continue;
            SCOPED_TRACE(file.path().filename().string());
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto result = user_case.Run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            EXPECT_FALSE(result.Leaks_Markup()) << To_Utf8(result.finnish_to_english) << " / "
                                                << To_Utf8(result.english_to_finnish);
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
    // The seeds' entries are used: "kissa{1}tiger" stands in one of them.
    const std::string seed = "\r\nkissa{1}tiger\r\n";
    const auto result = user_case.Run(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
    EXPECT_NE(LCase(result.finnish_to_english).find(U"tiger"), Text::npos) << To_Utf8(result.finnish_to_english);
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("quorva_fuzz_user_replay-" + std::to_string(getpid())));
}

}  // namespace quorva
