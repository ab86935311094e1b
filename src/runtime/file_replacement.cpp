// Files replaced together, all or none, also across a kill; what a killed
// replacement left, finished or undone and cleared away; and the lock that
// makes two running copies of the program take turns.
//
// Every file that a replacement makes is named so that no person would type
// the name (".quorva.<pid>.<random>.<file>.new", and ".old" for the second
// name of an old file), and the lock file records those names before any of
// them is made. What a killed save left is removed by those records alone,
// so no file of the user's is ever swept away; and a journal is obeyed only
// when it is the user's own and names files of the user's folder or of the
// folders its databases link into.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/channels.h"
#include "runtime/data_checksum.h"

namespace quorva {

namespace fs = std::filesystem;

void (*SaveStepHook)(int step) = nullptr;

namespace {

constexpr const char* kJournalName = ".quorva-save.journal";
constexpr const char* kLockName = ".quorva-save.lock";
constexpr std::string_view kJournalHead = "quorva save journal 2\n";
constexpr std::string_view kLockHead = "quorva save lock 2\n";
// The journal's last line: "sum " and 16 hexadecimal digits of the checksum
// of everything before it.
constexpr std::string_view kSumMark = "sum ";
constexpr size_t kSumLineLength = 4 + 16 + 1;

FileProblem g_problem;

bool Report(FileProblem::Kind kind, const std::string& path, int error = 0) {
    g_problem = {kind, path, error};
    return false;
}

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

bool Ends_With_No_Case(std::string_view name, std::string_view end) {
    if (name.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), name.end() - static_cast<long>(end.size()),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

bool All_Digits(std::string_view s) {
    return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// ---- who wrote a file: a process, known by its number and start --------

const std::string& Boot_Id() {
    static const std::string id = [] {
        std::string bytes;
        int error = 0;
        Read_Regular_File("/proc/sys/kernel/random/boot_id", bytes, error);
        while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == ' '))
            bytes.pop_back();
        return bytes.empty() || bytes.find(' ') != std::string::npos ? std::string("-") : bytes;
    }();
    return id;
}

// The clock tick since boot at which process `pid` started (the 22nd field
// of its stat line, counted after the command name, which may hold blanks
// and parentheses); "-" when it cannot be read.
std::string Start_Tick_Of(long pid) {
    std::string stat;
    int error = 0;
    if (!Read_Regular_File("/proc/" + std::to_string(pid) + "/stat", stat, error)) return "-";
    size_t at = stat.rfind(')');
    if (at == std::string::npos) return "-";
    for (int field = 2; field < 22; ++field) {
        at = stat.find(' ', at + 1);
        if (at == std::string::npos) return "-";
    }
    const size_t end = stat.find(' ', at + 1);
    const std::string tick = stat.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    return tick.empty() || tick.find_first_not_of("0123456789") != std::string::npos ? "-" : tick;
}

long Identity_Pid(std::string_view identity) {
    const std::string_view pid = identity.substr(0, identity.find(' '));
    return All_Digits(pid) ? std::stol(std::string(pid)) : 0;
}

// Whether the process that `identity` names still runs: the number alone
// could by now belong to another process, so its start must agree too. The
// program's own process is never the writer of what it finds at a lock.
bool Identity_Runs(const std::string& identity) {
    const long pid = Identity_Pid(identity);
    if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    return Process_Identity(pid) == identity;
}

// A random part for the names of one save.
std::string Random_Part() {
    uint64_t bits = 0;
    try {
        std::random_device device;
        bits = (static_cast<uint64_t>(device()) << 32) ^ device();
    } catch (...) {
    }
    static uint64_t count = 0;
    bits ^=
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) + (++count << 48);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string part(12, '0');
    for (char& c : part) {
        c = kDigits[bits & 0xF];
        bits >>= 4;
    }
    return part;
}

bool Token_Of(std::string_view token, std::string_view identity) {
    const size_t dot = token.find('.');
    return dot != std::string_view::npos && token.substr(0, dot) == identity.substr(0, identity.find(' ')) &&
           dot + 1 < token.size() &&
           token.find_first_not_of("0123456789abcdef", dot + 1) == std::string_view::npos;
}

// ---- folders and files of the user's ----------------------------------

struct FolderId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FolderId&) const = default;
};

bool Folder_Id(const std::string& folder, FolderId& id) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    id = {st.st_dev, st.st_ino};
    return true;
}

