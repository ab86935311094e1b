// Fuzz target: arbitrary text through the Translate command in both
// directions, over the small fixture dictionary. Built with clang's libFuzzer
// by the project in this folder (see run_fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <string>

#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "shell/headless.h"

namespace {

// Longer inputs only slow the search down; every path is reached with a few
// sentences.
constexpr size_t kMaxInput = 4096;

void Load_Fixture_Dictionary() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    quorva::Set_Program_Folder(QUORVA_FUZZ_PROGRAM_FOLDER);
    quorva::Load_Dictionaries();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    Load_Fixture_Dictionary();
    const quorva::Text text = quorva::From_Utf8(std::string(reinterpret_cast<const char*>(data), size));
    quorva::Headless_Translate(text, false);
    quorva::Headless_Translate(text, true);
    return 0;
}
