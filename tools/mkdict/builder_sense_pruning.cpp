// Readings that the scores leave on a line but that the lookup would take for
// the common one: English phrases read better word by word, noun groups of
// Finnish adjectives that only echo them or are rare, and count-and-noun
// phrases.
#include <algorithm>
#include <set>

#include "mkdict/dictionary_builder.h"

namespace quorva::mkdict::build {

namespace {

// Prepositions that take a noun phrase after them: "in the house".
bool Is_Governing_Preposition(TextView word) {
    static const std::unordered_set<Text> prepositions = {
        U"about",  U"across", U"after",   U"against", U"along",   U"around", U"at",     U"before",
        U"behind", U"below",  U"beneath", U"beside",  U"between", U"by",     U"for",    U"from",
        U"in",     U"inside", U"into",    U"of",      U"on",      U"onto",   U"over",   U"through",
        U"to",     U"toward", U"towards", U"under",   U"upon",    U"with",   U"within", U"without"};
    return prepositions.count(Text(word)) > 0;
}

}  // namespace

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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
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

// An English noun of several words glossed by a Finnish verb phrase
// ("apples and oranges": verrata omenoita päärynöihin) names what one does
// with the words, not the things; taken whole in a sentence ("She eats
// apples and oranges.") it puts a verb where the objects stand. Such a
// translation goes, and a line left with none goes with it; the words are
// then translated one by one.
void Builder::Drop_Verb_Glosses_Of_Noun_Phrases() {
    std::unordered_set<Text> verbs;
    for (const Line& line : finnish_lines_) {
        bool verb = false, noun = false;
        for (const Group& g : line.groups) {
            verb = verb || g.class_digit == 3;
            noun = noun || g.class_digit == 1 || g.class_digit == 5;
        }
        if (verb && !noun) verbs.insert(line.headword);
    }
    std::erase_if(english_lines_, [&](Line& line) {
        if (line.headword.find(U' ') == Text::npos) return false;
        for (Group& g : line.groups) {
            if (g.class_digit != 1) continue;
            std::erase_if(g.targets, [&](const Text& t) {
                const std::vector<Text> words = Split_Words(t);
                return words.size() > 1 && verbs.count(words.front()) > 0;
            });
        }
        std::erase_if(line.groups, [](const Group& g) { return g.targets.empty(); });
        return line.groups.empty();
    });
}

// An English verb phrase glossed by a request in the second person plural
// ("call the police": soittakaa poliisi) is what one shouts, not the verb
// phrase: found through "called the police" it put an imperative where the
// sentence has its past ("hän soittakaa poliisi"). A translation whose first
// word ends in -kaa or -kää and is no Finnish headword of its own (unlike
// "alkaa", "purkaa") is such a request and goes, and a line left with none
// goes with it; the words are then translated one by one.
void Builder::Drop_Requests_Glossing_Verb_Phrases() {
    std::unordered_set<Text> finnish;
    for (const Line& line : finnish_lines_)
        finnish.insert(line.headword);
    std::erase_if(english_lines_, [&](Line& line) {
        if (line.headword.find(U' ') == Text::npos) return false;
        for (Group& g : line.groups)
            std::erase_if(g.targets, [&](const Text& t) {
                const std::vector<Text> words = Split_Words(t);
                if (words.empty()) return false;
                const Text& first = words.front();
                return first.size() > 4 && (first.ends_with(U"kaa") || first.ends_with(U"kää")) &&
                       finnish.count(first) == 0;
            });
        std::erase_if(line.groups, [](const Group& g) { return g.targets.empty(); });
        return line.groups.empty();
    });
}

}  // namespace quorva::mkdict::build
