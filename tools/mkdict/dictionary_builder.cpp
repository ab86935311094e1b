// Building the two dictionary indexes and their entry files from one graph
// of translation pairs read from both packaged directions.
//
// Every pair (source headword, class, target) collects evidence: a mention in
// the dictionary of its own direction, weighted by sense number and position,
// and a mention in the dictionary of the other direction ("reverse
// confirmation"). The Finnish-to-English data lists the main sense first; the
// English-to-Finnish data lists senses in no useful order, so there the
// reverse confirmation weighs most. Evidence is multiplied by the target's
// frequency in the target language and raised by back-translation (how much
// of what the target word means leads back to the headword). Within a class
// group the candidates are
// ordered by that score; the groups of an English headword are ordered by
// how often WordNet's tagged corpus uses the word in that part of speech, the
// groups of a Finnish headword by their scores.
//
// Three kinds of pair are left out or reordered because the raw data would
// make the translator take a rare reading for the common one:
// - a given name paired with another given name (Liisa - Elizabeth): names
//   pass through a translation as they are;
// - an English phrase whose words are far more often read one by one: a
//   verb and a preposition whose translation only repeats the verb's own
//   ("sleep in": nukkua pommiin), and a preposition with a frequent concrete
//   noun ("on the table": esillä);
// - a frequent Finnish word form whose base is a common word gets a line of
//   its own from that base, so that a rare word with the same look does not
//   take it (lapset: children, not offspring; kirjoja: books, not spectrums).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "lexicon/given_names.h"
#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

namespace {

using Candidates = std::unordered_map<Text, double>;  // target -> evidence
struct HeadwordEvidence {
    std::map<int, Candidates> by_class;
    // The classes that the headword's own entries give it; empty when the
    // headword is known only as a translation in the other direction.
    std::set<int> own_classes;
    bool supplemented = false;
};
using Graph = std::unordered_map<Text, HeadwordEvidence>;

// The evidence of the first translation of a hand-written line; each later
// one has a thousand less, and none falls below the floor.
constexpr double HandWrittenEvidence = 100000.0;
constexpr double HandWrittenFloor = 900.0;

// The commoner words of a frequency list, which alone the agreement of the
// two directions raises: the English list ranks base forms, the Finnish one
// word forms, among which an infinitive is one of many and ranks lower.
constexpr int CommonEnglishWordsForAgreement = 3000;
constexpr int CommonFinnishWordsForAgreement = 8000;
// The commonest words, whose place as a verb's leading translation the
// agreement leaves alone: the first two hundredth of a frequency list (a
// hundred words of twenty thousand: get, go, have).
constexpr size_t CommonestShareOfList = 200;
// An English verb that WordNet's tagged texts use this often is one of the
// commonest too (move, see, take).
constexpr int CommonestVerbUses = 250;

struct Group {
    int class_digit = 0;
    std::vector<Text> targets;
    double score = 0;
};
struct Line {
    Text headword;
    std::vector<Group> groups;
};

// Parts of speech of closed classes: their reading is the main one of a word
// that also has open-class readings (that, but, or, so).
bool Is_Closed_Pos(TextView pos) {
    return pos == U"conjunction" || pos == U"preposition" || pos == U"postposition" || pos == U"pronoun" ||
           pos == U"determiner" || pos == U"article" || pos == U"particle";
}

// The modal verbs: WordNet knows them only in other senses (can = to tin).
bool Is_Modal(TextView word) {
    static const std::unordered_set<Text> modals = {U"can",   U"could",  U"may",  U"might", U"must",
                                                    U"shall", U"should", U"will", U"would", U"ought"};
    return modals.count(Text(word)) > 0;
}

// The degree of an English adjective or adverb as written: 2 for a
// superlative (nearest, most beautiful, best), 1 for a comparative (nearer,
// more beautiful, better), 0 otherwise. A form in -est or -er counts only
// when WordNet knows its base as an adjective or adverb (forest and water
// are no degree forms).
int English_Degree(TextView word, const WordNet& wordnet) {
    Text w(word);
    if (w.starts_with(U"most ") || w == U"best" || w == U"worst" || w == U"least") return 2;
    if (w.starts_with(U"more ") || w == U"better" || w == U"worse" || w == U"less") return 1;
    if (w.find(U' ') != Text::npos) return 0;
    auto known = [&](const Text& base) {
        if (base.size() < 2) return false;
        for (char pos : {'a', 'r'}) {
            auto by_pos = wordnet.senses.find(pos);
            if (by_pos != wordnet.senses.end() && by_pos->second.count(base)) return true;
        }
        return false;
    };
    for (auto [ending, degree] : {std::pair<TextView, int>{U"est", 2}, std::pair<TextView, int>{U"er", 1}}) {
        if (!w.ends_with(ending) || w.size() < ending.size() + 2) continue;
        Text stem = w.substr(0, w.size() - ending.size());
        // near-est, nic(e)-est, bigg-est, happi-est
        if (known(stem) || known(stem + U"e") ||
            (stem.size() >= 3 && stem.back() == stem[stem.size() - 2] &&
             known(stem.substr(0, stem.size() - 1))) ||
            (stem.back() == U'i' && known(stem.substr(0, stem.size() - 1) + U"y")))
            return degree;
    }
    return 0;
}

// The degree of a Finnish adjective headword by its ending: the superlative
// in -in (lähin, suurin), the comparative in -mpi (suurempi).
int Finnish_Degree(TextView word) {
    Text w(word);
    if (w.ends_with(U"mpi")) return 1;
    if (w.ends_with(U"in") && w.size() >= 4) return 2;
    return 0;
}

// A sense whose gloss starts with a field label ("golf: ...", "computing:
// ...") is a special use of the word.
double Sense_Weight(const DictSense& sense) {
    if (sense.glosses.empty()) return 1.0;
    TextView g = sense.glosses.front();
    size_t colon = g.find(U':');
    if (colon == TextView::npos || colon > 30) return 1.0;
    for (size_t i = 0; i < colon; ++i)
        if (!Is_Letter(g[i]) && g[i] != U' ' && g[i] != U',') return 1.0;
    return 0.6;
}

// Prepositions that take a noun phrase after them: "in the house".
bool Is_Governing_Preposition(TextView word) {
    static const std::unordered_set<Text> prepositions = {
        U"about",  U"across", U"after",   U"against", U"along",   U"around", U"at",     U"before",
        U"behind", U"below",  U"beneath", U"beside",  U"between", U"by",     U"for",    U"from",
        U"in",     U"inside", U"into",    U"of",      U"on",      U"onto",   U"over",   U"through",
        U"to",     U"toward", U"towards", U"under",   U"upon",    U"with",   U"within", U"without"};
    return prepositions.count(Text(word)) > 0;
}

bool Gloss_Has(const DictSense& sense, std::initializer_list<TextView> marks) {
    for (const Text& g : sense.glosses) {
        Text lower = LCase(g);
        for (TextView m : marks)
            if (lower.find(m) != Text::npos) return true;
    }
    return false;
}

// The gloss of a sense says that the word is a given name.
bool Gloss_Names_A_Given_Name(const DictSense& sense) {
    return Gloss_Has(sense, {U"given name", U"first name", U"etunimi"});
}

// The gloss of a sense says that the word is a person's name.
bool Gloss_Names_A_Person(const DictSense& sense) {
    return Gloss_Has(sense,
                     {U"given name", U"first name", U"surname", U"family name", U"etunimi", U"sukunimi"});
}

// The gloss of a sense says that the name is a place.
bool Gloss_Names_A_Place(const DictSense& sense) {
    return Gloss_Has(
        sense, {U"city", U"town", U"capital", U"country", U"municipality", U"region", U"island", U"river",
                U"lake", U"kaupunki", U"kunta", U"valtio", U"saari", U"joki", U"järvi"});
}

// A headword of two or more letters, all of them capitals (AD, IT).
bool Is_Capitals_Abbreviation(TextView word) {
    int letters = 0;
    for (Char c : word) {
        if (LCase_Char(c) != c) {
            letters++;
        } else if (UCase_Char(c) != c) {
            return false;
        }
    }
    return letters >= 2;
}

// The headwords that an English word may be a regular form of: a verb's
// past or -ing form, a noun's plural, an adjective's comparative or
// superlative, an adverb in -ly (based: base, stopped: stop, cities: city,
// larger: large, quickly: quick).
std::vector<Text> English_Regular_Bases(const Text& word) {
    std::vector<Text> bases;
    auto strip = [&](TextView ending, TextView added) {
        if (word.size() < ending.size() + 2 || !word.ends_with(ending)) return;
        Text stem = word.substr(0, word.size() - ending.size());
        bases.push_back(stem + Text(added));
        // A doubled last consonant (stopped, bigger, running).
        if (added.empty() && stem.size() > 2 && stem.back() == stem[stem.size() - 2] &&
            Text(U"aeiousl").find(stem.back()) == Text::npos)
            bases.push_back(stem.substr(0, stem.size() - 1));
    };
    for (auto [ending, added] :
         {std::pair{U"ied", U"y"}, std::pair{U"ed", U""}, std::pair{U"d", U""}, std::pair{U"ing", U""},
          std::pair{U"ing", U"e"}, std::pair{U"ies", U"y"}, std::pair{U"es", U""}, std::pair{U"s", U""},
          std::pair{U"ier", U"y"}, std::pair{U"iest", U"y"}, std::pair{U"er", U""}, std::pair{U"r", U""},
          std::pair{U"est", U""}, std::pair{U"st", U""}, std::pair{U"ily", U"y"}, std::pair{U"ly", U""}})
        strip(ending, added);
    return bases;
}

std::vector<Text> Split_Words(TextView s) {
    std::vector<Text> words;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = std::min(s.find(U' ', start), s.size());
        if (end > start) words.push_back(Text(s.substr(start, end - start)));
        start = end + 1;
    }
    return words;
}

std::string Hex(size_t n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%zX", n);
    return buffer;
}

// The adjective group of a word in -lainen/-läinen that reads first as a
// noun (suomalainen: Finn, then Finnish; helsinkiläinen): such a word before
// its noun, in any case, is the adjective. None for any other line: the
// adjective reading of another noun is often a side one (varat: funds, vara:
// spare), which a chain of genitives would take.
const Group* Adjective_Group(const Line& line) {
    if (!line.headword.ends_with(U"lainen") && !line.headword.ends_with(U"läinen")) return nullptr;
    if (line.groups.empty() || line.groups.front().class_digit != 1) return nullptr;
    for (const Group& g : line.groups)
        if (g.class_digit == 5) return &g;
    return nullptr;
}

class Builder {
  public:
    explicit Builder(const Sources& s) : src_(s) {
        finnish_sorted_ = s.finnish_frequency.words;
        std::sort(finnish_sorted_.begin(), finnish_sorted_.end());
        for (const Text& list : {Male_Given_Names(), Female_Given_Names(), English_Male_Given_Names(),
                                 English_Female_Given_Names()})
            for (Text& name : Split_Words(list))
                given_names_.insert(LCase(name));
        // The names that the dictionaries themselves call given names, and
        // what they give for them.
        for (const auto* entries : {&s.fin_eng, &s.eng_fin})
            for (const DictEntry& entry : *entries) {
                if (entry.pos != U"pn") continue;
                for (const DictSense& sense : entry.senses) {
                    if (!Gloss_Names_A_Given_Name(sense)) continue;
                    given_names_.insert(LCase(entry.headword));
                    for (const Text& t : sense.translations) {
                        Text name = Clean_Translation(t, Language::English, 2, true);
                        if (!name.empty()) given_names_.insert(LCase(name));
                    }
                }
            }
        // A rare irregular past that English writes less often than the
        // regular one (wrought, learnt, burnt beside worked, learned,
        // burned) gives way to it: "työskenteli" is "worked". A common one
        // stays, though the regular form is another verb's (lay beside lied).
        const FrequencyList& english = s.english_frequency;
        auto rarer_than_regular = [&](const IrregularForm& f) {
            constexpr int CommonPasts = 8000;
            auto regular = english.rank.find(English_Past(f.base, {}));
            if (regular == english.rank.end()) return false;
            auto irregular = english.rank.find(f.form);
            return irregular == english.rank.end() ||
                   (irregular->second >= CommonPasts && irregular->second > regular->second);
        };
        for (const IrregularForm& f : Irregular_Verb_Forms(s.wordnet))
            if (f.class_digit == 7 && !rarer_than_regular(f)) irregular_past_.emplace(f.base, f.form);
        for (const InflectedForm& f : s.finnish_inflected)
            if (f.kind == U"imp 2sg") imperative_forms_.insert(f.form);
        // The modal verbs, which WordNet's exception list does not have.
        for (auto [base, past] : {std::pair{U"can", U"could"}, std::pair{U"will", U"would"},
                                  std::pair{U"shall", U"should"}, std::pair{U"may", U"might"}})
            irregular_past_.emplace(base, past);
    }

    Built Run();

  private:
    const Sources& src_;
    Graph finnish_;  // Finnish headwords -> English targets
    Graph english_;  // English headwords -> Finnish targets
    std::unordered_set<Text> english_closed_;
    // English headwords that the Finnish-to-English data gives as a translation.
    std::unordered_set<Text> english_confirmed_;
    // Finnish words that an English noun or adjective gives as the first
    // translation of its first sense (people: ihmiset).
    std::unordered_set<Text> finnish_first_choice_;
    // The English verbs that the English-to-Finnish data has entries for,
    // and each (Finnish verb, English verb) pair that those entries give.
    std::unordered_set<Text> eng_fin_verbs_;
    std::set<std::pair<Text, Text>> eng_fin_verb_pairs_;
    size_t dweller_places_named_ = 0;
    // The senses (by number) in which the Finnish-to-English data gives a
    // Finnish verb each of its English verbs.
    std::map<std::pair<Text, Text>, std::set<size_t>> fin_eng_verb_senses_;
    // The same for a Finnish noun's or adjective's English translations
    // (headword, class, English headword).
    std::map<std::tuple<Text, int, Text>, std::set<size_t>> fin_eng_senses_;
    // The English headwords of each sense of a Finnish noun or adjective, in
    // the data's order (headword, class).
    std::map<std::pair<Text, int>, std::vector<std::vector<Text>>> fin_eng_sense_words_;
    // What each direction's own entries give, without what the other
    // direction adds: Finnish headword -> class -> English headword, and
    // English headword -> class -> Finnish headword.
    Graph fin_eng_own_, eng_fin_own_;
    std::unordered_set<Text> given_names_;
    // Headwords (lower case) that lost a name-to-name pair: "liisa" -> the
    // name as written, "Liisa".
    std::map<Text, Text> renamed_finnish_, renamed_english_;
    // Finnish headwords of a closed class (conjunction, postposition, pronoun ...).
    std::unordered_set<Text> finnish_closed_;
    std::unordered_map<Text, Text> irregular_past_;  // base -> simple past
    std::unordered_set<Text> inflected_done_;        // forms that the morphology's list placed
    std::unordered_set<Text> imperative_heads_;      // the imperatives given lines of their own
    std::unordered_set<Text> imperative_forms_;      // the imperatives of the morphology's list
    std::vector<Text> finnish_sorted_;
    std::unordered_map<Text, double> finnish_lemma_cache_;
    std::vector<Line> finnish_lines_, english_lines_;
    int finnish_genitives_ = 0, finnish_genitive_plurals_ = 0, english_past_ = 0, english_participles_ = 0,
        english_merged_forms_ = 0, dropped_shadowing_names_ = 0, dropped_name_pairs_ = 0,
        dropped_verb_phrases_ = 0, dropped_noun_phrases_ = 0, dropped_closed_groups_ = 0,
        degree_reordered_ = 0, inflected_lines_ = 0, inflected_reordered_ = 0, plural_lines_ = 0,
        plural_reordered_ = 0, stem_lines_ = 0, stem_reordered_ = 0, dropped_case_forms_ = 0,
        degree_lines_ = 0, degree_fronted_ = 0;
    int english_agent_nouns_ = 0, british_spellings_ = 0, synonym_lines_ = 0, synonym_verb_groups_ = 0,
        synonym_name_groups_ = 0;
    int dropped_question_forms_ = 0;
    int imperative_lines_ = 0, imperative_person_lines_ = 0, imperatives_left_out_ = 0,
        passive_past_lines_ = 0, verb_groups_reordered_ = 0, be_participle_groups_ = 0;
    int partitive_marks_ = 0, dropped_count_phrases_ = 0, name_stems_added_ = 0;
    int partitives_reordered_ = 0;
    int not_finnish_dropped_ = 0, not_finnish_groups_ = 0, not_finnish_lines_ = 0;
    std::unordered_map<Text, bool> finnish_spelling_cache_, finnish_bare_noun_cache_;
    std::unordered_map<Text, bool> finnish_finite_verb_cache_;
    int finite_verbs_dropped_ = 0;
    int bare_nouns_put_behind_ = 0, dropped_forms_of_verbs_ = 0;
    int names_same_spelling_ = 0, names_of_genitives_ = 0, names_of_rare_words_ = 0;
    int names_added_ = 0, names_appended_ = 0, names_first_ = 0, names_leading_family_ = 0,
        dropped_rare_nouns_ = 0, genitives_replaced_ = 0;
    int dropped_participle_adjectives_ = 0, adverbs_reordered_ = 0;
    int relational_adjectives_ = 0, relational_adverbs_ = 0;

    Text English_Display(TextView raw, int class_digit) const;
    bool Is_Name_Pair(TextView source, TextView target, const DictSense& sense) const;
    bool Is_Rare_Open_Class_Reading(const Text& head, int class_digit) const;
    bool Rare_In_Finnish(const Text& word) const;
    bool Is_Finnish_Text(const Text& target);
    double Back_Share(const Graph& other, const Text& target, Language target_language, int class_digit,
                      const Text& head) const;
    bool Is_Literal_Phrase(const Line& line, const std::unordered_map<Text, size_t>& at) const;
    void Drop_Literal_Phrases();
    void Drop_Echoing_Noun_Groups();
    void Drop_Names_Shadowing_Plurals();
    void Keep_Names_As_They_Are(std::vector<Line>& lines, const std::map<Text, Text>& renamed);
    void Add_Finnish_Inflected_Forms();
    void Add_Finnish_Degree_Forms();
    void Add_Finnish_Imperative_Lines();
    void Add_Finnish_Short_Passive_Pasts();
    void Put_English_Verbs_First();
    void Put_Be_Participles_First();
    void Put_Adverbs_Of_Adjectives_First();
    void Add_Finnish_Plurals();
    void Add_Finnish_Stems();
    std::unordered_set<Text> Finnish_Verb_Form_Set() const;
    void Read_Fin_Eng();
    void Read_Eng_Fin();
    void Add_Supplements();
    void Drop_Reverse_Only_Case_Forms();
    void Drop_Reverse_Only_Question_Forms();
    double Finnish_Lemma_Frequency(const Text& lemma, int class_digit);
    double Final_Score(const Text& target, Language target_language, int class_digit, double evidence);
    double Agreement(const Text& target, Language target_language, int class_digit, const Text& head,
                     bool any_word = false) const;
    void Drop_English_Forms_Shadowing_Verbs();
    std::vector<Line> Make_Lines(const Graph& graph, Language source);
    void Raise_Best_Rated_Sense(const Text& head, int cls,
                                std::vector<std::pair<double, Text>>& scored) const;
    double Share_Of_First(const Text& english, int cls, const Text& finnish) const;
    void Add_English_Verb_Forms();
    void Add_English_Agent_Nouns();
    // The group of `class_digit` in the English line of `word` (`at` maps a
    // headword to its line); none where the word has no line or no such group.
    const Group* English_Group(const std::unordered_map<Text, size_t>& at, const Text& word,
                               int class_digit) const;
    void Add_English_Words_From_Synonyms();
    void Add_English_Relational_Words();
    Text Finnish_Genitive_Of(const Text& noun);
    void Add_British_Spellings();
    void Add_Finnish_Genitives();
    void Add_Finnish_Names();
    void Name_Places_Of_Finnish_Dweller_Words();
    void Add_Names_To_Rare_Words();
    void Add_Name_Case_Stem(std::unordered_map<Text, size_t>& at, const Text& key, const Text& name);
    void Mark_Finnish_Partitive_Forms();
    void Drop_Rare_Noun_Readings_Of_Adjectives();
    void Drop_Rare_Adjective_Readings_Of_Participles();
    std::vector<Text> Finnish_Participle_Plurals_Of_Verb_Line(const Line& line) const;
    void Drop_Count_Noun_Phrases();
    std::string Write(std::vector<Line>& lines, std::string& wds, size_t& keys) const;
    std::string Report(size_t finnish_keys, size_t english_keys, size_t synonyms) const;
};

