// Translation speed in words per processor second and peak memory, in each
// direction, through the headless Translate command on the full built data.
// Every benchmark runs in a child process of its own, started afresh (the
// benchmark itself loads no data), so its figures carry nothing that an
// earlier benchmark left: the child loads the data, translates once and ends;
// its peak resident memory and processor time are read when it ends.
//
// - Translate: real news, ../shared/corpus/newstest2017.fi (Finnish to
//   English) and newstest2017.en (English to Finnish), when they are there;
//   otherwise a varied text made up for the benchmark (bench_texts.h, 20,000
//   words unless told). The label says which. Five repetitions. Counters:
//     words_per_cpu_second            translation only, the data loaded
//     whole_run_words_per_cpu_second  the whole run of the child, start-up
//                                     (data loading) and translation, less
//                                     the making or reading of the text
//     start_up_cpu_ms                 loading the data and starting the forms
//     peak_memory_mb                  the child's peak resident memory
// - Scaling: 20,000 and 80,000 distinct words one to a line; the growth
//   counter is the processor time of the long text over that of the short
//   one, about 4 when the time grows linearly with the text.
// - LargeInput: one long varied text (400,000 words unless told), for the
//   peak memory of a large input.
// - WorstInput: the inputs that once made memory grow: 320,000 lines of
//   distinct made-up words without a full stop, and one line of 4 MB of them.
//
//   bench_translate                           (data from the build's program folder)
//   QUORVA_PROGRAM_DIR=/path bench_translate
//   QUORVA_BENCH_CORPUS=/path/to/corpus bench_translate  (a folder of newstest2017.fi and .en)
//   QUORVA_BENCH_CORPUS=none bench_translate  (the generated text)
//   QUORVA_BENCH_WORDS=50000 bench_translate  (length of the generated text)
//   QUORVA_BENCH_TEXT=file.txt bench_translate  (a UTF-8 text of your own, both directions)
//   QUORVA_BENCH_LARGE_WORDS=1000000 bench_translate --benchmark_filter=LargeInput
//   bench_translate --benchmark_filter=Translate  (the speed figures only)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "bench_texts.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "shell/headless.h"

#ifndef QUORVA_CORPUS_DIR
#define QUORVA_CORPUS_DIR ""
#endif

