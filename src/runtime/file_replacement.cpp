// Files replaced together, all or none, also across a kill; what a killed
// replacement left, finished and cleared away; and the lock that makes two
// running copies of the program take turns. No file is ever written through
// a link or a file planted at a temporary name.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/channels.h"

namespace quorva {

namespace fs = std::filesystem;

void (*SaveStepHook)(int step) = nullptr;

namespace {

constexpr const char* kJournalName = ".quorva-save.journal";
constexpr const char* kLockName = ".quorva-save.lock";
// The journal's first line names the process that wrote it.
constexpr std::string_view kJournalHead = "quorva save journal ";
// Files of the user's folder, besides the databases, that are replaced by
// renaming and so may leave temporary files of a killed process.
constexpr const char* kOtherReplacedFiles[] = {"taken-over.txt", kJournalName};

void Reach_Step(int step) {
    if (SaveStepHook) SaveStepHook(step);
}

std::string Folder_Of(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Flushes a folder's entries (the renames into it) to disk.
void Sync_Folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a path names in the end: the path itself, or for a symbolic link
// the file that the link leads to, through every link on the way (it may not
// exist yet). Empty when the links go round in a circle.
std::string Link_Target(const std::string& path) {
    fs::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) return at.string();
        const fs::path next = fs::read_symlink(at, ec);
        if (ec) return {};
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return {};
}

bool Process_Runs(long pid) {
    if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Creates `path` afresh for writing. Whatever stands at that name goes
// first (unlinking a link never touches what it points to), and the file is
// made with O_EXCL and O_NOFOLLOW, so nothing planted there meanwhile is
// written through either.
int Create_Afresh(const std::string& path, mode_t mode) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
        if (::unlink(path.c_str()) != 0) return -1;
    }
    return -1;
}

// Writes `bytes` into a new file at `path`, flushed to disk; `own` tells the
// file from anything put at its name later.
bool Write_New_File(const std::string& path, mode_t mode, bool keep_mode, std::string_view bytes,
                    struct stat& own) {
    const int fd = Create_Afresh(path, mode);
    if (fd < 0) return false;
    if (keep_mode) ::fchmod(fd, mode);  // the umask may have narrowed it
    bool ok = ::fstat(fd, &own) == 0 && Write_Counted(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool Is_Own_File(const std::string& path, const struct stat& own) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == own.st_dev &&
           st.st_ino == own.st_ino;
}

// Whether `name` is "<base>.new<pid>" or "<base>.old<pid>", a temporary file
// or second name of a replacement; its base and process then.
bool Split_Temporary_Name(std::string_view name, std::string_view& base, long& pid) {
    size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    if (digits == name.size() || name.size() - digits > 9 || digits < 5) return false;
    const std::string_view mark = name.substr(digits - 4, 4);
    if (mark != ".new" && mark != ".old") return false;
    base = name.substr(0, digits - 4);
    pid = std::stol(std::string(name.substr(digits)));
    return !base.empty();
}

bool Ends_With_No_Case(std::string_view name, std::string_view end) {
    if (name.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), name.end() - static_cast<long>(end.size()),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

bool Is_Replaced_File(std::string_view base) {
    if (Ends_With_No_Case(base, ".oma")) return true;
    return std::find(std::begin(kOtherReplacedFiles), std::end(kOtherReplacedFiles), base) !=
           std::end(kOtherReplacedFiles);
}

// Removes the temporary files and second names in `folder` of processes
// that no longer run: those of the replaced files of the user's folder, or,
// with `only_base`, those of that one file.
void Remove_Leftovers(const std::string& folder, const std::string* only_base) {
    std::error_code ec;
    std::vector<std::string> stale;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        std::string_view base;
        long pid = 0;
        // A take-over of an earlier version copied through this one name.
        const bool old_copy = !only_base && Ends_With_No_Case(name, ".oma.taking-over");
        if (!old_copy && (!Split_Temporary_Name(name, base, pid) ||
                          (only_base ? base != *only_base : !Is_Replaced_File(base)) || Process_Runs(pid)))
            continue;
        stale.push_back(entry.path().string());
    }
    for (const std::string& path : stale)
        ::unlink(path.c_str());  // never follows a link, and leaves a folder be
}

// The journal of a replacement: the process, then each file and its
// temporary file, every name ended by a NUL byte.
std::string Journal_Text(const std::vector<std::pair<std::string, std::string>>& renames) {
    std::string text(kJournalHead);
    text += std::to_string(::getpid()) + "\n";
    for (const auto& [path, temp] : renames) {
        text += path + '\0';
        text += temp + '\0';
    }
    return text;
}

enum class Journal { Stopped, Running, Invalid };

// The renames of a journal still to do, when its process no longer runs.
Journal Read_Journal(const std::string& text, std::vector<std::pair<std::string, std::string>>& renames) {
    const size_t line_end = text.find('\n');
    if (!text.starts_with(kJournalHead) || line_end == std::string::npos) return Journal::Invalid;
    const std::string pid = text.substr(kJournalHead.size(), line_end - kJournalHead.size());
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos)
        return Journal::Invalid;
    if (Process_Runs(std::stol(pid))) return Journal::Running;
    std::vector<std::string> names;
    for (size_t at = line_end + 1; at < text.size();) {
        const size_t end = text.find('\0', at);
        if (end == std::string::npos) return Journal::Invalid;
        names.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (names.size() % 2 != 0) return Journal::Invalid;
    for (size_t i = 0; i < names.size(); i += 2) {
        // Only a file's own temporary file ever goes over it.
        std::string_view base;
        long temp_pid = 0;
        if (!Split_Temporary_Name(names[i + 1], base, temp_pid) || base != names[i] ||
            !names[i + 1].ends_with(".new" + pid))
            return Journal::Invalid;
        renames.emplace_back(names[i], names[i + 1]);
    }
    return Journal::Stopped;
}

}  // namespace

void Finish_Interrupted_Save(const std::string& folder) {
    const std::string journal = (fs::path(folder) / kJournalName).string();
    std::string text;
    int error = 0;
    std::vector<std::pair<std::string, std::string>> renames;
    const bool read = Read_Regular_File(journal, text, error, false);
    const Journal state = read ? Read_Journal(text, renames) : Journal::Invalid;
    if (state == Journal::Stopped) {
        // Every new text was on disk before the journal was: the renames
        // that the kill stopped are done now, and the files agree again.
        std::vector<std::string> folders{folder};
        for (const auto& [path, temp] : renames) {
            struct stat st {};
            if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::rename(temp.c_str(), path.c_str());
            folders.push_back(Folder_Of(path));
        }
        for (const std::string& changed : folders)
            Sync_Folder(changed);
    }
    // A finished journal goes, and so does anything else at its name.
    if (state != Journal::Running && error != ENOENT) ::unlink(journal.c_str());

    Remove_Leftovers(folder, nullptr);
    // A database kept as a link is replaced in its target's folder.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!Ends_With_No_Case(name, ".oma") || !entry.is_symlink(ec)) continue;
        const std::string target = Link_Target(entry.path().string());
        if (target.empty()) continue;
        const std::string base = fs::path(target).filename().string();
        Remove_Leftovers(Folder_Of(target), &base);
    }
}

