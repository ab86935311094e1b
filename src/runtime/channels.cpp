/*
 * Reads and writes files through numbered channels, with helpers beside them that handle a file as
 * a whole. An input channel holds a shared block of the file's bytes and a read position, so line
 * reads, seeks and the end test work in memory; an output channel holds a C stream. Input is
 * looked for first among the contents registered in memory, then on disk through Resolve_File,
 * where Load_File reuses cached bytes while the file's size and time are unchanged. A channel must
 * be opened before use, and the tables behind all this are static and used without a lock.
 */
#include "runtime/channels.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "runtime/file_contents.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorva {

namespace fs = std::filesystem;

namespace {

std::string g_folder = ".";
std::string g_user_folder;  // empty: the program's folder

// The time is in nanoseconds. An entry whose bytes are null has not been read successfully yet and
// never counts as a match.
struct CachedFile {
    std::shared_ptr<const FileBytes> bytes;
    long long mtime = 0;
    long long size = -1;
};

// While a channel is open, exactly one of bytes and file is set, and the other functions tell
// reading from writing by that.
struct Channel {
    bool open = false;
    ChannelMode mode = ChannelMode::Input;
    std::shared_ptr<const FileBytes> bytes;  // reading
    size_t pos = 0;                          // 0-based next byte
    std::FILE* file = nullptr;               // writing
    int holds = 0;
};

std::array<Channel, kMaxChannel + 1>& Channels() {
    static std::array<Channel, kMaxChannel + 1> channels;
    return channels;
}

std::map<std::string, CachedFile>& Cache() {
    static std::map<std::string, CachedFile> cache;
    return cache;
}

std::map<Text, std::shared_ptr<const FileBytes>>& Memory_Files() {
    static std::map<Text, std::shared_ptr<const FileBytes>> files;
    return files;
}

Channel* Get(int ch) {
    if (ch < 0 || ch > kMaxChannel) return nullptr;
    return &Channels()[static_cast<size_t>(ch)];
}

std::shared_ptr<const FileBytes> Memory_File(TextView name) {
    auto& files = Memory_Files();
    auto it = files.find(LCase(name));
    return it == files.end() ? nullptr : it->second;
}

// The bytes of the open file `fd`: one read into a buffer of the file's
// size `size`, which is not cleared first; a file that grew since its size
// was taken is read to its end all the same. Null when a read fails.
std::shared_ptr<const FileBytes> Read_File_Bytes(int fd, size_t size) {
    std::string more;
    auto bytes = std::make_shared<FileBytes>(size);
    size_t got = 0;
    while (true) {
        const size_t room = bytes->size() - got;
        char block[4096];
        // Once the buffer is full, reads go to the block on the stack. For a file of unchanged
        // size that is one more read, which returns 0 and proves the end.
        char* to = room > 0 ? bytes->Buffer() + got : block;
        const ssize_t n = ::read(fd, to, room > 0 ? room : sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return nullptr;
        if (n == 0) break;
        if (room > 0)
            got += static_cast<size_t>(n);
        else
            more.append(block, static_cast<size_t>(n));
    }
    // A file that became shorter after its size was taken fills only part of the buffer; the unset
    // remainder must not be seen.
    bytes->Shrink(got);
    if (more.empty()) return bytes;
    std::string whole(bytes->View());
    whole += more;
    return std::make_shared<const FileBytes>(whole);
}

std::shared_ptr<const FileBytes> Load_File(TextView name) {
    if (auto mem = Memory_File(name)) return mem;
    std::string path = Resolve_File(name);
    int error = 0;
    const int fd = Open_Regular_File(path, error);
    if (fd < 0) return nullptr;
    struct stat st {};
    ::fstat(fd, &st);
    // The size and time come from the open descriptor, not from the path, so they describe the
    // file that is read below even if the name is given to another file meanwhile.
    auto& entry = Cache()[path];
    long long mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    if (entry.bytes && entry.mtime == mtime && entry.size == static_cast<long long>(st.st_size)) {
        ::close(fd);
        return entry.bytes;
    }
    std::shared_ptr<const FileBytes> data = Read_File_Bytes(fd, static_cast<size_t>(st.st_size));
    ::close(fd);
    // A failed read leaves the entry as it was, so its old stamps still belong to its old bytes.
    if (!data) return nullptr;
    // A channel still reading the former bytes has its own share of them and is not disturbed.
    entry.bytes = std::move(data);
    entry.mtime = mtime;
    entry.size = static_cast<long long>(st.st_size);
    return entry.bytes;
}

// The holds stay as they are: they belong to the channel number, and Open_Channel passes through
// here before each opening.
void Close(Channel& c) {
    if (c.file) std::fclose(c.file);
    c.file = nullptr;
    c.bytes.reset();
    c.pos = 0;
    c.open = false;
}

}  // namespace

void Set_Program_Folder(const std::string& path) {
    g_folder = path.empty() ? "." : path;
}
const std::string& Program_Folder() {
    return g_folder;
}

bool Change_To_Program_Folder() {
    return ::chdir(g_folder.c_str()) == 0;
}

void Set_User_Folder(const std::string& path) {
    g_user_folder = path;
}
const std::string& User_Folder() {
    return g_user_folder.empty() ? g_folder : g_user_folder;
}

bool Is_User_File(TextView name) {
    Text lower = LCase(name);
    // The mark must follow at least one character and be followed by the end or a dot. "lista.oma"
    // and "lista.oma.bak" are user files; ".oma" and "lista.omat" are not.
    size_t at = lower.find(U".oma");
    return at != Text::npos && at > 0 && (at + 4 == lower.size() || lower[at + 4] == U'.') &&
           lower.find(U'/') == Text::npos;
}

std::string Resolve_File(TextView name) {
    std::string wanted = To_Utf8(name);
    const std::string& folder = Is_User_File(name) ? User_Folder() : g_folder;
    fs::path direct = fs::path(folder) / wanted;
    std::error_code ec;
    // The exact spelling wins; only when it is absent is the folder searched without regard to
    // case. That search compares bare file names, so a name with a subfolder in it is found by its
    // exact spelling alone.
    if (fs::exists(direct, ec)) return direct.string();
    Text lower = LCase(name);
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (LCase(From_Utf8(entry.path().filename().string())) == lower) return entry.path().string();
    }
    // A name found nowhere still gives a path, which lets a writer create the file with the
    // spelling asked for.
    return direct.string();
}

