/*
 * Checks the program's data files against the manifest of the build and words what it finds as
 * problem lines. The manifest is read first, then each file is measured by size and checksum, and
 * last each binary index is compared with the index file it names as its source. That last step
 * uses the measurements of the second, so no file is read twice. The problem lines are made in
 * English; a separate step turns them into Finnish by replacing known phrases, so the wording in
 * both places has to agree.
 */
#include "shell/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/index_file.h"
#include "runtime/channels.h"
#include "runtime/data_checksum.h"

namespace quorva {

namespace {

// The files the program reads from its folder, as the build writes them.
constexpr const char32_t* kDataFiles[] = {U"Finnish.db", U"English.db",  U"English.wds", U"finnish.wds",
                                          U"Quorva.mph", U"Finnish.idx", U"English.idx"};
// Each binary index and the index file it is made from.
constexpr const char32_t* kIndexFiles[] = {U"Finnish.db", U"English.db"};

// Missing stands for ENOENT alone; any other failure to open a regular file, and a read that
// breaks off midway, gives Unreadable.
enum class Reading { Read, Missing, Unreadable, NotRegular };

// The result of one pass over a file. `usable` stays false until Data_File_Problems has matched
// size and checksum with the manifest, and the binary index check looks at nothing that lacks it.
struct Measured {
    uint64_t size = 0, checksum = 0;
    bool carriage_returns = false;  // any CR in the file
    bool usable = false;            // read, and as the manifest lists it
    std::string contents;           // kept whole for a binary index only
};

// The file's size and checksum, read in blocks small enough to stay in the
// processor's cache.
Reading Measure(const std::string& path, Measured& measured, bool keep_contents) {
    int error = 0;
    const int fd = Open_Regular_File(path, error);
    if (fd < 0) {
        if (error == ENOENT) return Reading::Missing;
        return error == kNotRegularFile ? Reading::NotRegular : Reading::Unreadable;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // The 256 KB block is static, which keeps it off the stack; all calls share it, so two threads
    // must not measure at the same time.
    static char buffer[1 << 18];
    DataChecksum sum;
    bool ok = true;
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt the read before any byte arrives; that is no error of the file,
        // so the read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero is the end of the file and a negative count a failure. After a failure the size
            // and checksum cover only the part that was read, and the caller leaves them unused.
            ok = n == 0;
            break;
        }
        sum.Add(buffer, static_cast<size_t>(n));
        if (keep_contents) measured.contents.append(buffer, static_cast<size_t>(n));
        // Once a CR has been found the search stops, so a later block without one cannot clear the
        // flag.
        if (!measured.carriage_returns)
            measured.carriage_returns = std::memchr(buffer, '\r', static_cast<size_t>(n)) != nullptr;
    }
    ::close(fd);
    measured.size = sum.Length();
    measured.checksum = sum.Value();
    return ok ? Reading::Read : Reading::Unreadable;
}

// Words the difference for a file already known not to match, so the order of the tests matters.
// With 1000 bytes listed, a file of 980 bytes without any CR is reported as converted line ends,
// and one of 980 bytes with a CR as "cut short: 980 of 1000 bytes". Equal sizes reach the last
// line, since then only the checksum can differ.
Text Damage(const Measured& measured, const ManifestEntry& built) {
    const uint64_t size = measured.size;
    if (size == 0) return U"empty";
    // The build writes CR LF line ends; a copy that converted them to LF is
    // shorter and holds no CR at all.
    if (size < built.size && !measured.carriage_returns)
        return U"its line ends were converted from CR LF to LF";
    if (size < built.size)
        return U"cut short: " + From_Utf8(std::to_string(size)) + U" of " +
               From_Utf8(std::to_string(built.size)) + U" bytes";
    if (size != built.size)
        return From_Utf8(std::to_string(size)) + U" bytes where the build wrote " +
               From_Utf8(std::to_string(built.size));
    return U"its contents differ from what the build wrote";
}

}  // namespace