bool Own_Regular_File(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// Whether `path` is an absolute name, with no "." or ".." on the way, of a
// file in one of `folders`.
bool Inside(const std::string& path, const std::vector<FolderId>& folders) {
    const fs::path p(path);
    if (!p.is_absolute() || !p.has_filename()) return false;
    for (const fs::path& part : p)
        if (part == "." || part == "..") return false;
    FolderId id;
    return Folder_Id(Folder_Of(path), id) && std::find(folders.begin(), folders.end(), id) != folders.end();
}

// The file that a user database at `path` is written to: `path` itself,
// or, for a database that the user keeps as a link (into a synced folder,
// say), the file that it leads to, named through its folder's real path.
// A link is written through only when every link on the way is the
// user's and so is the file at the end, a regular file; or, when that file
// is not made yet, the folder it is to be made in. Empty otherwise.
std::string Database_Target(const std::string& path) {
    const uid_t me = ::geteuid();
    fs::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        const bool there = ::lstat(at.c_str(), &st) == 0;
        const int error = errno;
        if (hops == 0 && (!there || !S_ISLNK(st.st_mode))) return path;
        if (there && S_ISLNK(st.st_mode)) {
            if (st.st_uid != me) return {};
            std::error_code ec;
            const fs::path next = fs::read_symlink(at, ec);
            if (ec || next.empty()) return {};
            at = next.is_absolute() ? next : at.parent_path() / next;
            continue;
        }
        struct stat folder {};
        const std::string folder_path = Folder_Of(at.string());
        if (there ? !S_ISREG(st.st_mode) || st.st_uid != me
                  : error != ENOENT || ::stat(folder_path.c_str(), &folder) != 0 ||
                        !S_ISDIR(folder.st_mode) || folder.st_uid != me)
            return {};
        std::error_code ec;
        const fs::path real_folder = fs::canonical(folder_path, ec);
        if (ec || !at.has_filename()) return {};
        return (real_folder / at.filename()).string();
    }
    return {};
}

// The folders whose files a save of `folder` may replace: the folder itself
// and those that its databases kept as links lead into.
std::vector<FolderId> Own_Folders(const std::string& folder) {
    std::vector<FolderId> folders;
    FolderId id;
    if (Folder_Id(folder, id)) folders.push_back(id);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!Ends_With_No_Case(name, ".oma") || !entry.is_symlink(ec)) continue;
        const std::string target = Database_Target(entry.path().string());
        if (!target.empty() && Folder_Id(Folder_Of(target), id) &&
            std::find(folders.begin(), folders.end(), id) == folders.end())
            folders.push_back(id);
    }
    return folders;
}

// ---- the lock's record and the journal ---------------------------------

// A file of a save, with the names of its new text and of its old file's
// second name, and whether the file was there before.
struct SavedFile {
    std::string path, temp, backup;
    bool existed = false;
};

// What the lock file records while a save runs: its process, the token of
// its names, and its files. Written before any of them is made.
struct LockRecord {
    std::string identity, token;
    std::vector<SavedFile> files;
};

std::string Record_Text(const LockRecord& record) {
    std::string text(kLockHead);
    text += record.identity + "\n" + record.token + "\n";
    for (const SavedFile& file : record.files) {
        for (const std::string* name : {&file.path, &file.temp, &file.backup})
            text += *name + '\0';
        text += file.existed ? "1" : "0";
        text += '\0';
    }
    return text;
}

