// A translation run over the small fixture dictionary (fixtures/dictionary),
// copied into a fresh program folder for every test so that user databases
// can be written and deleted there.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/lookup_work.h"
#include "driver/translate.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "runtime/yield.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "windows/forms.h"

namespace quorva {

// State lives in globals shared by the tests of one process, so SetUp puts back what an earlier
// test may have changed before the next one translates.
class TranslationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("quorva-driver-" + std::to_string(getpid()));
        // A run that broke off before TearDown can leave this name behind, and copy_file throws
        // when its target exists.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The listing does not descend, and copy_file takes regular files only, so the fixture
        // folder must stay flat.
        for (const auto& file : fs::directory_iterator(std::string(QUORVA_TEST_FIXTURES) + "/dictionary")) {
            fs::copy_file(file.path(), folder_ / file.path().filename());
        }
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(folder_.string());
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        // Comes after the folder is set and the look-up state and index directories are emptied,
        // so that nothing of the previous test's dictionary stays.
        Load_Dictionaries();
        Set_Yield_Handler(nullptr);
        InterruptRequest = 0;
        TranslationRunning = 0;
        SingleWordMode = 0;
        LookupMode = 0;
    }
    void TearDown() override {
        Set_Yield_Handler(nullptr);
        Close_All_Channels();
        std::filesystem::remove_all(folder_);
    }

    // The flag is true for an English source.
    static Text Fi_En(TextView text) { return Headless_Translate(text, false); }
    static Text En_Fi(TextView text) { return Headless_Translate(text, true); }

    static std::vector<Text> Unknown_Words() {
        std::vector<Text> words;
        for (long i = 0; i < Form1.Combo1.ListCount(); ++i)
            words.push_back(Form1.Combo1.List(i));
        return words;
    }

    // Each byte is one Windows-1252 character: "\xF6" gives "ö", while the UTF-8 pair "\xC3\xB6"
    // would give two characters.
    void Write_File(const Text& name, const std::string& bytes) {
        Write_Whole_File(name, From_Cp1252(bytes));
    }

    std::filesystem::path folder_;
};

}  // namespace quorva
