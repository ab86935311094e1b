#include "runtime/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "runtime/channels.h"
#include "runtime/user_entry_lines.h"

#ifndef QUORVA_INSTALL_DATA_FROM_BIN
#define QUORVA_INSTALL_DATA_FROM_BIN "../share/quorva"
#endif

namespace quorva {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUserDatabases[] = {"Finnish.oma", "English.oma"};
// The file that marks a data folder: the messages file is read first.
constexpr const char* kMarkerDataFile = "Quorva.mph";
// The old databases taken over but left where they were, one path a line.
constexpr const char* kTakenOverList = "taken-over.txt";

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The file of `folder` named `name` without regard to letter case; empty when
// there is none.
fs::path Find_In(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::path direct = folder / name;
    if (fs::is_regular_file(direct, ec)) return direct;
    std::string wanted = Lower(name);
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (Lower(entry.path().filename().string()) == wanted && entry.is_regular_file(ec))
            return entry.path();
    return {};
}

// How taken-over.txt lists an old database: each line is the path of one.
// The lines "merged <path>" are written by the take-over that adds missing
// pairs; a plain path is from an earlier version, which may have left the
// file where it was without adding its pairs.
enum class Listed { No, Earlier, Merged };
constexpr std::string_view kMergedMark = "merged ";

std::string Read_List(const fs::path& user_folder) {
    std::string bytes;
    int error = 0;
    Read_Regular_File((user_folder / kTakenOverList).string(), bytes, error, false);
    return bytes;
}

Listed Listing_Of(const std::string& list, const std::string& old_path) {
    Listed listed = Listed::No;
    size_t at = 0;
    for (std::string_view line; Next_Line_Of(list, at, line);) {
        if (line == old_path) listed = Listed::Earlier;
        if (line.starts_with(kMergedMark) && line.substr(kMergedMark.size()) == old_path)
            return Listed::Merged;
    }
    return listed;
}

std::string Listed_With(std::string list, const std::string& old_path) {
    if (!list.empty() && list.back() != '\n') list += '\n';
    return list + std::string(kMergedMark) + old_path + '\n';
}

// The words of the entry lines met so far, kept as the positions of their
// lines in the bytes of the two files of a merge: a few bytes a word, where
// a set of decoded words took a hundred, so that a large old database is
// merged in little more memory than its bytes. Words are the same when
// their text is, whichever encoding each file is in.
class WordsSeen {
  public:
    WordsSeen(std::string_view user, bool user_utf8, std::string_view old, bool old_utf8)
        : files_{user, old}, utf8_{user_utf8, old_utf8}, slots_(64) {}

    // Adds the word of the entry line at `pos` of file `file` (0 the
    // user's, 1 the old one), whose word is `length` bytes long; false when
    // it was there already. With `insert` false it only looks.
    bool Add(int file, size_t pos, size_t length, bool insert = true) {
        const std::string_view word = Word_Text(file, pos, length, scratch_);
        uint64_t hash = 0xCBF29CE484222325ull;
        for (char c : word)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        const uint32_t key = static_cast<uint32_t>(hash ^ (hash >> 32)) | 1u;
        for (size_t at = key & (slots_.size() - 1);; at = (at + 1) & (slots_.size() - 1)) {
            const uint64_t slot = slots_[at];
            if (slot == 0) {
                if (!insert) return true;
                slots_[at] = (static_cast<uint64_t>(key) << 32) | (static_cast<uint64_t>(file) << 31) | pos;
                if (++count_ * 2 > slots_.size()) Grow();
                return true;
            }
            if (static_cast<uint32_t>(slot >> 32) != key) continue;
            const int other = static_cast<int>((slot >> 31) & 1);
            const size_t other_pos = slot & 0x7FFFFFFFu;
            const std::string_view line = files_[other].substr(other_pos);
            if (Word_Text(other, other_pos, line.find('{'), other_scratch_) == word) return false;
        }
    }

    long Count() const { return static_cast<long>(count_); }

  private:
    // The word as UTF-8: the bytes themselves in a UTF-8 file, else
    // converted into `scratch`.
    std::string_view Word_Text(int file, size_t pos, size_t length, std::string& scratch) const {
        const std::string_view bytes = files_[file].substr(pos, length);
        if (utf8_[file]) return bytes;
        scratch = To_Utf8(From_Cp1252(bytes));
        return scratch;
    }

    void Grow() {
        std::vector<uint64_t> old(slots_.size() * 2);
        old.swap(slots_);
        for (uint64_t slot : old) {
            if (slot == 0) continue;
            size_t at = static_cast<uint32_t>(slot >> 32) & (slots_.size() - 1);
            while (slots_[at] != 0)
                at = (at + 1) & (slots_.size() - 1);
            slots_[at] = slot;
        }
    }