// The NUL-ended names after the first `lines` lines of `text`; false when
// the text does not end with a NUL.
bool Split_Names(std::string_view text, size_t from, std::vector<std::string>& names) {
    for (size_t at = from; at < text.size();) {
        const size_t end = text.find('\0', at);
        if (end == std::string_view::npos) return false;
        names.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return true;
}

// The head, the writer's identity and the token of a record or journal;
// the position after them.
bool Split_Head(std::string_view text, std::string_view head, std::string& identity, std::string& token,
                size_t& after) {
    if (!text.starts_with(head)) return false;
    const size_t identity_end = text.find('\n', head.size());
    if (identity_end == std::string_view::npos) return false;
    const size_t token_end = text.find('\n', identity_end + 1);
    if (token_end == std::string_view::npos) return false;
    identity = text.substr(head.size(), identity_end - head.size());
    token = text.substr(identity_end + 1, token_end - identity_end - 1);
    after = token_end + 1;
    return Identity_Pid(identity) > 0 && Token_Of(token, identity);
}

bool Names_Of_Token(const SavedFile& file, const std::string& token) {
    return file.temp == Save_Temporary_Name(file.path, token, ".new") &&
           file.backup == Save_Temporary_Name(file.path, token, ".old");
}

// The lock's record, its files checked against `folders`: a file named
// otherwise than its own save names it, or outside those folders, is no
// file of a save's and is left out.
bool Read_Record(int lock_fd, const std::vector<FolderId>& folders, LockRecord& record) {
    struct stat st {};
    if (::fstat(lock_fd, &st) != 0 || st.st_size <= 0 || st.st_size > (1 << 20)) return false;
    std::string text(static_cast<size_t>(st.st_size), '\0');
    if (::pread(lock_fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) return false;
    size_t after = 0;
    std::vector<std::string> names;
    if (!Split_Head(text, kLockHead, record.identity, record.token, after) ||
        !Split_Names(text, after, names) || names.size() % 4 != 0)
        return false;
    for (size_t i = 0; i < names.size(); i += 4) {
        SavedFile file{names[i], names[i + 1], names[i + 2], names[i + 3] == "1"};
        if (Inside(file.path, folders) && Names_Of_Token(file, record.token)) record.files.push_back(file);
    }
    return true;
}

bool Write_Record(int lock_fd, const std::string& text) {
    if (::ftruncate(lock_fd, 0) != 0) return false;
    return text.empty() ||
           ::pwrite(lock_fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

std::string Hex_Of_Checksum(uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4)
        hex[static_cast<size_t>(i)] = kDigits[value & 0xF];
    return hex;
}

std::string Checksum_Hex(std::string_view bytes) {
    return Hex_Of_Checksum(Checksum_Of(bytes));
}

}  // namespace

uint64_t Earlier_Journal_Checksum(std::string_view bytes) {
    // Four lanes over the 8-byte words, 32 bytes a step, the last step's
    // block filled up with zero bytes; each step (lane xor word) times an
    // odd constant, then a rotation; the final mix as the data checksum's.
    uint64_t lanes[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                         0x082EFA98EC4E6C89ull};
    for (size_t at = 0; at < bytes.size(); at += 32) {
        char block[32] = {};
        std::memcpy(block, bytes.data() + at, std::min<size_t>(32, bytes.size() - at));
        for (int i = 0; i < 4; ++i) {
            uint64_t word;
            std::memcpy(&word, block + 8 * i, 8);
            const uint64_t x = (lanes[i] ^ word) * 0x9FB21C651E98DF25ull;
            lanes[i] = (x << 29) | (x >> 35);
        }
    }
    uint64_t h = Final_Bit_Mix(bytes.size() ^ 0x9E3779B97F4A7C15ull);
    for (uint64_t lane : lanes)
        h = Final_Bit_Mix(h ^ Final_Bit_Mix(lane));
    return h;
}

namespace {

// A journal's renames, when its checksum holds; false for a damaged one. A
// journal that a save of an earlier build left, killed, holds the checksum
// that such builds wrote, and is finished too.
bool Read_Journal(std::string_view text, std::string& identity, std::string& token,
                  std::vector<std::pair<std::string, std::string>>& renames) {
    if (text.size() < kSumLineLength || text.back() != '\n') return false;
    const std::string_view body = text.substr(0, text.size() - kSumLineLength);
    const std::string_view sum = text.substr(body.size(), kSumLineLength - 1);
    if (!sum.starts_with(kSumMark)) return false;
    const std::string_view hex = sum.substr(kSumMark.size());
    if (hex != Checksum_Hex(body) && hex != Hex_Of_Checksum(Earlier_Journal_Checksum(body))) return false;
    size_t after = 0;
    std::vector<std::string> names;
    if (!Split_Head(body, kJournalHead, identity, token, after) || !Split_Names(body, after, names) ||
        names.size() % 2 != 0)
        return false;
    for (size_t i = 0; i < names.size(); i += 2)
        renames.emplace_back(names[i], names[i + 1]);
    return true;
}

// A save whose journal is damaged is undone from the second names of its
// old files, which its record names: each file gets its old text back, and
// a file that the save made anew goes again.
void Roll_Back(const LockRecord& record) {
    for (const SavedFile& file : record.files) {
        if (Own_Regular_File(file.backup)) {
            ::rename(file.backup.c_str(), file.path.c_str());
            // Still there when the file was not replaced yet: both names
            // were one file, and the rename did nothing.
            ::unlink(file.backup.c_str());
        } else if (!file.existed && !Own_Regular_File(file.temp) && Own_Regular_File(file.path)) {
            ::unlink(file.path.c_str());
        }
        Sync_Folder(Folder_Of(file.path));
    }
}

// Brings `folder` to what a whole save leaves, under its lock: a journal
// left by a kill is finished, or, when damaged, the save is undone; then the
// files that the lock records of a save that no longer runs are removed.
// False, with the problem noted, when something at the journal's name is
// not a journal to be obeyed: it is left as it is, and no save may write a
// journal over it.
bool Recover(const std::string& folder, int lock_fd) {
    const std::vector<FolderId> folders = Own_Folders(folder);
    LockRecord record;
    const bool read = Read_Record(lock_fd, folders, record);
    const bool live = read && Identity_Runs(record.identity);
    const bool recorded = read && !live;

    const std::string journal = (fs::path(folder) / kJournalName).string();
    struct stat st {};
    if (::lstat(journal.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return Report(FileProblem::Kind::NotAFile, journal);
        if (!S_ISREG(st.st_mode)) {
            // A link, a FIFO or a socket is no journal; removing it
            // touches nothing else.
            ::unlink(journal.c_str());
        } else if (st.st_uid != ::geteuid()) {
            return Report(FileProblem::Kind::OtherOwner, journal);
        } else {
            std::string text, identity, token;
            int error = 0;
            std::vector<std::pair<std::string, std::string>> renames;
            if (!Read_Regular_File(journal, text, error, false))
                return Report(FileProblem::Kind::Failed, journal, error);
            if (!Read_Journal(text, identity, token, renames)) {
                if (recorded) Roll_Back(record);
            } else if (Identity_Runs(identity)) {
                return Report(FileProblem::Kind::Unfinished, journal);
            } else {
                for (const auto& [path, temp] : renames)
                    if (!Inside(path, folders) || temp != Save_Temporary_Name(path, token, ".new"))
                        return Report(FileProblem::Kind::OutsideFolder, journal);
                // Every new text was on disk before the journal was: the
                // renames that the kill stopped are done now, and the files
                // agree again.
                for (const auto& [path, temp] : renames) {
                    if (Own_Regular_File(temp)) ::rename(temp.c_str(), path.c_str());
                    Sync_Folder(Folder_Of(path));
                }
            }
            ::unlink(journal.c_str());
            Sync_Folder(folder);
        }
    }

    if (recorded) {
        for (const SavedFile& file : record.files)
            for (const std::string* name : {&file.temp, &file.backup})
                if (Own_Regular_File(*name)) ::unlink(name->c_str());
        const std::string journal_temp = Save_Temporary_Name(journal, record.token, ".new");
        if (Own_Regular_File(journal_temp)) ::unlink(journal_temp.c_str());
    }
    if (!live) Write_Record(lock_fd, "");
    return true;
}

// Creates `path` afresh for writing, with O_EXCL and O_NOFOLLOW, so that
// nothing planted at the name is written through.
int Create_Afresh(const std::string& path, mode_t mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Writes `bytes` into a new file at `path`, flushed to disk; `own` tells the
// file from anything put at its name later.
bool Write_New_File(const std::string& path, mode_t mode, bool keep_mode, std::string_view bytes,
                    struct stat& own) {
    const int fd = Create_Afresh(path, mode);
    if (fd < 0) return Report(FileProblem::Kind::Failed, path, errno);
    if (keep_mode) ::fchmod(fd, mode);  // the umask may have narrowed it
    const bool ok = ::fstat(fd, &own) == 0 && Write_Counted(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) == 0 && ok) return true;
    return Report(FileProblem::Kind::Failed, path, ok ? errno : error);
}

bool Is_Own_File(const std::string& path, const struct stat& own) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == own.st_dev &&
           st.st_ino == own.st_ino;
}

// The locks that this process holds, by folder, so that a replacement made
// under a lock that its caller holds does not wait on that lock.
struct HeldLock {
    FolderId folder;
    int fd;
};
std::vector<HeldLock>& Held_Locks() {
    static std::vector<HeldLock> held;
    return held;
}

// The lock file, a regular file of its own: a link, a FIFO or a socket at
// its name is removed rather than opened; a folder there is reported.
int Open_Lock_File(const std::string& path, int& error) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
        if (fd >= 0) {
            ::close(fd);
            if (S_ISDIR(st.st_mode)) break;
        } else if (errno == EISDIR) {
            break;
        } else if (errno != ELOOP && errno != ENXIO) {
            error = errno;
            return -1;
        }
        if (::unlink(path.c_str()) != 0) {
            error = errno;
            return -1;
        }
    }
    error = kNotRegularFile;
    return -1;
}

}  // namespace

