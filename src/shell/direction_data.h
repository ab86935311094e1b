// The data files found missing or damaged when the window started, and the
// directions they leave without their dictionary: a translation in such a
// direction is refused with the message that names the files, instead of
// running on an empty dictionary. The other direction works as before.
#pragma once

#include <vector>

#include "runtime/text.h"

namespace quorva {

// Keeps the problems found at the start (one line each, naming its file, as
// Data_File_Problems gives them).
void Keep_Data_File_Problems(std::vector<Text> problems);

// The kept problems that leave a direction without its data: those of the
// source language's index and of the target language's entries, and those
// that name no file of either direction (the messages file, the list of the
// data files), which both directions read.
std::vector<Text> Direction_Data_Problems(bool finnish_to_english);

// The problems one to a line and, after a blank line, how to get the files
// back.
Text Data_Problems_Message(const std::vector<Text>& problems);

}  // namespace quorva