    std::string_view files_[2];
    bool utf8_[2];
    std::vector<uint64_t> slots_;
    size_t count_ = 0;
    std::string scratch_, other_scratch_;
};

// A database's bytes without a byte-order mark, and whether the reader
// takes them as UTF-8.
std::string_view Entry_Bytes(std::string_view bytes, bool& utf8) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    utf8 = Is_Valid_Utf8(bytes);
    return bytes;
}

// Calls `each(pos, line, word_length)` for every well-formed entry line of `bytes`.
template <typename Each>
void For_Each_Entry(std::string_view bytes, Each each) {
    std::string_view line;
    for (size_t at = 0; Next_Line_Of(bytes, at, line);) {
        const size_t word = Entry_Word_Length(line);
        if (word != std::string_view::npos) each(static_cast<size_t>(line.data() - bytes.data()), line, word);
    }
}

// The word pairs of an old database, the first of each word (the one a
// look-up uses).
long Pairs_Of(std::string_view old_bytes) {
    bool utf8 = false;
    const std::string_view bytes = Entry_Bytes(old_bytes, utf8);
    WordsSeen seen({}, false, bytes, utf8);
    For_Each_Entry(bytes, [&](size_t pos, std::string_view, size_t word) { seen.Add(1, pos, word); });
    return seen.Count();
}

// The user's database with the pairs of `old_bytes` added whose words it
// lacks, the first of each word, in the user's file's encoding (`utf8`);
// `added` counts them and `left_out` those whose letters that encoding
// cannot hold. The bytes stay as they are when nothing is added.
std::string Merged_Entries(std::string user_bytes, std::string_view old_bytes, bool utf8, long& added,
                           long& left_out) {
    added = left_out = 0;
    if (user_bytes.size() > 0x7FFFFFFFu || old_bytes.size() > 0x7FFFFFFFu) return user_bytes;
    bool user_utf8 = false, old_utf8 = false;
    const std::string_view user = Entry_Bytes(user_bytes, user_utf8), old = Entry_Bytes(old_bytes, old_utf8);
    WordsSeen seen(user, user_utf8, old, old_utf8);
    For_Each_Entry(user, [&](size_t pos, std::string_view, size_t word) { seen.Add(0, pos, word); });
    std::string out;
    For_Each_Entry(old, [&](size_t pos, std::string_view line, size_t word) {
        Text text;
        if (old_utf8 != utf8 || !utf8) text = old_utf8 ? From_Utf8(line) : From_Cp1252(line);
        if (!utf8 && !std::all_of(text.begin(), text.end(), [](Char c) { return Char_To_Cp1252(c) >= 0; })) {
            if (seen.Add(1, pos, word, false)) ++left_out;
            return;
        }
        if (!seen.Add(1, pos, word)) return;
        if (added++ == 0) {
            out = With_Entries(user_bytes, {}, utf8);
            // Windows-1252 letters take two bytes in UTF-8.
            out.reserve(user_bytes.size() + old.size() + (old_utf8 == utf8 ? 2 : old.size() / 4));
        }
        if (old_utf8 == utf8)
            out.append(line);
        else
            out += utf8 ? To_Utf8(text) : To_Cp1252(text);
        out += "\r\n";
    });
    if (added == 0) return user_bytes;
    return out;
}

bool Same_Folder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace

std::string Default_User_Folder() {
    // As freedesktop's folder conventions say, XDG_DATA_HOME counts only
    // when it is an absolute path; otherwise ~/.local/share.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "quorva").string();
    const char* home = std::getenv("HOME");
    std::string home_folder = home && home[0] == '/' ? home : "";
    if (home_folder.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
            home_folder = pw->pw_dir;
    }
    if (home_folder.empty()) return {};
    return (fs::path(home_folder) / ".local" / "share" / "quorva").string();
}

std::string Find_Program_Folder(const std::string& executable_folder) {
    fs::path beside(executable_folder);
    if (!Find_In(beside, kMarkerDataFile).empty()) return executable_folder;
    std::error_code ec;
    fs::path installed = (beside / QUORVA_INSTALL_DATA_FROM_BIN).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed.string();
    return executable_folder;
}

std::string Take_Over_Line(const TakeOverNote& note) {
    const std::string pairs = std::to_string(note.pairs) + (note.pairs == 1 ? " word pair" : " word pairs");
    switch (note.kind) {
        case TakeOverNote::Kind::Moved:
            return "took over the earlier user database " + note.old_path + " (" + pairs + ") into " +
                   note.new_path;
        case TakeOverNote::Kind::Merged:
            return "added " + pairs + " of the earlier user database " + note.old_path + " that " +
                   note.new_path + " lacked; the earlier file is left as it was" +
                   (note.left_out == 0 ? ""
                                       : "; " + std::to_string(note.left_out) +
                                             (note.left_out == 1 ? " word pair" : " word pairs") +
                                             " left out: the user database cannot hold their letters");
        case TakeOverNote::Kind::Failed:
            break;
    }
    const std::string cause = File_Problem_Text(note.problem);
    return "could not take over the earlier user database " + note.old_path + " into " + note.new_path +
           "; it is left where it is" + (cause.empty() ? "" : " (" + cause + ")");
}

