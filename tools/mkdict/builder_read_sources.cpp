// Reading the packaged dictionaries and our hand-written lines into the graph
// of translation pairs: the evidence of each (headword, class, target) in both
// directions, the name pairs left out, and the reverse-only forms that the
// rules read better than a line would.
#include <algorithm>
#include <set>

#include "mkdict/dictionary_builder.h"

namespace quorva::mkdict::build {

namespace {

// Parts of speech of closed classes: their reading is the main one of a word
// that also has open-class readings (that, but, or, so).
bool Is_Closed_Pos(TextView pos) {
    return pos == U"conjunction" || pos == U"preposition" || pos == U"postposition" || pos == U"pronoun" ||
           pos == U"determiner" || pos == U"article" || pos == U"particle";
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

}  // namespace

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
                if (cls == 1)
                    for (const Text& gloss : entry.senses[s].glosses) {
                        Text word;
                        for (Char c : LCase(gloss) + U" ") {
                            if (Is_Letter(c)) {
                                word += c;
                            } else if (!word.empty()) {
                                eng_fin_gloss_words_[{head, cls, finnish_head}].insert(word);
                                word.clear();
                            }
                        }
                    }
                // An interjection or other function-word reading (boy!:
                // pojat) says nothing of the plural's being a word of its own.
                if (s == 0 && p == 0 && (cls == 1 || cls == 5)) finnish_first_choice_.insert(finnish_head);
                if (s == 0 && p == 0) eng_fin_first_.emplace(std::pair{head, cls}, finnish_head);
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

}  // namespace quorva::mkdict::build
