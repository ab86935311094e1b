// Translation speed in words per second and peak memory of the process, for a
// long text in each direction, through the headless Translate command, on the
// full built data.
//
//   bench_translate                           (data from the build's program folder)
//   QUORVA_PROGRAM_DIR=/path bench_translate
//   QUORVA_BENCH_WORDS=50000 bench_translate  (length of the generated text)
//   QUORVA_BENCH_TEXT=file.txt bench_translate  (a UTF-8 text of your own, both directions)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "shell/headless.h"

namespace quorva {
namespace {

bool Use_Data_Folder() {
    static const bool ready = [] {
        const char* folder = std::getenv("QUORVA_PROGRAM_DIR");
        Set_Program_Folder(folder && *folder ? folder : QUORVA_PROGRAM_DIR);
        if (!(File_Exists(U"Finnish.db") && File_Exists(U"English.db"))) return false;
        Load_Dictionaries();
        return true;
    }();
    return ready;
}

// Everyday sentences of each language, repeated up to the wanted length.
const std::vector<Text> kFinnishSentences = {
    U"Kissa istuu talon edessä ja katsoo lintuja.",
    U"Huomenna menemme kauppaan ostamaan leipää ja maitoa.",
    U"Onko sinulla aikaa auttaa minua tämän tehtävän kanssa?",
    U"Kaupungin uusi kirjasto avattiin viime viikolla.",
    U"Hän kirjoitti pitkän kirjeen vanhalle ystävälleen.",
    U"Lapset leikkivät puistossa koko iltapäivän.",
    U"Sää oli kylmä, mutta aurinko paistoi kirkkaasti.",
    U"Opettaja selitti asian uudelleen oppilaille.",
};
const std::vector<Text> kEnglishSentences = {
    U"The cat sits in front of the house and watches the birds.",
    U"Tomorrow we will go to the shop to buy bread and milk.",
    U"Do you have time to help me with this task?",
    U"The new library of the city was opened last week.",
    U"She wrote a long letter to her old friend.",
    U"The children played in the park all afternoon.",
    U"The weather was cold, but the sun was shining brightly.",
    U"The teacher explained the matter again to the pupils.",
};

long Count_Words(const Text& text) {
    long words = 0;
    bool in_word = false;
    for (Char c : text) {
        bool visible = c > U' ';
        if (visible && !in_word) ++words;
        in_word = visible;
    }
    return words;
}

Text Long_Text(const std::vector<Text>& sentences) {
    if (const char* file = std::getenv("QUORVA_BENCH_TEXT"); file && *file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return From_Utf8(bytes.str());
    }
    const char* wanted = std::getenv("QUORVA_BENCH_WORDS");
    const long target = wanted && *wanted ? std::atol(wanted) : 20000;
    Text text;
    long words = 0;
    for (size_t i = 0; words < target; ++i) {
        const Text& sentence = sentences[i % sentences.size()];
        text += sentence;
        text += (i % 6 == 5) ? CRLF : U" ";
        words += Count_Words(sentence);
    }
    return text;
}

double Peak_Memory_Mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Translate_Long_Text(benchmark::State& state, bool english_to_finnish) {
    if (!Use_Data_Folder()) {
        state.SkipWithError("data files missing in the program's folder");
        return;
    }
    const Text text = Long_Text(english_to_finnish ? kEnglishSentences : kFinnishSentences);
    const long words = Count_Words(text);
    for (auto _ : state) {
        Text result = Headless_Translate(text, english_to_finnish);
        benchmark::DoNotOptimize(result);
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["words_per_second"] =
        benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_memory_mb"] = Peak_Memory_Mb();
}

void BM_Translate_Finnish_To_English(benchmark::State& state) {
    Translate_Long_Text(state, false);
}
void BM_Translate_English_To_Finnish(benchmark::State& state) {
    Translate_Long_Text(state, true);
}

BENCHMARK(BM_Translate_Finnish_To_English)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Translate_English_To_Finnish)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorva
