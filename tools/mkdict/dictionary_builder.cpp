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
//
// The main sense of an English noun or adjective is the translation met with
// it most often, by the Finnish word's frequency and the share of its own
// English that is the headword (sorry: pahoillaan, not köyhä); an English
// plural takes a Finnish plural (people: ihmiset), a regular form whose own
// line is a rare reading reads as its noun or verb (minutes, wanted), and a
// name stays a name (Washington, not osavaltio).
#include "mkdict/dictionary_builder.h"

#include <algorithm>
#include <initializer_list>

#include "lexicon/given_names.h"

namespace quorva::mkdict::build {

bool Is_Modal(TextView word) {
    static const std::unordered_set<Text> modals = {U"can",   U"could",  U"may",  U"might", U"must",
                                                    U"shall", U"should", U"will", U"would", U"ought"};
    return modals.count(Text(word)) > 0;
}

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

namespace {

bool Gloss_Has(const DictSense& sense, std::initializer_list<TextView> marks) {
    for (const Text& g : sense.glosses) {
        Text lower = LCase(g);
        for (TextView m : marks)
            if (lower.find(m) != Text::npos) return true;
    }
    return false;
}

}  // namespace

bool Gloss_Names_A_Given_Name(const DictSense& sense) {
    return Gloss_Has(sense, {U"given name", U"first name", U"etunimi"});
}

bool Gloss_Names_A_Person(const DictSense& sense) {
    return Gloss_Has(sense,
                     {U"given name", U"first name", U"surname", U"family name", U"etunimi", U"sukunimi"});
}

bool Gloss_Names_A_Place(const DictSense& sense) {
    return Gloss_Has(
        sense, {U"city", U"town", U"capital", U"country", U"municipality", U"region", U"island", U"river",
                U"lake", U"kaupunki", U"kunta", U"valtio", U"saari", U"joki", U"järvi"});
}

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

const Group* Adjective_Group(const Line& line) {
    if (!line.headword.ends_with(U"lainen") && !line.headword.ends_with(U"läinen")) return nullptr;
    if (line.groups.empty() || line.groups.front().class_digit != 1) return nullptr;
    for (const Group& g : line.groups)
        if (g.class_digit == 5) return &g;
    return nullptr;
}

Builder::Builder(const Sources& s) : src_(s) {
    finnish_sorted_ = s.finnish_frequency.words;
    std::sort(finnish_sorted_.begin(), finnish_sorted_.end());
    for (const TextView list :
         {Male_Given_Names(), Female_Given_Names(), English_Male_Given_Names(), English_Female_Given_Names()})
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
    for (const InflectedForm& f : s.finnish_inflected) {
        if (f.kind == U"imp 2sg") imperative_forms_.insert(f.form);
        if (f.kind == U"nom pl") finnish_plurals_.emplace(f.form, f.base);
    }
    // The modal verbs, which WordNet's exception list does not have.
    for (auto [base, past] : {std::pair{U"can", U"could"}, std::pair{U"will", U"would"},
                              std::pair{U"shall", U"should"}, std::pair{U"may", U"might"}})
        irregular_past_.emplace(base, past);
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
    Drop_Verb_Glosses_Of_Noun_Phrases();
    Drop_Requests_Glossing_Verb_Phrases();
    Put_Be_Participles_First();
    Put_English_Verbs_First();
    Drop_English_Forms_Shadowing_Verbs();
    Lead_With_The_Verb_Of_Its_Participle();
    Read_Regular_Forms_As_Their_Word();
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

}  // namespace quorva::mkdict::build

namespace quorva::mkdict {

Built Build_Dictionary(const Sources& sources) {
    return build::Builder(sources).Run();
}

}  // namespace quorva::mkdict