Text Builder::English_Display(TextView raw, int class_digit) const {
    Text t = Clean_Translation(raw, Language::English, class_digit, true);
    if (t.empty() || class_digit == 2) return t;
    auto it = src_.wordnet.capitalised.find(LCase(t));
    if (it != src_.wordnet.capitalised.end() && it->second == t) return t;
    return Clean_Translation(raw, Language::English, class_digit, false);
}

// A proper-name pair that turns a person's name into another: the sense's
// gloss calls the word a given name or a surname, or one of the two is a
// given name (of our name lists, or one that the dictionaries call so
// anywhere). Names pass through a translation as they are. A place that
// shares its name with a person (Pietari: Saint Petersburg) keeps its
// translation, unless that is a given name too (Pietari: Peter).
bool Builder::Is_Name_Pair(TextView source, TextView target, const DictSense& sense) const {
    Text a = LCase(source), b = LCase(target);
    if (a == b) return false;
    if (given_names_.count(a) > 0 && given_names_.count(b) > 0) return true;
    if (Gloss_Names_A_Place(sense)) return false;
    if (Gloss_Names_A_Person(sense)) return true;
    return given_names_.count(a) > 0 || given_names_.count(b) > 0;
}

// A word of a closed class (you, that, like) whose entries give it a
// function-word group and also a noun, verb or adjective reading that WordNet does not know for the word
// ("you" as a verb: teititellä): such a reading is too rare to stand in the
// index, where the rules would take it for the word's class (a verb "you"
// in a question). An open-class reading that WordNet knows stays (like: to
// like, can: a can).
bool Builder::Is_Rare_Open_Class_Reading(const Text& head, int class_digit) const {
    if (!english_closed_.count(head)) return false;
    char pos = class_digit == 1 ? 'n' : class_digit == 3 ? 'v' : class_digit == 5 ? 'a' : 0;
    if (pos == 0) return false;
    auto known = [&](char p) {
        auto by_pos = src_.wordnet.senses.find(p);
        return by_pos != src_.wordnet.senses.end() && by_pos->second.count(head) > 0;
    };
    // WordNet files adjectives that modify verbs too as adverbs.
    return !known(pos) && !(pos == 'a' && known('r'));
}

void Builder::Read_Fin_Eng() {
    for (const DictEntry& entry : src_.fin_eng) {
        int cls = Class_Of_Pos(entry.pos);
        if (cls == 0) continue;
        Text head = Clean_Headword(entry.headword, Language::Finnish);
        Text finnish = Clean_Translation(entry.headword, Language::Finnish, cls, cls == 2);
        if (head.empty()) continue;
        finnish_[head].own_classes.insert(cls);
        if (Is_Closed_Pos(entry.pos)) finnish_closed_.insert(head);
        std::vector<std::vector<Text>>* sense_words =
            cls == 1 || cls == 5 ? &fin_eng_sense_words_[{head, cls}] : nullptr;
        for (size_t s = 0; s < entry.senses.size(); ++s) {
            const auto& translations = entry.senses[s].translations;
            if (sense_words != nullptr) sense_words->emplace_back();
            for (size_t p = 0; p < translations.size(); ++p) {
                Text english = English_Display(translations[p], cls);
                if (english.empty()) continue;
                if (cls == 2 && Is_Name_Pair(entry.headword, english, entry.senses[s])) {
                    dropped_name_pairs_++;
                    renamed_finnish_.emplace(head, finnish);
                    if (Text e = Clean_Headword(english, Language::English); !e.empty())
                        renamed_english_.emplace(e, english);
                    continue;
                }
                double w = 1.0 / (1.0 + static_cast<double>(s) + 0.5 * static_cast<double>(p));
                finnish_[head].by_class[cls][english] += 2.0 * w;
                Text english_head = Clean_Headword(english, Language::English);
                if (cls == 3 && !english_head.empty()) fin_eng_verb_senses_[{head, english_head}].insert(s);
                if ((cls == 1 || cls == 5) && !english_head.empty()) {
                    fin_eng_senses_[{head, cls, english_head}].insert(s);
                    auto& words = sense_words->back();
                    if (std::find(words.begin(), words.end(), english_head) == words.end())
                        words.push_back(english_head);
                }
                if (!english_head.empty()) fin_eng_own_[head].by_class[cls][english_head] += w;
                if (!english_head.empty()) english_confirmed_.insert(english_head);
                if (english_head.empty() || finnish.empty()) continue;
                english_[english_head].by_class[cls][finnish] += 2.0 * w;
                if (Is_Closed_Pos(entry.pos)) english_closed_.insert(english_head);
            }
        }
    }
}

void Builder::Read_Eng_Fin() {
    std::vector<Text> capital_names;
    for (const DictEntry& entry : src_.eng_fin) {
        int cls = Class_Of_Pos(entry.pos);
        if (cls == 0) continue;
        Text head = Clean_Headword(entry.headword, Language::English);
        Text english = English_Display(entry.headword, cls);
        if (head.empty()) continue;
        // An abbreviation in capitals (AD: jKr.) shares its key with the
        // lower-case word (ad: mainos), whose own classes it does not settle:
        // the other direction's data may still give those. A name in
        // capitals (WHO) stays beside the word's own classes.
        if (!Is_Capitals_Abbreviation(entry.headword))
            english_[head].own_classes.insert(cls);
        else if (cls == 2)
            capital_names.push_back(head);
        if (Is_Closed_Pos(entry.pos)) english_closed_.insert(head);
        for (size_t s = 0; s < entry.senses.size(); ++s) {
            double m = Sense_Weight(entry.senses[s]);
            const auto& translations = entry.senses[s].translations;
            for (size_t p = 0; p < translations.size(); ++p) {
                Text finnish = Clean_Translation(translations[p], Language::Finnish, cls, cls == 2);
                if (finnish.empty()) continue;
                if (cls == 2 && Is_Name_Pair(entry.headword, finnish, entry.senses[s])) {
                    dropped_name_pairs_++;
                    renamed_english_.emplace(head, english);
                    if (Text f = Clean_Headword(finnish, Language::Finnish); !f.empty())
                        renamed_finnish_.emplace(f, finnish);
                    continue;
                }
                // Senses stand in no order of importance here: a translation
                // that many senses give is the broad one (run: juosta).
                double w = m / ((2.0 + static_cast<double>(p)) * (1.0 + 0.05 * static_cast<double>(s)));
                english_[head].by_class[cls][finnish] += w;
                Text finnish_head = Clean_Headword(finnish, Language::Finnish);
                if (finnish_head.empty() || english.empty()) continue;
                eng_fin_own_[head].by_class[cls][finnish_head] += w;
                // An interjection or other function-word reading (boy!:
                // pojat) says nothing of the plural's being a word of its own.
                if (s == 0 && p == 0 && (cls == 1 || cls == 5)) finnish_first_choice_.insert(finnish_head);
                if (cls == 3) {
                    eng_fin_verbs_.insert(head);
                    eng_fin_verb_pairs_.insert({finnish_head, head});
                }
                // The Finnish-to-English data orders its senses well: the
                // other direction only adds to it.
                finnish_[finnish_head].by_class[cls][english] += 0.5 * w;
            }
        }
    }
    for (const Text& head : capital_names)
        if (HeadwordEvidence& h = english_[head]; !h.own_classes.empty()) h.own_classes.insert(2);
}

// The forms of the hand-written function words (on, se, hän, minulla ...)
// under the clitics -kin, -kaan/-kään and -han/-hän ("onkin", "sekin",
// "hänkään"), with the word's own translation: the clitic adds only stress
// or "too", and the analyser would otherwise read such a form as the
// genitive or possessive form of a rare noun of like look ("onkin": onki, a
// fishing rod; "sekin": sekki, a cheque). Question words are left out: under
// -kaan and -kin they are other words (kukaan: anyone, kukin: each), and so
// are phrases of several words and the open classes.
std::vector<SupplementEntry> With_Clitics(const std::vector<SupplementEntry>& entries) {
    std::vector<SupplementEntry> out;
    for (const SupplementEntry& e : entries) {
        if ((e.class_digit != 3 && e.class_digit != 9) || e.translations.empty()) continue;
        const Text head = LCase(Trim(e.headword));
        if (head.size() < 2 || head.find(U' ') != Text::npos || head.find(U'-') != Text::npos) continue;
        const std::vector<Text> first = Split_Words(LCase(Trim(e.translations.front())));
        static const std::set<Text> kQuestionWords = {U"who",   U"whom", U"whose", U"what", U"which",
                                                      U"where", U"when", U"how",   U"why"};
        if (first.empty() || kQuestionWords.count(first.front()) > 0) continue;
        const bool front = head.find_first_of(U"aou") == Text::npos;
        for (TextView clitic :
             {TextView(front ? U"kään" : U"kaan"), TextView(U"kin"), TextView(front ? U"hän" : U"han")}) {
            SupplementEntry variant = e;
            variant.headword = head + Text(clitic);
            out.push_back(std::move(variant));
        }
    }
    return out;
}

// The hand-written phrases come before everything the packages say about the
// same headword and class.
void Builder::Add_Supplements() {
    auto add = [&](const std::vector<SupplementEntry>& entries, Graph& graph, Language source) {
        for (const SupplementEntry& e : entries) {
            Text head = Clean_Headword(e.headword, source);
            if (head.empty()) continue;
            HeadwordEvidence& h = graph[head];
            h.supplemented = true;
            if (!h.own_classes.empty()) h.own_classes.insert(e.class_digit);
            for (size_t i = 0; i < e.translations.size(); ++i) {
                // Our own lines are written as they are to stand: a step of
                // a thousand between two of them, which no evidence of the
                // packages bridges.
                Text t = Trim(e.translations[i]);
                if (!t.empty() && Fits_Cp1252(t) && t.find(U';') == Text::npos)
                    h.by_class[e.class_digit][t] += HandWrittenEvidence - 1000.0 * static_cast<double>(i);
            }
        }
    };
    add(src_.finnish_phrases, finnish_, Language::Finnish);
    add(src_.finnish_function_forms, finnish_, Language::Finnish);
    const std::vector<SupplementEntry> phrase_clitics = With_Clitics(src_.finnish_phrases);
    const std::vector<SupplementEntry> function_clitics = With_Clitics(src_.finnish_function_forms);
    add(phrase_clitics, finnish_, Language::Finnish);
    add(function_clitics, finnish_, Language::Finnish);
    // A pronoun or question form is a function word: a noun or verb form
    // of like spelling (teitä: teas) does not go in front of it.
    for (const auto* entries : {&src_.finnish_function_forms, &function_clitics})
        for (const SupplementEntry& e : *entries)
            if (Text head = Clean_Headword(e.headword, Language::Finnish); !head.empty())
                finnish_closed_.insert(head);
    add(src_.english_phrases, english_, Language::English);
}

// The English-to-Finnish data gives some English idioms as a Finnish word in
// a case form ("all wet", "on the street": pihalla), and turning the data
// around would make that form a headword of its own with the idiom as its
// translation, so the analyser never reads it as its base and ending (piha +
// "-lla": "in the yard"). Such a form is left out of the Finnish index when
// only the other direction gives it, its base is a noun or adjective of the
// Finnish-to-English data, an English noun or adjective phrase stands for it
// (which a case form cannot be), and none of its readings is a word of its
// own ("lopulta": finally), a preposition ("avulla": by means of) or says
// what the base says ("kadulla": on the street, "oikeassa": in the right);
// the case rules then read it.
void Builder::Drop_Reverse_Only_Case_Forms() {
    auto words_of = [](const Candidates& targets) {
        std::set<Text> words;
        for (const auto& [target, evidence] : targets)
            for (Text& w : Split_Words(LCase(target)))
                if (w.size() > 2) words.insert(w);
        return words;
    };
    std::vector<Text> dropped;
    for (const auto& [head, evidence] : finnish_) {
        if (!evidence.own_classes.empty() || evidence.supplemented) continue;
        bool own_word = false, noun_or_adjective = false;
        std::set<Text> readings;
        for (const auto& [cls, targets] : evidence.by_class) {
            if (cls == 1 || cls == 5) noun_or_adjective = true;
            for (const auto& [target, weight] : targets)
                if (target.find(U' ') == Text::npos ||
                    english_closed_.count(Clean_Headword(target, Language::English)) > 0)
                    own_word = true;
            for (const Text& w : words_of(targets))
                readings.insert(w);
        }
        if (own_word || !noun_or_adjective) continue;
        bool base_known = false, literal = false;
        for (const Text& base : Finnish_Case_Form_Bases(head)) {
            auto known = finnish_.find(base);
            if (known == finnish_.end()) continue;
            const HeadwordEvidence& b = known->second;
            if (b.own_classes.count(1) == 0 && b.own_classes.count(5) == 0) continue;
            base_known = true;
            for (const auto& [cls, targets] : b.by_class)
                for (const Text& w : words_of(targets))
                    if (readings.count(w) > 0) literal = true;
        }
        if (base_known && !literal) dropped.push_back(head);
    }
    for (const Text& head : dropped)
        finnish_.erase(head);
    dropped_case_forms_ = static_cast<int>(dropped.size());
}

// The English-to-Finnish data gives some English idioms as a question form
// of a Finnish verb ("got it": ymmärrätkö), and turning the data around would
// make the form a headword whose translation is the idiom, so that
// "Ymmärrätkö minua?" reads "Got it me?". A form with the question clitic
// that only the other direction gives, and whose translations none asks as
// an English question does (with "do", "are", "can" and the like first), is
// left out of the Finnish index: the question rules read it from its verb
// (do you understand). Without the analyser nothing is left out.
void Builder::Drop_Reverse_Only_Question_Forms() {
    if (!src_.finnish_finite_verb) return;
    static const std::set<Text> auxiliaries{
        U"do",  U"does",  U"did",  U"am",    U"is",     U"are",  U"was",   U"were", U"can", U"could",
        U"may", U"might", U"must", U"shall", U"should", U"will", U"would", U"have", U"has", U"had"};
    std::vector<Text> dropped;
    for (const auto& [head, evidence] : finnish_) {
        if (!evidence.own_classes.empty() || evidence.supplemented) continue;
        if (head.size() < 5 || head.find(U' ') != Text::npos) continue;
        if (!head.ends_with(U"ko") && !head.ends_with(U"kö")) continue;
        // A word of its own ("epäusko": disbelief) is a noun of like spelling.
        bool asks = false, own_word = false;
        for (const auto& [cls, targets] : evidence.by_class)
            for (const auto& [target, weight] : targets) {
                const std::vector<Text> words = Split_Words(LCase(target));
                if (words.size() < 2) own_word = true;
                if (!words.empty() && auxiliaries.count(words.front()) > 0) asks = true;
            }
        if (asks || own_word || !src_.finnish_finite_verb(head)) continue;
        dropped.push_back(head);
    }
    for (const Text& head : dropped)
        finnish_.erase(head);
    dropped_question_forms_ = static_cast<int>(dropped.size());
}

// A lemma is rarer than its word forms together: count the listed forms that
// begin with the lemma (with a verb, with its stem) as well.
double Builder::Finnish_Lemma_Frequency(const Text& lemma, int class_digit) {
    auto cached = finnish_lemma_cache_.find(lemma);
    if (cached != finnish_lemma_cache_.end()) return cached->second;
    const FrequencyList& f = src_.finnish_frequency;
    double score = f.Score(lemma);
    Text stem = lemma;
    // A verb's forms share the infinitive without its last letter (puhua: puhuu, puhui).
    if (class_digit == 3 && lemma.size() >= 5) stem = lemma.substr(0, lemma.size() - 1);
    if (stem.size() >= 3) {
        for (auto it = std::lower_bound(finnish_sorted_.begin(), finnish_sorted_.end(), stem);
             it != finnish_sorted_.end() && it->starts_with(stem); ++it)
            if (*it != lemma && it->size() <= lemma.size() + 3) score += 0.5 * f.Score(*it);
    }
    finnish_lemma_cache_.emplace(lemma, score);
    return score;
}

double Builder::Final_Score(const Text& target, Language language, int class_digit, double evidence) {
    Text t = LCase(target);
    double f = 0;
    bool phrase = t.find(U' ') != Text::npos;
    if (phrase) {
        // A phrase is as frequent as its rarest word.
        f = 1.0;
        size_t start = 0;
        while (start <= t.size()) {
            size_t end = std::min(t.find(U' ', start), t.size());
            Text word = t.substr(start, end - start);
            const FrequencyList& list =
                language == Language::English ? src_.english_frequency : src_.finnish_frequency;
            f = std::min(f, list.Score(word));
            start = end + 1;
        }
    } else {
        f = language == Language::English ? src_.english_frequency.Score(t)
                                          : Finnish_Lemma_Frequency(t, class_digit);
    }
    double factor = 1.0 + std::log10(1.0 + 1000.0 * 20.0 * f);
    if (phrase) factor *= 0.5;
    return evidence * factor;
}

// Agreement of the two directions: the share of what the target word's own
// entries in the other direction's data give (in the same class) that is the
// headword, 1 when the target means only the headword there (win: voittaa),
// near 0 when the other data gives it for other words (beat: lyödä, hakata).
// Only the other data's own entries count, not what this direction added to
// them, so that a headword's own list does not confirm itself; and only a
// single word among the commoner words of its language's frequency list, so
// that a rarer word or a phrase with one translation (assassinate: murhata,
// blackmail: kiristää) does not win by that alone. With `any_word` a word
// of any rank counts: the share then says only whether the word means
// mostly the headword or mostly other words.
double Builder::Agreement(const Text& target, Language target_language, int class_digit, const Text& head,
                          bool any_word) const {
    const Graph& own = target_language == Language::English ? eng_fin_own_ : fin_eng_own_;
    const Text key = Clean_Headword(target, target_language);
    const FrequencyList& list =
        target_language == Language::English ? src_.english_frequency : src_.finnish_frequency;
    auto rank = list.rank.find(key);
    const int common = target_language == Language::English ? CommonEnglishWordsForAgreement
                                                            : CommonFinnishWordsForAgreement;
    if (key.find(U' ') != Text::npos) return 0;
    if (!any_word && (rank == list.rank.end() || rank->second >= common)) return 0;
    auto it = own.find(key);
    if (it == own.end()) return 0;
    auto by = it->second.by_class.find(class_digit);
    if (by == it->second.by_class.end()) return 0;
    double total = 0, back = 0;
    for (const auto& [t, ev] : by->second) {
        total += ev;
        if (t == head) back += ev;
    }
    if (total == 0) return 0;
    // An English word counts by the share of its uses in the class, as in
    // back-translation: "room" is seldom the verb that asua means.
    double class_share = 1.0;
    if (target_language == Language::English) {
        const WordNet& wn = src_.wordnet;
        const double all = wn.Count(key, 1) + wn.Count(key, 2) + wn.Count(key, 3) + wn.Count(key, 4);
        const int wordnet_pos = class_digit == 1 ? 1 : class_digit == 3 ? 2 : class_digit == 5 ? 3 : 0;
        if (wordnet_pos > 0 && all > 0) class_share = (wn.Count(key, wordnet_pos) + 1.0) / (all + 1.0);
    }
    return class_share * back / total;
}

// How much the agreement of the two directions raises a verb's score at
// most: the two data give a verb the same main translation where its
// target means little else (play: leikkiä and pelata before soittaa, which
// is first "ring" and "call"; voittaa: win before beat).
constexpr double AgreementWeight = 1.25;

// The share of an English word's own Finnish translations in the other
// direction's data that must be the Finnish noun or adjective for the
// agreement to raise that word among the headword's translations: the word
// means mostly the headword there (goal: maali, tavoite).
constexpr double MainSenseAgreement = 0.5;
// How much commoner an English word of another sense than the leading one
// must be for that raise: the data's order of senses is mostly right (tekijä:
// maker, of the doer, before factor), and only a clearly commoner word
// overturns it (maali: goal before paint).
constexpr double CommonerForAnotherSense = 3.0;