bool File_Exists(TextView name) {
    if (Memory_File(name)) return true;
    std::error_code ec;
    return fs::is_regular_file(Resolve_File(name), ec);
}

long File_Length(TextView name) {
    if (auto mem = Memory_File(name)) return static_cast<long>(mem->size());
    std::error_code ec;
    auto size = fs::file_size(Resolve_File(name), ec);
    return ec ? -1 : static_cast<long>(size);
}

// Only the file on disk goes; contents registered in memory under the name are still served.
bool Delete_File(TextView name) {
    std::error_code ec;
    return fs::remove(Resolve_File(name), ec);
}

bool Is_Symbolic_Link(TextView name) {
    std::error_code ec;
    return !Memory_File(name) && fs::is_symlink(fs::symlink_status(Resolve_File(name), ec));
}

// The buffer is left unset, so whoever asks for a size must fill it and shrink it to what was
// filled.
FileBytes::FileBytes(size_t size) : data_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}

FileBytes::FileBytes(std::string_view bytes) : FileBytes(bytes.size()) {
    if (!bytes.empty()) std::memcpy(data_.get(), bytes.data(), bytes.size());
}

// Unlike Load_File this neither consults nor fills the cache, so a file read from disk is freed
// when the caller lets go of it.
std::shared_ptr<const FileBytes> File_Contents(TextView name) {
    if (auto mem = Memory_File(name)) return mem;
    int error = 0;
    const int fd = Open_Regular_File(Resolve_File(name), error);
    if (fd < 0) return nullptr;
    struct stat st {};
    ::fstat(fd, &st);
    std::shared_ptr<const FileBytes> bytes = Read_File_Bytes(fd, static_cast<size_t>(st.st_size));
    ::close(fd);
    return bytes;
}

