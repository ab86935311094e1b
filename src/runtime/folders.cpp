#include "runtime/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "runtime/channels.h"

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

bool Listed_As_Taken_Over(const fs::path& user_folder, const std::string& old_path) {
    std::ifstream in(user_folder / kTakenOverList);
    for (std::string line; std::getline(in, line);)
        if (line == old_path) return true;
    return false;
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

std::vector<std::string> Take_Over_Old_User_Files(const std::string& old_folder,
                                                  const std::string& user_folder) {
    std::vector<std::string> report;
    fs::path from(old_folder), to(user_folder);
    if (old_folder.empty() || user_folder.empty() || Same_Folder(from, to)) return report;
    for (const char* name : kUserDatabases) {
        fs::path old_file = Find_In(from, name);
        if (old_file.empty()) continue;
        std::string old_path = fs::absolute(old_file).lexically_normal().string();
        if (Listed_As_Taken_Over(to, old_path)) continue;
        if (!Find_In(to, name).empty()) {
            // The user's folder has its own: the old one stays untouched, and
            // is named once.
            report.push_back("an earlier user database is left where it is, as " + (to / name).string() +
                             " already exists: " + old_path);
            std::ofstream list(to / kTakenOverList, std::ios::app);
            list << old_path << '\n';
            continue;
        }
        std::error_code ec;
        fs::create_directories(to, ec);
        fs::path temporary = to / (std::string(name) + ".taking-over");
        fs::copy_file(old_file, temporary, fs::copy_options::overwrite_existing, ec);
        auto old_size = fs::file_size(old_file, ec);
        bool copied = !ec && fs::file_size(temporary, ec) == old_size && !ec;
        if (copied) fs::rename(temporary, to / name, ec);
        if (!copied || ec) {
            fs::remove(temporary, ec);
            report.push_back("could not take over the earlier user database " + old_path + " into " +
                             to.string() + "; it is left where it is");
            continue;
        }
        report.push_back("took over the earlier user database " + old_path + " into " + (to / name).string());
        if (!fs::remove(old_file, ec) || ec) {
            std::ofstream list(to / kTakenOverList, std::ios::app);
            list << old_path << '\n';
        }
    }
    return report;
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
    for (const std::string& folder : {executable_folder, program_folder}) {
        for (const std::string& line : Take_Over_Old_User_Files(folder, user_folder))
            std::fprintf(stderr, "quorva: %s\n", line.c_str());
        if (program_folder == executable_folder) break;
    }
}

}  // namespace quorva
