// A test fixture for whole sentences with the dictionary the build wrote:
// the built files are copied to a fresh folder of the test's own, loaded as
// start-up loads them, and removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "dictionary/lookup.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "ui/services.h"

namespace quorva::testing_support {

class BuiltDictionaryTest : public ::testing::Test {
  protected:
    // Loads the built dictionary from a copy in a fresh folder; false when
    // it has not been built. With `with_word_tables` the word tables of the
    // built messages file are loaded too (a test before this one may have
    // left other tables in place).
    bool Use_Built_Dictionary(bool with_word_tables = false) {
        return Use_Dictionary(std::filesystem::path(QUORVA_PROGRAM_DIR), with_word_tables);
    }
    // The same for the dictionary files of `source` (the built ones or a
    // small fixture dictionary); false when the folder holds none.
    bool Use_Dictionary(const std::filesystem::path& source, bool with_word_tables = false) {
        namespace fs = std::filesystem;
        if (!fs::exists(source / "Finnish.db") || !fs::exists(source / "English.wds")) return false;
        folder_ = fs::temp_directory_path() / ("quorva-built-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Quorva.mph"}) {
            if (fs::exists(source / name)) fs::copy_file(source / name, folder_ / name);
        }
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(folder_.string());
        if (with_word_tables) Load_Word_Tables();
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        return true;
    }
    void TearDown() override {
        Close_All_Channels();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    ScopedScriptedUi ui_;
    std::filesystem::path folder_;
};

}  // namespace quorva::testing_support
