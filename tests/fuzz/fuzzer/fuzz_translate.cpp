// Fuzz target: arbitrary text through the Translate command, in one
// direction or the other. Built twice by the project in this folder (see run_fuzz.sh):
// over the small fixture dictionary, and over the real data files of a build,
// whose folder QUORVA_FUZZ_DATA_FOLDER names at run time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "shell/headless.h"

namespace {

// Longer inputs only slow the search down; every path is reached with a few
// sentences.
constexpr size_t kMaxInput = 4096;

std::string Data_Folder() {
#ifdef QUORVA_FUZZ_BUILT_DATA
    const char* folder = std::getenv("QUORVA_FUZZ_DATA_FOLDER");
    if (folder == nullptr || *folder == '\0') {
        std::fprintf(stderr, "QUORVA_FUZZ_DATA_FOLDER must name the folder of the built data files\n");
        std::exit(2);
    }
    return folder;
#else
    return QUORVA_FUZZ_PROGRAM_FOLDER;
#endif
}

// The dictionaries load once per process: every input then costs only its
// translation.
void Load_Dictionary_Once() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    quorva::Set_Program_Folder(Data_Folder());
    quorva::Load_Dictionaries();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    Load_Dictionary_Once();
    const quorva::Text text = quorva::From_Utf8(std::string(reinterpret_cast<const char*>(data), size));
    // One direction per input, picked by the parity of its bytes: each input
    // costs one translation instead of two, so the run tries twice as many,
    // and a one-byte mutation reaches the other direction. The whole input
    // is still the text, so a saved crash replays as it stands (the
    // regression test translates every saved input both ways).
    unsigned parity = 0;
    for (size_t i = 0; i < size; ++i) parity ^= data[i];
    quorva::Headless_Translate(text, (parity & 1u) != 0);
    return 0;
}
