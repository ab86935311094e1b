// The data files the program reads from its folder, checked before the first
// translation against the manifest that the build wrote beside them (each
// file's size and checksum), so that a missing or damaged file is reported by
// name instead of showing as a poor translation.
#pragma once

#include <vector>

#include "runtime/text.h"

namespace quorva {

// One line per data file that is missing or cannot be used, naming the file
// and what is wrong with it; empty when all are usable.
std::vector<Text> Data_File_Problems();

// What to do about missing or damaged data files: how to make them again, in
// English or (finnish) in Finnish.
Text Data_File_Remedy(bool finnish = false);

// A line of Data_File_Problems in Finnish, for the window's Finnish interface;
// the file's name stays as it is.
Text Data_File_Problem_In_Finnish(const Text& problem);

// Names every problem and the remedy on standard error, one "quorva: " line
// each, as the headless mode and the window both tell them.
void Report_Data_File_Problems(const std::vector<Text>& problems);

}  // namespace quorva
