// Speed of the Finnish ending table on the committed word tables: nouns and
// adjectives of common endings (paradigm hits, listed words, generic
// endings) and verbs.
//
//   bench_declension                  (data from the build's program folder)
//   QUORVA_PROGRAM_DIR=/path bench_declension
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "sentence/sentence_state.h"
#include "enfi/declension/finnish_endings.h"
#include "runtime/channels.h"
#include "lexicon/word_tables.h"

namespace quorva {
namespace {

bool Load_Tables() {
    const char* folder = std::getenv("QUORVA_PROGRAM_DIR");
    Set_Program_Folder(folder && *folder ? folder : QUORVA_PROGRAM_DIR);
    if (!File_Exists(U"Quorva.mph")) return false;
    WordTablesLoaded = 0;
    Load_Word_Tables();
    return true;
}

void Run(benchmark::State& state, long mode, const std::vector<Text>& words) {
    if (!Load_Tables()) {
        state.SkipWithError("Quorva.mph not found in the program's folder");
        return;
    }
    TargetWords.ReDim(kSlotCount);
    TargetIndex = 1;
    size_t i = 0;
    for (auto _ : state) {
        TargetWords[1] = words[i++ % words.size()];
        Get_Finnish_Endings(mode, TargetWords[1]);
        benchmark::DoNotOptimize(EndingCut);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Declension(benchmark::State& state) {
    Run(state, 1,
        {U"talo", U"kissa", U"kansainvälinen", U"puhelin", U"hevonen", U"zzzyx", U"parempi", U"pakkaus",
         U"kaupunki", U"Helsinki", U"yhteys", U"ihminen"});
}
BENCHMARK(BM_Declension);

void BM_Verb_Forms(benchmark::State& state) {
    Run(state, 2, {U"tietää", U"puhua", U"tehdä", U"auttaa", U"irrota", U"olla", U"juosta", U"haluta"});
}
BENCHMARK(BM_Verb_Forms);

}  // namespace
}  // namespace quorva
