// A user database of any bytes: the input becomes "Finnish.oma" and
// "English.oma" beside the small fixture dictionary, and the words of its
// lines (braces taken out) are translated (in both directions, or one), so the reader,
// the index and the look-up's reading of an entry all run. Whatever the file
// holds, no brace may reach a translation: markup of the file is never copied
// out. Shared by the fuzz target and the test that replays its inputs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "shell/headless.h"

namespace quorva_fuzz {

class UserDatabaseCase {
  public:
    // `fixture` is the folder of a working dictionary; `scratch` a folder the
    // case may fill and overwrite.
    UserDatabaseCase(std::filesystem::path fixture, std::filesystem::path scratch)
        : fixture_(std::move(fixture)), scratch_(std::move(scratch)) {}

    // The sentence made of the file's words and its two translations,
    // Finnish to English first.
    struct Result {
        quorva::Text sentence, finnish_to_english, english_to_finnish;
        bool Leaks_Markup() const {
            return finnish_to_english.find_first_of(U"{}") != quorva::Text::npos ||
                   english_to_finnish.find_first_of(U"{}") != quorva::Text::npos;
        }
    };

    // Which directions a run translates: the replay test takes both; the fuzz
    // target one per input, so that it tries twice as many files.
    enum class Directions { kBoth, kFinnishToEnglish, kEnglishToFinnish };

    Result Run(const uint8_t* data, size_t size, Directions directions = Directions::kBoth) {
        Set_Up_Once();
        const std::string_view bytes(reinterpret_cast<const char*>(data), size);
        for (const char* name : {"Finnish.oma", "English.oma"}) {
            std::ofstream out(scratch_ / name, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        Result result;
        result.sentence = Sentence_Of(bytes);
        if (directions != Directions::kEnglishToFinnish)
            result.finnish_to_english = quorva::Headless_Translate(result.sentence, false);
        if (directions != Directions::kFinnishToEnglish)
            result.english_to_finnish = quorva::Headless_Translate(result.sentence, true);
        return result;
    }

  private:
    // The dictionary is copied and loaded once per process.
    void Set_Up_Once() {
        if (ready_) return;
        ready_ = true;
        std::error_code ignored;
        std::filesystem::create_directories(scratch_, ignored);
        for (const char* name : {"Finnish.db", "English.db", "finnish.wds", "English.wds"})
            std::filesystem::copy_file(fixture_ / name, scratch_ / name,
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        quorva::Set_Program_Folder(scratch_.string());
        quorva::Load_Dictionaries();
    }

    // The words before the first "{" of the first lines, braces taken out,
    // each a sentence of its own.
    static quorva::Text Sentence_Of(std::string_view bytes) {
        const quorva::Text text =
            quorva::Is_Valid_Utf8(bytes) ? quorva::From_Utf8(bytes) : quorva::From_Cp1252(bytes);
        quorva::Text sentence;
        size_t start = 0;
        for (int lines = 0; lines < 8 && start < text.size(); ++lines) {
            size_t end = text.find_first_of(U"\r\n", start);
            if (end == quorva::Text::npos) end = text.size();
            quorva::Text word = text.substr(start, std::min(text.find(U'{', start), end) - start);
            std::erase_if(word, [](char32_t c) { return c == U'{' || c == U'}'; });
            if (!quorva::Trim(word).empty()) sentence += word + U". ";
            start = end + 1;
        }
        return sentence;
    }

    std::filesystem::path fixture_;
    std::filesystem::path scratch_;
    bool ready_ = false;
};

}  // namespace quorva_fuzz
