// Fuzz target: any bytes as the user's databases (see user_database_case.h).
// A brace of the file in a translation is a finding, as a crash is.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "user_database_case.h"

namespace {

// A database of a few kilobytes holds every kind of line; longer ones only
// slow the search down.
constexpr size_t kMaxInput = 8192;

quorva_fuzz::UserDatabaseCase& Case() {
    static quorva_fuzz::UserDatabaseCase user_case(
        QUORVA_FUZZ_PROGRAM_FOLDER,
        std::filesystem::temp_directory_path() / ("quorva_fuzz_user_" + std::to_string(getpid())));
    return user_case;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    // One direction per file, picked by the parity of its bytes, as in the
    // translation target.
    unsigned parity = 0;
    for (size_t i = 0; i < size; ++i) parity ^= data[i];
    using Directions = quorva_fuzz::UserDatabaseCase::Directions;
    const auto result = Case().Run(data, size, (parity & 1u) != 0 ? Directions::kEnglishToFinnish
                                                                  : Directions::kFinnishToEnglish);
    if (result.Leaks_Markup()) {
        std::fprintf(stderr, "markup of the user database in a translation:\n%s\n%s\n",
                     quorva::To_Utf8(result.finnish_to_english).c_str(),
                     quorva::To_Utf8(result.english_to_finnish).c_str());
        std::abort();
    }
    return 0;
}