// How much more often the pair of a Finnish noun or adjective and an English
// word of another sense than the leading one must be met, by the estimate of
// the English word's frequency and its share of translations, for that word
// to go first (yritys: company, met some six times as often as attempt).
constexpr double CommonerPairForAnotherSense = 4.0;
// Such a word must be no mere side reading of the English word (a tenth of
// its translations at least is the headword: not paisti for "round") and
// must score in the data near the lead already (kauppa: business stays
// behind shop).
constexpr double PairAgreementFloor = 0.1;
constexpr double PairScoreShareOfLead = 0.6;
// How far such a word goes above the lead: just enough to lead.
constexpr double CommonerPairLeadMargin = 0.01;

// How much back-translation raises a score at most (by three quarters,
// when all that the target means is the headword): enough to part two
// translations of like weight, not to overturn the data's own order and the
// frequency of a clearly commoner word (iloinen: happy before glad).
constexpr double BackTranslationWeight = 0.75;

// How much a Finnish verb's English translation keeps of its score when the
// English-to-Finnish data knows that English verb but never gives it for
// this Finnish one, while it does give another of its translations.
constexpr double UnconfirmedVerbWeight = 0.5;

// How often WordNet's tagged texts must use an English word as a verb for the
// other direction's data to give it a verb reading its own entries lack.
constexpr int MinTaggedVerbUses = 2;

// Back-translation: the share of the target word's own translations (of the
// same class) that lead back to the headword, 1 when the headword is all
// that the target means, near 0 when it is one sense among many (good: hyvä
// before hyödyke, two: kaksi before kakkonen). Only a word that the target
// language's frequency list knows counts, and an English word only by the
// share of its WordNet uses in that class ("party" is seldom a verb), so that
// a rare word that means nothing else does not win by that alone.
double Builder::Back_Share(const Graph& other, const Text& target, Language target_language, int class_digit,
                           const Text& head) const {
    // Verbs and function words of the frequent kind (get, about) mean many
    // things each; their main translation stays with the data's order and
    // frequency (saada: get, noin: about).
    if (class_digit != 1 && class_digit != 5) return 0;
    const Text key = Clean_Headword(target, target_language);
    if (key.empty()) return 0;
    double class_share = 1.0;
    if (key.find(U' ') == Text::npos) {
        const FrequencyList& list =
            target_language == Language::English ? src_.english_frequency : src_.finnish_frequency;
        if (list.Score(key) == 0) return 0;
        const int wordnet_pos = class_digit == 1 ? 1 : class_digit == 3 ? 2 : class_digit == 5 ? 3 : 0;
        if (target_language == Language::English && wordnet_pos > 0) {
            const WordNet& wn = src_.wordnet;
            const double all = wn.Count(key, 1) + wn.Count(key, 2) + wn.Count(key, 3) + wn.Count(key, 4);
            if (all > 0) class_share = wn.Count(key, wordnet_pos) / all;
        }
    }
    auto it = other.find(key);
    if (it == other.end()) return 0;
    auto by = it->second.by_class.find(class_digit);
    if (by == it->second.by_class.end()) return 0;
    double total = 0, back = 0;
    for (const auto& [t, ev] : by->second) {
        total += ev;
        if (LCase(t) == head) back += ev;
    }
    return total > 0 ? class_share * back / total : 0;
}

// A word that the Finnish frequency list does not hold among its commoner
// words ("online" is rare, "radio" and "piano" are not).
bool Builder::Rare_In_Finnish(const Text& word) const {
    constexpr int CommonFinnishWords = 15000;
    auto rank = src_.finnish_frequency.rank.find(word);
    return rank == src_.finnish_frequency.rank.end() || rank->second >= CommonFinnishWords;
}

// Every word of a Finnish translation that the spell-checker can judge (lower
// case, letters and hyphens) is a Finnish word form. Words with a capital
// (names), digits or marks are taken as they are.
bool Builder::Is_Finnish_Text(const Text& target) {
    for (const Text& word : Split_Words(target)) {
        bool judged = !word.empty() && word.front() != U'-' && word.back() != U'-';
        for (Char c : word)
            if (c != U'-' && (!Is_Letter(c) || LCase_Char(c) != c)) judged = false;
        if (!judged) continue;
        auto [it, added] = finnish_spelling_cache_.try_emplace(word, true);
        if (added) it->second = src_.finnish_spelling(word);
        if (!it->second) return false;
    }
    return true;
}

// How much better a sense must be rated than the lead's for its first word
// to go first: the data's order of senses is mostly right.
constexpr double BetterRatedSense = 2.5;
// How near the weight of the headword among the new lead's own translations
// in the other direction must come to the heaviest one: the other data gives
// that word first for the headword, or nearly so (country: kantri, the
// music, and maa).
constexpr double NearlyFirstTranslation = 0.9;
// The share of its translations that the new lead must give the headword
// where it alone of its sense rates (verkko: network), which several words of
// a sense that confirm it need not (maa: country and land).
constexpr double OneWordSenseAgreement = 0.4;

// The weight of `finnish` among the English word's own Finnish translations
// in the class, as a share of the heaviest one's (1 when it is first).
double Builder::Share_Of_First(const Text& english, int cls, const Text& finnish) const {
    auto own = eng_fin_own_.find(english);
    if (own == eng_fin_own_.end()) return 0;
    auto by = own->second.by_class.find(cls);
    if (by == own->second.by_class.end()) return 0;
    double heaviest = 0, weight = 0;
    for (const auto& [t, ev] : by->second) {
        heaviest = std::max(heaviest, ev);
        if (t == finnish) weight = ev;
    }
    return heaviest > 0 ? weight / heaviest : 0;
}

void Builder::Raise_Best_Rated_Sense(const Text& head, int cls,
                                     std::vector<std::pair<double, Text>>& scored) const {
    auto order = fin_eng_sense_words_.find({head, cls});
    if (order == fin_eng_sense_words_.end()) return;
    const auto lead = std::max_element(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    if (lead->first >= HandWrittenFloor) return;
    const Text lead_key = Clean_Headword(lead->second, Language::English);
    // A lead that the other direction gives mostly for the headword is its
    // main sense there too (päätös: decision, not award).
    if (Agreement(lead_key, Language::English, cls, head, true) >= MainSenseAgreement) return;
    std::vector<const std::vector<Text>*> senses;
    for (const auto& words : order->second)
        if (!words.empty()) senses.push_back(&words);
    if (senses.size() < 2) return;
    std::unordered_map<Text, int> spread;
    for (const auto* words : senses)
        for (const Text& w : *words)
            spread[w]++;
    // Only a lead that the data gives in several senses owes its place to
    // its evidence summed over them; one of a single sense leads by the
    // data's own order (tekijä: maker, laji: kind).
    if (spread[lead_key] < 2) return;
    auto pair_rate = [&](const Text& w) {
        if (english_closed_.count(w) || w.find(U' ') != Text::npos) return 0.0;
        return src_.english_frequency.Score(w) * Agreement(w, Language::English, cls, head, true) / spread[w];
    };
    double lead_rating = 0, best_rating = 0;
    const std::vector<Text>* best = nullptr;
    for (const auto* words : senses) {
        double rating = 0;
        for (const Text& w : *words)
            rating += pair_rate(w);
        if (std::find(words->begin(), words->end(), lead_key) != words->end())
            lead_rating = std::max(lead_rating, rating);
        else if (rating > best_rating) {
            best_rating = rating;
            best = words;
        }
    }
    // A lead that never leads back to the headword gives no measure to
    // overturn the data's order by.
    if (best == nullptr || lead_rating == 0 || best_rating < BetterRatedSense * lead_rating) return;
    // The sense's first rated word goes first: a word no rarer than the
    // lead, which the other data gives for the headword first, and mostly so
    // where the sense has no other rated word.
    const auto rated =
        std::count_if(best->begin(), best->end(), [&](const Text& w) { return pair_rate(w) > 0; });
    const double agreement_needed = rated > 1 ? MainSenseAgreement / 2 : OneWordSenseAgreement;
    const double lead_frequency = src_.english_frequency.Score(lead_key);
    for (const Text& w : *best) {
        if (pair_rate(w) == 0) continue;
        auto it = std::find_if(scored.begin(), scored.end(), [&](const auto& c) {
            return Clean_Headword(c.second, Language::English) == w;
        });
        if (it == scored.end()) continue;
        if (it->first >= HandWrittenFloor || src_.english_frequency.Score(w) < lead_frequency ||
            Agreement(w, Language::English, cls, head) < agreement_needed ||
            Share_Of_First(w, cls, head) < NearlyFirstTranslation)
            return;
        it->first = std::max(it->first, lead->first * (1.0 + CommonerPairLeadMargin));
        return;
    }
}

std::vector<Line> Builder::Make_Lines(const Graph& graph, Language source) {
    const Language target = source == Language::Finnish ? Language::English : Language::Finnish;
    std::vector<Line> lines;
    lines.reserve(graph.size());
    for (const auto& [head, evidence] : graph) {
        Line line{head, {}};
        std::vector<std::pair<double, Group>> ordered;
        for (const auto& [cls, candidates] : evidence.by_class) {
            // The other direction's data may not add a class that the
            // headword's own entries do not give it: those are mostly glosses
            // split at their commas ("se, että ..." is no noun "se").
            // An English verb that its own entries give only as a noun or an
            // adjective ("lead", "feature", "pack") takes its verb reading
            // from the other direction where WordNet knows the word as a verb
            // in its tagged texts: the look-up of its forms ("led", "featured")
            // needs a verb group.
            const bool reverse_verb =
                source == Language::English && cls == 3 && src_.wordnet.Count(head, 2) >= MinTaggedVerbUses;
            if (!evidence.own_classes.empty() && !evidence.own_classes.count(cls) && !reverse_verb) continue;
            const bool function_word_group =
                evidence.by_class.count(9) && (evidence.own_classes.empty() || evidence.own_classes.count(9));
            if (source == Language::English && function_word_group && Is_Rare_Open_Class_Reading(head, cls)) {
                dropped_closed_groups_++;
                continue;
            }
            std::vector<std::pair<double, Text>> scored;
            // A verb's candidates without the agreement of the two
            // directions, which orders the candidates of the group but not
            // the groups of the headword.
            std::unordered_map<Text, double> group_score;
            const Graph& other = source == Language::Finnish ? english_ : finnish_;
            // Hand-written translations keep the order they are written in,
            // whatever the frequency of their words (koska: because before
            // when); the packages' own ones come behind them.
            for (const auto& [t, ev] : candidates) {
                const double score =
                    ev >= HandWrittenFloor
                        ? ev
                        : Final_Score(t, target, cls, ev) *
                              (1.0 + BackTranslationWeight * Back_Share(other, t, target, cls, head));
                group_score[t] = score;
                scored.push_back({score, t});
            }
            // The agreement of the two directions orders a verb's
            // translations, unless the one leading so far is one of the
            // commonest verbs of its language (get, go, make): each of those
            // is the main translation of many verbs, so the other data's
            // entries for it spread over all of them and their share tells
            // nothing (saada: get, käydä: go). A modal is a function word,
            // whose data order stands (must: täytyä).
            if (cls == 3 && !scored.empty() && !(source == Language::English && Is_Modal(head))) {
                const auto lead =
                    std::max_element(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
                        return a.first != b.first ? a.first < b.first : a.second > b.second;
                    });
                const FrequencyList& list =
                    target == Language::English ? src_.english_frequency : src_.finnish_frequency;
                auto lead_rank = list.rank.find(Clean_Headword(lead->second, target));
                const bool commonest =
                    (lead_rank != list.rank.end() &&
                     static_cast<size_t>(lead_rank->second) < list.words.size() / CommonestShareOfList) ||
                    (target == Language::English &&
                     src_.wordnet.Count(Clean_Headword(lead->second, target), 2) >= CommonestVerbUses);
                if (!commonest && lead->first < HandWrittenFloor)
                    for (auto& [score, t] : scored)
                        if (score < HandWrittenFloor)
                            score *= 1.0 + AgreementWeight * Agreement(t, target, cls, head);
            }
            // A Finnish noun or adjective whose data lists a rarer sense
            // first (maali: paint, before goal; vamma: disability, before
            // injury): a far commoner English word of another sense, which
            // the other direction's own entries give mostly for this
            // headword, is the sense both data agree on and takes the
            // agreement's raise. Within one sense the data's order of
            // synonyms stands (asiakas: customer before client), unless the
            // leading word means mostly other Finnish words (ase: arm, which
            // is first käsivarsi), where a word no rarer goes first (weapon).
            // Only the headword's own order is mended so: a lead that only
            // the other direction gives stays (kiista: dispute), and so does
            // one that the other data gives largely for the headword itself
            // (poika: boy before son).
            if (source == Language::Finnish && (cls == 1 || cls == 5) && scored.size() > 1) {
                const auto lead =
                    std::max_element(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
                        return a.first != b.first ? a.first < b.first : a.second > b.second;
                    });
                const Text lead_word = lead->second;
                const double lead_frequency =
                    src_.english_frequency.Score(Clean_Headword(lead_word, Language::English));
                auto senses = [&](const Text& t) {
                    auto it = fin_eng_senses_.find({head, cls, Clean_Headword(t, Language::English)});
                    return it == fin_eng_senses_.end() ? std::set<size_t>{} : it->second;
                };
                const std::set<size_t> lead_senses = senses(lead_word);
                const double lead_agreement = Agreement(lead_word, target, cls, head, true);
                const bool lead_means_others = lead_agreement < MainSenseAgreement / 2;
                const double lead_score = lead->first;
                if (!lead_senses.empty() && lead->first < HandWrittenFloor && lead_frequency > 0 &&
                    Agreement(lead_word, target, cls, head) < MainSenseAgreement / 2)
                    for (auto& [score, t] : scored) {
                        if (score >= HandWrittenFloor || t == lead_word) continue;
                        const std::set<size_t> own = senses(t);
                        const bool same_sense = std::any_of(own.begin(), own.end(), [&](size_t sense) {
                            return lead_senses.count(sense) > 0;
                        });
                        if (same_sense && !lead_means_others) continue;
                        const double frequency =
                            src_.english_frequency.Score(Clean_Headword(t, Language::English));
                        if (frequency < (same_sense ? 1.0 : CommonerForAnotherSense) * lead_frequency)
                            continue;
                        // A function word's frequency is that of its main
                        // reading (kultainen: or, the heraldic gold).
                        if (english_closed_.count(Clean_Headword(t, Language::English))) continue;
                        const double agreement = Agreement(t, target, cls, head);
                        if (agreement >= MainSenseAgreement) {
                            score *= 1.0 + AgreementWeight * agreement;
                            continue;
                        }
                        // The word's frequency times the share of its
                        // translations that is the headword estimates how
                        // often the pair of words is met; a word of another
                        // sense met so far the more often than the lead (a
                        // company, before an attempt: yritys) goes first,
                        // though it means many other Finnish words as well.
                        const double share = Agreement(t, target, cls, head, true);
                        if (!same_sense && lead_agreement > 0 && share >= PairAgreementFloor &&
                            score >= PairScoreShareOfLead * lead_score &&
                            frequency * share >=
                                CommonerPairForAnotherSense * lead_frequency * lead_agreement)
                            score = std::max(score, lead_score * (1.0 + CommonerPairLeadMargin));
                    }
            }
            // A Finnish noun or adjective whose data gives several senses:
            // each sense gathers the evidence of its words, the English
            // word's frequency times the share of its translations in the
            // other direction that is the headword (how often the pair is
            // met), a word given in several senses spread evenly over them.
            // Where the lead is a word of several senses, a sense far the
            // better rated than the lead's goes first with its first word,
            // the data's order of synonyms kept (maa: country, before the
            // ground that three senses share; verkko: network before net).
            if (source == Language::Finnish && (cls == 1 || cls == 5) && scored.size() > 1)
                Raise_Best_Rated_Sense(head, cls, scored);
            // A Finnish verb whose senses the English-to-Finnish data
            // confirms for one English verb and not for another that it
            // knows just as well: the unconfirmed one, given in another
            // sense than any confirmed one, is mostly another Finnish verb's
            // translation (kuulua: belong, which leads back to kuulua, before
            // hear, which leads to kuulla), so it goes behind, unless it is
            // far the commoner reading. Words of one sense mean the same
            // (käydä: visit, go), and there frequency decides.
            if (source == Language::Finnish && cls == 3 && scored.size() > 1) {
                auto confirmed = [&](const Text& t) {
                    return eng_fin_verb_pairs_.count({head, Clean_Headword(t, Language::English)}) > 0;
                };
                auto senses = [&](const Text& t) {
                    auto it = fin_eng_verb_senses_.find({head, Clean_Headword(t, Language::English)});
                    return it == fin_eng_verb_senses_.end() ? std::set<size_t>{} : it->second;
                };
                std::set<size_t> confirmed_senses;
                for (const auto& c : scored)
                    if (confirmed(c.second))
                        for (size_t sense : senses(c.second))
                            confirmed_senses.insert(sense);
                if (!confirmed_senses.empty())
                    for (auto& [score, t] : scored) {
                        if (confirmed(t) || !eng_fin_verbs_.count(Clean_Headword(t, Language::English)))
                            continue;
                        const std::set<size_t> own = senses(t);
                        if (std::none_of(own.begin(), own.end(),
                                         [&](size_t sense) { return confirmed_senses.count(sense) > 0; }))
                            score *= UnconfirmedVerbWeight;
                    }
            }
            // An English adjective or adverb given back as its own Finnish
            // translation ("online": online), or with only a Finnish ending
            // on it ("live": livenä), that Finnish text seldom uses is a gloss
            // of the data, not the word a reader expects: a real translation
            // goes first where there is one (online: verkossa, live:
            // suorana). Nouns and names keep theirs: loanwords and names are
            // spelt so in Finnish too (tsunami, Wales).
            if (source == Language::English && (cls == 5 || cls == 9) && scored.size() > 1)
                for (auto& [score, t] : scored) {
                    const Text lower = LCase(t);
                    const bool english_stem = lower.starts_with(head) && lower.size() <= head.size() + 3;
                    if (english_stem && Rare_In_Finnish(lower)) score *= 0.1;
                }
            std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            });
            // A Finnish translation that the spell-checker does not know as a
            // Finnish word is mostly a loan that only the data's author wrote
            // so ("douppaus", "sämplätä") or an English word given back: where
            // the group has a Finnish word, the others go.
            if (source == Language::English && src_.finnish_spelling) {
                auto finnish = std::stable_partition(
                    scored.begin(), scored.end(), [&](const auto& c) { return Is_Finnish_Text(c.second); });
                if (finnish != scored.begin() && finnish != scored.end()) {
                    not_finnish_dropped_ += static_cast<int>(scored.end() - finnish);
                    scored.erase(finnish, scored.end());
                }
            }
            // An English verb's translation is conjugated from its first
            // word. A phrase without its subject given a form bound to a
            // person ("forget it": unohda, "got it": ymmärrätkö) was cut like
            // an infinitive ("I forgot it": Minä unn). Such translations go;
            // a group left with none goes, and the words are then read one
            // by one. A phrase with its subject keeps its form ("i am": olen).
            static const std::set<Text> subjects{U"i",   U"we", U"you",  U"he",
                                                 U"she", U"it", U"they", U"there"};
            const bool subjectless =
                head.find(U' ') != Text::npos && !subjects.count(head.substr(0, head.find(U' ')));
            if (source == Language::English && cls == 3 && subjectless && src_.finnish_finite_verb) {
                auto finite = [&](const auto& c) {
                    const Text first = c.second.substr(0, c.second.find(U' '));
                    auto [it, added] = finnish_finite_verb_cache_.try_emplace(first, false);
                    if (added) it->second = src_.finnish_finite_verb(first);
                    return it->second;
                };
                const auto gone = std::remove_if(scored.begin(), scored.end(), finite);
                finite_verbs_dropped_ += static_cast<int>(scored.end() - gone);
                scored.erase(gone, scored.end());
            }
            // An English adjective's translation that is a bare Finnish noun
            // ("online": verkko, beside verkossa) goes behind the adjectives,
            // participles and case forms of the group: the rules put the
            // word where an adjective stands.
            if (source == Language::English && cls == 5 && src_.finnish_bare_noun) {
                auto noun = [&](const Text& t) {
                    if (t.find(U' ') != Text::npos) return false;
                    auto [it, added] = finnish_bare_noun_cache_.try_emplace(t, false);
                    if (added) it->second = src_.finnish_bare_noun(t);
                    return it->second;
                };
                auto behind = std::stable_partition(scored.begin(), scored.end(),
                                                    [&](const auto& c) { return !noun(c.second); });
                if (behind != scored.begin() && behind != scored.end()) {
                    bare_nouns_put_behind_++;
                    // A case form of such a noun says what the data meant
                    // by the noun (verkko, verkossa: "online" is verkossa),
                    // and takes the noun's weight on top of its own.
                    if (src_.finnish_base_form) {
                        for (auto it = scored.begin(); it != behind; ++it) {
                            if (it->second.find(U' ') != Text::npos) continue;
                            const Text base = src_.finnish_base_form(it->second);
                            if (base == it->second) continue;
                            for (auto n = behind; n != scored.end(); ++n)
                                if (n->second == base) it->first += n->first;
                        }
                        std::stable_sort(scored.begin(), behind,
                                         [](const auto& a, const auto& b) { return a.first > b.first; });
                    }
                }
            }
            // A Finnish comparative or superlative is translated by an English
            // word of the same degree where the data has one (lähin: nearest
            // before immediate), whatever the other words' frequency.
            if (source == Language::Finnish && cls == 5) {
                if (int degree = Finnish_Degree(head);
                    degree > 0 && !scored.empty() &&
                    English_Degree(scored.front().second, src_.wordnet) != degree) {
                    auto same = std::stable_partition(scored.begin(), scored.end(), [&](const auto& c) {
                        return English_Degree(c.second, src_.wordnet) == degree;
                    });
                    if (same != scored.begin()) degree_reordered_++;
                }
            }
            Group g{cls, {}, 0};
            for (size_t i = 0; i < scored.size() && i < MaxPositionsPerGroup; ++i) {
                g.targets.push_back(scored[i].second);
                if (i < 3)
                    g.score += cls == 3 || source == Language::Finnish ? group_score[scored[i].second]
                                                                       : scored[i].first;
            }
            if (g.targets.empty()) continue;
            double weight = 0;
            if (source == Language::English) {
                const WordNet& wn = src_.wordnet;
                switch (cls) {
                    case 1:
                        weight = wn.Count(head, 1);
                        break;
                    case 3:
                        weight = Is_Modal(head) ? 1000 : wn.Count(head, 2);
                        break;
                    case 5:
                        weight = wn.Count(head, 3);
                        break;
                    case 9:
                        weight = english_closed_.count(head) ? 1000 : wn.Count(head, 4);
                        break;
                    default:
                        weight = 0;
                }
            }
            if (evidence.supplemented && g.score >= HandWrittenFloor) weight += 1e6;
            ordered.push_back({weight, g});
        }
        std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first > b.first;
            if (a.second.score != b.second.score) return a.second.score > b.second.score;
            return a.second.class_digit < b.second.class_digit;
        });
        // A group with no Finnish word among its translations goes where
        // another group of the headword has one. A headword with no Finnish
        // word at all that is a regular form of another headword ("based":
        // peisetti) gets no line: the analyser then reads it through its base.
        if (source == Language::English && src_.finnish_spelling && !ordered.empty()) {
            auto finnish = [&](const auto& o) {
                return std::any_of(o.second.targets.begin(), o.second.targets.end(),
                                   [&](const Text& t) { return Is_Finnish_Text(t); });
            };
            const auto kept = std::stable_partition(ordered.begin(), ordered.end(), finnish);
            if (kept != ordered.begin()) {
                not_finnish_groups_ += static_cast<int>(ordered.end() - kept);
                ordered.erase(kept, ordered.end());
            } else {
                const auto bases = English_Regular_Bases(head);
                if (std::any_of(bases.begin(), bases.end(),
                                [&](const Text& b) { return graph.count(b) > 0; })) {
                    not_finnish_lines_++;
                    continue;
                }
            }
        }
        for (auto& [w, g] : ordered)
            line.groups.push_back(std::move(g));
        if (!line.groups.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// A name that lost its name-to-name pairs passes through as it is: where the
// headword keeps other readings (urpo: idiot), its proper-name group, or one
// with the name itself, goes in front of them, so that the name is not read as the
// common word; a headword left with no reading at all gets no line, and the
// name goes through as an unknown word.
void Builder::Keep_Names_As_They_Are(std::vector<Line>& lines, const std::map<Text, Text>& renamed) {
    for (Line& line : lines) {
        auto it = renamed.find(line.headword);
        if (it == renamed.end() || line.groups.front().class_digit == 2) continue;
        auto names = std::find_if(line.groups.begin(), line.groups.end(),
                                  [](const Group& g) { return g.class_digit == 2; });
        if (names != line.groups.end()) {
            std::rotate(line.groups.begin(), names, names + 1);
            continue;
        }
        Text name = it->second;
        if (!name.empty()) name[0] = UCase(Text(1, name[0]))[0];
        line.groups.insert(line.groups.begin(), Group{2, {name}, 0});
    }
}

// An English phrase whose words are far more often read one by one, so that
// the phrase must not win over the word-by-word reading:
// - a preposition, an article and a frequent noun whose main senses are a
//   physical thing ("on the table", "under the table"): such a noun after a
//   preposition is nearly always the place or the thing itself;
// - a verb and a preposition whose translation only repeats a translation of
//   the verb alone, bare or with an adverb behind it ("sleep in": nukkua
//   pommiin, "come to": tulla): the literal reading gives the same verb and
//   lets the preposition take its noun, which it far more often has. A phrase
//   that the Finnish-to-English data also gives as a translation, or that
//   our list of real phrasal verbs holds ("give in": antaa periksi), stays.
bool Builder::Is_Literal_Phrase(const Line& line, const std::unordered_map<Text, size_t>& at) const {
    std::vector<Text> words = Split_Words(line.headword);
    const WordNet& wn = src_.wordnet;
    if (words.size() == 3 && Is_Governing_Preposition(words[0]) && words[1] == U"#") {
        const Text& noun = words[2];
        int as_noun = wn.Count(noun, 1);
        bool mainly_noun =
            as_noun >= wn.Count(noun, 2) && as_noun >= wn.Count(noun, 3) && as_noun >= wn.Count(noun, 4);
        auto rank = src_.english_frequency.rank.find(noun);
        constexpr int FrequentWords = 5000;
        return mainly_noun && rank != src_.english_frequency.rank.end() && rank->second < FrequentWords &&
               wn.Is_Physical_Noun(noun);
    }
    if (words.size() != 2 || !Is_Governing_Preposition(words[1])) return false;
    if (src_.english_phrasal_verbs.count(line.headword) || english_confirmed_.count(line.headword))
        return false;
    auto verb_line = at.find(words[0]);
    if (verb_line == at.end()) return false;
    auto verb_group = [](const Line& l) -> const Group* {
        for (const Group& g : l.groups)
            if (g.class_digit == 3) return &g;
        return nullptr;
    };
    const Group* own = verb_group(english_lines_[verb_line->second]);
    const Group* phrase = verb_group(line);
    if (own == nullptr || phrase == nullptr || own->targets.empty() || phrase->targets.empty()) return false;
    const Text& first = phrase->targets.front();
    if (first == own->targets.front()) return true;
    std::vector<Text> first_words = Split_Words(first);
    return first_words.size() > 1 &&
           std::find(own->targets.begin(), own->targets.end(), first_words.front()) != own->targets.end();
}

void Builder::Drop_Literal_Phrases() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < english_lines_.size(); ++i)
        at[english_lines_[i].headword] = i;
    std::vector<bool> drop(english_lines_.size(), false);
    for (size_t i = 0; i < english_lines_.size(); ++i) {
        if (english_lines_[i].headword.find(U' ') == Text::npos) continue;
        // A phrase that the rules build from its words never stands whole.
        if (src_.english_rule_phrases.count(english_lines_[i].headword)) {
            drop[i] = true;
            ++dropped_verb_phrases_;
            continue;
        }
        if (Is_Literal_Phrase(english_lines_[i], at)) {
            drop[i] = true;
            (english_lines_[i].headword.find(U'#') != Text::npos ? dropped_noun_phrases_
                                                                 : dropped_verb_phrases_)++;
        }
    }
    std::vector<Line> kept;
    kept.reserve(english_lines_.size());
    for (size_t i = 0; i < english_lines_.size(); ++i)
        if (!drop[i]) kept.push_back(std::move(english_lines_[i]));
    english_lines_ = std::move(kept);
}