std::string Process_Identity(long pid) {
    return std::to_string(pid) + " " + Start_Tick_Of(pid) + " " + Boot_Id();
}

std::string Save_Temporary_Name(const std::string& path, const std::string& token, const std::string& end) {
    const fs::path p(path);
    std::string base = p.filename().string();
    if (base.starts_with('.')) base.erase(0, 1);
    return (p.parent_path() / (".quorva." + token + "." + base + end)).string();
}

std::string Save_Journal_Text(const std::string& identity, const std::string& token,
                              const std::vector<std::pair<std::string, std::string>>& renames) {
    std::string text(kJournalHead);
    text += identity + "\n" + token + "\n";
    for (const auto& [path, temp] : renames) {
        text += path + '\0';
        text += temp + '\0';
    }
    text += std::string(kSumMark) + Checksum_Hex(text) + "\n";
    return text;
}

const FileProblem& Last_File_Problem() {
    return g_problem;
}

void Note_File_Problem(const FileProblem& problem) {
    g_problem = problem;
}

std::string File_Problem_Text(const FileProblem& problem) {
    using Kind = FileProblem::Kind;
    // By kind, from NotAFile to Busy.
    static constexpr const char* kCauses[] = {
        "a folder or another kind of file stands at its name",
        "it belongs to another user; it is left as it is",
        "it names files that are not the program's own save files, or files outside the user's data folder; "
        "it "
        "is left as it is",
        "a link that is not written through: the link or its target belongs to another user, or the target "
        "is "
        "not a regular file",
        "another running copy of the program has not finished its save",
        "another running copy of the program is saving",
    };
    if (problem.kind == Kind::None) return {};
    const std::string cause =
        problem.kind == Kind::Failed
            ? File_Error_Text(problem.error)
            : kCauses[static_cast<int>(problem.kind) - static_cast<int>(Kind::NotAFile)];
    return problem.path + ": " + cause;
}

