// Reading WordNet: sense order and tagged counts of English lemmas, the
// spelling of words written with a capital, the verb exception list, and
// the synonyms and antonyms of the synonym lines.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

namespace {

// Takes the whole file in binary mode, so the bytes arrive unchanged on every platform, and
// replaces what `bytes` held. Only a file that cannot be opened gives false; an empty one gives
// true and an empty string.
bool Read_Text_File(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

// Splits at blanks only, and a run of blanks yields no empty field, so field numbers hold however
// the line is spaced. The fields are views into `line` and are valid only as long as its bytes
// are.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ')
            ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The lines passed to `f` are views into `text`, without their newline. A last line that lacks a
// newline is still passed.
template <typename F>
void For_Each_Line(std::string_view text, F f) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // The licence at the head of each file: lines that begin with two blanks.
        if (!line.starts_with("  ") && !line.empty()) f(line);
        start = end + 1;
    }
}

// Turns a WordNet field into the form used as key and as word throughout: "ice_cream" becomes "ice
// cream", "ill(p)" becomes "ill". Index lemmas, synset words and exception lists all pass through
// here, so they compare equal.
Text Lemma_Text(std::string_view field) {
    std::string s(field);
    std::replace(s.begin(), s.end(), '_', ' ');
    // Adjective position markers: "(a)", "(p)", "(ip)".
    if (size_t open = s.find('('); open != std::string::npos && s.back() == ')') s.erase(open);
    return From_Utf8(s);
}

// Reads digits up to the first character that is no digit of `base` and returns the value so far,
// 0 when there is none. "0a" is 10 in base 16 but 0 in base 10, so the caller must pass the base
// of the field.
int To_Int(std::string_view s, int base = 10) {
    int n = 0;
    for (char c : s) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0 || d >= base) return n;
        n = n * base + d;
    }
    return n;
}

// Satellites share the adjective files, whose synsets are stored under 'a'. A pointer that names
// its target "s" must therefore be mapped to 'a', or its key would match no synset.
char Pos_Letter(std::string_view p) {
    return p == "s" ? 'a' : (p.empty() ? '?' : p[0]);
}

// Stores one synset under its part-of-speech letter and offset. The fields are read strictly in
// order through `i`: offset, file number, type, word count, words, pointer count, pointers and,
// for verbs, frames. Each count decides where the next section begins.
void Parse_Data_Line(std::string_view line, char pos, WordNet& wn) {
    // The gloss after the bar is free text and is cut off before the split, so that its words
    // cannot be taken for fields.
    std::vector<std::string_view> f = Fields(line.substr(0, line.find(" | ")));
    if (f.size() < 4) return;
    WordNetSynset synset;
    synset.lexicographer_file = To_Int(f[1]);
    synset.satellite = f[2] == "s";
    size_t i = 3;
    // The word count is hexadecimal, while the pointer and frame counts are decimal. Each word
    // takes two fields, itself and its lexical id: "0a" means ten words in fields 4 to 23, with
    // the pointer count in field 24.
    int words = To_Int(f[i++], 16);
    for (int w = 0; w < words && i + 1 < f.size(); ++w, i += 2) {
        Text word = Lemma_Text(f[i]);
        synset.words.push_back(word);
        // The first capitalised spelling met is kept; later ones for the same lower-case word
        // change nothing.
        if (word != LCase(word)) wn.capitalised.emplace(LCase(word), word);
    }
    if (i >= f.size()) return;
    int pointers = To_Int(f[i++]);
    for (int p = 0; p < pointers && i + 3 < f.size(); ++p, i += 4) {
        std::string_view symbol = f[i];
        // A pointer is four fields: symbol, offset, part of speech, word numbers. Offset
        // "00123456" with "s" gives "a00123456", the form of key that `synsets` uses.
        std::string target = std::string(1, Pos_Letter(f[i + 2])) + std::string(f[i + 1]);
        std::string_view st = f[i + 3];
        if (symbol == "!") {
            // The last field holds two hexadecimal numbers of two digits: "0102" leads from word 1
            // here to word 2 of the target, and "0000" links the synsets as wholes.
            synset.antonyms.push_back({To_Int(st.substr(0, 2), 16), target, To_Int(st.substr(2, 2), 16)});
        } else if (symbol == "&") {
            synset.similar.push_back(target);
        } else if (symbol == "%m") {
            synset.members.push_back(target);
        } else if (symbol == ";u") {
            synset.usage_domains.push_back(target);
        } else if (symbol == "\\") {
            synset.pertainyms.push_back({To_Int(st.substr(0, 2), 16), target, To_Int(st.substr(2, 2), 16)});
        }
    }
    // A verb synset's sentence frames: "f_cnt" and then "+ frame word" each.
    if (pos == 'v' && i < f.size()) {
        // Of each group, such as "+ 08 00", only the frame number is kept. The word number after
        // it is dropped, so a frame that belongs to one word counts for the whole synset.
        int frames = To_Int(f[i++]);
        for (int k = 0; k < frames && i + 2 < f.size(); ++k, i += 3)
            synset.frames.insert(To_Int(f[i + 1]));
    }
    wn.synsets.emplace(std::string(1, pos) + std::string(f[0]), std::move(synset));
}

