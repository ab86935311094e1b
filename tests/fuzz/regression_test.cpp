// Every input that once crashed or hung the fuzz target, and the seeds of its
// corpus, through the Translate command in both directions: each must finish
// and give text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dictionary/lookup.h"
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
            if (file.path().filename().string().starts_with(".")) continue;
            Check_Input(file.path());
        }
    }
}

}  // namespace quorva
