// Dictionary speed on the full built data: loading both index files at
// start-up, and a few thousand mixed probes of the word lookup (hits, misses,
// cut-and-ending probes and English base forms) in both directions.
//
//   bench_lookup                      (data from the build's program folder)
//   QUORVA_PROGRAM_DIR=/path bench_lookup
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "sentence/sentence_state.h"
#include "runtime/channels.h"
#include "lexicon/word_lists.h"

namespace quorva {
namespace {

bool Use_Data_Folder() {
    const char* folder = std::getenv("QUORVA_PROGRAM_DIR");
    Set_Program_Folder(folder && *folder ? folder : QUORVA_PROGRAM_DIR);
    return File_Exists(U"Finnish.db") && File_Exists(U"English.db") && File_Exists(U"English.wds") &&
           File_Exists(U"finnish.wds");
}

// Every `step`-th headword of a language's buckets, up to `count`.
std::vector<Text> Sample_Headwords(const SafeArray<Text>& buckets, long count, long step) {
    std::vector<Text> words;
    long seen = 0;
    for (long n = 1; n <= kMaxIndexBuckets && static_cast<long>(words.size()) < count; ++n) {
        const Text& bucket = buckets[n];
        if (bucket.empty()) continue;
        size_t pos = 0;
        while (pos < bucket.size() && static_cast<long>(words.size()) < count) {
            size_t start = pos + 2;  // after CR LF
            size_t end = bucket.find(U"\r\n", start);
            if (end == Text::npos) end = bucket.size();
            if (seen++ % step == 0) {
                TextView line(bucket.data() + start, end - start);
                size_t semicolon = line.find(U';');
                if (semicolon != TextView::npos) words.emplace_back(line.substr(0, semicolon));
            }
            pos = end;
        }
    }
    return words;
}

void New_Word(const Text& word) {
    TargetIndex = 0;
    SourceIndex = 1;
    SourceWords[1] = word;
    SourceWords[2] = U" ";
    LookupWord = word;
    WordClass = Plural = Tense = IngForm = PreferNoun = 0;
    LookupFound = 0;
}

void Use_Direction(const Text& direction) {
    Direction = direction;
    Open_Channel(kEntryChannel, Right(direction, 1) == U"E" ? U"English.wds" : U"finnish.wds",
                 ChannelMode::Input);
}

void BM_LoadDictionaries(benchmark::State& state) {
    if (!Use_Data_Folder()) {
        state.SkipWithError("built dictionary files not found");
        return;
    }
    for (auto _ : state) {
        Load_Dictionaries();
        benchmark::DoNotOptimize(FinnishIndexDir.size() + EnglishIndexDir.size());
    }
    state.counters["finnish_keys"] = static_cast<double>(Len(FinnishIndexDir) / 4);
    state.counters["english_keys"] = static_cast<double>(Len(EnglishIndexDir) / 4);
}
BENCHMARK(BM_LoadDictionaries)->Unit(benchmark::kMillisecond);

void BM_MixedProbes(benchmark::State& state) {
    if (!Use_Data_Folder()) {
        state.SkipWithError("built dictionary files not found");
        return;
    }
    Load_Dictionaries();
    SourceWords.ReDim(kSlotCount);
    TargetWords.ReDim(kSlotCount);
    GenitiveFlags.ReDim(kSlotCount);
    TextBuffers.ReDim(6);
    CasePrepositions =
        U" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
    const std::vector<Text> finnish = Sample_Headwords(FinnishIndex, 1000, 37);
    const std::vector<Text> english = Sample_Headwords(EnglishIndex, 1000, 29);
    if (finnish.empty() || english.empty()) {
        state.SkipWithError("empty dictionaries");
        return;
    }

    long probes = 0, hits = 0;
    for (auto _ : state) {
        // Finnish to English: the word itself, a genitive retry, a cut with
        // an ending, and a miss.
        Use_Direction(U"QUORVA_SE");
        for (const Text& word : finnish) {
            New_Word(word);
            Look_Up_Word(0, U"");
            hits += LookupFound > 0;
            New_Word(word + U"n");
            Look_Up_Word(0, U"");
            hits += LookupFound > 0;
            New_Word(word + U"ssa");
            Look_Up_Word(3, U"a");
            hits += LookupFound > 0;
            probes += 3;
        }
        // English to Finnish: the word itself, its base through inflected
        // forms, and a miss.
        Use_Direction(U"QUORVA_ES");
        for (const Text& word : english) {
            New_Word(word);
            Look_Up_Word(0, U"");
            hits += LookupFound > 0;
            New_Word(word + U"s");
            Find_English_Base_Form(U":1");
            hits += LookupFound > 0;
            New_Word(word + U"qx");
            Look_Up_Word(0, U"");
            hits += LookupFound > 0;
            probes += 3;
        }
    }
    state.SetItemsProcessed(probes);
    state.counters["hit_ratio"] = probes ? static_cast<double>(hits) / static_cast<double>(probes) : 0.0;
}
BENCHMARK(BM_MixedProbes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorva
