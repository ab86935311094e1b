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

// The entries of `old_entries` whose words `user_entries` lacks, the first of
// each word (the one a look-up uses); none that the file's encoding cannot
// hold.
std::vector<Text> Missing_Entries(const std::vector<Text>& user_entries, const std::vector<Text>& old_entries,
                                  bool utf8) {
    std::set<Text> words;
    for (const Text& line : user_entries)
        words.insert(line.substr(0, Entry_Word_Length(TextView(line))));
    std::vector<Text> missing;
    for (const Text& line : old_entries) {
        const bool storable =
            utf8 || std::all_of(line.begin(), line.end(), [](Char c) { return Char_To_Cp1252(c) >= 0; });
        if (storable && words.insert(line.substr(0, Entry_Word_Length(TextView(line)))).second)
            missing.push_back(line);
    }
    return missing;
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
                   note.new_path + " lacked; the earlier file is left as it was";
        case TakeOverNote::Kind::Failed:
            break;
    }
    return "could not take over the earlier user database " + note.old_path + " into " + note.new_path +
           "; it is left where it is";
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
        if (done && user_file.empty()) {
            // The user's folder has none: the file goes there whole.
            note.kind = TakeOverNote::Kind::Moved;
            note.pairs = static_cast<long>(Missing_Entries({}, User_File_Entries(old_bytes), true).size());
            done = Replace_Paths_Together({{note.new_path, old_bytes}});
            if (done && (!fs::remove(old_file, ec) || ec))
                Replace_Paths_Together({{(to / kTakenOverList).string(), Listed_With(list, note.old_path)}});
        } else if (done) {
            // Both have one: the user's pairs stay, the ones it lacks are
            // added, and the old file is noted in the same replacement.
            note.kind = TakeOverNote::Kind::Merged;
            done = Read_Regular_File(note.new_path, user_bytes, error);
            const bool utf8 = User_File_Takes_Utf8(user_bytes, User_File_Takes_Utf8(old_bytes));
            const std::vector<Text> missing =
                Missing_Entries(User_File_Entries(user_bytes), User_File_Entries(old_bytes), utf8);
            note.pairs = static_cast<long>(missing.size());
            std::vector<PathReplacement> files;
            if (!missing.empty()) files.push_back({note.new_path, With_Entries(user_bytes, missing, utf8)});
            files.push_back({(to / kTakenOverList).string(), Listed_With(list, note.old_path)});
            done = done && Replace_Paths_Together(files);
        }
        if (!done) note.kind = TakeOverNote::Kind::Failed;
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