bool Read_Whole_File(TextView name, Text& out) {
    out.clear();
    auto bytes = Load_File(name);
    // An empty file gives true with an empty text, so only the result tells it from a file that
    // could not be read.
    if (!bytes) return false;
    out = From_Cp1252(*bytes);
    return true;
}

bool Write_Whole_File(TextView name, TextView contents) {
    std::FILE* f = std::fopen(Resolve_File(name).c_str(), "wb");
    if (!f) return false;
    std::string bytes = To_Cp1252(contents);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The close comes first in the test so that it happens after a short write too. Buffered bytes
    // may reach the disk only then, so its result counts as well.
    return std::fclose(f) == 0 && ok;
}

void Serve_From_Memory(TextView name, std::string bytes) {
    // A name registered again gets a new block; channels opened on the former one read on from it.
    Memory_Files()[LCase(name)] = std::make_shared<const FileBytes>(bytes);
}

void Forget_Memory_Files() {
    Memory_Files().clear();
}

bool Open_Channel(int ch, TextView name, ChannelMode mode) {
    Channel* c = Get(ch);
    if (!c) return false;
    // The channel's former file is closed before the new one is tried, so a failed opening leaves
    // the channel closed.
    Close(*c);
    c->mode = mode;
    if (mode == ChannelMode::Input) {
        c->bytes = Load_File(name);
        if (!c->bytes) return false;
    } else {
        c->file = std::fopen(Resolve_File(name).c_str(), mode == ChannelMode::Append ? "ab" : "wb");
        if (!c->file) return false;
    }
    c->open = true;
    return true;
}

void Close_Channel(int ch) {
    if (Channel* c = Get(ch)) Close(*c);
}

// Held channels are passed over here, while Close_Channel closes a channel whatever its holds.
void Close_All_Channels() {
    for (auto& c : Channels())
        if (c.holds == 0) Close(c);
}

void Hold_Channel(int ch) {
    if (Channel* c = Get(ch)) ++c->holds;
}

void Release_Channel(int ch) {
    // Holds are counted, so two holds need two releases; a release without a hold does nothing.
    if (Channel* c = Get(ch); c && c->holds > 0) --c->holds;
}

bool Is_Channel_Open(int ch) {
    Channel* c = Get(ch);
    return c && c->open;
}

long Channel_Position(int ch) {
    Channel* c = Get(ch);
    if (!c || !c->open) return 0;
    if (c->file) return static_cast<long>(std::ftell(c->file)) + 1;
    // Positions are counted from 1 for callers: before the first byte is read the answer is 1, not
    // 0.
    return static_cast<long>(c->pos) + 1;
}

long Channel_Length(int ch) {
    Channel* c = Get(ch);
    if (!c || !c->open) return 0;
    if (c->bytes) return static_cast<long>(c->bytes->size());
    long here = std::ftell(c->file);
    // The stream is moved to its end to learn the size and then put back, so the next print
    // continues where the last one stopped.
    std::fseek(c->file, 0, SEEK_END);
    long size = std::ftell(c->file);
    std::fseek(c->file, here, SEEK_SET);
    return size;
}

namespace {

// Seek_Channel on a channel already found.
bool Seek_Found_Channel(Channel* c, long position) {
    if (!c || !c->open || !c->bytes || position < 1) return false;
    // One past the last byte is allowed and means the end: a file of 10 bytes takes positions 1 to
    // 11, and after 11 Channel_Eof is true.
    if (static_cast<size_t>(position) > c->bytes->size() + 1) return false;
    c->pos = static_cast<size_t>(position - 1);
    return true;
}

}  // namespace