// A Finnish adjective whose noun reading is translated by the adjective's own
// English word (punainen, sininen: red, blue, and as nouns "red", "blue")
// gains nothing from the noun group, while the look-up takes a noun group at
// the end of a sentence ("Auto on punainen.": "Car is a red."). Such a noun
// group goes, whichever group came first; a noun group with a word of its
// own stays.
// A name whose key is the regular plural of a commoner English noun
// ("Numbers", the book of the Bible; "Judges", "Windows") would stand for that
// plural in every text: a line with nothing but the name is dropped, and the
// lookup finds the plural through its singular (numbers: numerot).
void Builder::Drop_Names_Shadowing_Plurals() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < english_lines_.size(); ++i)
        at[english_lines_[i].headword] = i;
    auto singular_of = [](const Text& plural) -> Text {
        const size_t n = plural.size();
        if (n < 4 || plural.back() != U's' || plural[n - 2] == U's') return U"";
        if (plural.ends_with(U"ies")) return plural.substr(0, n - 3) + U"y";
        for (const char32_t* sibilant : {U"ses", U"xes", U"zes", U"ches", U"shes"})
            if (plural.ends_with(sibilant)) return plural.substr(0, n - 2);
        return plural.substr(0, n - 1);
    };
    std::vector<Line> kept;
    kept.reserve(english_lines_.size());
    for (Line& line : english_lines_) {
        bool only_name = !line.groups.empty();
        for (const Group& g : line.groups)
            only_name = only_name && g.class_digit == 2;
        const Text singular = only_name ? singular_of(line.headword) : Text();
        if (!singular.empty()) {
            auto base = at.find(singular);
            bool noun = false;
            if (base != at.end())
                for (const Group& g : english_lines_[base->second].groups)
                    noun = noun || g.class_digit == 1;
            if (noun &&
                src_.english_frequency.Score(singular) > src_.english_frequency.Score(line.headword)) {
                dropped_shadowing_names_++;
                continue;
            }
        }
        kept.push_back(std::move(line));
    }
    english_lines_ = std::move(kept);
}

void Builder::Drop_Echoing_Noun_Groups() {
    for (Line& line : finnish_lines_) {
        const auto adjective_group = std::find_if(line.groups.begin(), line.groups.end(),
                                                  [](const Group& g) { return g.class_digit == 5; });
        if (line.groups.size() < 2 || adjective_group == line.groups.end()) continue;
        std::unordered_set<Text> adjective;
        for (const Text& t : adjective_group->targets)
            adjective.insert(LCase(t));
        std::erase_if(line.groups, [&](const Group& g) {
            return g.class_digit == 1 && !g.targets.empty() && adjective.count(LCase(g.targets.front())) > 0;
        });
    }
}

// Lines for frequent Finnish word forms, from the base and form that the
// Finnish morphology gives them (data/dictionary/inflected_fi.txt):
// - a nominative or partitive plural of a noun reads as the base's
//   translations in the English plural (lapset: children), a partitive
//   singular as the base's translations (vuotta: year);
// - a genitive is a class-6 (singular) or class-7 (plural) line of the base's
//   translations, as the generated genitives below;
// - a third-person past of a verb reads as the English simple past of the
//   verb's translations (luki: read, oli: was);
// - a first- or second-person form of a verb is a whole phrase of class 9,
//   its pronoun and the verb's translations in the present or past (istumme:
//   we sit, luin: I read), as the person forms of "olla" are: the analyser
//   would read a form whose stem is also a word (istu, asu) as that word
//   with a possessive suffix, and finds no stem at all for some gradations
//   (opimme, luen).
// The new group goes in front of what the form already has as a headword
// (tuli: came before fire), because the form's base is the more frequent
// word. But a plural that the Finnish-to-English data lists as a word of its
// own keeps its own reading (housut: trousers), and a genitive that is a
// headword stays as it is. Forms that the lookup finds by itself (base + n,
// base + a, longer than four letters) get no line.
namespace {

// The English of a first- or second-person verb form ("pres 1pl", "past 2sg")
// for one translation of the verb: the pronoun and the verb in the tense.
Text English_Person_Form(const Text& kind, const Text& verb,
                         const std::unordered_map<Text, Text>& irregular_past) {
    const bool past = kind.starts_with(U"past");
    const bool first_singular = kind.ends_with(U"1sg");
    const Text pronoun = first_singular ? U"I" : kind.ends_with(U"1pl") ? U"we" : U"you";
    // "be" and a phrase on it (be born: innostuin, I was excited) take the
    // person's form of "be".
    const bool be = verb == U"be" || verb.starts_with(U"be ");
    Text form;
    if (be)
        form =
            (past ? (first_singular ? U"was" : U"were") : (first_singular ? U"am" : U"are")) + verb.substr(2);
    else
        form = past ? English_Past(verb, irregular_past) : verb;
    return pronoun + U" " + form;
}

}  // namespace

void Builder::Add_Finnish_Inflected_Forms() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    std::vector<Line> added;
    std::unordered_set<Text> done;
    // A genitive that the hand-written list gives is that list's to place.
    std::unordered_set<Text> by_hand;
    for (const SupplementEntry& e : src_.finnish_forms)
        by_hand.insert(LCase(Trim(e.headword)));
    for (const InflectedForm& f : src_.finnish_inflected) {
        if (f.form == f.base || !done.insert(f.form).second) continue;
        inflected_done_.insert(f.form);
        if (f.kind.starts_with(U"gen") && by_hand.count(f.form)) continue;
        auto base = at.find(f.base);
        if (base == at.end()) continue;
        const bool person = f.kind.size() > 5 &&
                            (f.kind.starts_with(U"pres ") || f.kind.starts_with(U"past ")) &&
                            (f.kind[5] == U'1' || f.kind[5] == U'2');
        // The imperative singular reads as the verb's own translations (tee: do).
        const bool imperative = f.kind == U"imp 2sg";
        const bool verb = person || imperative || f.kind.starts_with(U"past");
        const bool plural = f.kind == U"nom pl" || f.kind == U"par pl";
        const bool genitive = f.kind.starts_with(U"gen");
        // The lookup's retries reach the base of such a form by themselves,
        // unless the form is the headword of a word of its own (rahaa, to
        // coin; valtion, statal).
        const bool retried = f.form.size() > 4 &&
                             (f.form == f.base + U"n" || (f.kind == U"par sg" && f.form == f.base + U"a"));
        if (retried && !at.count(f.form)) continue;
        // The base's main reading of the form's kind: its verb group, or its
        // first noun or adjective group (a genitive only of a noun).
        const Group* from = nullptr;
        for (const Group& g : finnish_lines_[base->second].groups)
            if (from == nullptr && (verb ? g.class_digit == 3 : g.class_digit == 1 || g.class_digit == 5))
                from = &g;
        if (from == nullptr || (genitive && from->class_digit != 1)) continue;
        Group group{from->class_digit, {}, 0};
        for (const Text& t : from->targets) {
            Text form = t;
            if (person)
                form = English_Person_Form(f.kind, t, irregular_past_);
            else if (imperative)
                form = t;
            else if (verb)
                form = t == U"be" ? Text(f.kind == U"past sg" ? U"was" : U"were")
                                  : English_Past(t, irregular_past_);
            else if (plural && from->class_digit == 1)
                form = English_Plural_In_Group(t, from->targets, src_.wordnet);
            if (std::find(group.targets.begin(), group.targets.end(), form) == group.targets.end())
                group.targets.push_back(form);
        }
        if (genitive) group.class_digit = f.kind == U"gen sg" ? 6 : 7;
        if (person) group.class_digit = 9;
        auto own = at.find(f.form);
        // An imperative goes only in front of a rarer word of the same look
        // (tee: do before tea); a form without a line stays with the
        // analyser, which reads the person forms on the same stem (puhun).
        if (own == at.end() && imperative) continue;
        // A plural of a noun whose line reads as an adjective too keeps that
        // reading behind its nouns: an English adjective takes no plural
        // (nuoret miehet: young men, suomalaiset yritykset: Finnish
        // companies). So does a genitive of a word in -lainen/-läinen
        // (suomalaisen yrityksen: a Finnish company's).
        std::optional<Group> adjective;
        if (plural && from->class_digit == 1)
            for (const Group& g : finnish_lines_[base->second].groups)
                if (!adjective && g.class_digit == 5) adjective = g;
        if (genitive && from->class_digit == 1)
            if (const Group* g = Adjective_Group(finnish_lines_[base->second])) adjective = *g;
        if (own == at.end()) {
            added.push_back({f.form, {group}});
            if (adjective) added.back().groups.push_back(*adjective);
            inflected_lines_++;
            continue;
        }
        // A genitive or a partitive that is the headword of a rare word
        // (voiton: butterless, kielen: lingual, rahaa: to coin) reads as the
        // form of its base (voitto: victory, raha: money), which the
        // morphology's list found the commoner. A headword with a
        // function-word reading (ajan: during, liikaa: too much) or an
        // English word of its own about as common as the base's (kunnon:
        // proper, kantaa: to carry) keeps its line.
        if (genitive || retried) {
            auto& own_groups = finnish_lines_[own->second].groups;
            const FrequencyList& english = src_.english_frequency;
            const bool function_word = finnish_closed_.count(f.form) > 0 ||
                                       std::any_of(own_groups.begin(), own_groups.end(),
                                                   [](const Group& g) { return g.class_digit == 9; });
            // A line of a name (Sanaa) is no reading of a word in lower case
            // to the lookup, which then reads the form through its base.
            if (function_word || own_groups.empty() || own_groups.front().targets.empty() ||
                own_groups.front().class_digit == 2 || group.targets.empty() ||
                english.Score(LCase(own_groups.front().targets.front())) * 20 >=
                    english.Score(LCase(group.targets.front())))
                continue;
            // The genitive mark of the line holds for every group of it, so
            // the rare word's groups go; a partitive's stay behind the base's.
            if (genitive) {
                own_groups = {group};
                if (adjective) own_groups.push_back(*adjective);
                genitives_replaced_++;
            } else {
                own_groups.insert(own_groups.begin(), group);
                partitives_reordered_++;
            }
            continue;
        }
        // A plural that is a noun or adjective of its own (housut:
        // trousers) keeps its line; a verb of the same letters (uusia: to
        // renew, beside the plural of "uusi") goes behind the plural, which
        // the morphology's list found the commoner.
        if (plural) {
            auto evidence = finnish_.find(f.form);
            bool own_word = finnish_first_choice_.count(f.form) > 0;
            if (evidence != finnish_.end())
                for (int c : evidence->second.own_classes)
                    own_word = own_word || (c != 2 && c != 3);
            if (own_word) continue;
        }
        // A function word (eli: or, kautta: via) is the commoner reading of its form.
        if (finnish_closed_.count(f.form)) continue;
        auto& groups = finnish_lines_[own->second].groups;
        if (!groups.empty() && groups.front().class_digit == group.class_digit &&
            groups.front().targets == group.targets)
            continue;
        groups.insert(groups.begin(), group);
        if (adjective &&
            std::none_of(groups.begin(), groups.end(), [](const Group& g) { return g.class_digit == 5; }))
            groups.push_back(*adjective);
        inflected_reordered_++;
    }
    for (auto& line : added)
        finnish_lines_.push_back(std::move(line));
}