// Records a lemma's synset keys in the order of the line, which is the sense order that
// Is_Physical_Noun and Synonym_Line depend on.
void Parse_Index_Line(std::string_view line, char pos, WordNet& wn) {
    std::vector<std::string_view> f = Fields(line);
    if (f.size() < 6) return;
    int synsets = To_Int(f[2]);
    int pointers = To_Int(f[3]);
    // The offsets follow the pointer symbols and two more counts. With two pointer symbols, fields
    // 4 and 5 are the symbols, 6 and 7 the counts, and the first offset is field 8.
    size_t first = 4 + static_cast<size_t>(pointers) + 2;
    std::vector<std::string> offsets;
    for (size_t k = first; k < f.size() && static_cast<int>(offsets.size()) < synsets; ++k)
        offsets.push_back(std::string(1, pos) + std::string(f[k]));
    wn.senses[pos][Lemma_Text(f[0])] = std::move(offsets);
}

}  // namespace

// The lemma is looked up as given. WordNet's index holds lemmas in lower case with blanks here for
// "_", so the caller must pass that form.
bool WordNet::Has_Lemma(TextView lemma) const {
    for (auto& [pos, lemmas] : senses)
        if (lemmas.count(Text(lemma))) return true;
    return false;
}

// The range check keeps the index inside the array of five, whose slot 0 is unused. An unknown
// lemma counts 0, the same as one without tagged senses.
int WordNet::Count(TextView lemma, int wordnet_pos) const {
    auto it = counts.find(Text(lemma));
    if (it == counts.end() || wordnet_pos < 1 || wordnet_pos > 4) return 0;
    return it->second[static_cast<size_t>(wordnet_pos)];
}