bool Seek_Channel(int ch, long position) {
    return Seek_Found_Channel(Get(ch), position);
}

bool Channel_Eof(int ch) {
    Channel* c = Get(ch);
    // A channel that is closed or open for writing counts as at its end, so a loop that reads
    // until the end stops at once.
    if (!c || !c->open || !c->bytes) return true;
    return c->pos >= c->bytes->size();
}

namespace {

// The position of the first CR or LF of `bytes` from `from` on; its size
// when there is none. Sixteen bytes are tested at once where the processor
// has the vector compare, then eight as one word: a line runs to dozens.
size_t Line_Break_From(std::string_view bytes, size_t from) {
    const char* data = bytes.data();
    const size_t n = bytes.size();
    size_t i = from;
#ifdef __SSE2__
    const __m128i cr_bytes = _mm_set1_epi8('\r');
    const __m128i lf_bytes = _mm_set1_epi8('\n');
    // The start must not lie beyond the size: the difference is unsigned and would wrap to a huge
    // count.
    for (; n - i >= 16; i += 16) {
        const __m128i run = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const int marks =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(run, cr_bytes), _mm_cmpeq_epi8(run, lf_bytes)));
        // Bit k of the marks stands for byte k of the run, so the lowest set bit is the first
        // break.
        if (marks != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(marks)));
    }
#endif
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    // The lowest byte of the word must be the first in memory for the count below to find the
    // first mark, so a big-endian machine leaves these bytes to the plain loop.
    for (; std::endian::native == std::endian::little && n - i >= 8; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        const uint64_t cr = word ^ (kOnes * '\r');
        const uint64_t lf = word ^ (kOnes * '\n');
        // A byte of `cr` or `lf` is zero where the word holds that mark; the
        // lowest byte flagged is the first mark (a flag above it may be
        // false, one below never is).
        const uint64_t marks = (((cr - kOnes) & ~cr) | ((lf - kOnes) & ~lf)) & kHighs;
        // The flag is the top bit of its byte: a mark in byte 2 sets bit 23, and 23 / 8 gives 2
        // again.
        if (marks != 0) return i + static_cast<size_t>(__builtin_ctzll(marks)) / 8;
    }
    while (i < n && data[i] != '\r' && data[i] != '\n')
        ++i;
    return i;
}

}  // namespace

bool Next_Line_Of(std::string_view bytes, size_t& pos, std::string_view& line) {
    if (pos >= bytes.size()) {
        line = {};
        return false;
    }
    const char* data = bytes.data();
    size_t end = Line_Break_From(bytes, pos);
    line = std::string_view(data + pos, end - pos);
    // CR, LF and CR LF each end one line. "a\r\nb" gives "a" with the position at 3, then "b"; a
    // break at the very end of the bytes gives no further empty line.
    if (end < bytes.size() && data[end] == '\r') ++end;
    if (end < bytes.size() && data[end] == '\n') ++end;
    pos = end;
    return true;
}

bool Line_Input_Bytes(int ch, std::string_view& line) {
    line = {};
    Channel* c = Get(ch);
    if (!c || !c->open || !c->bytes) return false;
    // The line is a view into the channel's bytes, so the caller must be done with it before
    // closing or reopening the channel.
    return Next_Line_Of(*c->bytes, c->pos, line);
}

std::shared_ptr<const FileBytes> Take_Rest_Of_Channel(int ch, size_t& from) {
    from = 0;
    Channel* c = Get(ch);
    if (!c || !c->open || !c->bytes) return nullptr;
    from = std::min(c->pos, c->bytes->size());
    // The channel is left at its end, as if the caller had read every line. The returned share
    // keeps the bytes alive even after the channel is closed.
    c->pos = c->bytes->size();
    return c->bytes;
}