namespace quorva {
namespace {

using bench::Count_Words;

long Wanted(const char* variable, long fallback) {
    const char* value = std::getenv(variable);
    long wanted = value && *value ? std::atol(value) : 0;
    return wanted > 0 ? wanted : fallback;
}

// Taken before a child makes the data folder its working folder, so that a
// QUORVA_BENCH_TEXT given relative to where the benchmark was started is found.
const std::filesystem::path kStartFolder = std::filesystem::current_path();

std::string Program_Folder() {
    const char* folder = std::getenv("QUORVA_PROGRAM_DIR");
    return folder && *folder ? folder : QUORVA_PROGRAM_DIR;
}

bool Data_Files_There() {
    const std::filesystem::path folder = Program_Folder();
    std::error_code error;
    return std::filesystem::exists(folder / "Finnish.db", error) &&
           std::filesystem::exists(folder / "English.db", error);
}

double Cpu_Seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// ---- the text of the Translate benchmark ---------------------------------------------

// The real news file of a language, when it is there: QUORVA_BENCH_CORPUS
// names its folder ("none" for the generated text), else the corpus beside
// the project's source tree.
std::filesystem::path Corpus_File(bool english) {
    const char* chosen = std::getenv("QUORVA_BENCH_CORPUS");
    std::filesystem::path folder = chosen && *chosen ? chosen : QUORVA_CORPUS_DIR;
    if (folder.empty() || folder == "none") return {};
    if (folder.is_relative()) folder = kStartFolder / folder;
    std::filesystem::path file = folder / (english ? "newstest2017.en" : "newstest2017.fi");
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path();
}

std::filesystem::path Own_Text_File() {
    const char* file = std::getenv("QUORVA_BENCH_TEXT");
    if (!file || !*file) return {};
    std::filesystem::path path(file);
    return path.is_relative() ? kStartFolder / path : path;
}

// Where the text of the Translate benchmark comes from, for its label.
std::string Text_Source(bool english) {
    if (auto own = Own_Text_File(); !own.empty()) return "text " + own.filename().string();
    if (auto corpus = Corpus_File(english); !corpus.empty()) return "real news " + corpus.filename().string();
    return "generated text, " + std::to_string(Wanted("QUORVA_BENCH_WORDS", 20000)) + " words";
}

Text Benchmark_Text(bool english) {
    std::filesystem::path file = Own_Text_File();
    if (file.empty()) file = Corpus_File(english);
    if (file.empty()) return bench::Varied_Text(english, Wanted("QUORVA_BENCH_WORDS", 20000));
    std::ifstream probe(file, std::ios::binary);
    if (!probe) {
        std::fprintf(stderr, "bench_translate: cannot read %s\n", file.c_str());
        std::exit(2);
    }
    return From_Utf8(Read_File(file));
}

// ---- one benchmark in a child process ------------------------------------------------

// What a child reports back through its pipe.
struct ChildFigures {
    bool ok = false;
    long words = 0;
    double text_cpu = 0;        // making or reading the text
    double start_up_cpu = 0;    // loading the data and starting the forms
    double translate_cpu = 0;   // the translations, processor time
    double translate_wall = 0;  // the translations, on the clock on the wall
    double input_mb = 0;
    double extra[4] = {};  // figures of a benchmark's own
};

struct ChildRun {
    ChildFigures figures;
    double total_cpu = 0;  // the child's whole processor time
    double peak_mb = 0;    // the child's peak resident memory
    std::string error;
};

// Starts the forms on the built data in this (child) process.
void Start_On_Data() {
    Set_Program_Folder(Program_Folder());
    Load_Dictionaries();
    Start_Headless_Forms();
}

// One translation; its processor and wall time are added to the figures.
void Timed_Translation(const Text& text, bool english_to_finnish, ChildFigures& figures) {
    const double cpu_start = Cpu_Seconds();
    const auto start = std::chrono::steady_clock::now();
    Text result = Headless_Translate(text, english_to_finnish);
    benchmark::DoNotOptimize(result);
    figures.translate_wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.translate_cpu += Cpu_Seconds() - cpu_start;
}

// Runs `work` in a child process and collects its figures, its processor
// time and its peak memory when it has ended.
ChildRun Run_In_Child(const std::function<void(ChildFigures&)>& work) {
    ChildRun run;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        run.error = "no pipe";
        return run;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        run.error = "fork failed";
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return run;
    }
    if (child == 0) {
        close(pipe_ends[0]);
        ChildFigures figures;
        work(figures);
        figures.ok = true;
        ssize_t written = write(pipe_ends[1], &figures, sizeof figures);
        _exit(written == static_cast<ssize_t>(sizeof figures) ? 0 : 1);
    }
    close(pipe_ends[1]);
    ChildFigures figures;
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&figures);
    while (got < sizeof figures) {
        ssize_t n = read(pipe_ends[0], bytes + got, sizeof figures - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(pipe_ends[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (got != sizeof figures || !figures.ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = "the child process failed";
        return run;
    }
    run.figures = figures;
    run.total_cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return run;
}

// A benchmark of one text translated once in a fresh child, each iteration
// a child of its own: the speed and memory counters, averaged over the
// iterations where they add up.
void Translate_In_Children(benchmark::State& state, bool english_to_finnish,
                           const std::function<Text()>& make_text) {
    if (!Data_Files_There()) {
        state.SkipWithError("data files missing in the program's folder");
        return;
    }
    double words = 0, translate_cpu = 0, start_up_cpu = 0, whole_cpu = 0, peak_mb = 0, input_mb = 0;
    for (auto _ : state) {
        ChildRun run = Run_In_Child([&](ChildFigures& figures) {
            const double before_text = Cpu_Seconds();
            const Text text = make_text();
            figures.text_cpu = Cpu_Seconds() - before_text;
            figures.words = Count_Words(text);
            figures.input_mb = static_cast<double>(To_Utf8(text).size()) / (1024.0 * 1024.0);
            const double before_start = Cpu_Seconds();
            Start_On_Data();
            figures.start_up_cpu = Cpu_Seconds() - before_start;
            Timed_Translation(text, english_to_finnish, figures);
        });
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        const ChildFigures& f = run.figures;
        state.SetIterationTime(f.translate_wall);
        words += static_cast<double>(f.words);
        translate_cpu += f.translate_cpu;
        start_up_cpu += f.start_up_cpu;
        whole_cpu += run.total_cpu - f.text_cpu;
        peak_mb = std::max(peak_mb, run.peak_mb);
        input_mb = f.input_mb;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["words"] = words / runs;
    state.counters["words_per_cpu_second"] = translate_cpu > 0 ? words / translate_cpu : 0;
    state.counters["whole_run_words_per_cpu_second"] = whole_cpu > 0 ? words / whole_cpu : 0;
    state.counters["start_up_cpu_ms"] = 1000 * start_up_cpu / runs;
    state.counters["peak_memory_mb"] = peak_mb;
    state.counters["input_mb"] = input_mb;
}

// ---- the benchmarks -----------------------------------------------------------------

void Translate_Benchmark_Text(benchmark::State& state, bool english_to_finnish) {
    state.SetLabel(Text_Source(english_to_finnish));
    Translate_In_Children(state, english_to_finnish,
                          [english_to_finnish] { return Benchmark_Text(english_to_finnish); });
}

// The processor time of 80,000 distinct words over that of 20,000.
void Scale_With_Distinct_Words(benchmark::State& state, bool english_to_finnish) {
    if (!Data_Files_There()) {
        state.SkipWithError("data files missing in the program's folder");
        return;
    }
    for (auto _ : state) {
        ChildRun run = Run_In_Child([english_to_finnish](ChildFigures& figures) {
            const Text shorter = bench::Distinct_Words(english_to_finnish, 20000);
            const Text longer = bench::Distinct_Words(english_to_finnish, 80000);
            Start_On_Data();
            Timed_Translation(shorter, english_to_finnish, figures);
            figures.extra[0] = figures.translate_cpu;
            Timed_Translation(longer, english_to_finnish, figures);
            figures.extra[1] = figures.translate_cpu - figures.extra[0];
        });
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        const ChildFigures& f = run.figures;
        state.SetIterationTime(f.translate_wall);
        state.counters["cpu_seconds_20k"] = f.extra[0];
        state.counters["cpu_seconds_80k"] = f.extra[1];
        state.counters["growth"] = f.extra[0] > 0 ? f.extra[1] / f.extra[0] : 0;
        state.counters["peak_memory_mb"] = run.peak_mb;
    }
}

void Translate_Large_Input(benchmark::State& state, bool english_to_finnish) {
    Translate_In_Children(state, english_to_finnish, [english_to_finnish] {
        return bench::Varied_Text(english_to_finnish, Wanted("QUORVA_BENCH_LARGE_WORDS", 400000), 7);
    });
}

void Translate_Distinct_Lines(benchmark::State& state, bool english_to_finnish) {
    Translate_In_Children(state, english_to_finnish,
                          [english_to_finnish] { return bench::Distinct_Words(english_to_finnish, 320000); });
}

void Translate_One_Long_Line(benchmark::State& state, bool english_to_finnish) {
    Translate_In_Children(state, english_to_finnish, [english_to_finnish] {
        return bench::Distinct_Words_On_One_Line(english_to_finnish, 4 << 20);
    });
}

void BM_Translate_Finnish_To_English(benchmark::State& state) {
    Translate_Benchmark_Text(state, false);
}
void BM_Translate_English_To_Finnish(benchmark::State& state) {
    Translate_Benchmark_Text(state, true);
}
void BM_Scaling_Finnish_To_English(benchmark::State& state) {
    Scale_With_Distinct_Words(state, false);
}
void BM_Scaling_English_To_Finnish(benchmark::State& state) {
    Scale_With_Distinct_Words(state, true);
}
void BM_LargeInput_Finnish_To_English(benchmark::State& state) {
    Translate_Large_Input(state, false);
}
void BM_LargeInput_English_To_Finnish(benchmark::State& state) {
    Translate_Large_Input(state, true);
}
void BM_WorstInput_DistinctLines_Finnish_To_English(benchmark::State& state) {
    Translate_Distinct_Lines(state, false);
}
void BM_WorstInput_DistinctLines_English_To_Finnish(benchmark::State& state) {
    Translate_Distinct_Lines(state, true);
}
void BM_WorstInput_OneLongLine_Finnish_To_English(benchmark::State& state) {
    Translate_One_Long_Line(state, false);
}
void BM_WorstInput_OneLongLine_English_To_Finnish(benchmark::State& state) {
    Translate_One_Long_Line(state, true);
}

BENCHMARK(BM_Translate_Finnish_To_English)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_Translate_English_To_Finnish)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_Scaling_Finnish_To_English)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Scaling_English_To_Finnish)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_LargeInput_Finnish_To_English)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_LargeInput_English_To_Finnish)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_WorstInput_DistinctLines_Finnish_To_English)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_WorstInput_DistinctLines_English_To_Finnish)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_WorstInput_OneLongLine_Finnish_To_English)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_WorstInput_OneLongLine_English_To_Finnish)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
}  // namespace quorva
