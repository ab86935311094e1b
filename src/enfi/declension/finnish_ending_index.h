// First positions of the probes of the ending table in the ending strings,
// indexed once per table content, so a probe costs one hash lookup instead of
// a search through thousands of entries. Used only inside Get_Finnish_Endings.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/text.h"

namespace quorva {

// Answers InStr(table, probe) for the probes of one table. Start-up fills a
// table once, as a whole; the index notices a new table by its address, its
// length and a sample of its characters (and compares the whole table every
// few hundred probes), and indexes it again.
class EndingProbeIndex {
  public:
    enum class Shape {
        LettersThenSlash,  // "xyz/": the last letters of an ending entry
        SlashLettersHash,  // "/xyz#": the key of a verb entry
    };
    explicit EndingProbeIndex(Shape shape) : shape_(shape) {}

    long Find(const Text& table, std::u32string_view probe);

  private:
    void Rebuild(const Text& table);

    bool Same_Table(const Text& table);

    Shape shape_;
    Text snapshot_;
    const Char* address_ = nullptr;
    bool built_ = false;
    unsigned probesSinceFullCheck_ = 0;
    struct ViewHash {
        using is_transparent = void;
        size_t operator()(std::u32string_view s) const { return std::hash<std::u32string_view>{}(s); }
    };
    std::unordered_map<Text, long, ViewHash, std::equal_to<>> first_;
};

}  // namespace quorva