// Returns one line per problem, and an empty list when every check passed. A file gets at most one
// line from the first loop, and the second loop adds one only for a binary index that the first
// had nothing against.
std::vector<Text> Data_File_Problems() {
    std::vector<Text> problems;
    std::vector<ManifestEntry> manifest;
    const std::string manifest_path = Resolve_File(kManifestFile);
    std::string manifest_text;
    bool manifest_missing = false;
    if (!Read_File_Now(kManifestFile, manifest_text, manifest_missing)) {
        problems.push_back((manifest_missing ? U"missing data file: " : U"unreadable data file: ") +
                           From_Utf8(manifest_path));
    } else if (!Parse_Manifest(manifest_text, manifest)) {
        problems.push_back(U"damaged data file (not a list of data files): " + From_Utf8(manifest_path));
        manifest.clear();
    }
    // Taken before the loop adds problems of its own; read later, the first missing file would
    // look like a missing manifest. Without a manifest the files are still opened and read, but
    // none becomes usable.
    const bool have_manifest = problems.empty();

    std::vector<Measured> measured_files(std::size(kDataFiles));
    for (size_t f = 0; f < std::size(kDataFiles); ++f) {
        const char32_t* name = kDataFiles[f];
        const std::string path = Resolve_File(name);
        Measured& measured = measured_files[f];
        const Reading reading = Measure(path, measured, Ends_With(name, U".idx"));
        if (reading == Reading::Missing) {
            problems.push_back(U"missing data file: " + From_Utf8(path));
            continue;
        }
        if (reading == Reading::NotRegular) {
            // A FIFO, a device or a folder where the build wrote a file.
            problems.push_back(U"damaged data file (not a regular file): " + From_Utf8(path));
            continue;
        }
        if (reading == Reading::Unreadable) {
            problems.push_back(U"unreadable data file: " + From_Utf8(path));
            continue;
        }
        if (!have_manifest) continue;
        const ManifestEntry* built = nullptr;
        // The search runs to the end of the manifest, so if a name is listed twice the last entry
        // counts.
        for (const ManifestEntry& entry : manifest)
            if (entry.name == To_Utf8(name)) built = &entry;
        if (built == nullptr) {
            problems.push_back(U"damaged data file (" + Text(name) + U" is not listed): " +
                               From_Utf8(manifest_path));
        } else if (measured.size != built->size || measured.checksum != built->checksum) {
            problems.push_back(U"damaged data file (" + Damage(measured, *built) + U"): " + From_Utf8(path));
        } else {
            measured.usable = true;
        }
    }
    // A binary index that is as listed must also be one, made from the index
    // file beside it (a file copied in from another build is listed there
    // with it). An index file that is itself damaged is named on its own.
    for (const char32_t* index_name : kIndexFiles) {
        const Text binary_name = Binary_Index_Name(index_name);
        const Measured* index = nullptr;
        const Measured* binary = nullptr;
        for (size_t f = 0; f < std::size(kDataFiles); ++f) {
            if (kDataFiles[f] == TextView(index_name)) index = &measured_files[f];
            if (kDataFiles[f] == binary_name) binary = &measured_files[f];
        }
        // If either file of the pair failed its own check it already has its line, or the manifest
        // has, and comparing the two would only add a misleading one.
        if (index == nullptr || binary == nullptr || !index->usable || !binary->usable) continue;
        BinaryIndexSource source;
        const std::string path = Resolve_File(binary_name);
        if (!Read_Binary_Index_Source(binary->contents, source)) {
            // The binary index records the size and checksum of the index file it was made from.
            // Both files can match the manifest and still not belong together, which is what this
            // comparison finds.
            problems.push_back(U"damaged data file (not a binary index): " + From_Utf8(path));
        } else if (source.size != index->size || source.checksum != index->checksum) {
            problems.push_back(U"stale data file (made from another " + Text(index_name) +
                               U"; build again to make it anew): " + From_Utf8(path));
        }
    }
    return problems;
}

Text Data_File_Remedy(bool finnish) {
    if (finnish)
        return U"Datatiedostot tehd\u00e4\u00e4n, kun Quorva rakennetaan: aja ./quorva.sh start Quorvan "
               U"l\u00e4hdekansiossa, niin ne rakennetaan (kansioon build/bin/), tai asenna Quorva uudelleen "
               U"(cmake --install build --prefix ...).";
    return U"The data files are made when Quorva is built: run ./quorva.sh start in Quorva's source folder "
           U"to build them (into build/bin/), or install Quorva again (cmake --install build --prefix ...).";
}

// Translates by replacing phrases in turn: "damaged data file (cut short: 980 of 1000 bytes):
// /x/Finnish.db" becomes "vioittunut datatiedosto (katkennut: 980 / 1000 tavua): /x/Finnish.db".
// The order of the pairs is part of the result: " of " stands last because "not a list of data
// files" contains it. A phrase without a pair stays in English.
Text Data_File_Problem_In_Finnish(const Text& problem) {
    // The words of the problem lines above, longest first where one holds
    // another; the file's name after ": /" stays as it is.
    static const std::pair<const char32_t*, const char32_t*> kWords[] = {
        {U"missing data file", U"datatiedosto puuttuu"},
        {U"unreadable data file", U"datatiedostoa ei voi lukea"},
        {U"damaged data file", U"vioittunut datatiedosto"},
        {U"stale data file", U"vanhentunut datatiedosto"},
        {U"not a list of data files", U"ei datatiedostojen luettelo"},
        {U"not a regular file", U"ei tavallinen tiedosto"},
        {U"not a binary index", U"ei bin\u00e4\u00e4rihakemisto"},
        {U" is not listed", U" puuttuu luettelosta"},
        {U"its line ends were converted from CR LF to LF",
         U"sen rivinvaihdot on muutettu CR LF:st\u00e4 LF:ksi"},
        {U"cut short: ", U"katkennut: "},
        {U" bytes where the build wrote ", U" tavua, vaikka koonti kirjoitti "},
        {U" bytes", U" tavua"},
        {U"its contents differ from what the build wrote",
         U"sen sis\u00e4lt\u00f6 eroaa koonnin kirjoittamasta"},
        {U"made from another ", U"tehty toisesta tiedostosta "},
        {U"; build again to make it anew", U"; rakenna uudelleen, niin se tehd\u00e4\u00e4n uudestaan"},
        {U"empty", U"tyhj\u00e4"},
        {U" of ", U" / "},
    };
    // The colon in "cut short: 980" is not taken for the start of the path, as no slash follows
    // it. When ": /" does not occur, the whole line goes through the replacements, a file name
    // included.
    const size_t name_at = problem.find(U": /");
    Text words = problem.substr(0, name_at);
    for (const auto& [english, finnish] : kWords)
        Replace_In_Place(words, english, finnish);
    return name_at == Text::npos ? words : words + problem.substr(name_at);
}

// Writes the problems as they stand, in English, and the remedy once after them. The remedy is
// printed for an empty list too, so the caller has to test for problems first.
void Report_Data_File_Problems(const std::vector<Text>& problems) {
    for (const Text& problem : problems)
        std::fprintf(stderr, "quorva: %s\n", To_Utf8(problem).c_str());
    std::fprintf(stderr, "quorva: %s\n", To_Utf8(Data_File_Remedy()).c_str());
    std::fflush(stderr);
}

}  // namespace quorva
