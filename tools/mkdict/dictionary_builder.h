// The dictionary builder's shared parts: the graph of translation pairs
// that both packaged directions fill, the lines and class groups that the
// passes order, and the builder whose passes these files hold: reading the
// sources (builder_read_sources.cpp), scoring the senses and choosing each
// line's main reading (builder_sense_scores.cpp), dropping readings that the
// scores left (builder_sense_pruning.cpp), the Finnish word forms
// (builder_finnish_word_forms.cpp, builder_finnish_verb_forms.cpp), the
// English word forms (builder_english_word_forms.cpp), the names
// (builder_names.cpp) and the files written (builder_write.cpp). The order of
// the passes is Builder::Run in dictionary_builder.cpp.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict::build {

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
inline constexpr double HandWrittenEvidence = 100000.0;
inline constexpr double HandWrittenFloor = 900.0;

// The commonest words, whose place as a verb's leading translation the
// agreement leaves alone: the first two hundredth of a frequency list (a
// hundred words of twenty thousand: get, go, have).
inline constexpr size_t CommonestShareOfList = 200;
// An English verb that WordNet's tagged texts use this often is one of the
// commonest too (move, see, take).
inline constexpr int CommonestVerbUses = 250;

struct Group {
    int class_digit = 0;
    std::vector<Text> targets;
    double score = 0;
};
struct Line {
    Text headword;
    std::vector<Group> groups;
};

// Where each headword of `lines` stands (its last line where it has more).
inline std::unordered_map<Text, size_t> Positions_By_Headword(const std::vector<Line>& lines) {
    std::unordered_map<Text, size_t> at;
    for (size_t i = 0; i < lines.size(); ++i)
        at[lines[i].headword] = i;
    return at;
}

// The modal verbs: WordNet knows them only in other senses (can = to tin).
bool Is_Modal(TextView word);

// The degree of an English adjective or adverb as written: 2 for a
// superlative (nearest, most beautiful, best), 1 for a comparative (nearer,
// more beautiful, better), 0 otherwise. A form in -est or -er counts only
// when WordNet knows its base as an adjective or adverb (forest and water
// are no degree forms).
int English_Degree(TextView word, const WordNet& wordnet);

// The gloss of a sense says that the word is a given name.
bool Gloss_Names_A_Given_Name(const DictSense& sense);

// The gloss of a sense says that the word is a person's name.
bool Gloss_Names_A_Person(const DictSense& sense);

// The gloss of a sense says that the name is a place.
bool Gloss_Names_A_Place(const DictSense& sense);

// The headwords that an English word may be a regular form of: a verb's
// past or -ing form, a noun's plural, an adjective's comparative or
// superlative, an adverb in -ly (based: base, stopped: stop, cities: city,
// larger: large, quickly: quick).
std::vector<Text> English_Regular_Bases(const Text& word);

// The words of a text between its blanks.
std::vector<Text> Split_Words(TextView s);

// The adjective group of a word in -lainen/-läinen that reads first as a
// noun (suomalainen: Finn, then Finnish; helsinkiläinen): such a word before
// its noun, in any case, is the adjective. None for any other line: the
// adjective reading of another noun is often a side one (varat: funds, vara:
// spare), which a chain of genitives would take.
const Group* Adjective_Group(const Line& line);

// The English of a first- or second-person verb form ("pres 1pl", "past 2sg")
// for one translation of the verb: the pronoun and the verb in the tense.
Text English_Person_Form(const Text& kind, const Text& verb,
                         const std::unordered_map<Text, Text>& irregular_past);

class Builder {
  public:
    explicit Builder(const Sources& s);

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
    // The words of the glosses of the English-to-Finnish senses that give an
    // English noun each Finnish translation (English headword, class, Finnish
    // headword), lower case.
    std::map<std::tuple<Text, int, Text>, std::set<Text>> eng_fin_gloss_words_;
    // The Finnish headword that the English-to-Finnish data gives an English
    // headword first, in its first sense (English headword, class).
    std::map<std::pair<Text, int>, Text> eng_fin_first_;
    // English nouns whose lead a translation of WordNet's first sense took
    // over -> the lead it took over (doctor: tohtori), which the relational
    // adjective of another sense keeps (doctoral: tohtorin).
    std::unordered_map<Text, Text> wordnet_displaced_leads_;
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
    // The nominative plurals of the morphology's list -> their base (ihmiset: ihminen).
    std::unordered_map<Text, Text> finnish_plurals_;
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
    int main_pairs_raised_ = 0, wordnet_main_senses_raised_ = 0, plurals_raised_ = 0,
        plural_lines_dropped_ = 0, past_groups_fronted_ = 0, participle_verbs_fronted_ = 0;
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
    // The share of a Finnish word's own English translations in the
    // Finnish-to-English data that is `english`, in the class, or among its
    // function-word readings where it has no such class (pahoillaan: sorry).
    double Finnish_Pair_Share(const Text& finnish, int cls, const Text& english) const;
    // An English noun that is a plural: as it stands (people, police),
    // irregular (children) or the regular plural of a noun (citizens).
    bool Is_English_Plural(const Text& noun) const;
    // The translation of an English noun or adjective that is met with it
    // most often goes first: a Finnish plural for an English plural (people:
    // ihmiset before kansa), else the commonest pair (sorry: pahoillaan).
    void Raise_Commonest_Pair(const Text& head, int cls, std::vector<std::pair<double, Text>>& scored);
    // The translation of an English noun that names the noun's first WordNet
    // sense goes first where the lead names another (doctor: lääkäri, the
    // physician, before tohtori, the holder of a doctorate).
    void Raise_WordNet_Main_Sense(const Text& head, int cls, std::vector<std::pair<double, Text>>& scored);
    void Add_English_Verb_Forms();
    // True when a Finnish translation of a plural is one of the translations
    // of its singular's line, or the plural of one (sadat: sata).
    bool Reads_As_A_Sense_Of(const Text& finnish, const Line& line) const;
    // Regular English plurals and pasts whose own lines are rare readings
    // read as their noun or verb (minutes: minuutti, wanted: haluta).
    void Read_Regular_Forms_As_Their_Word();
    // An English verb leads with the Finnish verb whose passive participle
    // translates its past as an adjective (register: rekisteröidä).
    void Lead_With_The_Verb_Of_Its_Participle();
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
    void Drop_Verb_Glosses_Of_Noun_Phrases();
    void Drop_Requests_Glossing_Verb_Phrases();
    std::string Write(std::vector<Line>& lines, std::string& wds, size_t& keys) const;
    std::string Report(size_t finnish_keys, size_t english_keys, size_t synonyms) const;
};

}  // namespace quorva::mkdict::build