// Lines for the comparatives and superlatives of Finnish adjectives
// (data/dictionary/degrees_fi.txt): the English comparison of the base's
// adjective translations (syvin: deepest, suurempi: bigger, kaunein: most
// beautiful). The analyser would read such a form as a rarer word of the
// same look or cut it into a compound (pisin: "I stung"). A form that is a
// headword keeps its line, but an adjective reading that is no degree form
// (suurin: major, tärkein: paramount) goes behind the comparison; a noun or
// function-word reading (vanhempi: parent, usein: often) stays first.
void Builder::Add_Finnish_Degree_Forms() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    std::unordered_set<Text> done;
    for (const InflectedForm& f : src_.finnish_degrees) {
        if (f.form == f.base || !done.insert(f.form).second) continue;
        auto base = at.find(f.base);
        if (base == at.end()) continue;
        const Group* adjective = nullptr;
        for (const Group& g : finnish_lines_[base->second].groups)
            if (adjective == nullptr && g.class_digit == 5) adjective = &g;
        if (adjective == nullptr) continue;
        Group group{5, {}, 0};
        for (const Text& t : adjective->targets) {
            // A base that is a comparison already (aiempi: earlier) keeps its word.
            Text form = English_Degree(t, src_.wordnet) > 0
                            ? t
                            : English_Comparison(t, f.kind == U"sup", src_.wordnet, src_.english_frequency);
            if (std::find(group.targets.begin(), group.targets.end(), form) == group.targets.end())
                group.targets.push_back(form);
        }
        if (group.targets.empty()) continue;
        auto own = at.find(f.form);
        if (own == at.end()) {
            at[f.form] = finnish_lines_.size();
            finnish_lines_.push_back({f.form, {group}});
            degree_lines_++;
            continue;
        }
        auto& groups = finnish_lines_[own->second].groups;
        if (finnish_closed_.count(f.form) || groups.empty()) continue;
        // A noun reading first (paras: best, the noun) keeps its place; the
        // comparison goes before the adjective reading behind it (paras:
        // best, before top), which the analyser takes before a noun.
        auto adjective_at = groups.begin();
        if (adjective_at->class_digit == 1)
            adjective_at =
                std::find_if(groups.begin(), groups.end(), [](const Group& g) { return g.class_digit == 5; });
        if (adjective_at == groups.end() || adjective_at->class_digit != 5 || adjective_at->targets.empty() ||
            English_Degree(adjective_at->targets.front(), src_.wordnet) > 0)
            continue;
        groups.insert(adjective_at, group);
        degree_fronted_++;
    }
}

// The imperatives of the morphology's list that have no line: the analyser
// reads them as a case form of another word (auta: au, ouch; osta: os; lue
// copied), so each gets a line of its own with the verb's translations
// (auta: help). The lookup takes a word with "-n" or "-in" that it does not
// hold whole for that line with a genitive ending, so the forms that add
// those letters to the imperative get the person's reading on lines of their
// own: the first person singular of the present (autan: I help) and, for an
// imperative in -o, -u, -y or -ö, of the past (puhuin: I spoke). A form that
// already has a line keeps it.
void Builder::Add_Finnish_Imperative_Lines() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    std::vector<Line> added;
    auto add = [&](const Text& form, Group group) {
        if (at.count(form) || inflected_done_.count(form)) return false;
        at[form] = finnish_lines_.size() + added.size();
        added.push_back({form, {std::move(group)}});
        return true;
    };
    // An imperative that is also the stem of a commoner noun form (kadu:
    // kaduilla, on the streets; kasva: kasvoissa, in the face, where the noun
    // has no line for "kasvo") would catch that form in the analyser's stem
    // probes: it gets no line.
    const FrequencyList& frequency = src_.finnish_frequency;
    auto case_stem = [&](const Text& form) {
        const bool back = form.find_first_of(U"aou") != Text::npos;
        const double own = frequency.Score(form);
        auto commoner = [&](const Text& stem, std::initializer_list<TextView> endings) {
            for (TextView e : endings) {
                Text word = stem + Text(e);
                if (!back)
                    std::replace(word.begin() + static_cast<long>(stem.size()), word.end(), U'a', U'ä');
                if (frequency.Score(word) > own) return true;
            }
            return false;
        };
        if (commoner(form, {U"illa", U"ille", U"issa", U"ista", U"ilta", U"ihin", U"lla", U"lle", U"ssa",
                            U"sta", U"lta"}))
            return true;
        const Char last = form.back();
        if (last != U'a' && last != U'ä') return false;
        const Text o_stem = form.substr(0, form.size() - 1) + (last == U'a' ? U'o' : U'ö');
        return !at.count(o_stem) &&
               commoner(o_stem, {U"t", U"illa", U"ille", U"issa", U"ista", U"ihin", U"ilta", U"ja"});
    };
    for (const InflectedForm& f : src_.finnish_inflected) {
        if (f.kind != U"imp 2sg" || f.form.size() < 3 || at.count(f.form)) continue;
        if (case_stem(f.form)) {
            imperatives_left_out_++;
            continue;
        }
        auto base = at.find(f.base);
        if (base == at.end()) continue;
        const Group* verb = nullptr;
        for (const Group& g : finnish_lines_[base->second].groups)
            if (verb == nullptr && g.class_digit == 3 && !g.targets.empty()) verb = &g;
        if (verb == nullptr) continue;
        Group present{9, {}, 0}, past{9, {}, 0};
        for (const Text& t : verb->targets) {
            present.targets.push_back(English_Person_Form(U"pres 1sg", t, irregular_past_));
            past.targets.push_back(English_Person_Form(U"past 1sg", t, irregular_past_));
        }
        at[f.form] = finnish_lines_.size() + added.size();
        added.push_back({f.form, {Group{3, verb->targets, 0}}});
        imperative_heads_.insert(f.form);
        imperative_lines_++;
        if (add(f.form + U"n", present)) imperative_person_lines_++;
        if (Text(U"ouyö").find(f.form.back()) != Text::npos && add(f.form + U"in", past))
            imperative_person_lines_++;
    }
    for (auto& line : added)
        finnish_lines_.push_back(std::move(line));
}

// A Finnish verb in -UA, most of all one of the reflexive and automative
// derivations in -tUA (syntyä, loukkaantua, hämmästyä, yllättyä), says what
// befalls its subject, where the data gives the English verb that does it
// to someone (syntyä: bear, hämmästyä: astonish): "He bore in Helsinki",
// "He astonished". English says it with "be" and the participle (was born,
// was astonished), or with "become" and an adjective (väsyä: tired, became
// tired). A derivation's group whose lead is an English verb whose main
// WordNet sense takes an object and never stands without one goes so where
// that verb is one of feeling, done to somebody (offend, surprise: the
// Finnish subject is the one who feels it, whatever the other data says), or
// takes a thing as its object and is no translation that the
// English-to-Finnish data gives for the headword (bear: kantaa, not syntyä).
// A "be" translation of the group's own then leads (syntyä: be born,
// loukkaantua: be injured), else "be" and the lead's past participle. A verb
// whose English also goes without an object (muuttua: change, avautua:
// open) keeps its lead. Any -UA verb led by an English adjective that is no
// verb takes "become" before it (become tired, become angry), which the
// participle rules drop again ("väsyneitä": tired), or "be" where it is the
// participle of a verb that only takes an object (haavoittua: wounded, be
// wounded). Broken forms of the data
// are mended first, in every verb group: a bare verb after "be" or "get" is
// its participle ("be injure": be injured, "get accustom": get accustomed),
// and of two of "be", "become" and "get" in a row, the data's alternatives,
// the first stands ("become get interested": become interested).
// Last, a reflexive of a causative that the data lacks gets such a line
// (yllättyä: be surprised, from yllättää: surprise).
void Builder::Put_Be_Participles_First() {
    const WordNet& wn = src_.wordnet;
    auto verbs = wn.senses.find('v');
    auto adjectives = wn.senses.find('a');
    if (verbs == wn.senses.end() || adjectives == wn.senses.end()) return;
    std::unordered_map<Text, Text> participles;
    for (const IrregularForm& f : Irregular_Verb_Forms(wn))
        if (f.class_digit == 6) participles.emplace(f.base, f.form);
    for (const auto& [base, past] : irregular_past_)
        participles.emplace(base, past);
    auto is_verb = [&](const Text& w) { return verbs->second.count(w) > 0; };
    auto is_adjective = [&](const Text& w) { return adjectives->second.count(w) > 0; };
    // The frames of the verb's main sense: "Something ----s" and the like
    // stand without an object; 9 and 10 take a person as the object.
    static const std::set<int> without_object = {1,  2,  3,  4,  6,  7,  12, 13, 22,
                                                 23, 26, 27, 28, 29, 32, 33, 34, 35};
    auto main_frames = [&](const Text& w) -> const std::set<int>* {
        auto senses = verbs->second.find(w);
        if (senses == verbs->second.end() || senses->second.empty()) return nullptr;
        auto synset = wn.synsets.find(senses->second.front());
        return synset == wn.synsets.end() ? nullptr : &synset->second.frames;
    };
    auto takes_object_only = [&](const Text& w) {
        const std::set<int>* frames = main_frames(w);
        return frames != nullptr && !frames->empty() &&
               std::none_of(frames->begin(), frames->end(),
                            [&](int f) { return without_object.count(f) > 0; });
    };
    // An adjective that is the participle of a verb that only ever takes an
    // object says what was done to its subject (haavoittua: wounded, was
    // wounded), not what it became (tired: tire, which goes without one).
    auto Done_To = [&](const Text& adjective) {
        if (!adjective.ends_with(U"ed")) return false;
        for (const Text& base :
             {adjective.substr(0, adjective.size() - 1), adjective.substr(0, adjective.size() - 2),
              adjective.substr(0, adjective.size() - 3) + U"y"})
            if (base.size() > 1 && is_verb(base) && English_Past(base, participles) == adjective &&
                takes_object_only(base))
                return true;
        return false;
    };
    static const std::set<Text> linking = {U"be", U"become", U"get"};
    for (Line& line : finnish_lines_) {
        const Text& head = line.headword;
        for (Group& g : line.groups) {
            if (g.class_digit != 3 || g.targets.empty()) continue;
            for (Text& t : g.targets) {
                std::vector<Text> words = Split_Words(t);
                if (words.size() == 3 && linking.count(words[0]) && linking.count(words[1]))
                    t = words[0] + U" " + words[2];
                else if (words.size() == 2 && (words[0] == U"be" || words[0] == U"get") &&
                         is_verb(words[1]) && !is_adjective(words[1]) &&
                         English_Past(words[1], participles) != words[1])
                    t = words[0] + U" " + English_Past(words[1], participles);
            }
            // Mending may leave two alike.
            for (size_t i = 1; i < g.targets.size();)
                if (std::find(g.targets.begin(), g.targets.begin() + static_cast<long>(i), g.targets[i]) !=
                    g.targets.begin() + static_cast<long>(i))
                    g.targets.erase(g.targets.begin() + static_cast<long>(i));
                else
                    ++i;
            if (head.find(U' ') != Text::npos || !(head.ends_with(U"ua") || head.ends_with(U"yä"))) continue;
            const Text lead = g.targets.front();
            if (lead.find(U' ') != Text::npos || Is_Modal(lead) || english_closed_.count(lead)) continue;
            if (!is_verb(lead)) {
                if (!is_adjective(lead)) continue;
                g.targets.front() = (Done_To(lead) ? U"be " : U"become ") + lead;
                be_participle_groups_++;
                continue;
            }
            // The derivations end in -tUA (-UtUA, -ntUA, -stUA, -ytyä,
            // -iintyä); a plain -UA verb (paheksua: disapprove, väijyä: lurk)
            // is as often one that takes an object itself. A verb that means
            // many things (get, take) says nothing by its frames.
            if (!(head.ends_with(U"tua") || head.ends_with(U"tyä")) || wn.Count(lead, 2) >= CommonestVerbUses)
                continue;
            if (!takes_object_only(lead)) continue;
            const std::set<int>* frames = main_frames(lead);
            // A verb of feeling: somebody and something do it to somebody
            // (offend, astonish, scare); the Finnish subject is the one who
            // feels it, whatever the other data says (offend: loukkaantua,
            // "to feel offended"). Any other verb must take a thing as its
            // object (bear, cause) and be a translation that the other data
            // does not give for the headword.
            const bool feeling = *frames == std::set<int>{9, 10};
            const bool thing_object = frames->count(8) > 0 || frames->count(11) > 0;
            if (!feeling && (!thing_object || eng_fin_verb_pairs_.count({head, lead}))) continue;
            auto be = std::find_if(g.targets.begin(), g.targets.end(), [](const Text& t) {
                return t.starts_with(U"be ") && Split_Words(t).size() == 2;
            });
            if (be != g.targets.end())
                std::rotate(g.targets.begin(), be, be + 1);
            else
                g.targets.front() = U"be " + English_Past(lead, participles);
            be_participle_groups_++;
        }
    }
    // The reflexive of a causative in -ttAA that the data lacks (yllättää:
    // surprise, yllättyä) is read by the analyser from the causative ("He
    // surprised"): where the morphology's list gives it as a verb with forms
    // of its own and the causative's lead is a verb of feeling, it gets a
    // line of its own, "be" and the participle (be surprised). The
    // spell-checker is no judge here: it knows "herättyä" and "nukuttua" as
    // forms of other words (after waking, after sleeping).
    std::unordered_set<Text> heads, verbs_of_forms;
    for (const Line& l : finnish_lines_)
        heads.insert(l.headword);
    for (const InflectedForm& f : src_.finnish_inflected)
        if (f.kind.starts_with(U"pres") || f.kind.starts_with(U"past")) verbs_of_forms.insert(f.base);
    std::vector<Line> added;
    for (const Line& line : finnish_lines_) {
        const Text& head = line.headword;
        if (head.find(U' ') != Text::npos || !(head.ends_with(U"ttaa") || head.ends_with(U"ttää"))) continue;
        const Text reflexive = head.substr(0, head.size() - 2) + (head.ends_with(U"aa") ? U"ua" : U"yä");
        if (heads.count(reflexive) || line.groups.empty() || line.groups.front().class_digit != 3 ||
            line.groups.front().targets.empty())
            continue;
        const Text& lead = line.groups.front().targets.front();
        const std::set<int>* frames = main_frames(lead);
        if (frames == nullptr || *frames != std::set<int>{9, 10} || !verbs_of_forms.count(reflexive))
            continue;
        heads.insert(reflexive);
        added.push_back({reflexive, {Group{3, {U"be " + English_Past(lead, participles)}, 0}}});
        be_participle_groups_++;
    }
    for (Line& l : added)
        finnish_lines_.push_back(std::move(l));
}

// A Finnish verb group whose first translation is no English verb (väsyä:
// "tired", said for "be tired") gets an English verb in front: the rules
// make the verb's forms from the first translation, and "tired" made a past
// "tiredded". A participle is replaced by its verb (tire); another word
// gives way to the group's first verb. A translation is a verb when WordNet
// knows its first word as a verb (wear out, get lost), or a modal (must).
void Builder::Put_English_Verbs_First() {
    auto verbs = src_.wordnet.senses.find('v');
    if (verbs == src_.wordnet.senses.end()) return;
    auto is_verb = [&](const Text& t) {
        const Text word = t.substr(0, t.find(U' '));
        return verbs->second.count(word) > 0 || Is_Modal(word);
    };
    for (Line& line : finnish_lines_)
        for (Group& g : line.groups) {
            // A phrase (it snows) is left as it is written.
            if (g.class_digit != 3 || g.targets.empty() || is_verb(g.targets.front()) ||
                g.targets.front().find(U' ') != Text::npos)
                continue;
            // A participle stands for its verb (associated: associate,
            // revealed: reveal, tired: tire).
            const Text first = g.targets.front();
            Text base;
            for (const Text& candidate :
                 {first.substr(0, first.size() - 1), first.substr(0, first.size() - 2),
                  first.substr(0, first.size() - 3) + U"y"})
                if (first.ends_with(U"ed") && base.empty() && candidate.size() > 1 && is_verb(candidate) &&
                    English_Past(candidate, irregular_past_) == first)
                    base = candidate;
            if (!base.empty()) {
                std::erase(g.targets, base);
                g.targets.front() = base;
                verb_groups_reordered_++;
                continue;
            }
            // Otherwise the first English verb goes in front (easier: ease).
            auto first_verb = std::find_if(g.targets.begin(), g.targets.end(), is_verb);
            if (first_verb == g.targets.end()) continue;
            std::rotate(g.targets.begin(), first_verb, first_verb + 1);
            verb_groups_reordered_++;
        }
}

// The third person in -s of a common English verb whose own line has only
// noun readings, far rarer than the verb ("works": a factory, kone), would
// keep the analyser from ever reading it as the verb: its line goes, and the
// analyser reads the form through its base, as a noun plural or a verb form,
// whichever the sentence settles. A noun in -ing keeps its line (finding,
// beginning): it is as often the noun as the verb's form.
constexpr int VerbOverFormFactor = 10;

void Builder::Drop_English_Forms_Shadowing_Verbs() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < english_lines_.size(); ++i)
        at[english_lines_[i].headword] = i;
    const WordNet& wn = src_.wordnet;
    const auto nouns = wn.senses.find('n');
    auto has_class = [](const Line& line, int cls) {
        return std::any_of(line.groups.begin(), line.groups.end(),
                           [&](const Group& g) { return g.class_digit == cls; });
    };
    std::vector<bool> drop(english_lines_.size(), false);
    for (size_t i = 0; i < english_lines_.size(); ++i) {
        const Line& line = english_lines_[i];
        const Text& head = line.headword;
        if (!head.ends_with(U"s")) continue;
        if (std::any_of(line.groups.begin(), line.groups.end(),
                        [](const Group& g) { return g.class_digit != 1; }))
            continue;
        // A loan or a name given back as itself (aids, lied) is no verb form.
        if (LCase(line.groups.front().targets.front()) == head) continue;
        // A form in -s is also its noun's plural: only a plural that WordNet
        // knows as a noun of its own (works, remains) stands for something
        // else than its noun, whose plural the analyser gives as well; the
        // line of a plain plural (studies: tutkimukset) stays.
        if (!(nouns != wn.senses.end() && nouns->second.count(head))) continue;
        const int own = wn.Count(head, 1) + wn.Count(head, 2) + wn.Count(head, 3) + wn.Count(head, 4);
        for (const Text& base : English_Regular_Bases(head)) {
            auto it = at.find(base);
            if (it == at.end() || base == head || !has_class(english_lines_[it->second], 3)) continue;
            if (wn.Count(base, 2) >= VerbOverFormFactor * (own + 1)) {
                drop[i] = true;
                break;
            }
        }
    }
    std::vector<Line> kept;
    kept.reserve(english_lines_.size());
    for (size_t i = 0; i < english_lines_.size(); ++i) {
        if (drop[i])
            dropped_forms_of_verbs_++;
        else
            kept.push_back(std::move(english_lines_[i]));
    }
    english_lines_ = std::move(kept);
}

