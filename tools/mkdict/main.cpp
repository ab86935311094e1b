// mkdict: writes the dictionary files into the program's folder and the
// synonym lines for the messages-file writer.
//
//   mkdict --freedict /usr/share/dictd --wordnet /usr/share/wordnet
//          --data data/dictionary --out build/bin --synonyms build/generated/synonyms.txt
//          [--report file]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "mkdict/mkdict_lib.h"

namespace {

// Writes beside the target and then renames, so a failed write leaves the old file at path
// untouched. The temporary name is in the same folder because rename cannot cross file systems.
bool Write_File(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".tmp";
    {
        // The stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

// Returns 2 for missing options, 1 when a source cannot be loaded or a file cannot be written, and
// 0 otherwise.
int main(int argc, char** argv) {
    using namespace quorva;
    std::map<std::string, std::string> args;
    // Arguments are taken in pairs: a last one without a partner is ignored, and a repeated option
    // keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2)
        args[argv[i]] = argv[i + 1];
    for (const char* required : {"--freedict", "--wordnet", "--data", "--out", "--synonyms"}) {
        if (!args.count(required)) {
            std::fprintf(stderr,
                         "usage: mkdict --freedict DIR --wordnet DIR --data DIR --out DIR --synonyms FILE "
                         "[--report FILE]\n");
            return 2;
        }
    }
    auto start = std::chrono::steady_clock::now();
    mkdict::Sources sources;
    std::string error;
    if (!mkdict::Load_Sources(args["--freedict"], args["--wordnet"], args["--data"], sources, error)) {
        std::fprintf(stderr, "mkdict: %s\n", error.c_str());
        return 1;
    }
    std::string no_voikko;
    sources.finnish_spelling = mkdict::Voikko_Spelling(no_voikko);
    // An empty function means that there is no spell-checker. That costs a warning but does not
    // stop the build.
    if (!sources.finnish_spelling)
        std::fprintf(stderr,
                     "mkdict: warning: %s; Finnish translations that are no Finnish words are not put last\n",
                     no_voikko.c_str());
    // These three use the library loaded by the call above and may be empty functions as well.
    sources.finnish_bare_noun = mkdict::Voikko_Bare_Noun_Test(no_voikko);
    sources.finnish_base_form = mkdict::Voikko_Base_Form(no_voikko);
    sources.finnish_finite_verb = mkdict::Voikko_Finite_Verb_Test(no_voikko);
    // Includes the loading of voikko, not only the source files.
    double loaded = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    mkdict::Built built = mkdict::Build_Dictionary(sources);
    std::string synonyms;
    for (const Text& line : built.synonym_lines)
        synonyms += To_Utf8(line) + "\n";
    const std::string out = args["--out"];
    // The table points to the strings instead of copying them, so built and synonyms must stay
    // unchanged until the loop is done.
    const std::pair<std::string, const std::string*> files[] = {
        {out + "/Finnish.db", &built.finnish_db},
        {out + "/English.db", &built.english_db},
        {out + "/English.wds", &built.english_wds},
        {out + "/finnish.wds", &built.finnish_wds},
        {args["--synonyms"], &synonyms},
    };
    // The first failure ends the run; files already written stay replaced.
    for (auto& [path, bytes] : files) {
        if (!Write_File(path, *bytes)) {
            std::fprintf(stderr, "mkdict: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    if (args.count("--report") && !Write_File(args["--report"], built.report)) {
        std::fprintf(stderr, "mkdict: cannot write %s\n", args["--report"].c_str());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("mkdict: dictionary files written in %.1f s (sources read in %.1f s)\n", seconds, loaded);
    return 0;
}
