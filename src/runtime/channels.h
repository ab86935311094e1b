// Numbered file channels in the program's folder, as the program uses them:
// open for reading, appending or writing; close one or all; seek to a 1-based
// byte position; read or append a CR LF line. Files are Windows-1252 on disk
// and Text in the program. File names are resolved without regard to letter
// case, so "english.wds" finds "English.wds".
//
// A channel opened for reading holds the whole file in memory (the contents
// are cached while the file on disk is unchanged), so seeks and line reads
// never touch the disk. Tests may serve a file from memory by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/file_contents.h"
#include "runtime/text.h"

namespace quorva {

constexpr int kMaxChannel = 511;

// ---- the program's folder and the user's folder ---------------------------
void Set_Program_Folder(const std::string& path);
const std::string& Program_Folder();
// Makes the program's folder the working folder; false when that fails.
bool Change_To_Program_Folder();
// The folder of the user's own databases ("Finnish.oma", "English.oma").
// Until one is set it is the program's folder (as tests use it); the program
// sets the user's data folder at start (runtime/folders.h).
void Set_User_Folder(const std::string& path);
const std::string& User_Folder();
// Whether `name` is a file of the user's folder: a user database ("*.oma"),
// or a file kept beside one ("Finnish.oma.tmp", "English.oma.lock"), so a
// file replaced by renaming stays on the same file system.
bool Is_User_File(TextView name);
// The full path of a file of the program's folder (of the user's folder for
// a user file), matched without regard to letter case; the plain joined path
// when no file matches.
std::string Resolve_File(TextView name);

// ---- whole files -------------------------------------------------------
bool File_Exists(TextView name);
long File_Length(TextView name);  // -1 when there is no such file
bool Delete_File(TextView name);
// Whether the name is a symbolic link (as a user may keep a database).
bool Is_Symbolic_Link(TextView name);
bool Read_Whole_File(TextView name, Text& out);
bool Write_Whole_File(TextView name, TextView contents);
// The bytes of a file as they are on disk now (not the copy a reading
// channel keeps). False, with `bytes` empty, when the file is missing or
// cannot be read; `missing` tells the two apart.
bool Read_File_Now(TextView name, std::string& bytes, bool& missing);
// Replaces each named file with its new bytes, all or none, also when the
// program is killed part way, under the lock of the first file's folder
// (taken here when the caller does not hold it). The lock file first
// records the names of every file the replacement will make; then every new
// text is written to a new hidden file beside its file (Save_Temporary_Name:
// a dot, the program's name, the pid and a random part, created afresh with
// O_EXCL and O_NOFOLLOW) and flushed to disk; then a journal naming them,
// with a checksum, is written into the folder of the first file; then a
// second name is made for each old file, and only then are the new files
// renamed over the old ones. The next holder of the lock finishes a save
// cut short after its journal, undoes it from the second names when the
// journal is damaged, and removes the files that the lock records; nothing
// else is ever removed. A file that a rename would have replaced first gets
// its old contents back if a later rename fails. A user database ("*.oma")
// kept as a symbolic link stays one, its target replaced in the target's
// folder, when every link on the way and the target are the user's and the
// target is a regular file (or not made yet, in a folder of the user's);
// otherwise the replacement is refused. A link at any other file's name is
// replaced itself. Existing files keep their permissions. Writes count
// against Fail_Writes_After. False when nothing was replaced, with
// Last_File_Problem naming the file and the cause.
struct FileReplacement {
    Text name;
    std::string bytes;
};
bool Replace_Files_Together(const std::vector<FileReplacement>& files);
// The same for files named by their paths.
struct PathReplacement {
    std::string path;
    std::string bytes;
};
bool Replace_Paths_Together(const std::vector<PathReplacement>& files);
// What kept the last lock or replacement from being done: the file and why.
struct FileProblem {
    enum class Kind {
        None,
        NotAFile,       // a folder or another kind of file stands at the name
        OtherOwner,     // a journal of another user's, not obeyed
        OutsideFolder,  // a journal naming files outside the user's folders
        LinkRefused,    // a database link that is not written through
        Unfinished,     // a journal of a save that still runs
        Busy,           // another copy holds the lock
        Failed,         // a system call failed: `error` is its errno
    };
    Kind kind = Kind::None;
    std::string path;
    int error = 0;
};
const FileProblem& Last_File_Problem();
void Note_File_Problem(const FileProblem& problem);
// The problem in words, for standard error.
std::string File_Problem_Text(const FileProblem& problem);
// The names that a save makes and writes, here for the tests that plant
// them: the hidden file beside `path` for the save of `token`
// ("<pid>.<random>") ending in `end` (".new", ".old"); the process as a
// journal names it, its number, start and the machine's boot; and the text
// of a journal of that process's renames (file, new file).
std::string Save_Temporary_Name(const std::string& path, const std::string& token, const std::string& end);
std::string Process_Identity(long pid);
std::string Save_Journal_Text(const std::string& identity, const std::string& token,
                              const std::vector<std::pair<std::string, std::string>>& renames);
// The checksum that builds before the data files' vector checksum wrote in
// their journals; a journal left by such a build is still obeyed.
uint64_t Earlier_Journal_Checksum(std::string_view bytes);
// For tests: called at each step of a replacement, so that a test can stop
// the process there as a kill would. Step 0: every new text is written;
// step 1: the journal is written; step 1 + n: n files are renamed.
extern void (*SaveStepHook)(int step);
// An exclusive lock on a hidden lock file in the folder of `name` (or in
// `folder`), held until the object goes: two running copies of the program
// that save into the same folder take turns. Waits up to `wait_ms` for the
// other copy. Once held, it brings the folder to what a whole save leaves
// (see Replace_Paths_Together), so that its holder reads the files as a
// whole save left them; Clean() is false, with Last_File_Problem set, when
// a file at the journal's name could not be obeyed and is left as it is (a
// folder, another user's, one naming files elsewhere, one of a save that
// still runs). A link or a FIFO at the lock's name is removed, never
// opened. Also within one process a second lock on the folder waits for
// the first, unless `share_held` asks to share a lock that the process holds
// already (as a replacement does under its caller's lock).
class FolderLock {
  public:
    explicit FolderLock(TextView name, int wait_ms = 5000);
    explicit FolderLock(const std::string& folder, int wait_ms = 5000, bool share_held = false);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    bool Clean() const { return clean_; }
    int Fd() const { return fd_; }