namespace {

// The bytes of a line decoded into the line's own buffer: a caller that
// reads line after line into one variable allocates only when a line is
// longer than any before.
void Decode_Line(std::string_view bytes, Text& line) {
    static const std::array<Char, 256> decode = [] {
        std::array<Char, 256> table{};
        for (int b = 0; b < 256; ++b)
            table[static_cast<size_t>(b)] = Cp1252_To_Char(static_cast<unsigned char>(b));
        return table;
    }();
    const size_t n = bytes.size();
    line.resize(n);
    Char* to = line.data();
    const auto* from = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = 0;
#ifdef __SSE2__
    // Eight bytes at a time (four for a line of four to seven), widened with
    // zeros, where none of them is one of 0x80..0x9F (the only bytes that are
    // not their own code point); the last eight (or four) of a line are
    // widened again where they stand, so that no byte is left to the loop.
    const auto widen = [from, to](size_t at, bool eight) {
        __m128i run;
        if (eight) {
            run = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + at));
        } else {
            int four;
            std::memcpy(&four, from + at, 4);
            run = _mm_cvtsi32_si128(four);
        }
        // The top three bits alone decide: 0x93 masked with 0xE0 gives 0x80 and is refused, while
        // 0xE4 gives 0xE0 and is widened.
        const __m128i mapped = _mm_cmpeq_epi8(_mm_and_si128(run, _mm_set1_epi8(static_cast<char>(0xE0))),
                                              _mm_set1_epi8(static_cast<char>(0x80)));
        if ((_mm_movemask_epi8(mapped) & (eight ? 0xFF : 0x0F)) != 0) return false;
        const __m128i zero = _mm_setzero_si128();
        const __m128i halves = _mm_unpacklo_epi8(run, zero);
        __m128i* out = reinterpret_cast<__m128i*>(to + at);
        _mm_storeu_si128(out, _mm_unpacklo_epi16(halves, zero));
        if (eight) _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(halves, zero));
        return true;
    };
    if (n >= 8) {
        for (; n - i >= 8 && widen(i, true); i += 8) {
        }
        // For 13 bytes the loop does 0 to 7 and this does 5 to 12, writing three characters again
        // with the same values. Where a byte needs the table, the loop at the end goes on from i.
        if (i < n && n - i < 8 && widen(n - 8, true)) return;
    } else if (n >= 4 && widen(0, false) && widen(n - 4, false)) {
        // Two fours overlap to cover four to seven bytes: for six, 0 to 3 and then 2 to 5. If
        // either is refused, i is still 0 and the table decodes the whole line.
        return;
    }
#endif
    for (; i < n; ++i)
        to[i] = decode[from[i]];
}

}  // namespace

bool Line_Input(int ch, Text& line) {
    std::string_view bytes;
    if (!Line_Input_Bytes(ch, bytes)) {
        line.clear();
        return false;
    }
    Decode_Line(bytes, line);
    return true;
}

bool Line_Input_At(int ch, long position, Text& line, size_t longest) {
    Channel* c = Get(ch);
    std::string_view bytes;
    // The seek is tested first because it also proves that the channel and its bytes exist. A line
    // that is too long leaves the caller's text untouched, though the channel has already moved
    // past it.
    if (!Seek_Found_Channel(c, position) || !Next_Line_Of(*c->bytes, c->pos, bytes) || bytes.size() > longest)
        return false;
    Decode_Line(bytes, line);
    return true;
}

namespace {
// The bytes that may still be written, shared by Print_Text and Write_Counted; a negative value
// means no limit.
long g_write_budget = -1;
}  // namespace

void Fail_Writes_After(long bytes) {
    g_write_budget = bytes;
}

bool Print_Text(int ch, TextView text) {
    Channel* c = Get(ch);
    if (!c || !c->open || !c->file) return false;
    std::string bytes = To_Cp1252(text);
    size_t allowed = bytes.size();
    if (g_write_budget >= 0) {
        allowed = std::min(allowed, static_cast<size_t>(g_write_budget));
        // With a budget of 10, a first write of 6 bytes leaves 4. A second one of 6 puts out 4 and
        // reports failure, and after that no byte gets through.
        g_write_budget -= static_cast<long>(allowed);
    }
    bool ok = std::fwrite(bytes.data(), 1, allowed, c->file) == bytes.size();
    // The flush runs even after a short write, so whatever was accepted leaves the buffer before
    // the failure is reported.
    return std::fflush(c->file) == 0 && ok;
}

