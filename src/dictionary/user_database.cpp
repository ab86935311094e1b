#include "dictionary/user_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "runtime/channels.h"
#include "runtime/user_entry_lines.h"
#include "sentence/sentence_state.h"

namespace quorva {

namespace {

uint64_t Hash_Bytes(std::string_view bytes) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ (bytes.size() * 0xFF51AFD7ED558CCDull);
    for (unsigned char b : bytes) {
        h ^= b;
        h *= 0x100000001B3ull;
    }
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 29;
    return h;
}

// What identifies the contents of a file without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long changed = 0;  // nanoseconds
    bool operator==(const FileStamp&) const = default;
};

FileStamp Stamp_Of(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size,
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// One database: the first entry line of each word, each ended by LF, in the
// file's encoding, and an open-addressing table of the lines' positions
// (1-based byte offsets; 0 marks an empty slot).
struct Store {
    std::string path;  // empty for a database set from memory
    FileStamp stamp;
    bool settled = false;  // the file had not changed for a while when it was read
    std::string lines;
    std::vector<uint32_t> slots;
    bool utf8 = false;

    std::string_view Word_At(uint32_t position) const {
        const size_t from = position - 1;
        return std::string_view(lines).substr(from, lines.find('{', from) - from);
    }

    // The slot holding `word`, or the empty slot where it would go.
    uint32_t& Slot_For(std::string_view word) {
        const size_t mask = slots.size() - 1;
        for (size_t i = Hash_Bytes(word) & mask;; i = (i + 1) & mask) {
            uint32_t& slot = slots[i];
            if (slot == 0 || Word_At(slot) == word) return slot;
        }
    }

    // Doubles the table, each kept line going to its new slot.
    void Grow() {
        std::vector<uint32_t> old(std::max<size_t>(slots.size() * 2, 64), 0);
        old.swap(slots);
        for (uint32_t position : old)
            if (position != 0) Slot_For(Word_At(position)) = position;
    }

    // Takes the file's bytes over and keeps, in place, the first well-formed
    // entry of each word.
    void Build(std::string bytes) {
        size_t at = 0;
        if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
        utf8 = Is_Valid_Utf8(std::string_view(bytes).substr(at));
        // The last line gets a break too, so every kept line can be written
        // with its LF where it stood.
        bytes.push_back('\n');
        lines = std::move(bytes);
        // A table for lines of about two dozen bytes, grown when it is two
        // thirds full.
        slots.assign(std::bit_ceil(lines.size() / 16 + 64), 0);
        size_t entries = 0;
        char* data = lines.data();
        size_t out = 0;
        std::string_view line;
        while (Next_Line_Of(lines, at, line)) {
            const size_t word_length = Entry_Word_Length(line);
            // Positions are kept in 32 bits: a database past 4 GB keeps its
            // first 4 GB.
            if (word_length == std::string_view::npos || out + line.size() + 1 >= UINT32_MAX) continue;
            // The line moves down to `out` (over bytes already read) before
            // its word is looked for: a kept line's word is read at its kept
            // place.
            std::memmove(data + out, line.data(), line.size());
            data[out + line.size()] = '\n';
            if (3 * (entries + 1) > 2 * slots.size()) Grow();
            uint32_t& slot = Slot_For(std::string_view(data + out, word_length));
            if (slot == 0) {
                slot = static_cast<uint32_t>(out + 1);
                out += line.size() + 1;
                ++entries;
            }
        }
        lines.resize(out);
        if (lines.capacity() > out + out / 4 + 64) lines.shrink_to_fit();
    }

    // The word in the store's encoding; false when it has a character the
    // encoding cannot hold (then no line has it).
    bool Encode(TextView word, std::string& out) const {
        out.clear();
        if (utf8) {
            for (Char c : word) {
                if (c < 0x80) {
                    out += static_cast<char>(c);
                } else if (c < 0x800) {
                    out += static_cast<char>(0xC0 | (c >> 6));
                    out += static_cast<char>(0x80 | (c & 0x3F));
                } else if (c < 0x10000) {
                    out += static_cast<char>(0xE0 | (c >> 12));
                    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (c & 0x3F));
                } else {
                    out += static_cast<char>(0xF0 | (c >> 18));
                    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
            return true;
        }
        for (Char c : word) {
            const int b = Char_To_Cp1252(c);
            if (b < 0) return false;
            out += static_cast<char>(b);
        }
        return true;
    }

    long Find(TextView word) {
        if (lines.empty() || word.empty()) return 0;
        thread_local std::string key;
        if (!Encode(word, key)) return 0;
        return static_cast<long>(Slot_For(key));
    }

    Text Line_At(long position) const {
        if (position < 1 || static_cast<size_t>(position) > lines.size()) return Text();
        const size_t from = static_cast<size_t>(position) - 1;
        const std::string_view line = std::string_view(lines).substr(from, lines.find('\n', from) - from);
        return utf8 ? From_Utf8(line) : From_Cp1252(line);
    }
};

// The databases read from files (at most the two of the two directions, so a
// change of direction reads nothing again) and the one in use.
struct Databases {
    std::vector<std::unique_ptr<Store>> files;
    std::unique_ptr<Store> memory;
    Store* current = nullptr;
};

// Made at start-up, not on first use: every lookup asks for the database in
// use, and a local static would test its guard each time.
Databases TheDatabases;

Databases& The_Databases() {
    return TheDatabases;
}

// The database in use becomes `store` (none for nullptr).
void Use_Store(Store* store) {
    TheDatabases.current = store;
    UserDatabaseHoldsLines = store != nullptr && !store->lines.empty();
}

constexpr size_t kKeptFiles = 2;
constexpr long long kSettledNs = 2000000000LL;

// The user databases that could not be read, each named once on standard
// error (a missing one is no fault: it is made at the first save).
std::vector<std::string> UnreadableFiles;

void Note_Unreadable(const std::string& path, int error) {
    if (error == ENOENT ||
        std::find(UnreadableFiles.begin(), UnreadableFiles.end(), path) != UnreadableFiles.end())
        return;
    UnreadableFiles.push_back(path);
    std::fprintf(stderr, "quorva: cannot read the user database %s (%s); its word pairs are not used\n",
                 path.c_str(), File_Error_Text(error).c_str());
}

void Forget_Unreadable(const std::string& path) {
    std::erase(UnreadableFiles, path);
}

// The plain search, as InStr(text, LF & word & "{") finds it.
long Search_User_Text(const Text& text, TextView word) {
    const size_t need = word.size() + 2;
    for (size_t lf = text.find(U'\n'); lf != Text::npos && text.size() - lf >= need;
         lf = text.find(U'\n', lf + 1)) {
        if (text.compare(lf + 1, word.size(), word) == 0 && text[lf + 1 + word.size()] == U'{')
            return static_cast<long>(lf) + 1;
    }
    return 0;
}

}  // namespace

void Load_User_Database(TextView name) {
    Databases& dbs = The_Databases();
    Use_Store(nullptr);
    const std::string path = Resolve_File(name);
    int error = 0;
    const int fd = Open_Regular_File(path, error);
    if (fd < 0) {
        Note_Unreadable(path, error);
        return;
    }
    Forget_Unreadable(path);
    struct stat st {};
    ::fstat(fd, &st);
    const FileStamp stamp = Stamp_Of(st);
    auto kept =
        std::find_if(dbs.files.begin(), dbs.files.end(), [&](const auto& s) { return s->path == path; });
    if (kept != dbs.files.end() && (*kept)->stamp == stamp && (*kept)->settled) {
        Use_Store(kept->get());
        ::close(fd);
        return;
    }
    // The database read before from this file, or the oldest one, is
    // dropped before the file is read: only one copy is ever held.
    if (kept != dbs.files.end()) {
        dbs.files.erase(kept);
    } else if (dbs.files.size() >= kKeptFiles) {
        dbs.files.erase(dbs.files.begin());
    }
    std::string bytes;
    const bool read = Read_Open_File(fd, static_cast<size_t>(st.st_size), bytes, error);
    ::close(fd);
    if (!read) {
        Note_Unreadable(path, error);
        return;
    }
    auto store = std::make_unique<Store>();
    store->path = path;
    store->stamp = stamp;
    // The file system's clock ticks in milliseconds: a file changed just
    // before it was read could change again within the same tick, keeping
    // its size and time. Such a reading is not trusted the next time.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long now_ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    store->settled = now_ns - stamp.changed > kSettledNs;
    store->Build(std::move(bytes));
    Use_Store(store.get());
    dbs.files.push_back(std::move(store));
}

void Set_User_Database_Bytes(std::string_view bytes) {
    Databases& dbs = The_Databases();
    TextBuffers[2].clear();
    dbs.memory = std::make_unique<Store>();
    dbs.memory->Build(std::string(bytes));
    Use_Store(dbs.memory.get());
}

void Set_User_Database(TextView contents) {
    Set_User_Database_Bytes(To_Utf8(contents));
}

Text Clean_User_Database(TextView contents) {
    Text out;
    out.reserve(contents.size() + 2);
    size_t start = 0;
    while (start <= contents.size()) {
        size_t end = contents.find_first_of(U"\r\n", start);
        if (end == TextView::npos) end = contents.size();
        TextView line = contents.substr(start, end - start);
        if (Entry_Word_Length(line) != TextView::npos) {
            out += CRLF;
            out += line;
        }
        if (end == contents.size()) break;
        start = end + 1;
        if (contents[end] == U'\r' && start < contents.size() && contents[start] == U'\n') ++start;
    }
    if (!out.empty()) out += CRLF;
    return out;
}

bool UserDatabaseHoldsLines = false;

long Search_User_Entry(TextView word) {
    const Text& text = TextBuffers[2];
    if (!text.empty()) return Search_User_Text(text, word);
    Store* store = The_Databases().current;
    return store && !store->lines.empty() ? store->Find(word) : 0;
}

Text User_Entry_Line(long position) {
    const Text& text = TextBuffers[2];
    if (!text.empty()) {
        if (position < 1 || static_cast<size_t>(position) >= text.size()) return Text();
        const size_t from = static_cast<size_t>(position);
        return text.substr(from, text.find_first_of(U"\r\n", from) - from);
    }
    const Store* store = The_Databases().current;
    return store ? store->Line_At(position) : Text();
}

}  // namespace quorva
