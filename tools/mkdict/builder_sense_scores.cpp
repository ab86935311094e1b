// Scoring the senses: each candidate's evidence weighed by its frequency, by
// back-translation and by the agreement of the two directions, and the class
// groups of each headword ordered, so that a line's first group and first
// translation are its main reading.
#include <algorithm>
#include <cmath>
#include <set>

#include "mkdict/dictionary_builder.h"

namespace quorva::mkdict::build {

namespace {

// The commoner words of a frequency list, which alone the agreement of the
// two directions raises: the English list ranks base forms, the Finnish one
// word forms, among which an infinitive is one of many and ranks lower.
constexpr int CommonEnglishWordsForAgreement = 3000;
constexpr int CommonFinnishWordsForAgreement = 8000;

// The degree of a Finnish adjective headword by its ending: the superlative
// in -in (lähin, suurin), the comparative in -mpi (suurempi).
int Finnish_Degree(TextView word) {
    Text w(word);
    if (w.ends_with(U"mpi")) return 1;
    if (w.ends_with(U"in") && w.size() >= 4) return 2;
    return 0;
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

// The English-to-Finnish data lists an English noun's or adjective's senses
// in no useful order, and its first translation is often a rare or special
// one (people: kansa, sorry: köyhä). The translation met with
// the English word most often goes first: the Finnish word's frequency times
// the share of its own English translations that is the headword estimates
// how often the pair is met. It must be this many times the lead's estimate,
// and the Finnish word must give the headword as its main sense (half of
// its English at least).
constexpr double CommonerPairOfEnglish = 3.0;
constexpr double MainPairShare = 0.5;

// How much back-translation raises a score at most (by three quarters,
// when all that the target means is the headword): enough to part two
// translations of like weight, not to overturn the data's own order and the
// frequency of a clearly commoner word (iloinen: happy before glad).
constexpr double BackTranslationWeight = 0.75;

// How often Finnish text must use a translation that names an English noun's
// first WordNet sense, as a share of the lead's use, for it to go first: it
// may be the rarer word (lääkäri beside tohtori, a title that Finnish text
// writes before many names), but a word far rarer is a learned term.
constexpr double WordNetSenseFrequencyShare = 0.25;

// How much a Finnish verb's English translation keeps of its score when the
// English-to-Finnish data knows that English verb but never gives it for
// this Finnish one, while it does give another of its translations.
constexpr double UnconfirmedVerbWeight = 0.5;

// How often WordNet's tagged texts must use an English word as a verb for the
// other direction's data to give it a verb reading its own entries lack.
constexpr int MinTaggedVerbUses = 2;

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

}  // namespace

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

double Builder::Finnish_Pair_Share(const Text& finnish, int cls, const Text& english) const {
    auto own = fin_eng_own_.find(Clean_Headword(finnish, Language::Finnish));
    if (own == fin_eng_own_.end()) return 0;
    auto by = own->second.by_class.find(cls);
    if (by == own->second.by_class.end()) by = own->second.by_class.find(9);
    if (by == own->second.by_class.end()) return 0;
    double total = 0, back = 0;
    for (const auto& [t, ev] : by->second) {
        total += ev;
        if (t == english) back += ev;
    }
    return total > 0 ? back / total : 0;
}

bool Builder::Is_English_Plural(const Text& noun) const {
    const WordNet& wn = src_.wordnet;
    if (noun.find_first_of(U" #") != Text::npos) return false;
    if (wn.noun_exceptions.count(noun)) return true;
    // WordNet's usage domain "plural" on the word's main sense (people, police).
    if (auto nouns = wn.senses.find('n'); nouns != wn.senses.end()) {
        auto senses = nouns->second.find(noun);
        auto synset = senses == nouns->second.end() || senses->second.empty()
                          ? wn.synsets.end()
                          : wn.synsets.find(senses->second.front());
        if (synset != wn.synsets.end())
            for (const std::string& domain : synset->second.usage_domains) {
                auto d = wn.synsets.find(domain);
                if (d != wn.synsets.end() && std::find(d->second.words.begin(), d->second.words.end(),
                                                       Text(U"plural")) != d->second.words.end())
                    return true;
            }
    }
    for (const Text& base : English_Regular_Bases(noun))
        if (base != noun && English_Plural(base, wn) == noun && wn.Count(base, 1) > 0) return true;
    return false;
}

void Builder::Raise_Commonest_Pair(const Text& head, int cls, std::vector<std::pair<double, Text>>& scored) {
    const auto lead = std::max_element(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    if (lead->first >= HandWrittenFloor) return;
    // A plural English noun (people, citizens, children) is a plural in
    // Finnish too: the commonest nominative plural among the translations
    // leads where it is no rarer than the lead (ihmiset before kansa).
    if (cls == 1 && !finnish_plurals_.count(LCase(lead->second)) && Is_English_Plural(head)) {
        auto plural = scored.end();
        double plural_frequency = Finnish_Lemma_Frequency(LCase(lead->second), cls);
        for (auto it = scored.begin(); it != scored.end(); ++it) {
            if (!finnish_plurals_.count(it->second) || it->first >= HandWrittenFloor) continue;
            const double f = Finnish_Lemma_Frequency(it->second, cls);
            if (f >= plural_frequency) {
                plural = it;
                plural_frequency = f;
            }
        }
        if (plural != scored.end()) {
            plural->first = lead->first * (1.0 + CommonerPairLeadMargin);
            plurals_raised_++;
            return;
        }
    }
    // A word that is a function word as well is met mostly as that (kohta:
    // soon, beside a point; aika: quite, beside time): its frequency says
    // nothing of the pair, and such a lead keeps its place.
    auto function_word_too = [&](const Text& t) {
        auto own = fin_eng_own_.find(t);
        return own != fin_eng_own_.end() && own->second.by_class.count(9) && own->second.by_class.count(cls);
    };
    if (function_word_too(LCase(lead->second))) return;
    auto rate = [&](const Text& t, double& share) {
        share = 0;
        if (t.find(U' ') != Text::npos || t != LCase(t) || function_word_too(t)) return 0.0;
        share = Finnish_Pair_Share(t, cls, head);
        return share * Finnish_Lemma_Frequency(t, cls);
    };
    double lead_share = 0;
    const double lead_rate = rate(lead->second, lead_share);
    // A lead that the Finnish data gives mostly for the headword is a main
    // sense of it already (saksalainen: German, before saksa, the language).
    if (lead_share >= MainPairShare) return;
    auto best = scored.end();
    double best_rate = 0;
    for (auto it = scored.begin(); it != scored.end(); ++it) {
        double share = 0;
        const double r = rate(it->second, share);
        if (it == lead || share < MainPairShare || r <= best_rate) continue;
        best = it;
        best_rate = r;
    }
    if (best == scored.end() || best_rate < CommonerPairOfEnglish * lead_rate) return;
    best->first = lead->first * (1.0 + CommonerPairLeadMargin);
    main_pairs_raised_++;
}

void Builder::Raise_WordNet_Main_Sense(const Text& head, int cls,
                                       std::vector<std::pair<double, Text>>& scored) {
    if (cls != 1 || scored.size() < 2) return;
    const WordNet& wn = src_.wordnet;
    auto nouns = wn.senses.find('n');
    if (nouns == wn.senses.end()) return;
    auto senses = nouns->second.find(head);
    if (senses == nouns->second.end() || senses->second.size() < 2) return;
    auto main_synset = wn.synsets.find(senses->second.front());
    if (main_synset == wn.synsets.end()) return;
    // The other words of the first synset, one word each: "physician" and
    // "medico" beside "doctor", "tribunal" beside "court". Abbreviations and
    // names written with capitals ("MD", "Dr.") say nothing of a gloss.
    std::set<Text> synonyms;
    for (const Text& w : main_synset->second.words)
        if (w != head && w.find(U' ') == Text::npos && w == LCase(w) && w.size() >= 4) synonyms.insert(w);
    if (synonyms.empty()) return;
    // A translation names the first sense where the Finnish-to-English data
    // gives it one of those words too (lääkäri: doctor, physician), or where
    // the gloss of the English-to-Finnish sense that gives it holds one
    // (tuomioistuin: "tribunal established for the administration of justice").
    auto names_first_sense = [&](const Text& t) {
        const Text key = Clean_Headword(t, Language::Finnish);
        if (auto own = fin_eng_own_.find(key); own != fin_eng_own_.end())
            if (auto by = own->second.by_class.find(cls); by != own->second.by_class.end())
                for (const auto& [english, ev] : by->second)
                    if (synonyms.count(english)) return true;
        if (auto gloss = eng_fin_gloss_words_.find({head, cls, key}); gloss != eng_fin_gloss_words_.end())
            for (const Text& w : gloss->second)
                if (synonyms.count(w)) return true;
        return false;
    };
    const auto lead = std::max_element(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    if (lead->first >= HandWrittenFloor || names_first_sense(lead->second)) return;
    // Only the data's own first translation gives way: a lead that the
    // earlier steps raised over it by the Finnish data already stands for
    // the sense that text means (minister: ministeri, before pappi, the
    // data's first and WordNet's first sense).
    auto first = eng_fin_first_.find({head, cls});
    if (first == eng_fin_first_.end() || first->second != Clean_Headword(lead->second, Language::Finnish))
        return;
    // The commonest such translation goes first, where Finnish text uses it
    // at least a fraction as often as the lead: WordNet's order tells which
    // sense an English text means, not how common the Finnish word is.
    const double lead_frequency = Finnish_Lemma_Frequency(LCase(lead->second), cls);
    auto best = scored.end();
    double best_frequency = 0;
    // The Finnish word must mean the headword first in its own data
    // (lääkäri: doctor, tuomioistuin: court): a word whose first meaning is
    // another ("pimeä": dark, beside night; "pappi": priest, beside
    // minister) is no main translation of the headword.
    auto means_headword_first = [&](const Text& t) {
        auto order = fin_eng_sense_words_.find({t, cls});
        return order != fin_eng_sense_words_.end() && !order->second.empty() &&
               !order->second.front().empty() && order->second.front().front() == head;
    };
    for (auto it = scored.begin(); it != scored.end(); ++it) {
        if (it == lead || it->first >= HandWrittenFloor || it->second != LCase(it->second) ||
            it->second.find(U' ') != Text::npos || !names_first_sense(it->second) ||
            !means_headword_first(it->second))
            continue;
        const double f = Finnish_Lemma_Frequency(it->second, cls);
        if (f > best_frequency) {
            best = it;
            best_frequency = f;
        }
    }
    if (best == scored.end() || best_frequency < WordNetSenseFrequencyShare * lead_frequency) return;
    best->first = lead->first * (1.0 + CommonerPairLeadMargin);
    wordnet_displaced_leads_[head] = lead->second;
    wordnet_main_senses_raised_++;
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
            if (source == Language::English && (cls == 1 || cls == 5) && scored.size() > 1)
                Raise_Commonest_Pair(head, cls, scored);
            if (source == Language::English && cls == 1 && scored.size() > 1)
                Raise_WordNet_Main_Sense(head, cls, scored);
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
            // A name stays a name: where a name's group leads with a word in
            // lower case, a gloss of the data (Washington: osavaltio, the
            // state), and holds the name as written, the name goes first.
            // A Finnish name for the place stays (London: Lontoo).
            if (source == Language::English && cls == 2 && !scored.empty() &&
                scored.front().second == LCase(scored.front().second))
                std::stable_partition(scored.begin(), scored.end(), [&](const auto& c) {
                    return c.second != LCase(c.second) && LCase(c.second) == head;
                });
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

}  // namespace quorva::mkdict::build