// Expects an empty `wn`: tagged counts are added up and verb exceptions appended, so loading twice
// would double them. After a failure `wn` keeps what was read up to then.
bool Load_WordNet(const std::string& folder, WordNet& wn, std::string& error) {
    // Nouns are read first, so where the parts of speech differ in a capitalised spelling, the
    // noun's is the one kept.
    static const std::pair<const char*, char> parts[] = {
        {"noun", 'n'}, {"verb", 'v'}, {"adj", 'a'}, {"adv", 'r'}};
    // One buffer serves every file. The parsers copy what they keep, since their views die with
    // the next read.
    std::string bytes;
    for (auto& [name, pos] : parts) {
        std::string path = folder + "/data." + name;
        if (!Read_Text_File(path, bytes)) {
            error = "cannot read " + path;
            return false;
        }
        For_Each_Line(bytes, [&](std::string_view l) { Parse_Data_Line(l, pos, wn); });
        path = folder + "/index." + name;
        if (!Read_Text_File(path, bytes)) {
            error = "cannot read " + path;
            return false;
        }
        For_Each_Line(bytes, [&](std::string_view l) { Parse_Index_Line(l, pos, wn); });
    }
    std::string path = folder + "/cntlist.rev";
    if (!Read_Text_File(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    // A line is sense key, sense number and count. "dog%1:05:00:: 1 42" adds 42 to the noun count
    // of "dog"; the digit after "%" is the part of speech, and the senses of a lemma are summed.
    For_Each_Line(bytes, [&](std::string_view l) {
        std::vector<std::string_view> f = Fields(l);
        if (f.size() < 3) return;
        size_t pct = f[0].find('%');
        if (pct == std::string_view::npos || pct + 1 >= f[0].size()) return;
        int ss_type = f[0][pct + 1] - '0';
        if (ss_type == 5) ss_type = 3;  // adjective satellites count as adjectives
        if (ss_type < 1 || ss_type > 4) return;
        auto& c = wn.counts[Lemma_Text(f[0].substr(0, pct))];
        c[static_cast<size_t>(ss_type)] += To_Int(f[2]);
    });
    path = folder + "/verb.exc";
    if (!Read_Text_File(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    For_Each_Line(bytes, [&](std::string_view l) {
        std::vector<std::string_view> f = Fields(l);
        if (f.size() < 2) return;
        std::vector<Text> bases;
        for (size_t k = 1; k < f.size(); ++k)
            bases.push_back(Lemma_Text(f[k]));
        wn.verb_exceptions.emplace_back(Lemma_Text(f[0]), std::move(bases));
    });
    // Irregular plurals are optional: without them plurals follow the spelling rules.
    if (Read_Text_File(folder + "/noun.exc", bytes)) {
        For_Each_Line(bytes, [&](std::string_view l) {
            std::vector<std::string_view> f = Fields(l);
            // Only the first singular on the line is used, and the first line for a plural wins.
            if (f.size() >= 2) wn.noun_exceptions.emplace(Lemma_Text(f[0]), Lemma_Text(f[1]));
        });
    }
    // Irregular comparison is optional too: "better good well" makes "better"
    // the comparative of both; a form in "st" is the superlative.
    if (Read_Text_File(folder + "/adj.exc", bytes)) {
        For_Each_Line(bytes, [&](std::string_view l) {
            std::vector<std::string_view> f = Fields(l);
            if (f.size() < 2) return;
            const Text form = Lemma_Text(f[0]);
            const bool superlative = form.ends_with(U"st");
            for (size_t k = 1; k < f.size(); ++k) {
                auto& degrees = wn.adjective_degrees[Lemma_Text(f[k])];
                Text& slot = superlative ? degrees.second : degrees.first;
                // The first form listed for an adjective stays; later ones do not replace it.
                if (slot.empty()) slot = form;
            }
        });
    }
    return true;
}

bool WordNet::Is_Physical_Noun(TextView lemma) const {
    // Lexicographer files of physical things: animal, artifact, body, food,
    // object, plant, substance.
    static const std::unordered_set<int> physical = {5, 6, 8, 13, 17, 20, 27};
    auto nouns = senses.find('n');
    if (nouns == senses.end()) return false;
    auto it = nouns->second.find(Text(lemma));
    if (it == nouns->second.end()) return false;
    // Only the two leading senses count, so a word whose third sense alone is an artifact gives
    // false.
    for (size_t k = 0; k < it->second.size() && k < 2; ++k) {
        auto synset = synsets.find(it->second[k]);
        if (synset != synsets.end() && physical.count(synset->second.lexicographer_file)) return true;
    }
    return false;
}

Text Synonym_Line(const WordNet& wn, TextView headword) {
    const Text key = LCase(headword);
    constexpr size_t MaxSynonyms = 15, MaxAntonyms = 6, SensesPerPos = 4;
    std::vector<Text> synonyms, antonyms;
    // Starting with the headword keeps it out of its own synonyms. Antonyms have a set of their
    // own, so a word may stand in both lists.
    std::unordered_set<Text> seen{key};
    std::unordered_set<Text> seen_antonyms;
    auto add = [&](std::vector<Text>& list, std::unordered_set<Text>& set, const Text& w, size_t max) {
        if (list.size() < max && set.insert(LCase(w)).second && Fits_Cp1252(w)) list.push_back(w);
    };
    // Word numbers count from 1, so 3 means `words[2]`; 0, the whole synset, gives its first word.
    auto word_of = [&](const std::string& synset, int number) -> Text {
        auto it = wn.synsets.find(synset);
        if (it == wn.synsets.end() || it->second.words.empty()) return U"";
        size_t n = number > 0 ? static_cast<size_t>(number - 1) : 0;
        return n < it->second.words.size() ? it->second.words[n] : U"";
    };
    // Parts of speech in the order of their use: the most frequent first.
    std::vector<std::pair<int, char>> order;
    const int wordnet_pos[] = {1, 2, 3, 4};
    const char letters[] = {'n', 'v', 'a', 'r'};
    for (int k = 0; k < 4; ++k)
        order.push_back({-wn.Count(key, wordnet_pos[k]), letters[k]});
    // Counts are negated to sort the largest first: noun 3 and verb 10 become -3 and -10, and the
    // verb leads. The stable sort keeps noun, verb, adjective, adverb order on ties. This order
    // matters because the first senses fill the limited lists.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [count, pos] : order) {
        auto by_pos = wn.senses.find(pos);
        if (by_pos == wn.senses.end()) continue;
        auto lemma = by_pos->second.find(key);
        if (lemma == by_pos->second.end()) continue;
        for (size_t s = 0; s < lemma->second.size() && s < SensesPerPos; ++s) {
            auto it = wn.synsets.find(lemma->second[s]);
            if (it == wn.synsets.end()) continue;
            const WordNetSynset& synset = it->second;
            // The headword's number in this synset, found before the antonyms are read because
            // they are matched against it.
            int own = 0;
            for (size_t w = 0; w < synset.words.size(); ++w) {
                if (LCase(synset.words[w]) == key)
                    own = static_cast<int>(w + 1);
                else
                    add(synonyms, seen, synset.words[w], MaxSynonyms);
            }
            for (auto& similar : synset.similar)
                add(synonyms, seen, word_of(similar, 1), MaxSynonyms);
            // An antonym belongs to a single word unless its source is 0. When the headword is
            // word 1, a pointer from word 2 is passed over, as it opposes a different word of the
            // synset.
            for (auto& a : synset.antonyms)
                if (a.source == 0 || a.source == own)
                    add(antonyms, seen_antonyms, word_of(a.target, a.target_word), MaxAntonyms);
        }
    }
    if (synonyms.empty() && antonyms.empty()) return U"";
    // With synonym "large" and antonym "small" the line is "big (large; antonyms: small)", and
    // without the synonym "big (antonyms: small)".
    Text line = key + U" (";
    for (size_t i = 0; i < synonyms.size(); ++i)
        line += (i ? U", " : U"") + synonyms[i];
    if (!antonyms.empty()) {
        line += synonyms.empty() ? U"antonyms: " : U"; antonyms: ";
        for (size_t i = 0; i < antonyms.size(); ++i)
            line += (i ? U", " : U"") + antonyms[i];
    }
    return line + U")";
}

}  // namespace quorva::mkdict
