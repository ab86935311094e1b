// One damaged data file: the first byte of an input chooses which file of the
// small fixture dictionary it replaces, the rest becomes that file's content.
// The dictionaries are loaded again from a scratch copy of the folder and a
// fixed sentence is translated both ways; the program must neither crash nor
// hang, whatever the file holds. Shared by the fuzz target and the test that
// replays the inputs it once failed on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "shell/headless.h"

namespace quorva_fuzz {

// The files a run opens from the program's folder and reads without any
// check of its own: the two indexes and the two entry files.
inline constexpr const char* kDataFiles[] = {"Finnish.db", "English.db", "finnish.wds", "English.wds"};

class DataFileCase {
  public:
    // `fixture` is the folder of a working dictionary; `scratch` a folder the
    // case may fill and overwrite.
    DataFileCase(std::filesystem::path fixture, std::filesystem::path scratch)
        : fixture_(std::move(fixture)), scratch_(std::move(scratch)) {}

    // Returns the two translations, Finnish to English first.
    std::pair<quorva::Text, quorva::Text> Run(const uint8_t* data, size_t size) {
        if (size == 0) return {};
        Restore_Fixture();
        const char* replaced = kDataFiles[data[0] % std::size(kDataFiles)];
        {
            std::ofstream out(scratch_ / replaced, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        }
        quorva::Set_Program_Folder(scratch_.string());
        quorva::Load_Dictionaries();
        return {quorva::Headless_Translate(kFinnishSentences, false),
                quorva::Headless_Translate(kEnglishSentences, true)};
    }

    static constexpr const char32_t* kFinnishSentences = U"Talo on suuri. Koira juoksee.";
    static constexpr const char32_t* kEnglishSentences = U"The house is big. The dog runs.";

  private:
    void Restore_Fixture() {
        std::error_code ignored;
        std::filesystem::create_directories(scratch_, ignored);
        for (const char* name : kDataFiles)
            std::filesystem::copy_file(fixture_ / name, scratch_ / name,
                                       std::filesystem::copy_options::overwrite_existing, ignored);
    }

    std::filesystem::path fixture_;
    std::filesystem::path scratch_;
};

}  // namespace quorva_fuzz
