// The whole contents of a file of the program's folder, as a channel opened
// for reading holds them (served from memory, or read once and kept while the
// file on disk is unchanged), for a reader that needs them later than its
// start-up and has no channel of its own to read them on.
#pragma once

#include <memory>

#include "runtime/channels.h"

namespace quorva {

// Null when the file is missing or cannot be read.
std::shared_ptr<const FileBytes> File_Contents(TextView name);

}  // namespace quorva
