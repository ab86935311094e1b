// Our own small inputs (frequency lists, hand-written phrase supplements) and
// the loading of every source from the installed packages.
#include <fstream>
#include <sstream>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

namespace {

// Replaces the contents of bytes, so one buffer can serve for file after file; when the file
// cannot be opened, bytes keeps what it had. Binary mode leaves carriage returns in place for
// Text_Lines to drop.
bool Read_File(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

// Blank lines are kept, so that the parsers' line counters agree with the file: "a", an empty line
// and "b" give three items. Carriage returns are dropped wherever they stand.
std::vector<Text> Text_Lines(std::string_view utf8) {
    std::vector<Text> lines;
    Text all = From_Utf8(utf8);
    Text current;
    for (Char c : all) {
        if (c == U'\n') {
            lines.push_back(current);
            current.clear();
        } else if (c != U'\r') {
            current += c;
        }
    }
    // A last line without a newline still counts, while a final newline adds no empty line.
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// The result has at least one part, and empty parts are kept: "a||b" gives a, an empty text and b.
// Callers can therefore check the number of fields and read part 0 without a size test.
std::vector<Text> Split_Bar(TextView line) {
    std::vector<Text> parts;
    Text current;
    for (Char c : line) {
        if (c == U'|') {
            parts.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(Trim(current));
    return parts;
}

}  // namespace

// Rank 0 scores 1/20 = 0.05 and rank 80 scores 1/100 = 0.01. The 20 flattens the top of the list:
// rank 1 still scores about 0.048 instead of half of rank 0. An unlisted word gets 0, below any
// listed one.
double FrequencyList::Score(TextView word) const {
    auto it = rank.find(Text(word));
    return it == rank.end() ? 0.0 : 1.0 / (it->second + 20.0);
}

// The rank is the position among the distinct words, counted from 0, so the order of the lines is
// the data. Comments and blank lines take no rank.
FrequencyList Parse_Frequency_List(std::string_view utf8) {
    FrequencyList list;
    for (Text& line : Text_Lines(utf8)) {
        Text w = LCase(Trim(line));
        if (w.empty() || w[0] == U'#') continue;
        // A repeated word fails to emplace and keeps its first, better rank. Pushing only on
        // success keeps the two members in step: words[rank[w]] is w.
        if (list.rank.emplace(w, static_cast<int>(list.words.size())).second) list.words.push_back(w);
    }
    return list;
}

// A damaged line goes into errors and is left out, and reading goes on, so the caller decides
// whether it is fatal. The errors are appended; the list is not cleared first.
std::vector<SupplementEntry> Parse_Supplement(std::string_view utf8, std::vector<std::string>& errors) {
    std::vector<SupplementEntry> entries;
    int number = 0;
    for (Text& line : Text_Lines(utf8)) {
        // Counted before comments and blank lines are skipped, so the message gives the line's
        // true place in the file.
        ++number;
        Text t = Trim(line);
        if (t.empty() || t[0] == U'#') continue;
        std::vector<Text> parts = Split_Bar(t);
        SupplementEntry e;
        if (parts.size() == 3) {
            e.headword = parts[0];
            // A class that is no number becomes 0, which the set below does not hold, so the line
            // is reported.
            e.class_digit = Is_Numeric(parts[1]) ? static_cast<int>(Val(parts[1])) : 0;
            Text current;
            // The added comma flushes the last translation. Empty pieces are dropped: "a, , b"
            // gives a and b.
            for (Char c : parts[2] + U",") {
                if (c == U',') {
                    if (!Trim(current).empty()) e.translations.push_back(Trim(current));
                    current.clear();
                } else {
                    current += c;
                }
            }
        }
        static const std::unordered_set<int> classes = {1, 2, 3, 5, 6, 7, 9};
        // This one test also catches a wrong number of fields, because the headword is then still
        // empty.
        if (e.headword.empty() || !classes.count(e.class_digit) || e.translations.empty()) {
            errors.push_back("line " + std::to_string(number) +
                             ": expected 'headword | class | translations': " + To_Utf8(t));
            continue;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

// Unlike the supplement parser, this one passes over unusable lines without a report. The fields
// after the name may come in any order, unknown ones are ignored, and of a repeated one the last
// valid value stands.
std::vector<FinnishName> Parse_Name_List(std::string_view utf8) {
    std::vector<FinnishName> names;
    for (Text& line : Text_Lines(utf8)) {
        Text t = Trim(line);
        if (t.empty() || t[0] == U'#') continue;
        std::vector<Text> parts = Split_Bar(t);
        if (parts.empty() || parts[0].empty() || !Fits_Cp1252(parts[0])) continue;
        FinnishName name{parts[0], false, U""};
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == U"form") name.form_of_a_word = true;
            // The space belongs to the prefix: a bare "gen" has lost its trailing space to Trim
            // and does not match. A genitive that does not fit code page 1252 is dropped, but the
            // name stays.
            if (parts[i].starts_with(U"gen ") && Fits_Cp1252(parts[i]))
                name.genitive = Trim(parts[i].substr(4));
            if (parts[i].starts_with(U"rank ") && Is_Numeric(Trim(parts[i].substr(5))))
                name.family_rank = static_cast<int>(Val(Trim(parts[i].substr(5))));
            if (parts[i].starts_with(U"given ") && Is_Numeric(Trim(parts[i].substr(6))))
                name.given_rank = static_cast<int>(Val(Trim(parts[i].substr(6))));
            if (parts[i] == U"family") name.register_only = true;
        }
        names.push_back(std::move(name));
    }
    return names;
}

// The kind must match the list exactly, with its case and single space, as only the form and the
// base are lower-cased.
std::vector<InflectedForm> Parse_Inflected_Forms(std::string_view utf8, std::vector<std::string>& errors) {
    static const std::unordered_set<Text> kinds = {
        U"nom pl",   U"par sg",   U"par pl",   U"gen sg",   U"gen pl",   U"past sg",
        U"past pl",  U"pres 1sg", U"pres 2sg", U"pres 1pl", U"pres 2pl", U"past 1sg",
        U"past 2sg", U"past 1pl", U"past 2pl", U"imp 2sg",  U"comp",     U"sup"};
    std::vector<InflectedForm> forms;
    int number = 0;
    for (Text& line : Text_Lines(utf8)) {
        ++number;
        Text t = Trim(line);
        if (t.empty() || t[0] == U'#') continue;
        std::vector<Text> parts = Split_Bar(t);
        // The size test must come first, since the other tests read parts 1 and 2.
        if (parts.size() != 3 || parts[0].empty() || parts[2].empty() || !kinds.count(parts[1])) {
            errors.push_back("line " + std::to_string(number) +
                             ": expected 'form | kind | base': " + To_Utf8(t));
            continue;
        }
        forms.push_back({LCase(parts[0]), parts[1], LCase(parts[2])});
    }
    return forms;
}

// Lower-cases the phrases and loses their order and duplicates, so look-ups must use lower case
// too.
std::unordered_set<Text> Parse_Phrase_List(std::string_view utf8) {
    std::unordered_set<Text> phrases;
    for (Text& line : Text_Lines(utf8)) {
        Text t = Trim(line);
        if (!t.empty() && t[0] != U'#') phrases.insert(LCase(t));
    }
    return phrases;
}

// Stops at the first failure with error set, and sources is then only partly filled. A missing
// optional file is passed over and leaves its member as it was.
bool Load_Sources(const std::string& freedict_folder, const std::string& wordnet_folder,
                  const std::string& data_folder, Sources& sources, std::string& error) {
    for (auto [name, target] :
         {std::pair{"fin-eng", &sources.fin_eng}, std::pair{"eng-fin", &sources.eng_fin}}) {
        std::string base = freedict_folder + "/freedict-" + name;
        std::string index, data;
        // If the index fails, the data file is not tried, so the text extended below is about the
        // file that failed.
        if (!Read_Maybe_Gzip_File(base + ".index", index, error) ||
            !Read_Maybe_Gzip_File(base + ".dict.dz", data, error)) {
            error += " (the Debian package dict-freedict-" + std::string(name) + " provides it)";
            return false;
        }
        *target = Parse_Dictd(index, data);
        if (target->empty()) {
            error = base + ": no entries";
            return false;
        }
    }
    if (!Load_WordNet(wordnet_folder, sources.wordnet, error)) {
        error += " (the Debian package wordnet-base provides it)";
        return false;
    }
    std::string bytes;
    struct Supplement {
        const char* file;
        std::vector<SupplementEntry>* target;
    };
    for (auto [file, target] : {std::pair{"finnish_frequency.txt", &sources.finnish_frequency},
                                std::pair{"english_frequency.txt", &sources.english_frequency}}) {
        if (!Read_File(data_folder + "/" + file, bytes)) {
            error = "cannot read " + data_folder + "/" + file;
            return false;
        }
        *target = Parse_Frequency_List(bytes);
    }
    // These three files are required. Each target is assigned, not extended, so this loop has to
    // run before the function words are added to the same phrase lists.
    for (Supplement s : {Supplement{"phrases_fi.txt", &sources.finnish_phrases},
                         Supplement{"phrases_en.txt", &sources.english_phrases},
                         Supplement{"forms_fi.txt", &sources.finnish_forms}}) {
        if (!Read_File(data_folder + "/" + s.file, bytes)) {
            error = "cannot read " + data_folder + "/" + s.file;
            return false;
        }
        std::vector<std::string> errors;
        *s.target = Parse_Supplement(bytes, errors);
        if (!errors.empty()) {
            // Only the first damaged line is named, though the parser collected them all.
            error = data_folder + "/" + s.file + ": " + errors.front();
            return false;
        }
    }
    if (!Read_File(data_folder + "/inflected_fi.txt", bytes)) {
        error = "cannot read " + data_folder + "/inflected_fi.txt";
        return false;
    }
    // Shared by the parsers from here on. Each use returns when the list is not empty, so the next
    // parser starts with an empty one and no old message is blamed on a new file.
    std::vector<std::string> errors;
    sources.finnish_inflected = Parse_Inflected_Forms(bytes, errors);
    if (!errors.empty()) {
        error = data_folder + "/inflected_fi.txt: " + errors.front();
        return false;
    }
    if (Read_File(data_folder + "/degrees_fi.txt", bytes)) {
        sources.finnish_degrees = Parse_Inflected_Forms(bytes, errors);
        if (!errors.empty()) {
            error = data_folder + "/degrees_fi.txt: " + errors.front();
            return false;
        }
    }
    if (!Read_File(data_folder + "/phrasal_verbs_en.txt", bytes)) {
        error = "cannot read " + data_folder + "/phrasal_verbs_en.txt";
        return false;
    }
    sources.english_phrasal_verbs = Parse_Phrase_List(bytes);
    if (Read_File(data_folder + "/rule_phrases_en.txt", bytes))
        sources.english_rule_phrases = Parse_Phrase_List(bytes);
    if (Read_File(data_folder + "/names_fi.txt", bytes)) sources.finnish_names = Parse_Name_List(bytes);
    // The main senses of function words, which no frequency or sense count
    // settles (hän: he before she), stand before everything the packages say.
    for (auto [file, target] : {std::pair{"function_words_fi.txt", &sources.finnish_phrases},
                                std::pair{"function_words_en.txt", &sources.english_phrases}}) {
        // The entries go behind those already read from the phrase files.
        if (!Read_File(data_folder + "/" + file, bytes)) continue;
        for (SupplementEntry& e : Parse_Supplement(bytes, errors))
            target->push_back(std::move(e));
        if (!errors.empty()) {
            error = data_folder + "/" + file + ": " + errors.front();
            return false;
        }
    }
    // The pronoun forms and the question forms of "olla" and the modals:
    // optional in a data folder, but a damaged line is reported.
    for (const char* file : {"pronouns_fi.txt", "questions_fi.txt"}) {
        if (!Read_File(data_folder + "/" + file, bytes)) continue;
        std::vector<SupplementEntry> entries = Parse_Supplement(bytes, errors);
        if (!errors.empty()) {
            error = data_folder + "/" + file + ": " + errors.front();
            return false;
        }
        // Both files end up in one list, the pronoun forms before the question forms.
        sources.finnish_function_forms.insert(sources.finnish_function_forms.end(), entries.begin(),
                                              entries.end());
    }
    return true;
}

}  // namespace quorva::mkdict