// The past passive of a verb whose stem is one syllable (luoda: luotiin,
// syödä: syötiin, tehdä: tehtiin) is the stem and "-tiin", which the lookup
// takes for the genitive of another word without its "-in" (luoti: bullet)
// and the analyser's passive rules, made for "-ttiin", do not read. Each
// gets a line of its own: "was" and the English past participle (was
// created). The modal "voida" is left out: its passive is no "was could".
// Only an infinitive counts: the imperative lines of "-taa" verbs (hoida,
// löydä) have the same look and would give forms that are no words
// (hoitiin, löytiin).
void Builder::Add_Finnish_Short_Passive_Pasts() {
    std::unordered_map<Text, Text> participles;
    for (const IrregularForm& f : Irregular_Verb_Forms(src_.wordnet))
        if (f.class_digit == 6) participles.emplace(f.base, f.form);
    for (const auto& [base, past] : irregular_past_)
        participles.emplace(base, past);
    std::unordered_set<Text> heads;
    for (const Line& l : finnish_lines_)
        heads.insert(l.headword);
    const auto vowel = [](Char c) { return Text(U"aeiouyäö").find(c) != Text::npos; };
    std::vector<Line> added;
    for (const Line& line : finnish_lines_) {
        const Text& h = line.headword;
        if (h.size() < 4 || h == U"voida" || !(h.ends_with(U"da") || h.ends_with(U"dä"))) continue;
        if (imperative_heads_.count(h)) continue;
        const Text stem = h.substr(0, h.size() - 2);
        const bool long_vowel = vowel(stem.back()) && vowel(stem[stem.size() - 2]);
        if (!long_vowel && stem.back() != U'h') continue;
        // One syllable: no vowel before the last vowel group.
        size_t first_vowel = stem.find_first_of(U"aeiouyäö");
        size_t group_end = first_vowel;
        while (group_end < stem.size() && vowel(stem[group_end]))
            group_end++;
        if (first_vowel == Text::npos || stem.find_first_of(U"aeiouyäö", group_end) != Text::npos) continue;
        const Text form = stem + U"tiin";
        if (heads.count(form) || inflected_done_.count(form)) continue;
        auto verb = std::find_if(line.groups.begin(), line.groups.end(),
                                 [](const Group& g) { return g.class_digit == 3 && !g.targets.empty(); });
        if (verb == line.groups.end()) continue;
        Group group{9, {}, 0};
        for (size_t i = 0; i < verb->targets.size() && i < 3; ++i)
            if (verb->targets[i] != U"be" && !Is_Modal(verb->targets[i]))
                group.targets.push_back(U"was " + English_Past(verb->targets[i], participles));
        if (group.targets.empty()) continue;
        // An English verb that takes no object has no passive ("was gone"):
        // a reading that has one goes first (käytiin: was visited).
        std::stable_partition(group.targets.begin(), group.targets.end(), [](const Text& t) {
            static const std::set<Text> no_object = {
                U"was gone",   U"was come",     U"was arrived", U"was died",     U"was slept",
                U"was fallen", U"was happened", U"was existed", U"was remained", U"was stayed",
                U"was sat",    U"was lain",     U"was risen",   U"was appeared"};
            return !no_object.count(t);
        });
        heads.insert(form);
        added.push_back({form, {group}});
        passive_past_lines_++;
    }
    for (auto& line : added)
        finnish_lines_.push_back(std::move(line));
}

// A partitive singular of a noun that has a line of its own, led by its
// base's noun reading (lasta: child, vuotta: year), gets class 4 on that
// group: the lookup reads it as a noun and notes that the word is not in its
// base form, so that it becomes plural after a number ("kaksi lasta": two
// children) as a partitive found through its base does ("kaksi autoa").
// The form's other readings keep their classes.
void Builder::Mark_Finnish_Partitive_Forms() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    for (const InflectedForm& f : src_.finnish_inflected) {
        if (f.kind != U"par sg" || f.form == f.base) continue;
        auto own = at.find(f.form);
        auto base = at.find(f.base);
        if (own == at.end() || base == at.end()) continue;
        const auto& base_groups = finnish_lines_[base->second].groups;
        const auto reading = std::find_if(base_groups.begin(), base_groups.end(), [](const Group& g) {
            return g.class_digit == 1 || g.class_digit == 5;
        });
        auto& groups = finnish_lines_[own->second].groups;
        if (reading == base_groups.end() || reading->class_digit != 1 || groups.empty() ||
            groups.front().class_digit != 1 || groups.front().targets != reading->targets)
            continue;
        groups.front().class_digit = 4;
        partitive_marks_++;
    }
}

// The plural headwords: a noun's nominative plural reads as the noun's
// translations in the English plural (talot: houses, kalat: fish). A plural
// that the language uses (the frequency list knows it) but that is no
// headword gets a line of its own (linnut), so that the analyser does not
// take it for a form of another word. A plural headword that only the
// English-to-Finnish data gives, usually as one rare sense of an English
// word (talot: subdivision, lapset: offspring), or only as a proper name
// (kalat: Pisces), gets the plural in front; one that the Finnish-to-English
// data lists as a word of its own keeps its reading (housut: trousers).
// Nouns go in order of frequency, so that a form two nouns share goes to the
// commoner one; a form that is also a verb form is left alone.
void Builder::Add_Finnish_Plurals() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    const std::unordered_set<Text> verb_forms = Finnish_Verb_Form_Set();
    std::vector<std::pair<int, size_t>> nouns;
    for (size_t i = 0; i < finnish_lines_.size(); ++i) {
        const Line& line = finnish_lines_[i];
        auto rank = src_.finnish_frequency.rank.find(line.headword);
        if (rank == src_.finnish_frequency.rank.end() || line.groups.front().class_digit != 1) continue;
        if (line.headword.size() >= 3 &&
            std::all_of(line.headword.begin(), line.headword.end(), [](Char c) { return Is_Letter(c); }))
            nouns.push_back({rank->second, i});
    }
    std::sort(nouns.begin(), nouns.end());
    std::unordered_set<Text> taken;
    std::vector<Line> added;
    for (auto& [rank, i] : nouns) {
        const Text noun = finnish_lines_[i].headword;
        std::vector<Text> genitives;
        if (noun.back() != U'n' && noun.back() != U's' && noun.back() != U't')
            genitives.push_back(noun + U"n");
        for (Text& c : Finnish_Genitive_Candidates(noun, false))
            genitives.push_back(std::move(c));
        for (const Text& genitive : genitives) {
            Text plural = genitive.substr(0, genitive.size() - 1) + U"t";
            auto own = at.find(plural);
            if (!src_.finnish_frequency.rank.count(plural) && own == at.end()) continue;
            if (plural == noun || inflected_done_.count(plural) || verb_forms.count(plural) ||
                !taken.insert(plural).second)
                break;
            Group group{1, {}, 0};
            for (const Text& t : finnish_lines_[i].groups.front().targets) {
                Text p = English_Plural_In_Group(t, finnish_lines_[i].groups.front().targets, src_.wordnet);
                if (std::find(group.targets.begin(), group.targets.end(), p) == group.targets.end())
                    group.targets.push_back(p);
            }
            // An adjective reading of the noun's line goes with the plural,
            // behind its nouns: an English adjective takes no plural (nuoret
            // miehet: young men).
            const auto adjective =
                std::find_if(finnish_lines_[i].groups.begin(), finnish_lines_[i].groups.end(),
                             [](const Group& g) { return g.class_digit == 5; });
            auto add_adjective = [&](std::vector<Group>& groups) {
                if (adjective == finnish_lines_[i].groups.end() ||
                    std::any_of(groups.begin(), groups.end(),
                                [](const Group& g) { return g.class_digit == 5; }))
                    return;
                groups.push_back(*adjective);
            };
            if (own == at.end()) {
                Line line{plural, {group}};
                add_adjective(line.groups);
                added.push_back(std::move(line));
                plural_lines_++;
                break;
            }
            auto evidence = finnish_.find(plural);
            bool own_word = finnish_first_choice_.count(plural) > 0;
            if (evidence != finnish_.end())
                for (int c : evidence->second.own_classes)
                    own_word = own_word || (c != 2 && c != 3);
            auto& groups = finnish_lines_[own->second].groups;
            if (!own_word && !(groups.front().class_digit == 1 && groups.front().targets == group.targets)) {
                groups.insert(groups.begin(), group);
                plural_reordered_++;
            }
            add_adjective(groups);
            break;
        }
    }
    for (auto& line : added)
        finnish_lines_.push_back(std::move(line));
}

// The case stem of a frequent noun (its genitive without the "n": vuosi:
// vuode-, kausi: kaude-, nimi: nime-), which the analyser looks up once it
// has taken a case ending off (vuodesta, kaudella, nimessä), reads as the
// noun. A stem that is no headword gets a line of its own; a stem that is
// the headword of a rare word (vuode, a bed) gets the noun's reading in front
// of its own, so that the rare word does not shadow the frequent one. A stem
// that the language uses as a word of its own (the frequency list knows it:
// aja, the imperative of ajaa) or that is a verb form is left alone. Nouns
// go in order of frequency; the genitive is the first candidate that the
// frequency list knows. A stem in -e to which the plural "-et" gives a verb's
// past participle (juone-: juoneet, drunk) is left alone too: the analyser
// reads such a plural through that stem before it tries the verb.
void Builder::Add_Finnish_Stems() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    std::unordered_set<Text> verb_forms = Finnish_Verb_Form_Set();
    for (const Line& line : finnish_lines_)
        for (const Text& f : Finnish_Participle_Plurals_Of_Verb_Line(line))
            verb_forms.insert(f.substr(0, f.size() - 2));
    const FrequencyList& frequency = src_.finnish_frequency;
    std::vector<std::pair<int, size_t>> nouns;
    for (size_t i = 0; i < finnish_lines_.size(); ++i) {
        const Line& line = finnish_lines_[i];
        auto rank = frequency.rank.find(line.headword);
        if (rank == frequency.rank.end() || line.groups.front().class_digit != 1) continue;
        if (line.headword.size() >= 3 &&
            std::all_of(line.headword.begin(), line.headword.end(), [](Char c) { return Is_Letter(c); }))
            nouns.push_back({rank->second, i});
    }
    std::sort(nouns.begin(), nouns.end());
    // A place whose own entries make it a name as well as a noun (Suomi:
    // Finland, suomi: Finnish) and whose stem the name list gives (Suomen)
    // gets its stem line from the name pass, with the name's readings in the
    // order the name takes: "Suomessa" is first "in Finland".
    std::unordered_set<Text> listed_places;
    for (const FinnishName& n : src_.finnish_names)
        if (!n.genitive.empty()) listed_places.insert(Clean_Headword(n.name, Language::Finnish));
    std::unordered_set<Text> taken;
    std::vector<Line> added;
    for (auto& [rank, i] : nouns) {
        const Text noun = finnish_lines_[i].headword;
        if (auto own = finnish_.find(noun);
            listed_places.count(noun) && own != finnish_.end() && own->second.own_classes.count(2))
            continue;
        for (const Text& genitive : Finnish_Genitive_Candidates(noun, false)) {
            if (!frequency.rank.count(genitive)) continue;
            Text stem = genitive.substr(0, genitive.size() - 1);
            if (stem == noun || stem.size() < 3 || frequency.rank.count(stem) || verb_forms.count(stem) ||
                inflected_done_.count(stem) || !taken.insert(stem).second)
                break;
            const Group& group = finnish_lines_[i].groups.front();
            // A noun that reads as an adjective too keeps that reading behind
            // its stem's noun, so that the case forms before their noun read
            // as the adjective (suomalaisessa yrityksessä: in a Finnish company).
            const Group* adjective = Adjective_Group(finnish_lines_[i]);
            auto own = at.find(stem);
            if (own == at.end()) {
                added.push_back({stem, {group}});
                if (adjective) added.back().groups.push_back(*adjective);
                stem_lines_++;
            } else {
                auto& groups = finnish_lines_[own->second].groups;
                groups.insert(groups.begin(), group);
                stem_reordered_++;
            }
            break;
        }
    }
    for (auto& line : added)
        finnish_lines_.push_back(std::move(line));
}

// Verb forms that a noun form could be mistaken for: "tulen" is "I come"
// before it is "of fire".
std::unordered_set<Text> Builder::Finnish_Verb_Form_Set() const {
    std::unordered_set<Text> verb_forms;
    for (const Line& line : finnish_lines_)
        for (const Group& g : line.groups)
            if (g.class_digit == 3)
                for (Text& f : Finnish_Verb_Forms(line.headword))
                    verb_forms.insert(std::move(f));
    return verb_forms;
}

// Irregular simple pasts (class 7) and past participles (class 6) point at
// the Finnish verbs of their base. A form that is a headword of its own keeps
// its own line, unless the verb reading is clearly the commoner one (saw,
// found, thought): then the form's groups go first on that line. Such a line
// marks the word as a past form whichever group the lookup takes, so the
// form's own readings stay on it only behind the verb.
void Builder::Add_English_Verb_Forms() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < english_lines_.size(); ++i)
        at[english_lines_[i].headword] = i;
    for (const IrregularForm& f : Irregular_Verb_Forms(src_.wordnet)) {
        auto base = at.find(f.base);
        if (base == at.end()) continue;
        const Group* verb = nullptr;
        for (const Group& g : english_lines_[base->second].groups)
            if (g.class_digit == 3) verb = &g;
        if (verb == nullptr) continue;
        Group form_group{f.class_digit, verb->targets, 0};
        auto own = at.find(f.form);
        if (own == at.end()) {
            at[f.form] = english_lines_.size();
            english_lines_.push_back({f.form, {form_group}});
        } else {
            const WordNet& wn = src_.wordnet;
            int own_count =
                wn.Count(f.form, 1) + wn.Count(f.form, 2) + wn.Count(f.form, 3) + wn.Count(f.form, 4);
            int base_count = wn.Count(f.base, 2);
            if (base_count == 0 || base_count < 2 * own_count) continue;
            auto& groups = english_lines_[own->second].groups;
            groups.insert(groups.begin(), form_group);
            english_merged_forms_++;
        }
        (f.class_digit == 7 ? english_past_ : english_participles_)++;
    }
}

// The British spelling in -ise/-yse of a word in -ize/-yze (organiser,
// realisation, breathalyser) that has no line of its own reads as the
// American one. At least four letters stand before the ending, so that
// "prize" and "seize" keep theirs.
void Builder::Add_British_Spellings() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < english_lines_.size(); ++i)
        at[english_lines_[i].headword] = i;
    const size_t lines = english_lines_.size();
    for (size_t i = 0; i < lines; ++i) {
        const Text head = english_lines_[i].headword;
        Text british = British_Spelling(head);
        if (british.empty() || at.count(british)) continue;
        at[british] = english_lines_.size();
        english_lines_.push_back({british, english_lines_[i].groups});
        british_spellings_++;
    }
}

// Agent nouns in "-er" that neither dictionary has (drinker, campaigner,
// mugger): a person noun of WordNet formed from an English verb with a line
// of its own takes the Finnish agent noun of that verb's first translations
// (drink: juoda -> juoja, campaign: kampanjoida -> kampanjoija), where the
// spell-checker knows it.
void Builder::Add_English_Agent_Nouns() {
    constexpr int PersonNouns = 18;  // noun.person
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < english_lines_.size(); ++i)
        at[english_lines_[i].headword] = i;
    auto nouns = src_.wordnet.senses.find('n');
    if (nouns == src_.wordnet.senses.end()) return;
    std::vector<Text> candidates;
    for (const auto& [noun, synsets] : nouns->second) {
        if (at.count(noun) || noun.find_first_of(U" -") != Text::npos) continue;
        // A word that is also a name (Petter, Lauder, Lister) stays a name.
        if (given_names_.count(noun) || src_.wordnet.capitalised.count(noun)) continue;
        bool person = false;
        for (size_t k = 0; k < synsets.size() && k < 2; ++k) {
            auto synset = src_.wordnet.synsets.find(synsets[k]);
            if (synset != src_.wordnet.synsets.end() && synset->second.lexicographer_file == PersonNouns)
                person = true;
        }
        if (person) candidates.push_back(noun);
    }
    std::sort(candidates.begin(), candidates.end());
    for (const Text& noun : candidates) {
        Text agent;
        for (const Text& base : English_Agent_Noun_Bases(noun)) {
            auto line = at.find(base);
            if (line == at.end()) continue;
            const Group* verb = nullptr;
            for (const Group& g : english_lines_[line->second].groups)
                if (g.class_digit == 3) verb = &g;
            if (verb == nullptr) continue;
            for (size_t t = 0; t < verb->targets.size() && t < 2 && agent.empty(); ++t)
                for (const Text& candidate : Finnish_Agent_Nouns(verb->targets[t]))
                    if (agent.empty() && Is_Finnish_Text(candidate)) agent = candidate;
            break;
        }
        if (agent.empty()) continue;
        english_lines_.push_back({noun, {Group{1, {agent}, 0}}});
        english_agent_nouns_++;
    }
}

const Group* Builder::English_Group(const std::unordered_map<Text, size_t>& at, const Text& word,
                                    int class_digit) const {
    auto line = at.find(word);
    if (line == at.end()) return nullptr;
    for (const Group& g : english_lines_[line->second].groups)
        if (g.class_digit == class_digit) return &g;
    return nullptr;
}

// English words that neither dictionary translates in a class where WordNet
// knows them (swerve, longtime, combatant, holidaymaker; feature and outrage
// as verbs) take the Finnish words that the other words of their main
// WordNet sense have in that class: swerve {veer}: kääntyä. A satellite
// adjective whose synset gives none reads as the head of its cluster
// (longtime {old}: vanha, customary {conventional}: tavanomainen, oversized
// {large}: suuri), unless it is a compound, the participle of a verb or a
// word of another class as well. A Finnish word whose own entries give
// the English word back, and then one that several of those synonyms share, comes first, so that one
// synonym's other sense does not lead (fighter: hävittäjä). The commonest English verbs are no synonyms here
// (have, get): they mean too much else. A word with no line gets a group for each class; a word with a line
// only gets the verb reading it lacks, and only where WordNet's tagged texts use it as a verb at least a
// quarter as often as a noun. An English word form (reported, houses; an -ing or -ed word only of a verb), a
// British spelling, a name and a short word (gabby, josh: names as often) are left to the rules.
void Builder::Add_English_Words_From_Synonyms() {
    constexpr int MostTargets = 3;
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < english_lines_.size(); ++i)
        at[english_lines_[i].headword] = i;
    const WordNet& wn = src_.wordnet;
    const FrequencyList& english = src_.english_frequency;
    const size_t commonest = english.words.size() / CommonestShareOfList;
    std::unordered_set<Text> forms;
    for (const IrregularForm& f : Irregular_Verb_Forms(wn))
        forms.insert(f.form);
    for (const auto& [plural, singular] : wn.noun_exceptions)
        forms.insert(plural);
    auto group_of = [&](const Text& word, int class_digit) { return English_Group(at, word, class_digit); };
    // The Finnish words of the first of the word's senses whose synonyms
    // give any, ordered by how many synonyms give them and how early.
    // Finnish headword and class -> the English words its own line gives.
    std::map<std::pair<Text, int>, std::unordered_set<Text>> finnish_gives;
    for (const Line& line : finnish_lines_)
        for (const Group& g : line.groups)
            for (const Text& t : g.targets)
                finnish_gives[{line.headword, g.class_digit}].insert(LCase(t));
    auto from_synonyms = [&](const Text& word, const std::vector<std::string>& synsets, int class_digit) {
        std::vector<Text> chosen;
        if (synsets.empty()) return chosen;
        auto synset = wn.synsets.find(synsets.front());
        if (synset == wn.synsets.end()) return chosen;
        std::vector<std::pair<Text, double>> votes;
        std::vector<Text> synonyms = synset->second.words;
        // A satellite adjective whose synset gives nothing (longtime,
        // customary, oversized) reads as its head (old, conventional, large).
        // A compound (state-controlled, in-chief) means more than its head,
        // a participle of a verb (puzzled) reads as the verb's form, and a
        // word that WordNet knows in another class too (combatant, eastward)
        // takes its own words there.
        bool other_word = false;
        for (char other : {'n', 'v', 'r'}) {
            auto lemmas = wn.senses.find(other);
            if (lemmas == wn.senses.end()) continue;
            if (lemmas->second.count(word)) other_word = true;
            if (other == 'v' && (word.ends_with(U"ed") || word.ends_with(U"ing")))
                for (const Text& base : English_Regular_Bases(word))
                    if (lemmas->second.count(base)) other_word = true;
        }
        const bool head_only = class_digit == 5 && word.find(U'-') == Text::npos && !other_word &&
                               synset->second.satellite && !synset->second.similar.empty() &&
                               std::none_of(synonyms.begin(), synonyms.end(), [&](const Text& w) {
                                   return LCase(w) != word && group_of(LCase(w), class_digit) != nullptr;
                               });
        if (head_only) {
            auto head = wn.synsets.find(synset->second.similar.front());
            if (head != wn.synsets.end() && !head->second.words.empty())
                synonyms = {head->second.words.front()};
        }
        for (const Text& synonym : synonyms) {
            if (LCase(synonym) == word) continue;
            auto rank = english.rank.find(LCase(synonym));
            if (class_digit == 3 && rank != english.rank.end() &&
                static_cast<size_t>(rank->second) < commonest)
                continue;
            const Group* g = group_of(LCase(synonym), class_digit);
            if (g == nullptr) continue;
            for (size_t t = 0; t < g->targets.size() && t < MostTargets; ++t) {
                double weight = 1.0 / static_cast<double>(t + 1);
                auto gives = finnish_gives.find({g->targets[t], class_digit});
                if (gives != finnish_gives.end() && gives->second.count(word)) weight += 2;
                auto vote = std::find_if(votes.begin(), votes.end(),
                                         [&](const auto& v) { return v.first == g->targets[t]; });
                if (vote == votes.end())
                    votes.push_back({g->targets[t], weight});
                else
                    vote->second += weight;
            }
        }
        std::stable_sort(votes.begin(), votes.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [target, weight] : votes)
            if (static_cast<int>(chosen.size()) < MostTargets && Is_Finnish_Text(target))
                chosen.push_back(target);
        return chosen;
    };
    // WordNet's part of speech, its number in the tagged counts and our class.
    struct Part {
        char pos;
        int wordnet_pos;
        int class_digit;
    };
    // The verbs first: a word in -ing or -ed of a headword that gains its
    // verb reading here is that verb's form.
    static const Part parts[] = {{'v', 2, 3}, {'n', 1, 1}, {'a', 3, 5}, {'r', 4, 9}};
    std::map<Text, std::vector<Group>> fresh;
    std::vector<std::pair<size_t, Group>> verbs;
    std::unordered_set<size_t> verb_lines;
    for (auto [pos, wordnet_pos, class_digit] : parts) {
        auto lemmas = wn.senses.find(pos);
        if (lemmas == wn.senses.end()) continue;
        for (const auto& [word, synsets] : lemmas->second) {
            if (word.size() < 4 || word.find_first_not_of(U"abcdefghijklmnopqrstuvwxyz-") != Text::npos)
                continue;
            if (forms.count(word) || given_names_.count(word) || wn.capitalised.count(word)) continue;
            // A British spelling in -ise or -yse of a word with a line reads
            // as that word (criticise: criticize, analyse: analyze).
            bool british = false;
            for (TextView s_form : {U"is", U"ys"}) {
                const size_t at_s = word.rfind(s_form);
                if (at_s != Text::npos && at.count(word.substr(0, at_s + 1) + U"z" + word.substr(at_s + 2)))
                    british = true;
            }
            if (british) continue;
            auto line = at.find(word);
            if (line != at.end()) {
                if (class_digit != 3 || group_of(word, 3) || wn.Count(word, 2) < 1) continue;
                // A noun that is seldom a verb stays a noun (people, police).
                if (wn.Count(word, 2) * 4 < wn.Count(word, 1)) continue;
            } else {
                // A short word of no line is as often a name written with a
                // capital (Gabby, Josh, Ruck) or a part of a longer word
                // (mola) as the rare word.
                if (word.size() < 6) continue;
                // A word in -ing or -ed is a form of a headword only where
                // that headword is a verb: the rules reach it through the
                // verb, and a noun (house, talent) has no such form (housing,
                // talented: words of their own).
                const bool verb_form = word.ends_with(U"ing") || word.ends_with(U"ed");
                bool form_of_a_headword = false;
                for (const Text& base : English_Regular_Bases(word))
                    if (at.count(base) &&
                        (!verb_form || group_of(base, 3) != nullptr || verb_lines.count(at[base])))
                        form_of_a_headword = true;
                if (form_of_a_headword) continue;
            }
            std::vector<Text> targets = from_synonyms(word, synsets, class_digit);
            if (targets.empty()) continue;
            Group group{class_digit, targets, static_cast<double>(wn.Count(word, wordnet_pos))};
            if (line != at.end()) {
                verbs.push_back({line->second, group});
                verb_lines.insert(line->second);
            } else {
                fresh[word].push_back(group);
            }
        }
    }
    for (auto& [line, group] : verbs) {
        english_lines_[line].groups.push_back(group);
        synonym_verb_groups_++;
    }
    for (auto& [word, groups] : fresh) {
        // The class that WordNet's tagged texts use most comes first.
        std::stable_sort(groups.begin(), groups.end(),
                         [](const Group& a, const Group& b) { return a.score > b.score; });
        // A word that neither dictionary has is rare: written with a capital
        // after the head of a sentence it is a name (a paper named Politico,
        // a horse named Predilection), so its line ends in a name group of
        // the word with a capital, which the lookup takes only there. An
        // adjective keeps its reading (the line has no use for the name).
        if (std::none_of(groups.begin(), groups.end(), [](const Group& g) { return g.class_digit == 5; })) {
            Text capital = word;
            capital[0] = UCase(Text(1, capital[0]))[0];
            groups.push_back(Group{2, {capital}, 0});
            synonym_name_groups_++;
        }
        english_lines_.push_back({word, groups});
        synonym_lines_++;
    }
}

