// The whole contents of a file of the program's folder, for a reader that
// needs a large file later than its start-up and keeps it (the dictionary
// index files): one read into a buffer of the file's size, with no pass that
// clears the buffer first. A file served from memory (Serve_From_Memory) is
// served here too.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "runtime/text.h"

namespace quorva {

// The bytes of a file read whole; read-only once made.
class FileBytes {
  public:
    // `size` bytes, not initialised, for the reader to fill.
    explicit FileBytes(size_t size);
    explicit FileBytes(std::string_view bytes);
    char* Buffer() { return data_.get(); }
    // Keeps the first `size` bytes (never grows).
    void Shrink(size_t size) {
        if (size < size_) size_ = size;
    }
    size_t size() const { return size_; }
    std::string_view View() const { return {data_.get(), size_}; }
    operator std::string_view() const { return View(); }

  private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
};

// Null when the file is missing or cannot be read.
std::shared_ptr<const FileBytes> File_Contents(TextView name);

}  // namespace quorva