bool Replace_Paths_Together(const std::vector<PathReplacement>& files) {
    if (files.empty()) return true;
    const std::string journal_folder = Folder_Of(files[0].path);
    Finish_Interrupted_Save(journal_folder);
    struct Step {
        std::string path, temp, backup;
        bool existed = false;
        struct stat own {};
    };
    std::vector<Step> steps;
    const std::string pid = std::to_string(::getpid());
    const std::string journal = (fs::path(journal_folder) / kJournalName).string();
    const std::string journal_temp = journal + ".new" + pid;
    auto remove_leftovers = [&] {
        for (const Step& step : steps) {
            if (!step.temp.empty()) ::unlink(step.temp.c_str());
            if (!step.backup.empty()) ::unlink(step.backup.c_str());
        }
        ::unlink(journal_temp.c_str());
    };
    auto fail = [&] {
        remove_leftovers();
        return false;
    };

    // Every new text goes to disk before any file is touched.
    for (const PathReplacement& file : files) {
        Step step;
        // A database kept as a link stays one; a link at any other name is
        // replaced, not followed.
        step.path = Ends_With_No_Case(file.path, ".oma") ? Link_Target(file.path) : file.path;
        if (step.path.empty()) return fail();
        mode_t mode = 0666;
        struct stat st {};
        if (::lstat(step.path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode)) return fail();
            step.existed = true;
            mode = st.st_mode & 07777;
        }
        step.temp = step.path + ".new" + pid;
        steps.push_back(step);
        if (!Write_New_File(step.temp, mode, step.existed, file.bytes, steps.back().own)) return fail();
    }
    Reach_Step(0);

    // The journal says which renames are to come; from here on a kill is
    // finished by the next replacement or start.
    std::vector<std::pair<std::string, std::string>> renames;
    for (const Step& step : steps)
        renames.emplace_back(step.path, step.temp);
    struct stat journal_own {};
    if (!Write_New_File(journal_temp, 0644, false, Journal_Text(renames), journal_own) ||
        ::rename(journal_temp.c_str(), journal.c_str()) != 0)
        return fail();
    Sync_Folder(journal_folder);
    Reach_Step(1);

    // A second name for each old file, so a failed rename can put back the
    // files replaced before it.
    for (Step& step : steps) {
        if (!step.existed) continue;
        step.backup = step.path + ".old" + pid;
        ::unlink(step.backup.c_str());
        if (::link(step.path.c_str(), step.backup.c_str()) != 0) step.backup.clear();
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        // The temporary file must still be the one written: nothing that
        // took its name since may become the file.
        if (Is_Own_File(steps[i].temp, steps[i].own) &&
            ::rename(steps[i].temp.c_str(), steps[i].path.c_str()) == 0) {
            steps[i].temp.clear();
            Reach_Step(static_cast<int>(2 + i));
            continue;
        }
        ::unlink(journal.c_str());
        for (size_t j = 0; j < i; ++j) {
            Step& done = steps[j];
            if (!done.backup.empty() && ::rename(done.backup.c_str(), done.path.c_str()) == 0)
                done.backup.clear();
            else if (!done.existed)
                ::unlink(done.path.c_str());
        }
        return fail();
    }
    std::vector<std::string> folders;
    for (const Step& step : steps) {
        const std::string folder = Folder_Of(step.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::string& folder : folders)
        Sync_Folder(folder);
    ::unlink(journal.c_str());
    remove_leftovers();
    return true;
}

bool Replace_Files_Together(const std::vector<FileReplacement>& files) {
    std::vector<PathReplacement> paths;
    for (const FileReplacement& file : files)
        paths.push_back({Resolve_File(file.name), file.bytes});
    return Replace_Paths_Together(paths);
}

namespace {

// The lock file, a regular file of its own: a link, a FIFO or a socket at
// its name is removed rather than opened.
int Open_Lock_File(const std::string& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
        if (fd >= 0) {
            ::close(fd);
            if (S_ISDIR(st.st_mode)) return -1;
        } else if (errno != ELOOP && errno != ENXIO) {
            return -1;
        }
        if (::unlink(path.c_str()) != 0) return -1;
    }
    return -1;
}

}  // namespace

FolderLock::FolderLock(TextView name, int wait_ms) {
    const std::string folder = Folder_Of(Resolve_File(name));
    const int fd = Open_Lock_File((fs::path(folder) / kLockName).string());
    if (fd < 0) return;
    for (int waited = 0;; waited += 10) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            // Whoever holds the lock reads the files as a whole save left
            // them, never as a kill did.
            Finish_Interrupted_Save(folder);
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= wait_ms) break;
        ::usleep(10000);
    }
    ::close(fd);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace quorva
