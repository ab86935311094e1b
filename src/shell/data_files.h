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

// What to do about missing or damaged data files: how to make them again.
Text Data_File_Remedy();

}  // namespace quorva