  private:
    int fd_ = -1;
    bool nested_ = false, clean_ = false;
};

// ---- files opened without surprises ------------------------------------
// Open_Regular_File's errors besides errno's.
inline constexpr int kNotRegularFile = -1;  // a FIFO, a device, a folder ...
inline constexpr int kLinkRefused = -2;     // a link where none is followed
// Opens `path` for reading when it is a regular file, without waiting on a
// FIFO or a device in its place (which would block the program for ever);
// with `follow_link` false a symbolic link is refused. -1 and `error` set
// when it cannot be opened.
int Open_Regular_File(const std::string& path, int& error, bool follow_link = true);
// The bytes of an open file of `size` bytes (more when it has grown).
bool Read_Open_File(int fd, size_t size, std::string& bytes, int& error);
// The whole file at `path`, opened by Open_Regular_File.
bool Read_Regular_File(const std::string& path, std::string& bytes, int& error, bool follow_link = true);
// An error of the three above, in words for a message.
std::string File_Error_Text(int error);
// Writes `bytes` to `fd` whole, as far as Fail_Writes_After allows.
bool Write_Counted(int fd, std::string_view bytes);

// Serves `bytes` (Windows-1252) as the file `name` for reading until
// Forget_Memory_Files(); used by tests and by callers that build a file in memory.
void Serve_From_Memory(TextView name, std::string bytes);
void Forget_Memory_Files();

// ---- channels ----------------------------------------------------------
enum class ChannelMode { Input, Append, Output };

// Opens `name` on channel `ch` (an open channel is closed first). Input fails
// when the file does not exist; Append and Output create it.
bool Open_Channel(int ch, TextView name, ChannelMode mode);
void Close_Channel(int ch);
// Closes every channel that no running work holds (see Hold_Channel).
void Close_All_Channels();
// Work that reads a channel across yields holds it, so a "close all files"
// run from a window event in the meantime leaves it open. Counted.
void Hold_Channel(int ch);
void Release_Channel(int ch);

bool Is_Channel_Open(int ch);
// 1-based position of the next byte to read; 0 when the channel is closed.
long Channel_Position(int ch);
long Channel_Length(int ch);
// Moves a reading channel to a 1-based byte position; false (and no move)
// when the channel is closed or the position lies outside 1..length+1.
bool Seek_Channel(int ch, long position);
bool Channel_Eof(int ch);
// Reads up to the next CR LF (or a lone CR or LF). False when the channel is
// closed or at its end; `line` is then empty.
bool Line_Input(int ch, Text& line);
// Seek_Channel(ch, position) and then the line there, in one call: the
// reading of an entry line by its byte position. False, with `line`
// untouched, when the position is refused, no line is left there or the line
// is longer than `longest` characters (the channel has moved past it then).
bool Line_Input_At(int ch, long position, Text& line, size_t longest);
// The same line as the bytes stored (Windows-1252, not decoded): a view into
// the channel's contents, valid until the channel is closed or opened again.
// For readers that look at a line's bytes before or instead of decoding it.
bool Line_Input_Bytes(int ch, std::string_view& line);
// The whole contents of a reading channel and, in `from`, the 0-based
// position of its next byte; the channel moves to its end. Null when the
// channel is closed or not reading. The contents stay as they are while the
// pointer is kept, whatever happens to the channel: a reader that yields to
// the windows can split them with Next_Line_Of.
std::shared_ptr<const FileBytes> Take_Rest_Of_Channel(int ch, size_t& from);
// The line of `bytes` from `pos`, as Line_Input reads it from a channel, and
// `pos` moved past its break. False (`line` empty) at the end.
bool Next_Line_Of(std::string_view bytes, size_t& pos, std::string_view& line);
// Appends `line` and CR LF to a writing channel; false when that fails.
bool Print_Line(int ch, TextView line);
bool Print_Text(int ch, TextView text);
// For tests: writes through channels fail once `bytes` more bytes have been
// written, as on a full disk (the bytes before are written); -1 lifts it.
void Fail_Writes_After(long bytes);

// RAII hold of a channel for the length of a piece of work.
class ChannelHold {
  public:
    explicit ChannelHold(int ch) : ch_(ch) { Hold_Channel(ch_); }
    ~ChannelHold() { Release_Channel(ch_); }
    ChannelHold(const ChannelHold&) = delete;
    ChannelHold& operator=(const ChannelHold&) = delete;

  private:
    int ch_;
};

}  // namespace quorva
