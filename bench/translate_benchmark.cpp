// Translation speed in words per second and peak memory, in each direction,
// through the headless Translate command on the full built data:
//
// - Translate: a varied text made up for the benchmark (bench_texts.h), at
//   least 20,000 words, five repetitions; words per second and the peak
//   memory of the process while that direction ran.
// - Scaling: 20,000 and 80,000 distinct words one to a line; the growth
//   counter is the processor time of the long text over that of the short
//   one, about 4 when the time grows linearly with the text.
// - LargeInput: one long varied text (400,000 words unless told), for the
//   peak memory of a large input.
//
//   bench_translate                           (data from the build's program folder)
//   QUORVA_PROGRAM_DIR=/path bench_translate
//   QUORVA_BENCH_WORDS=50000 bench_translate  (length of the varied text)
//   QUORVA_BENCH_TEXT=file.txt bench_translate  (a UTF-8 text of your own, both directions)
//   QUORVA_BENCH_LARGE_WORDS=1000000 bench_translate --benchmark_filter=LargeInput
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_texts.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "shell/headless.h"

namespace quorva {
namespace {

using bench::Count_Words;

bool Use_Data_Folder() {
    static const bool ready = [] {
        const char* folder = std::getenv("QUORVA_PROGRAM_DIR");
        Set_Program_Folder(folder && *folder ? folder : QUORVA_PROGRAM_DIR);
        if (!(File_Exists(U"Finnish.db") && File_Exists(U"English.db"))) return false;
        Load_Dictionaries();
        Start_Headless_Forms();
        return true;
    }();
    return ready;
}

long Wanted(const char* variable, long fallback) {
    const char* value = std::getenv(variable);
    long wanted = value && *value ? std::atol(value) : 0;
    return wanted > 0 ? wanted : fallback;
}

// Taken before the data folder becomes the working folder, so that a
// QUORVA_BENCH_TEXT given relative to where the benchmark was started is found.
const std::filesystem::path kStartFolder = std::filesystem::current_path();

Text Benchmark_Text(bool english) {
    if (const char* file = std::getenv("QUORVA_BENCH_TEXT"); file && *file) {
        std::filesystem::path path(file);
        if (path.is_relative()) path = kStartFolder / path;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "bench_translate: cannot read %s\n", path.c_str());
            std::exit(2);
        }
        std::stringstream bytes;
        bytes << in.rdbuf();
        return From_Utf8(bytes.str());
    }
    return bench::Varied_Text(english, Wanted("QUORVA_BENCH_WORDS", 20000));
}

// The peak resident memory of the process in MiB since the last reset. The
// kernel resets the peak on request, so each direction gets its own figure
// (where it cannot, the figure is the peak of the whole process so far).
void Reset_Peak_Memory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}
double Peak_Memory_Mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

double Cpu_Seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One translation in a direction, in seconds of the clock on the wall; the
// processor seconds it took are added to `cpu_seconds`.
double Timed_Translation(const Text& text, bool english_to_finnish, double& cpu_seconds) {
    const double cpu_start = Cpu_Seconds();
    auto start = std::chrono::steady_clock::now();
    Text result = Headless_Translate(text, english_to_finnish);
    benchmark::DoNotOptimize(result);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu_seconds += Cpu_Seconds() - cpu_start;
    return seconds;
}

// Words per second by the wall clock, and by the processor time, which a
// busy machine disturbs less.
void Translate_Text_Once(benchmark::State& state, const Text& text, bool english_to_finnish) {
    const long words = Count_Words(text);
    Reset_Peak_Memory();
    double cpu_seconds = 0;
    for (auto _ : state)
        state.SetIterationTime(Timed_Translation(text, english_to_finnish, cpu_seconds));
    state.counters["words"] = static_cast<double>(words);
    state.counters["words_per_second"] =
        benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["words_per_cpu_second"] =
        cpu_seconds > 0 ? static_cast<double>(words * state.iterations()) / cpu_seconds : 0;
    state.counters["peak_memory_mb"] = Peak_Memory_Mb();
}

void Translate_Varied_Text(benchmark::State& state, bool english_to_finnish) {
    if (!Use_Data_Folder()) {
        state.SkipWithError("data files missing in the program's folder");
        return;
    }
    static const Text finnish = Benchmark_Text(false);
    static const Text english = Benchmark_Text(true);
    Translate_Text_Once(state, english_to_finnish ? english : finnish, english_to_finnish);
}

// The processor time of 80,000 distinct words over that of 20,000.
void Scale_With_Distinct_Words(benchmark::State& state, bool english_to_finnish) {
    if (!Use_Data_Folder()) {
        state.SkipWithError("data files missing in the program's folder");
        return;
    }
    const Text shorter = bench::Distinct_Words(english_to_finnish, 20000);
    const Text longer = bench::Distinct_Words(english_to_finnish, 80000);
    double short_cpu = 0, long_cpu = 0;
    for (auto _ : state) {
        short_cpu = long_cpu = 0;
        double seconds = Timed_Translation(shorter, english_to_finnish, short_cpu);
        seconds += Timed_Translation(longer, english_to_finnish, long_cpu);
        state.SetIterationTime(seconds);
    }
    state.counters["cpu_seconds_20k"] = short_cpu;
    state.counters["cpu_seconds_80k"] = long_cpu;
    state.counters["growth"] = short_cpu > 0 ? long_cpu / short_cpu : 0;
}

void Translate_Large_Input(benchmark::State& state, bool english_to_finnish) {
    if (!Use_Data_Folder()) {
        state.SkipWithError("data files missing in the program's folder");
        return;
    }
    const Text text = bench::Varied_Text(english_to_finnish, Wanted("QUORVA_BENCH_LARGE_WORDS", 400000), 7);
    Translate_Text_Once(state, text, english_to_finnish);
    state.counters["input_mb"] = static_cast<double>(text.size() * sizeof(Char)) / (1024.0 * 1024.0);
}

void BM_Translate_Finnish_To_English(benchmark::State& state) {
    Translate_Varied_Text(state, false);
}
void BM_Translate_English_To_Finnish(benchmark::State& state) {
    Translate_Varied_Text(state, true);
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

}  // namespace
}  // namespace quorva