bool Replace_Paths_Together(const std::vector<PathReplacement>& files) {
    if (files.empty()) return true;
    const std::string journal_folder = Folder_Of(files[0].path);
    // Under the folder's lock, which finishes or undoes what a killed save
    // left; a journal that cannot be obeyed is never written over.
    FolderLock lock(journal_folder, 5000, true);
    if (!lock.Held() || !lock.Clean()) return false;

    struct Step : SavedFile {
        struct stat own {};
        bool renamed = false, backed_up = false;
    };
    std::vector<Step> steps;
    LockRecord record{Process_Identity(::getpid()), std::to_string(::getpid()) + "." + Random_Part(), {}};
    const std::string journal = (fs::path(journal_folder) / kJournalName).string();
    const std::string journal_temp = Save_Temporary_Name(journal, record.token, ".new");
    auto remove_own_files = [&] {
        for (const Step& step : steps) {
            if (!step.renamed) ::unlink(step.temp.c_str());
            if (step.backed_up) ::unlink(step.backup.c_str());
        }
        ::unlink(journal_temp.c_str());
        Write_Record(lock.Fd(), "");
    };
    auto fail = [&] {
        remove_own_files();
        return false;
    };

    for (const PathReplacement& file : files) {
        Step step;
        // A database kept as a link stays one, when the link is the user's
        // own; a link at any other name is replaced, not followed.
        step.path = Ends_With_No_Case(file.path, ".oma") ? Database_Target(file.path) : file.path;
        if (step.path.empty()) return Report(FileProblem::Kind::LinkRefused, file.path);
        struct stat st {};
        if (::lstat(step.path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode)) return Report(FileProblem::Kind::NotAFile, step.path);
            step.existed = true;
            step.own.st_mode = st.st_mode;
        }
        step.temp = Save_Temporary_Name(step.path, record.token, ".new");
        step.backup = Save_Temporary_Name(step.path, record.token, ".old");
        record.files.push_back(step);
        steps.push_back(step);
    }
    // The names are recorded before any file is made, so that a kill leaves
    // nothing that the next lock's holder does not know to remove.
    if (!Write_Record(lock.Fd(), Record_Text(record)))
        return Report(FileProblem::Kind::Failed, (fs::path(journal_folder) / kLockName).string(), errno);

    // Every new text goes to disk before any file is touched.
    for (size_t i = 0; i < steps.size(); ++i) {
        Step& step = steps[i];
        const mode_t mode = step.existed ? step.own.st_mode & 07777 : 0666;
        if (!Write_New_File(step.temp, mode, step.existed, files[i].bytes, step.own)) return fail();
    }
    Reach_Step(0);

    // The journal says which renames are to come; from here on a kill is
    // finished by the next lock's holder.
    std::vector<std::pair<std::string, std::string>> renames;
    for (const Step& step : steps)
        renames.emplace_back(step.path, step.temp);
    struct stat journal_own {};
    if (!Write_New_File(journal_temp, 0644, false, Save_Journal_Text(record.identity, record.token, renames),
                        journal_own))
        return fail();
    if (::rename(journal_temp.c_str(), journal.c_str()) != 0) {
        Report(FileProblem::Kind::Failed, journal, errno);
        return fail();
    }
    Sync_Folder(journal_folder);
    Reach_Step(1);

    // A second name for each old file, so that a failed rename, or a
    // journal found damaged after a kill, can put back the files replaced.
    for (Step& step : steps) {
        if (!step.existed) continue;
        if (::link(step.path.c_str(), step.backup.c_str()) != 0) {
            Report(FileProblem::Kind::Failed, step.backup, errno);
            ::unlink(journal.c_str());
            return fail();
        }
        step.backed_up = true;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        // The temporary file must still be the one written: nothing that
        // took its name since may become the file.
        if (Is_Own_File(steps[i].temp, steps[i].own) &&
            ::rename(steps[i].temp.c_str(), steps[i].path.c_str()) == 0) {
            steps[i].renamed = true;
            Reach_Step(static_cast<int>(2 + i));
            continue;
        }
        Report(FileProblem::Kind::Failed, steps[i].path, errno);
        ::unlink(journal.c_str());
        for (size_t j = 0; j < i; ++j) {
            Step& done = steps[j];
            if (done.backed_up && ::rename(done.backup.c_str(), done.path.c_str()) == 0)
                done.backed_up = false;
            else if (!done.existed)
                ::unlink(done.path.c_str());
        }
        return fail();
    }
    std::vector<std::string> changed;
    for (const Step& step : steps) {
        const std::string folder = Folder_Of(step.path);
        if (std::find(changed.begin(), changed.end(), folder) == changed.end()) changed.push_back(folder);
    }
    for (const std::string& folder : changed)
        Sync_Folder(folder);
    ::unlink(journal.c_str());
    remove_own_files();
    return true;
}

