// Writing the index and entry files, and the report of the build's counts.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "mkdict/dictionary_builder.h"

namespace quorva::mkdict::build {

namespace {

// Turns finished dictionary lines into the bytes of one index and one entry file, and the build's
// counters into a readable report. Write sorts the lines by their encoded key, puts a target into
// the entry file the first time it meets it, and refers to it from the index by its position in
// hexadecimal. The same target under another headword reuses that position, so the index and the
// entry file of one call belong together. Report changes no counter: it has to run after the steps
// that fill the members it prints, and after Write, which supplies the key counts.
std::string Hex(size_t n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%zX", n);
    return buffer;
}

}  // namespace

// Sorts the lines by key and headword, lays out the entry file in order of
// first use and writes the index. Returns the index bytes.
std::string Builder::Write(std::vector<Line>& lines, std::string& wds, size_t& keys) const {
    // Holds the encoded key and headword, so that sorting compares the bytes that get written. The
    // number in line leads back to the groups, as the vector of lines itself keeps its order.
    struct Sorted {
        std::string key, head;
        size_t line;
    };
    std::vector<Sorted> order;
    order.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        order.push_back({To_Cp1252(Index_Key(lines[i].headword)), To_Cp1252(lines[i].headword), i});
    // Keys compare as unsigned bytes: where char is signed, a Windows-1252 letter such as "ä" (E4)
    // would otherwise sort before "a". Lines that share a key stand together after this, which the
    // key count below depends on.
    std::sort(order.begin(), order.end(), [](const Sorted& a, const Sorted& b) {
        auto ua = reinterpret_cast<const unsigned char*>(a.key.data());
        auto ub = reinterpret_cast<const unsigned char*>(b.key.data());
        if (a.key != b.key) return std::lexicographical_compare(ua, ua + a.key.size(), ub, ub + b.key.size());
        return a.head < b.head;
    });
    // Maps a target to its place in the entry file, counted in bytes from 1. It lives for the
    // whole call, so groups and headwords share entries; the lookup is exact, so "Turkey" and
    // "turkey" get separate ones.
    std::unordered_map<Text, size_t> position;
    std::string index;
    // Both results start afresh, so nothing left in the caller's variables shifts the positions or
    // the key count.
    wds.clear();
    keys = 0;
    // The empty start value differs from the first key, because Index_Key gives ";" even for an
    // empty headword. The first line is therefore counted as a new key.
    std::string previous_key;
    for (const Sorted& s : order) {
        if (s.key != previous_key) {
            // The test stands before the count and runs only at a new key, so the last accepted
            // key keeps all its lines. Later keys in byte order are left out, and their targets
            // never reach the entry file.
            if (static_cast<int>(keys) == MaxIndexKeys) break;  // the loader would drop the rest
            keys++;
            previous_key = s.key;
        }
        // With an empty entry file, "talo" with the class 1 targets "house" and "building" gives
        // "talo;1,8:1": "house" and its line end fill bytes 1 to 7. The next new target would
        // start at byte 18, written as 12.
        std::string line = s.head + ";";
        for (const Group& g : lines[s.line].groups) {
            for (size_t k = 0; k < g.targets.size(); ++k) {
                // The position is worked out before the text is appended, so it names the first
                // byte of the new entry. For a known target emplace changes nothing and hands back
                // the earlier position.
                auto [it, fresh] = position.emplace(g.targets[k], wds.size() + 1);
                if (fresh) wds += To_Cp1252(g.targets[k]) + "\r\n";
                line += (k ? "," : "") + Hex(it->second);
            }
            // Nothing separates one group from the next: ":1" followed by a group "12:3" reads
            // ":112:3". The class must stay a single digit, or the groups could no longer be told
            // apart.
            line += ":" + std::to_string(g.class_digit);
        }
        index += line + "\r\n";
    }
    return index;
}

// The headword totals come from the line vectors and the key totals from Write. When Write stops
// at the key limit, the headword total still includes the lines it left out.
std::string Builder::Report(size_t finnish_keys, size_t english_keys, size_t synonyms) const {
    std::ostringstream r;
    auto counts = [&](const char* name, const std::vector<Line>& lines, size_t keys) {
        // Ordered maps, so that the classes appear in the report in ascending order.
        std::map<int, int> first, any;
        for (const Line& l : lines) {
            // Needs at least one group in the line, since front() of an empty vector is undefined.
            // These counts add up to the number of headwords.
            first[l.groups.front().class_digit]++;
            std::unordered_set<int> seen;
            // A class counts once per headword, however many groups have it. Groups of classes 1,
            // 3, 1 add one to class 1 and one to class 3, so these counts can add up to more than
            // the headwords.
            for (const Group& g : l.groups)
                if (seen.insert(g.class_digit).second) any[g.class_digit]++;
        }
        r << name << ": " << lines.size() << " headwords, " << keys << " keys\n  by first group:";
        for (auto& [c, n] : first)
            r << " " << c << "=" << n;
        r << "\n  with a group of class:";
        for (auto& [c, n] : any)
            r << " " << c << "=" << n;
        r << "\n";
    };
    counts("Finnish.db", finnish_lines_, finnish_keys);
    counts("English.db", english_lines_, english_keys);
    r << "English.db inflected forms: " << english_past_ << " simple pasts (7), " << english_participles_
      << " past participles (6), " << english_merged_forms_ << " of them in front of the form's own groups\n";
    r << "English.db agent nouns of verbs: " << english_agent_nouns_
      << ", British spellings: " << british_spellings_ << "\n";
    r << "English.db words from their WordNet synonyms: " << synonym_lines_ << " headwords, "
      << synonym_verb_groups_ << " verb readings, " << synonym_name_groups_ << " name groups\n";
    r << "English.db words that WordNet derives from another: " << relational_adjectives_
      << " adjectives as the genitive of their noun, " << relational_adverbs_ << " adverbs in -sti\n";
    r << "Finnish.db genitives: " << finnish_genitives_ << " singular (6), " << finnish_genitive_plurals_
      << " plural (7)\n";
    r << "left out: " << dropped_name_pairs_ << " name-to-name pairs, " << dropped_verb_phrases_
      << " verb-and-preposition phrases, " << dropped_noun_phrases_ << " preposition-and-noun phrases, "
      << dropped_closed_groups_ << " rare open-class groups of closed-class English words, "
      << dropped_shadowing_names_ << " English names that would stand for a commoner noun's plural\n";
    // The note in brackets appears when the sources have no spell-checker, so that a low count is
    // not mistaken for a finding about the data. The analyser's count below has the same kind of
    // note.
    r << "English.db Finnish translations that are no Finnish words, left out beside one that is: "
      << not_finnish_dropped_ << (src_.finnish_spelling ? "" : " (no spell-checker)")
      << "; groups with none left out " << not_finnish_groups_ << ", lines of regular forms with none "
      << not_finnish_lines_ << "\n";
    r << "English.db verb translations that are finite Finnish forms, left out: " << finite_verbs_dropped_
      << (src_.finnish_finite_verb ? "" : " (no analyser)") << "\n";
    r << "English.db adjective groups with bare nouns put behind: " << bare_nouns_put_behind_ << "\n";
    r << "English.db noun lines of regular verb forms left to the verb: " << dropped_forms_of_verbs_ << "\n";
    r << "English.db main senses: " << main_pairs_raised_
      << " noun and adjective translations met most often put first, " << wordnet_main_senses_raised_
      << " noun translations of WordNet's first sense put first, " << plurals_raised_
      << " Finnish plurals put first for English plurals, " << plural_lines_dropped_
      << " plural lines left to their noun, " << past_groups_fronted_
      << " verbs put in front of their past form's own readings, " << participle_verbs_fronted_
      << " verbs led by the Finnish verb of their participle\n";
    r << "Finnish.db case forms known only from English-to-Finnish entries, left to the case rules: "
      << dropped_case_forms_ << "\n";
    r << "Finnish.db question forms of verbs known only from English idioms, left to the question rules: "
      << dropped_question_forms_ << "\n";
    r << "Finnish.db comparatives and superlatives with a word of the same degree put first: "
      << degree_reordered_ << "\n";
    r << "Finnish.db comparatives and superlatives from the morphology: " << degree_lines_
      << " lines of their own, " << degree_fronted_ << " in front of a headword's own adjective\n";
    r << "Finnish.db word forms from the morphology: " << inflected_lines_ << " lines of their own, "
      << inflected_reordered_ << " in front of a headword's own groups, " << partitive_marks_
      << " partitive singulars marked\n";
    r << "Finnish.db imperatives without a line: " << imperative_lines_ << " lines of their own, "
      << imperative_person_lines_ << " first-person forms beside them, " << imperatives_left_out_
      << " left out as stems of commoner noun forms\n";
    r << "Finnish.db past passives of one-syllable stems: " << passive_past_lines_ << "\n";
    r << "Finnish.db words of a place's people read as the place's name: " << dweller_places_named_ << "\n";
    r << "Finnish.db verb groups with an English verb put first: " << verb_groups_reordered_ << "\n";
    r << "Finnish.db -UA verb groups led by \"be\" or \"get\" and a participle: " << be_participle_groups_
      << "\n";
    r << "Finnish.db plurals: " << plural_lines_ << " lines of their own, " << plural_reordered_
      << " in front of a plural headword's own groups\n";
    r << "Finnish.db case stems: " << stem_lines_ << " lines of their own, " << stem_reordered_
      << " in front of a rare headword's own groups\n";
    r << "Finnish.db names of the morphology: " << names_added_ << " lines of their own, " << names_appended_
      << " behind a common word's groups, " << names_first_ << " put in front, " << names_leading_family_
      << " names far commoner than the word leading it, " << name_stems_added_
      << " case stems of -nen names\n";
    r << "Finnish.db name groups of words with a capital: " << names_same_spelling_
      << " of the same spelling, " << names_of_genitives_ << " of names whose genitive a rare word shares, "
      << names_of_rare_words_ << " behind rare words\n";
    r << "Finnish.db left out: " << dropped_rare_nouns_ << " rare noun readings of adjectives; "
      << genitives_replaced_ << " genitive headwords read as their commoner base; " << partitives_reordered_
      << " partitive headwords with their base's reading in front; " << dropped_count_phrases_
      << " count-and-noun phrases read as their words; " << dropped_participle_adjectives_
      << " rare adjective readings of verbs' participles\n";
    r << "Finnish.db adverbs in -sti with their adjective's English adverb put first: " << adverbs_reordered_
      << "\n";
    r << "synonym lines: " << synonyms << "\n";

    // Measures how many of the list's first 1000 words a lookup would find. The list has to be
    // ordered with the most frequent word first for the figure to mean that.
    auto coverage = [&](const char* name, const FrequencyList& list, const std::vector<Line>& lines,
                        bool finnish) {
        std::unordered_set<Text> heads;
        for (const Line& l : lines)
            heads.insert(l.headword);
        // A word raises at most one of the two counters, because a direct hit skips the retries.
        // Their sum is therefore the total with retries.
        int whole = 0, retried = 0;
        for (size_t i = 0; i < 1000 && i < list.words.size(); ++i) {
            const Text& w = list.words[i];
            // An exact comparison: a word whose capitals differ from the headword's is not found.
            if (heads.count(w)) {
                whole++;
                continue;
            }
            // The lookup's own retries: Finnish -in, -n and -a cut off a word longer than four letters.
            if (finnish && w.size() > 4 &&
                ((w.ends_with(U"in") && heads.count(w.substr(0, w.size() - 2))) ||
                 (w.ends_with(U"n") && heads.count(w.substr(0, w.size() - 1))) ||
                 (w.ends_with(U"a") && heads.count(w.substr(0, w.size() - 1)))))
                retried++;
        }
        r << name << ": " << whole << " of the 1000 most frequent words are headwords";
        if (finnish) r << ", " << whole + retried << " with the lookup's -in/-n/-a retries";
        r << "\n";
    };
    coverage("Finnish", src_.finnish_frequency, finnish_lines_, true);
    coverage("English", src_.english_frequency, english_lines_, false);
    return r.str();
}

}  // namespace quorva::mkdict::build
