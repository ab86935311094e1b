#include "shell/direction_data.h"

#include <utility>

#include "shell/data_files.h"
#include "shell/shell_state.h"

namespace quorva {

namespace {

std::vector<Text> g_problems;

// The files of each direction: the index of its source language and the
// entries of its target language.
constexpr const char32_t* kFinnishToEnglish[] = {U"finnish.db", U"finnish.idx", U"english.wds"};
constexpr const char32_t* kEnglishToFinnish[] = {U"english.db", U"english.idx", U"finnish.wds"};

template <size_t N>
bool Names_One_Of(const Text& problem, const char32_t* const (&files)[N]) {
    const Text lower = LCase(problem);
    for (const char32_t* file : files)
        if (InStr(lower, file) > 0) return true;
    return false;
}

}  // namespace

void Keep_Data_File_Problems(std::vector<Text> problems) {
    g_problems = std::move(problems);
}

std::vector<Text> Direction_Data_Problems(bool finnish_to_english) {
    std::vector<Text> found;
    for (const Text& problem : g_problems) {
        const bool own = Names_One_Of(problem, finnish_to_english ? kFinnishToEnglish : kEnglishToFinnish);
        const bool other = Names_One_Of(problem, finnish_to_english ? kEnglishToFinnish : kFinnishToEnglish);
        if (own || !other) found.push_back(problem);
    }
    return found;
}

Text Data_Problems_Message(const std::vector<Text>& problems) {
    // The box speaks the interface's language; the files keep their names.
    const bool finnish = !English_Ui();
    Text message;
    for (const Text& problem : problems)
        message += (finnish ? Data_File_Problem_In_Finnish(problem) : problem) + CRLF;
    return message + CRLF + Data_File_Remedy(finnish);
}

}  // namespace quorva