bool Print_Line(int ch, TextView line) {
    // The line and its break go out in one call and so draw on the write budget as one piece.
    return Print_Text(ch, Text(line) + CRLF);
}

bool Write_Counted(int fd, std::string_view bytes) {
    size_t allowed = bytes.size();
    if (g_write_budget >= 0) {
        allowed = std::min(allowed, static_cast<size_t>(g_write_budget));
        g_write_budget -= static_cast<long>(allowed);
    }
    for (size_t done = 0; done < allowed;) {
        const ssize_t n = ::write(fd, bytes.data() + done, allowed - done);
        if (n < 0 && errno == EINTR) continue;
        // The system may take fewer bytes than offered, so the loop offers the rest again; a
        // result of 0 counts as failure, or the loop might never end.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    if (allowed == bytes.size()) return true;
    errno = ENOSPC;  // as the full disk that the budget stands for
    return false;
}

bool Read_File_Now(TextView name, std::string& bytes, bool& missing) {
    int error = 0;
    // Neither the memory contents nor the cache is consulted: the bytes are those on disk at this
    // moment, undecoded.
    const bool read = Read_Regular_File(Resolve_File(name), bytes, error);
    missing = !read && error == ENOENT;
    return read;
}

int Open_Regular_File(const std::string& path, int& error, bool follow_link) {
    error = 0;
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        // With O_NOFOLLOW a link as the last part of the path fails with ELOOP, which gets a code
        // of its own. When links are followed, ELOOP keeps its usual meaning.
        error = !follow_link && errno == ELOOP ? kLinkRefused : errno;
        return -1;
    }
    struct stat st {};
    // The kind is tested on the open descriptor, so the answer holds for the very file that the
    // caller goes on to read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = kNotRegularFile;
        return -1;
    }
    return fd;
}

std::string File_Error_Text(int error) {
    // The two codes of this program's own are tested first, since strerror knows only the
    // system's.
    if (error == kNotRegularFile) return "not a regular file";
    if (error == kLinkRefused) return "a symbolic link, which is not followed here";
    return std::strerror(error);
}

// The descriptor is read from where it stands and stays open; closing it is left to the caller.
bool Read_Open_File(int fd, size_t size, std::string& bytes, int& error) {
    // One read into a string of the file's size; a file that grew since its
    // size was taken is read to its end all the same.
    bytes.clear();
    bytes.reserve(size + 1);  // room for a line break that a reader adds
    bytes.resize(size);
    size_t got = 0;
    error = 0;
    char more[4096];
    while (true) {
        // After the first append, got and the string's size grow together, so there is never room
        // again and later bytes are all appended.
        const bool room = got < bytes.size();
        const ssize_t n =
            room ? ::read(fd, bytes.data() + got, bytes.size() - got) : ::read(fd, more, sizeof more);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        if (!room) bytes.append(more, static_cast<size_t>(n));
        got += static_cast<size_t>(n);
    }
    // This cuts off the unfilled end when the file was shorter than expected, and after an error
    // drops the part already read.
    bytes.resize(error == 0 ? got : 0);
    return error == 0;
}

bool Read_Regular_File(const std::string& path, std::string& bytes, int& error, bool follow_link) {
    bytes.clear();
    const int fd = Open_Regular_File(path, error, follow_link);
    if (fd < 0) return false;
    struct stat st {};
    ::fstat(fd, &st);
    const bool read = Read_Open_File(fd, static_cast<size_t>(st.st_size), bytes, error);
    ::close(fd);
    return read;
}

}  // namespace quorva
