// Fuzz target: a damaged or foreign data file in place of one file of the
// small fixture dictionary (see data_file_case.h).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data_file_case.h"

namespace {

// Data files of a few kilobytes reach every reader's paths; longer ones only
// slow the search down.
constexpr size_t kMaxInput = 16384;

quorva_fuzz::DataFileCase& Case() {
    static quorva_fuzz::DataFileCase data_case(
        QUORVA_FUZZ_PROGRAM_FOLDER,
        std::filesystem::temp_directory_path() / ("quorva_fuzz_data_" + std::to_string(getpid())));
    return data_case;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    Case().Run(data, size);
    return 0;
}