std::vector<TakeOverNote> Take_Over_Old_User_Files(const std::string& old_folder,
                                                   const std::string& user_folder) {
    std::vector<TakeOverNote> notes;
    fs::path from(old_folder), to(user_folder);
    if (old_folder.empty() || user_folder.empty() || Same_Folder(from, to)) return notes;
    for (const char* name : kUserDatabases) {
        fs::path old_file = Find_In(from, name);
        if (old_file.empty()) continue;
        TakeOverNote note;
        note.old_path = fs::absolute(old_file).lexically_normal().string();
        const std::string list = Read_List(to);
        const Listed listed = Listing_Of(list, note.old_path);
        const fs::path user_file = Find_In(to, name);
        // An earlier version's note keeps a file from coming back that the
        // user has removed from their folder since.
        if (listed == Listed::Merged || (listed == Listed::Earlier && user_file.empty())) continue;
        note.new_path = (user_file.empty() ? to / name : user_file).string();
        std::string old_bytes, user_bytes;
        int error = 0;
        std::error_code ec;
        fs::create_directories(to, ec);
        bool done = Read_Regular_File(old_file.string(), old_bytes, error);
        if (!done) Note_File_Problem({FileProblem::Kind::Failed, old_file.string(), error});
        if (done && user_file.empty()) {
            // The user's folder has none: the file goes there whole.
            note.kind = TakeOverNote::Kind::Moved;
            note.pairs = Pairs_Of(old_bytes);
            std::vector<PathReplacement> files;
            files.push_back({note.new_path, std::move(old_bytes)});
            done = Replace_Paths_Together(files);
            if (done && (!fs::remove(old_file, ec) || ec))
                Replace_Paths_Together({{(to / kTakenOverList).string(), Listed_With(list, note.old_path)}});
        } else if (done) {
            // Both have one: the user's pairs stay, the ones it lacks are
            // added, and the old file is noted in the same replacement.
            note.kind = TakeOverNote::Kind::Merged;
            done = Read_Regular_File(note.new_path, user_bytes, error);
            if (!done) Note_File_Problem({FileProblem::Kind::Failed, note.new_path, error});
            const bool utf8 = User_File_Takes_Utf8(user_bytes, User_File_Takes_Utf8(old_bytes));
            std::string merged =
                Merged_Entries(std::move(user_bytes), old_bytes, utf8, note.pairs, note.left_out);
            old_bytes = std::string();
            std::vector<PathReplacement> files;
            if (note.pairs > 0) files.push_back({note.new_path, std::move(merged)});
            files.push_back({(to / kTakenOverList).string(), Listed_With(list, note.old_path)});
            done = done && Replace_Paths_Together(files);
        }
        if (!done) {
            note.kind = TakeOverNote::Kind::Failed;
            note.problem = Last_File_Problem();
        }
        notes.push_back(note);
    }
    return notes;
}

std::vector<TakeOverNote>& Take_Over_Notes() {
    static std::vector<TakeOverNote> notes;
    return notes;
}

void Set_Up_Folders(const std::string& executable_folder) {
    std::string program_folder = Find_Program_Folder(executable_folder);
    Set_Program_Folder(program_folder);
    std::string user_folder = Default_User_Folder();
    std::error_code ec;
    if (user_folder.empty() || (fs::create_directories(user_folder, ec), ec)) {
        // No user's folder to be had: the databases stay beside the program,
        // as a portable copy keeps them.
        std::fprintf(stderr, "quorva: no user data folder (%s); user databases are kept in %s\n",
                     user_folder.empty() ? "no home folder" : ec.message().c_str(), program_folder.c_str());
        Set_User_Folder(program_folder);
        return;
    }
    Set_User_Folder(user_folder);
    // The lock finishes a save that a kill cut short. Another running copy
    // that saves meanwhile finishes its own; this start then leaves the
    // take-over to the next one.
    FolderLock lock(U"Finnish.oma", 1000);
    if (lock.Held() && !lock.Clean())
        std::fprintf(stderr, "quorva: %s\n", File_Problem_Text(Last_File_Problem()).c_str());
    if (!lock.Held()) return;
    for (const std::string& folder : {executable_folder, program_folder}) {
        for (const TakeOverNote& note : Take_Over_Old_User_Files(folder, user_folder)) {
            std::fprintf(stderr, "quorva: %s\n", Take_Over_Line(note).c_str());
            Take_Over_Notes().push_back(note);
        }
        if (program_folder == executable_folder) break;
    }
}

}  // namespace quorva