bool Replace_Files_Together(const std::vector<FileReplacement>& files) {
    std::vector<PathReplacement> paths;
    for (const FileReplacement& file : files)
        paths.push_back({Resolve_File(file.name), file.bytes});
    return Replace_Paths_Together(paths);
}

FolderLock::FolderLock(TextView name, int wait_ms) : FolderLock(Folder_Of(Resolve_File(name)), wait_ms) {}

FolderLock::FolderLock(const std::string& folder, int wait_ms, bool share_held) {
    g_problem = {};
    FolderId id;
    if (!Folder_Id(folder, id)) {
        Report(FileProblem::Kind::Failed, folder, errno);
        return;
    }
    for (const HeldLock& held : Held_Locks()) {
        if (share_held && held.folder == id) {
            fd_ = held.fd;
            nested_ = true;
            clean_ = Recover(folder, fd_);
            return;
        }
    }
    const std::string path = (fs::path(folder) / kLockName).string();
    int error = 0;
    const int fd = Open_Lock_File(path, error);
    if (fd < 0) {
        Report(error == kNotRegularFile ? FileProblem::Kind::NotAFile : FileProblem::Kind::Failed, path,
               error);
        return;
    }
    for (int waited = 0;; waited += 10) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            Held_Locks().push_back({id, fd});
            // Whoever holds the lock reads the files as a whole save left
            // them, never as a kill did.
            clean_ = Recover(folder, fd);
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= wait_ms) break;
        ::usleep(10000);
    }
    Report(errno == EWOULDBLOCK ? FileProblem::Kind::Busy : FileProblem::Kind::Failed, path, errno);
    ::close(fd);
}

FolderLock::~FolderLock() {
    if (fd_ < 0 || nested_) return;
    auto& held = Held_Locks();
    held.erase(std::remove_if(held.begin(), held.end(), [&](const HeldLock& h) { return h.fd == fd_; }),
               held.end());
    ::close(fd_);  // closing lets the lock go
}

}  // namespace quorva