// The genitive singular of a Finnish noun or adjective: the first form that
// the spell-checker knows and, where an analyser is at hand, reads as a form
// of the word itself (so that "lapsin" of lapsi, another case, is no choice
// while "lapsen" comes first). Empty when none is known.
Text Builder::Finnish_Genitive_Of(const Text& word) {
    if (word.find_first_of(U" -") != Text::npos) return Text();
    for (const Text& form : Finnish_Genitive_Singular_Forms(word)) {
        if (!Is_Finnish_Text(form)) continue;
        if (src_.finnish_base_form && LCase(src_.finnish_base_form(form)) != word) continue;
        return form;
    }
    return Text();
}

// English words with no line that WordNet derives from another word: a
// relational adjective pertains to a noun (congressional: congress, postal:
// post, suburban: suburb) and takes the genitive of that noun's Finnish
// translation as an attribute (kongressin, postin, esikaupungin); an adverb
// in -ly derived from an adjective that is only the past participle of an
// English verb (reportedly: reported, supposedly: supposed) takes the
// Finnish adverb in -sti of the passive participle of the verb's translation
// (report: ilmoittaa, ilmoitetusti). Each form must be one the
// spell-checker knows. A genitive of a noun that is no other word, and that
// the Finnish data has no line for, gets one of class 6 (esikaupungin), so
// that the rules know it for a genitive and leave it undeclined before its
// noun.
void Builder::Add_English_Relational_Words() {
    std::unordered_map<Text, size_t> at, finnish_at;
    for (size_t i = 0; i < english_lines_.size(); ++i)
        at[english_lines_[i].headword] = i;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        finnish_at[finnish_lines_[i].headword] = i;
    const WordNet& wn = src_.wordnet;
    auto group_of = [&](const Text& word, int class_digit) { return English_Group(at, word, class_digit); };
    auto word_of = [&](const WordNetSynset::Pointer& p) -> Text {
        auto it = wn.synsets.find(p.target);
        if (it == wn.synsets.end() || p.target_word < 1 ||
            static_cast<size_t>(p.target_word) > it->second.words.size())
            return Text();
        return LCase(it->second.words[static_cast<size_t>(p.target_word - 1)]);
    };
    // The -sti adverb of a Finnish adjective or participle: its genitive
    // stem and "sti" (nopea: nopeasti, väitetty: väitetysti).
    auto adverb_of = [&](const Text& adjective) -> Text {
        const Text genitive = Finnish_Genitive_Of(adjective);
        if (genitive.empty()) return Text();
        const Text adverb = genitive.substr(0, genitive.size() - 1) + U"sti";
        return Is_Finnish_Text(adverb) ? adverb : Text();
    };
    // The rules make the adverb of an adjective with a line by themselves
    // and choose among its translations there; an adjective that is only an
    // English past participle of a verb with a line has none to choose from.
    auto adverb_of_adjective = [&](const Text& adjective) -> Text {
        if (at.count(adjective) || !adjective.ends_with(U"ed")) return Text();
        for (const Text& base : English_Regular_Bases(adjective)) {
            const Group* verb = group_of(base, 3);
            if (verb == nullptr) continue;
            for (size_t t = 0; t < verb->targets.size() && t < 2; ++t)
                for (const Text& participle : Finnish_Passive_Participles(verb->targets[t]))
                    if (Is_Finnish_Text(participle)) {
                        Text adverb = adverb_of(participle);
                        if (!adverb.empty()) return adverb;
                    }
            return Text();
        }
        return Text();
    };
    constexpr size_t SensesRead = 3;
    std::map<Text, Group> fresh;
    std::map<Text, Text> genitive_nouns;  // genitive -> the Finnish noun
    for (char pos : {'a', 'r'}) {
        auto lemmas = wn.senses.find(pos);
        if (lemmas == wn.senses.end()) continue;
        for (const auto& [word, synsets] : lemmas->second) {
            if (word.size() < 5 || word.find_first_not_of(U"abcdefghijklmnopqrstuvwxyz") != Text::npos)
                continue;
            if (at.count(word) || english_closed_.count(word) || given_names_.count(word) ||
                wn.capitalised.count(word))
                continue;
            Text target;
            for (size_t k = 0; k < synsets.size() && k < SensesRead && target.empty(); ++k) {
                auto synset = wn.synsets.find(synsets[k]);
                if (synset == wn.synsets.end()) continue;
                int own = 0;
                for (size_t w = 0; w < synset->second.words.size(); ++w)
                    if (LCase(synset->second.words[w]) == word) own = static_cast<int>(w + 1);
                for (const auto& p : synset->second.pertainyms) {
                    if ((p.source != 0 && p.source != own) || !target.empty()) continue;
                    const Text base = word_of(p);
                    if (base.empty() || base == word) continue;
                    if (pos == 'a' && p.target[0] == 'n') {
                        const Group* noun = group_of(base, 1);
                        if (noun == nullptr) continue;
                        const Text genitive = Finnish_Genitive_Of(noun->targets.front());
                        if (genitive.empty()) continue;
                        target = genitive;
                        genitive_nouns.emplace(genitive, noun->targets.front());
                    } else if (pos == 'r' && p.target[0] == 'a' && word.ends_with(U"ly")) {
                        target = adverb_of_adjective(base);
                    }
                }
            }
            if (!target.empty()) fresh.emplace(word, Group{pos == 'a' ? 5 : 9, {target}, 0});
        }
    }
    for (auto& [word, group] : fresh) {
        english_lines_.push_back({word, {group}});
        (group.class_digit == 5 ? relational_adjectives_ : relational_adverbs_)++;
    }
    for (auto& [genitive, noun] : genitive_nouns) {
        // The look-up finds the noun and "n" by itself, and the genitive of
        // a word that is more than a noun is that word's as well. A short
        // form is as often the stem of another word's forms (pien of piki
        // in "pienessä"), so it gets no line either.
        constexpr size_t ShortestGenitiveLine = 6;
        auto line = finnish_at.find(noun);
        if (genitive == noun + U"n" || genitive.size() < ShortestGenitiveLine || finnish_at.count(genitive) ||
            line == finnish_at.end())
            continue;
        const auto& groups = finnish_lines_[line->second].groups;
        if (groups.size() != 1 || groups.front().class_digit != 1) continue;
        Line added{genitive, {Group{6, groups.front().targets, 0}}};
        finnish_at[genitive] = finnish_lines_.size();
        finnish_lines_.push_back(std::move(added));
    }
}

// Genitive singular (class 6) and plural (class 7) forms of frequent nouns,
// pointing at the noun's English translations. Forms that the lookup finds
// by itself (the noun plus "n", longer than four letters) are left out, and
// so is any form that is a headword of its own, unless the hand-written list
// gives it: the list's reading replaces what the other direction's data made
// of the form (miesten: gentleman, for men's toilets, is "men's").
void Builder::Add_Finnish_Genitives() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    std::unordered_set<Text> taken;
    std::unordered_set<Text> by_hand;  // "noun/class" given by the hand-written forms
    std::vector<Line> added;
    for (const SupplementEntry& e : src_.finnish_forms) {
        Text form = LCase(Trim(e.headword)), noun = LCase(Trim(e.translations.front()));
        auto it = at.find(noun);
        if (it == at.end() || !taken.insert(form).second) continue;
        by_hand.insert(noun + U"/" + Text(1, static_cast<Char>(U'0' + e.class_digit)));
        Group group{e.class_digit, finnish_lines_[it->second].groups.front().targets, 0};
        if (auto own = at.find(form); own != at.end())
            finnish_lines_[own->second].groups = {group};
        else
            added.push_back({form, {group}});
        (e.class_digit == 6 ? finnish_genitives_ : finnish_genitive_plurals_)++;
    }
    // Nouns in order of frequency, so that a form two nouns share goes to the commoner one.
    std::vector<std::pair<int, size_t>> nouns;
    for (size_t i = 0; i < finnish_lines_.size(); ++i) {
        const Line& line = finnish_lines_[i];
        auto rank = src_.finnish_frequency.rank.find(line.headword);
        if (rank == src_.finnish_frequency.rank.end() || line.groups.front().class_digit != 1) continue;
        bool letters =
            std::all_of(line.headword.begin(), line.headword.end(), [](Char c) { return Is_Letter(c); });
        if (letters) nouns.push_back({rank->second, i});
    }
    std::sort(nouns.begin(), nouns.end());
    const std::unordered_set<Text> verb_forms = Finnish_Verb_Form_Set();
    for (auto& [rank, i] : nouns) {
        const Text& noun = finnish_lines_[i].headword;
        if (noun.size() < 3) continue;
        for (int cls : {6, 7}) {
            if (by_hand.count(noun + U"/" + Text(1, static_cast<Char>(U'0' + cls)))) continue;
            // The first candidate that the language uses, in the rules' order of likelihood.
            for (const Text& c : Finnish_Genitive_Candidates(noun, cls == 7)) {
                if (!src_.finnish_frequency.rank.count(c) || c == noun + U"n") continue;
                if (at.count(c) || verb_forms.count(c) || !taken.insert(c).second) break;
                added.push_back({c, {Group{cls, finnish_lines_[i].groups.front().targets, 0}}});
                // A noun that reads as an adjective too keeps that reading
                // behind the genitive (suomalaisen yrityksen: of a Finnish
                // company), as its plural does.
                if (const Group* adjective = Adjective_Group(finnish_lines_[i]))
                    added.back().groups.push_back(*adjective);
                (cls == 6 ? finnish_genitives_ : finnish_genitive_plurals_)++;
                break;
            }
        }
    }
    for (auto& line : added)
        finnish_lines_.push_back(std::move(line));
}

// Sorts the lines by key and headword, lays out the entry file in order of
// first use and writes the index. Returns the index bytes.
std::string Builder::Write(std::vector<Line>& lines, std::string& wds, size_t& keys) const {
    struct Sorted {
        std::string key, head;
        size_t line;
    };
    std::vector<Sorted> order;
    order.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        order.push_back({To_Cp1252(Index_Key(lines[i].headword)), To_Cp1252(lines[i].headword), i});
    std::sort(order.begin(), order.end(), [](const Sorted& a, const Sorted& b) {
        auto ua = reinterpret_cast<const unsigned char*>(a.key.data());
        auto ub = reinterpret_cast<const unsigned char*>(b.key.data());
        if (a.key != b.key) return std::lexicographical_compare(ua, ua + a.key.size(), ub, ub + b.key.size());
        return a.head < b.head;
    });
    std::unordered_map<Text, size_t> position;
    std::string index;
    wds.clear();
    keys = 0;
    std::string previous_key;
    for (const Sorted& s : order) {
        if (s.key != previous_key) {
            if (static_cast<int>(keys) == MaxIndexKeys) break;  // the loader would drop the rest
            keys++;
            previous_key = s.key;
        }
        std::string line = s.head + ";";
        for (const Group& g : lines[s.line].groups) {
            for (size_t k = 0; k < g.targets.size(); ++k) {
                auto [it, fresh] = position.emplace(g.targets[k], wds.size() + 1);
                if (fresh) wds += To_Cp1252(g.targets[k]) + "\r\n";
                line += (k ? "," : "") + Hex(it->second);
            }
            line += ":" + std::to_string(g.class_digit);
        }
        index += line + "\r\n";
    }
    return index;
}

std::string Builder::Report(size_t finnish_keys, size_t english_keys, size_t synonyms) const {
    std::ostringstream r;
    auto counts = [&](const char* name, const std::vector<Line>& lines, size_t keys) {
        std::map<int, int> first, any;
        for (const Line& l : lines) {
            first[l.groups.front().class_digit]++;
            std::unordered_set<int> seen;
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
    r << "English.db Finnish translations that are no Finnish words, left out beside one that is: "
      << not_finnish_dropped_ << (src_.finnish_spelling ? "" : " (no spell-checker)")
      << "; groups with none left out " << not_finnish_groups_ << ", lines of regular forms with none "
      << not_finnish_lines_ << "\n";
    r << "English.db verb translations that are finite Finnish forms, left out: " << finite_verbs_dropped_
      << (src_.finnish_finite_verb ? "" : " (no analyser)") << "\n";
    r << "English.db adjective groups with bare nouns put behind: " << bare_nouns_put_behind_ << "\n";
    r << "English.db noun lines of regular verb forms left to the verb: " << dropped_forms_of_verbs_ << "\n";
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

    auto coverage = [&](const char* name, const FrequencyList& list, const std::vector<Line>& lines,
                        bool finnish) {
        std::unordered_set<Text> heads;
        for (const Line& l : lines)
            heads.insert(l.headword);
        int whole = 0, retried = 0;
        for (size_t i = 0; i < 1000 && i < list.words.size(); ++i) {
            const Text& w = list.words[i];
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

// Names that the Finnish morphology knows (data/dictionary/names_fi.txt) get
// a proper-name group, which the lookup takes for a word written with a
// capital in the middle of a sentence:
// - a name without a line gets one (Helminen, Sipilä, Lotta), unless its
//   lower-case form is an inflected form of a common word (anna: give),
//   which the analyser must still find; a line of a name alone is no reading
//   of a word in lower case to the lookup;
// - a line without a proper-name group gets the name behind its own groups
//   (Vainio: field), so that the common word still leads at the head of a
//   sentence and in lower case;
// - a line whose proper-name group comes from the dictionary's own entry for
//   a name that the morphology knows as well (Suomi, Ranska) gets that group
//   in front: written with a capital such a word is the name even at the head
//   of a sentence, and in lower case the lookup passes the name by.
// The case stem of a family name in -nen (Helminen: helmise-, Lehtonen:
// lehtose-) where no line has that key: the name's group, so that its
// genitive and other cases (Helmisen, Lehtoselle) read as the name and not as
// the common word it is built on (helmi, lehto).
void Builder::Add_Name_Case_Stem(std::unordered_map<Text, size_t>& at, const Text& key, const Text& name) {
    if (!key.ends_with(U"nen") || key.size() < 6) return;
    const Text stem = key.substr(0, key.size() - 3) + U"se";
    if (at.count(stem)) return;
    at[stem] = finnish_lines_.size();
    finnish_lines_.push_back({stem, {Group{2, {name}, 0}}});
    name_stems_added_++;
}

// A family name leads the common word of the same letters, even at the head
// of a sentence, where it is this many times as common as the word.
constexpr double NameOverWordFactor = 100.0;
// The same for a given name, by its place among the register's given names:
// a given name is written far more often than a family name borne by as
// many, so its place weighs more (Jukka beside jukka, yucca; not Toivo
// beside toivo, hope).
constexpr double GivenNameOverWordFactor = 50.0;
// A family name that only the register gives stands behind a common word
// where it is this many times as common as the word.
constexpr double RegisterNameOverWordFactor = 4.0;

// A Finnish word of a place's people in -lainen or -läinen (helsinkiläinen)
// whose English in the data is no English word but the place's name made an
// adjective in lower case ("helsinkian") reads as the place's name, as
// English says it before a noun (a Helsinki company); the analyser reads a
// word of the kind without a line so too (turkulainen: Turku). The place is
// the line, with a name, of the letters before the ending.
void Builder::Name_Places_Of_Finnish_Dweller_Words() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    auto known = [&](const Text& english) {
        const Text head = Clean_Headword(english, Language::English);
        if (src_.english_frequency.rank.count(head)) return true;
        for (const auto& [pos, words] : src_.wordnet.senses)
            if (words.count(head)) return true;
        return false;
    };
    for (Line& line : finnish_lines_) {
        const Text& head = line.headword;
        if (head.size() < 9 || !(head.ends_with(U"lainen") || head.ends_with(U"läinen"))) continue;
        auto place = at.find(head.substr(0, head.size() - 6));
        if (place == at.end()) continue;
        const std::vector<Group>& place_groups = finnish_lines_[place->second].groups;
        const auto name = std::find_if(place_groups.begin(), place_groups.end(), [](const Group& g) {
            return g.class_digit == 2 && !g.targets.empty();
        });
        if (name == place_groups.end()) continue;
        const Text place_name = name->targets.front();
        // The data's word is the place's own made into an adjective
        // (helsinkian, stockholmer), not another word (krapulainen: hung over).
        auto made_from_place = [&](const Text& english) {
            const Text lower = LCase(english), place_lower = LCase(place_name);
            return english.find(U' ') == Text::npos && english == lower && place_lower.size() >= 3 &&
                   lower.compare(0, 3, place_lower, 0, 3) == 0;
        };
        for (Group& g : line.groups) {
            if (g.class_digit != 5 || g.targets.empty() || known(g.targets.front()) ||
                !made_from_place(g.targets.front()))
                continue;
            g.targets.front() = place_name;
            dweller_places_named_++;
        }
    }
}

void Builder::Add_Finnish_Names() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    // The case stem that the list's genitive gives (Turun: turu-, Varkauden:
    // varkaude-), so that the name's cases read as the name and not as a
    // word the analyser builds from the letters (turtua, to go numb, for
    // Turun): where no line has that key, a line of the groups of the name's
    // own line (the common word's first, Varkaus: theft), else the name's
    // group behind the groups of a line that has none.
    auto listed_stem = [&](const Text& genitive, const Text& key) {
        const Text lower = LCase(genitive);
        if (!lower.ends_with(U"n") || lower.size() < 4) return;
        const Text stem = lower.substr(0, lower.size() - 1);
        const std::vector<Group> own = finnish_lines_[at[key]].groups;
        const auto name_group =
            std::find_if(own.begin(), own.end(), [](const Group& g) { return g.class_digit == 2; });
        if (name_group == own.end()) return;
        auto line = at.find(stem);
        if (line == at.end()) {
            at[stem] = finnish_lines_.size();
            finnish_lines_.push_back({stem, own});
            name_stems_added_++;
            return;
        }
        auto& groups = finnish_lines_[line->second].groups;
        if (std::none_of(groups.begin(), groups.end(), [](const Group& g) { return g.class_digit == 2; }))
            groups.push_back(*name_group);
    };
    for (const FinnishName& listed : src_.finnish_names) {
        const Text& name = listed.name;
        const Text key = Clean_Headword(name, Language::Finnish);
        if (key.empty()) continue;
        auto it = at.find(key);
        if (it == at.end()) {
            // A name only the register vouches for gets no line of its own:
            // its letters are too often a stem that the analyser must read
            // as a word's (Kunnas: kunnan, of kunta).
            if (listed.form_of_a_word || listed.register_only) continue;
            // A family name in -nen gets a line as it stands and one for its
            // case stem in -se (Helmisen, Helmiselle), also where it is built
            // on a common word (Helminen: helmi, Lehtonen: lehto): the
            // analyser would otherwise read it as that word.
            at[key] = finnish_lines_.size();
            finnish_lines_.push_back({key, {Group{2, {name}, 0}}});
            names_added_++;
            Add_Name_Case_Stem(at, key, name);
            if (!listed.genitive.empty()) listed_stem(listed.genitive, key);
            continue;
        }
        auto& groups = finnish_lines_[it->second].groups;
        // How common the family name is beside the common word of the same
        // letters: the register's rank and the word's frequency rank on one
        // scale (1 / (rank + 20)). A family name that only the register
        // vouches for is a name where it is the commoner of the two (Pukki
        // beside pukki, billy goat; not Mutta beside mutta); one far commoner
        // than the word leads it (Lehtinen beside lehtinen, leaflet). A
        // register name must be clearly the commoner: Järvi is a family name
        // a little more often than järvi is written, but stands last in many
        // a lake's name.
        // A word the frequency list lacks counts as one at the end of a list
        // of the length ours is made to.
        constexpr double UnlistedWordRank = 25000;
        const double word_score = std::max(src_.finnish_frequency.Score(key), 1.0 / (UnlistedWordRank + 20));
        const double name_score = listed.family_rank < 0 ? 0.0 : 1.0 / (listed.family_rank + 20);
        if (listed.register_only && name_score <= RegisterNameOverWordFactor * word_score) continue;
        const double given_score = listed.given_rank < 0 ? 0.0 : 1.0 / (listed.given_rank + 20);
        // A place whose letters are only the partitive of a word in "-i"
        // (Nokia: noki, soot; Romania: romani; Arabia: arabi) is the place
        // at the head of a sentence too: written in lower case the partitive
        // stays the word's.
        const bool place_over_partitive =
            listed.form_of_a_word && listed.family_rank < 0 && listed.given_rank < 0 &&
            (key.ends_with(U"ia") || key.ends_with(U"iä")) && at.count(key.substr(0, key.size() - 1));
        const bool name_far_commoner = name_score > NameOverWordFactor * word_score ||
                                       given_score > GivenNameOverWordFactor * word_score ||
                                       place_over_partitive;
        auto names =
            std::find_if(groups.begin(), groups.end(), [](const Group& g) { return g.class_digit == 2; });
        if (names == groups.end()) {
            groups.push_back(Group{2, {name}, 0});
            names_appended_++;
            names = groups.end() - 1;
            if (name_far_commoner && names != groups.begin()) {
                std::rotate(groups.begin(), names, names + 1);
                names_leading_family_++;
            }
        } else if (auto evidence = finnish_.find(key);
                   names != groups.begin() &&
                   ((evidence != finnish_.end() && evidence->second.own_classes.count(2)) ||
                    name_far_commoner)) {
            std::rotate(groups.begin(), names, names + 1);
            names_first_++;
        }
        // The name's case stem, where it has a line of the common word's
        // (suome-: Suomessa, Suomesta), gets the name's group behind its own;
        // so does the common word's genitive line (turkin: the fur's), where
        // the name does not lead the word's own line, and in front where it
        // does (Turkki: Turkin, Turkey's, at the head of a sentence too). The
        // line's genitive mark holds for the name as well.
        const Group name_group =
            *std::find_if(groups.begin(), groups.end(), [](const Group& g) { return g.class_digit == 2; });
        const bool name_leads = groups.front().class_digit == 2;
        if (!listed.genitive.empty()) listed_stem(listed.genitive, key);
        for (const Text& genitive : Finnish_Genitive_Candidates(key, false)) {
            if (auto form = at.find(genitive); form != at.end() && form->first != key) {
                auto& form_groups = finnish_lines_[form->second].groups;
                if (!form_groups.empty() && form_groups.front().class_digit == 6 &&
                    std::none_of(form_groups.begin(), form_groups.end(),
                                 [](const Group& g) { return g.class_digit == 2; }))
                    form_groups.insert(name_leads ? form_groups.begin() : form_groups.end(), name_group);
            }
            auto stem = at.find(genitive.substr(0, genitive.size() - 1));
            if (stem == at.end() || stem->first == key) continue;
            auto& stem_groups = finnish_lines_[stem->second].groups;
            if (std::none_of(stem_groups.begin(), stem_groups.end(),
                             [](const Group& g) { return g.class_digit == 2; }))
                stem_groups.push_back(name_group);
        }
    }
}

// Finnish writes a common word with a capital in the middle of a sentence
// only inside a name, so such a word is nearly always a name; the lookup
// takes a proper-name group for it where the line has one. A noun or
// adjective line of the dictionaries without one gets a name group behind
// its own groups, which the word keeps in lower case and at the head of a
// sentence:
// - where the other direction's data gives the word,
//   written with a capital, as a name of the same spelling (ankara: severe,
//   Ankara): that name;
// - the name's group, where the word is rare (the frequency list does not
//   have it) and a name of the dictionaries that ends in a consonant has
//   its genitive and case stem in "-i" (Merkel: Merkelin, Nepal: Nepalissa),
//   which are the word's forms too (merkeli, marl; nepali): the lookup then
//   takes the name for "Merkelin" also at the head of a sentence;
// - the word with a capital, where the word is rare, no loan in "-i", and
//   short enough to be a family name or a given one (heila, suntio): such a word with a capital
//   in the middle of a sentence is the name (a dog named Heila, a Mr
//   Suntio), while a frequent word keeps its reading there (Suomen Pankki)
//   and a long compound is more often the name of an office or a company
//   that reads well translated.
void Builder::Add_Names_To_Rare_Words() {
    constexpr size_t LongestNameLike = 10;
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    auto name_group = [](const Line& line) {
        return std::find_if(line.groups.begin(), line.groups.end(),
                            [](const Group& g) { return g.class_digit == 2 && !g.targets.empty(); });
    };
    const auto vowel = [](Char c) { return Text(U"aeiouyäö").find(c) != Text::npos; };
    for (Line& line : finnish_lines_) {
        const Text& head = line.headword;
        const int cls = line.groups.empty() ? 0 : line.groups.front().class_digit;
        if ((cls != 1 && cls != 5) || name_group(line) != line.groups.end() || head.size() < 3 ||
            !std::all_of(head.begin(), head.end(), [](Char c) { return Is_Letter(c); }))
            continue;
        // A form of another word (the morphology's list, or a form the build
        // made) is no name.
        auto evidence = finnish_.find(head);
        if (evidence == finnish_.end() || inflected_done_.count(head)) continue;
        Text capital = head;
        capital[0] = UCase(Text(1, capital[0]))[0];
        // The forms of such a word are the name's forms too (Nepalin,
        // Nepalissa: nepali, a language), so only the word as it stands
        // tells how common it is.
        if (head.back() == U'i' && !vowel(head[head.size() - 2]) && src_.finnish_frequency.Score(head) == 0) {
            auto name = at.find(head.substr(0, head.size() - 1));
            if (name != at.end()) {
                auto group = name_group(finnish_lines_[name->second]);
                if (group != finnish_lines_[name->second].groups.end()) {
                    line.groups.push_back(*group);
                    names_of_genitives_++;
                    continue;
                }
            }
        }
        auto names = evidence->second.by_class.find(2);
        if (names != evidence->second.by_class.end() && names->second.count(capital)) {
            line.groups.push_back(Group{2, {capital}, 0});
            names_same_spelling_++;
            continue;
        }
        // A rare word in "-i" after a consonant is mostly a loan, whose
        // translation gives a foreign name better than the loan's letters
        // (Jeepissä: Jeep, not Jeeppi).
        if (head.size() > LongestNameLike || Finnish_Lemma_Frequency(head, cls) > 0 ||
            (head.back() == U'i' && !vowel(head[head.size() - 2])))
            continue;
        line.groups.push_back(Group{2, {capital}, 0});
        names_of_rare_words_++;
    }
}

// A Finnish adverb in -sti made from an adjective (tarkasti: tarkka, selvästi:
// selvä) is translated by the English adverb of the adjective's translation
// where the adverb's own data holds it (accurately, before "true", which only
// the other direction's data gives): of the adverb's translations, the one
// that is the -ly form of the adjective's earliest translation goes first.
void Builder::Put_Adverbs_Of_Adjectives_First() {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < finnish_lines_.size(); ++i)
        at[finnish_lines_[i].headword] = i;
    auto adverb_of = [](const Text& adjective) {
        if (adjective.find(U' ') != Text::npos || adjective.size() < 3) return Text();
        if (adjective.ends_with(U"y")) return adjective.substr(0, adjective.size() - 1) + U"ily";
        if (adjective.ends_with(U"le")) return adjective.substr(0, adjective.size() - 1) + U"y";
        if (adjective.ends_with(U"ic")) return adjective + U"ally";
        return adjective + U"ly";
    };
    for (Line& line : finnish_lines_) {
        const Text& head = line.headword;
        if (head.size() < 6 || !head.ends_with(U"sti") || line.groups.empty() ||
            line.groups.front().class_digit != 9)
            continue;
        // The adjective: the stem with a/ä, or with its last consonant
        // doubled (tarka-: tarkka, helpo-: helppo).
        const Text stem = head.substr(0, head.size() - 3);
        std::vector<Text> bases = {stem};
        if (stem.size() >= 3)
            bases.push_back(stem.substr(0, stem.size() - 1) + stem[stem.size() - 2] + stem.back());
        const Group* adjective = nullptr;
        for (const Text& base : bases) {
            auto it = at.find(base);
            if (it == at.end() || adjective) continue;
            for (const Group& g : finnish_lines_[it->second].groups)
                if (g.class_digit == 5 && !adjective) adjective = &g;
        }
        if (adjective == nullptr) continue;
        auto& targets = line.groups.front().targets;
        for (const Text& a : adjective->targets) {
            auto hit = std::find(targets.begin(), targets.end(), adverb_of(LCase(a)));
            if (hit == targets.end()) continue;
            if (hit != targets.begin()) {
                std::rotate(targets.begin(), hit, hit + 1);
                adverbs_reordered_++;
            }
            break;
        }
    }
}

// A noun reading of a Finnish adjective whose English words are rare next to
// the adjective's main translation is one special use of the word (pitkä:
// icing, in ice hockey). The lookup takes a noun group by the context (at the
// end of a sentence, after a noun), where the adjective is nearly always
// meant, so such a group goes. A noun reading in common English words stays
// (nuori: young, youth), and so does a noun for people of a nation or a
// place (tanskalainen: Dane).
void Builder::Drop_Rare_Noun_Readings_Of_Adjectives() {
    const FrequencyList& english = src_.english_frequency;
    for (Line& line : finnish_lines_) {
        if (line.groups.size() < 2 || line.groups.front().class_digit != 5 ||
            line.groups.front().targets.empty())
            continue;
        const double adjective = english.Score(LCase(line.groups.front().targets.front()));
        if (adjective == 0) continue;
        std::erase_if(line.groups, [&](const Group& g) {
            if (g.class_digit != 1 || g.targets.empty()) return false;
            for (const Text& t : g.targets)
                if (english.Score(LCase(t)) * 20 >= adjective || t != LCase(t)) return false;
            dropped_rare_nouns_++;
            return true;
        });
    }
}

// The plural active past participles of a line's verb reading; none for a
// line without one or for an imperative that has a line (siedä: sietää).
std::vector<Text> Builder::Finnish_Participle_Plurals_Of_Verb_Line(const Line& line) const {
    if (imperative_forms_.count(line.headword)) return {};
    for (const Group& g : line.groups)
        if (g.class_digit == 3) return Finnish_Past_Participle_Plurals(line.headword);
    return {};
}

// A frequent word form that is the active past participle of a verb of the
// dictionary (käynyt: käydä, lukenut: lukea) and has an adjective line of its
// own in English words that English seldom uses (fermented, well-read) is the
// verb's participle in nearly every text ("Olen käynyt Pariisissa": I have
// visited Paris): the adjective groups go, and a line left with nothing goes
// too, so that the analyser reads the form as the verb's. An adjective in
// common English words (väsynyt: tired, kuollut: dead) keeps its line.
void Builder::Drop_Rare_Adjective_Readings_Of_Participles() {
    constexpr int CommonFinnishForms = 15000;
    constexpr int CommonEnglishWords = 10000;
    std::unordered_set<Text> participles;
    for (const Line& line : finnish_lines_)
        for (Text& plural : Finnish_Participle_Plurals_Of_Verb_Line(line)) {
            // The singular: -eet becomes -ut or -yt by the verb's vowels.
            const bool back = line.headword.find_first_of(U"aou") != Text::npos;
            participles.insert(plural.substr(0, plural.size() - 3) + (back ? U"ut" : U"yt"));
            participles.insert(std::move(plural));
        }
    // A phrase is as common as its rarest word (in love, used to).
    const FrequencyList& english = src_.english_frequency;
    auto common = [&](const Text& translation) {
        for (const Text& word : Split_Words(LCase(translation))) {
            auto english_rank = english.rank.find(word);
            if (english_rank == english.rank.end() || english_rank->second >= CommonEnglishWords)
                return false;
        }
        return true;
    };
    std::erase_if(finnish_lines_, [&](Line& line) {
        if (!participles.count(line.headword)) return false;
        auto rank = src_.finnish_frequency.rank.find(line.headword);
        if (rank == src_.finnish_frequency.rank.end() || rank->second >= CommonFinnishForms) return false;
        const size_t before = line.groups.size();
        std::erase_if(line.groups, [&](const Group& g) {
            return g.class_digit == 5 && !g.targets.empty() && !common(g.targets.front());
        });
        dropped_participle_adjectives_ += static_cast<int>(before - line.groups.size());
        return line.groups.empty();
    });
}

// A Finnish line of a cardinal and a partitive noun (kaksi kuukautta) whose
// English is one noun (bimester, fortnight, brace) or a sentence ("Two beers,
// please.") would win over the count and the noun, which the rules put in the
// plural: "two months". Such a line goes. A line whose English is an adverb
// of times (kaksi kertaa: twice) or a noun phrase (viisi aistia: five senses)
// stays.
void Builder::Drop_Count_Noun_Phrases() {
    static const std::set<Text> cardinals = {U"kaksi",    U"kolme",     U"neljä",     U"viisi",
                                             U"kuusi",    U"seitsemän", U"kahdeksan", U"yhdeksän",
                                             U"kymmenen", U"sata",      U"tuhat"};
    std::erase_if(finnish_lines_, [&](const Line& line) {
        const std::vector<Text> words = Split_Words(line.headword);
        if (words.size() != 2 || !cardinals.count(words[0]) ||
            !(words[1].ends_with(U"a") || words[1].ends_with(U"ä")))
            return false;
        for (const Group& g : line.groups)
            for (const Text& t : g.targets) {
                const bool one_word = t.find(U' ') == Text::npos;
                if (one_word && g.class_digit == 9) return false;
                if (!one_word && t.find_first_of(U",.!?") == Text::npos) return false;
            }
        ++dropped_count_phrases_;
        return true;
    });
}

Built Builder::Run() {
    Read_Fin_Eng();
    Read_Eng_Fin();
    Add_Supplements();
    Drop_Reverse_Only_Case_Forms();
    Drop_Reverse_Only_Question_Forms();
    finnish_lines_ = Make_Lines(finnish_, Language::Finnish);
    english_lines_ = Make_Lines(english_, Language::English);
    Keep_Names_As_They_Are(finnish_lines_, renamed_finnish_);
    Keep_Names_As_They_Are(english_lines_, renamed_english_);
    Drop_Names_Shadowing_Plurals();
    Drop_Literal_Phrases();
    Drop_Echoing_Noun_Groups();
    Drop_Rare_Noun_Readings_Of_Adjectives();
    Drop_Rare_Adjective_Readings_Of_Participles();
    Drop_Count_Noun_Phrases();
    Put_Be_Participles_First();
    Put_English_Verbs_First();
    Drop_English_Forms_Shadowing_Verbs();
    Put_Adverbs_Of_Adjectives_First();
    Add_Finnish_Inflected_Forms();
    Add_Finnish_Degree_Forms();
    Add_Finnish_Imperative_Lines();
    Add_Finnish_Short_Passive_Pasts();
    Add_Finnish_Plurals();
    Add_Finnish_Stems();
    Add_British_Spellings();
    Add_English_Agent_Nouns();
    Add_English_Words_From_Synonyms();
    Add_English_Relational_Words();
    Add_English_Verb_Forms();
    Add_Finnish_Genitives();
    Add_Finnish_Names();
    Name_Places_Of_Finnish_Dweller_Words();
    Add_Names_To_Rare_Words();
    Mark_Finnish_Partitive_Forms();

    Built built;
    size_t finnish_keys = 0, english_keys = 0;
    built.finnish_db = Write(finnish_lines_, built.english_wds, finnish_keys);
    built.english_db = Write(english_lines_, built.finnish_wds, english_keys);

    // Synonym lines for every English word the dictionary window can show:
    // the English headwords and the English entry lines.
    std::vector<Text> keys;
    for (const Line& l : english_lines_)
        if (l.headword.find(U'#') == Text::npos) keys.push_back(l.headword);
    for (const Line& l : finnish_lines_)
        for (const Group& g : l.groups)
            for (const Text& t : g.targets)
                keys.push_back(LCase(t));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const Text& k : keys) {
        Text line = Synonym_Line(src_.wordnet, k);
        // Only the terminator of the section may begin with "zzzzz".
        if (!line.empty() && !line.starts_with(U"zzzzz")) built.synonym_lines.push_back(line);
    }
    built.report = Report(finnish_keys, english_keys, built.synonym_lines.size());
    return built;
}

}  // namespace

Built Build_Dictionary(const Sources& sources) {
    return Builder(sources).Run();
}

}  // namespace quorva::mkdict
