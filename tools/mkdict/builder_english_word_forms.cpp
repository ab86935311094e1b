// Lines for English word forms and words that neither dictionary has: the
// irregular verb forms, British spellings, agent nouns, words read through
// their WordNet synonyms or the word they derive from, and the -s forms that
// give way to their verb.
#include <algorithm>
#include <map>
#include <set>

#include "mkdict/dictionary_builder.h"

namespace quorva::mkdict::build {

namespace {

// The third person in -s of a common English verb whose own line has only
// noun readings, far rarer than the verb ("works": a factory, kone), would
// keep the analyser from ever reading it as the verb: its line goes, and the
// analyser reads the form through its base, as a noun plural or a verb form,
// whichever the sentence settles. A noun in -ing keeps its line (finding,
// beginning): it is as often the noun as the verb's form.
constexpr int VerbOverFormFactor = 10;

// How much more often WordNet's tagged texts use the word that a regular
// form is made from than the form as a word of its own, for the form to read
// as that word.
constexpr int FormOverOwnWordFactor = 10;
// A past form that those texts use as a word of its own more than a few
// times (expected, needed, developed: "with more snow expected") keeps its
// own reading in front, unless the verb is this much commoner still (used).
constexpr int FewUsesOfAForm = 4;
constexpr int VerbOverUsedFormFactor = 50;

}  // namespace

void Builder::Drop_English_Forms_Shadowing_Verbs() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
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

// An English line of a regular word form whose own readings are far rarer
// than the word it is a form of reads as that word, so that the translator
// takes the main sense where the form stands for it:
// - the plural of a noun with a line, where the plural's line is a special
//   sense that WordNet knows as a word of its own (minutes: pöytäkirja) or
//   one that none of the singular's translations is, bare or in the plural
//   (points: vaihde, beside hundreds: sadat, of hundred: sata): the line
//   goes, and the lookup reads the plural through its singular (minuutit,
//   pisteet); a plural that WordNet uses about as often as its singular
//   keeps its line (glasses, arms), and so does a plain plural that only
//   chooses among the singular's senses (studies: tutkimukset);
// - the past of a verb with a line (wanted: etsintäkuulutettu): the verb's
//   translations go in front as a form of the verb (class 6, as the
//   irregular participles: a regular form in -ed is the past participle as
//   well as the simple past, and the rules make either from it), and the
//   line's own readings stay behind them.
// WordNet's tagged counts measure the two: the word's uses as a noun or a
// verb against all the uses of the form as it stands.
bool Builder::Reads_As_A_Sense_Of(const Text& finnish, const Line& line) const {
    // The base of the plural: the morphology's list, else the analyser's.
    Text base;
    if (auto plural = finnish_plurals_.find(finnish); plural != finnish_plurals_.end())
        base = plural->second;
    else if (src_.finnish_base_form && finnish.find(U' ') == Text::npos)
        base = src_.finnish_base_form(finnish);
    for (const Group& g : line.groups)
        for (const Text& t : g.targets)
            if (t == finnish || (!base.empty() && t == base)) return true;
    return false;
}

namespace {

// The Finnish passive past participle `participle` (hylätty, rekisteröity,
// suoritettu) is a form of the verb `verb` (hylätä, rekisteröidä,
// suorittaa): the stem before the participle's ending, its last letter
// aside, begins the verb. A reflexive in -tUA takes no object and makes no
// such participle (rekisteröityä).
bool Is_Passive_Participle_Of(const Text& participle, const Text& verb) {
    if (participle.find(U' ') != Text::npos || verb.find(U' ') != Text::npos) return false;
    if (verb.ends_with(U"tua") || verb.ends_with(U"tyä")) return false;
    Text stem;
    for (const char32_t* ending : {U"ttu", U"tty", U"tu", U"ty"})
        if (participle.ends_with(ending)) {
            stem = participle.substr(0, participle.size() - std::char_traits<char32_t>::length(ending));
            break;
        }
    if (stem.size() < 4) return false;
    const Text head = stem.substr(0, stem.size() - 1);
    return verb.size() > stem.size() && verb.starts_with(head);
}

// The main sense of the English verb takes a plain object ("Somebody ----s
// something", "... somebody") in WordNet's frames, and none of its frames
// goes without one (register, abandon; not boil, "the water boiled").
bool Main_Sense_Takes_An_Object(const WordNet& wn, const Text& verb) {
    static const std::set<int> plain_object = {8, 9, 10, 11};
    static const std::set<int> without_object = {1,  2,  3,  4,  6,  7,  12, 13, 22,
                                                 23, 26, 27, 28, 29, 32, 33, 34, 35};
    auto verbs = wn.senses.find('v');
    if (verbs == wn.senses.end()) return false;
    auto senses = verbs->second.find(verb);
    if (senses == verbs->second.end() || senses->second.empty()) return false;
    auto synset = wn.synsets.find(senses->second.front());
    if (synset == wn.synsets.end()) return false;
    const std::set<int>& frames = synset->second.frames;
    return std::any_of(frames.begin(), frames.end(), [](int f) { return plain_object.count(f) > 0; }) &&
           std::none_of(frames.begin(), frames.end(), [](int f) { return without_object.count(f) > 0; });
}

}  // namespace

// An English verb whose past is also an adjective of its own (registered:
// rekisteröity, abandoned: hylätty) is done by the Finnish verb of that
// participle: where the verb's group holds that verb behind a lead in -UA
// (register: ilmoittautua, which takes no object, before rekisteröidä;
// abandon: luopua before hylätä) and its main sense takes an object, it
// goes first, and the past and the other
// forms of the verb read it ("He registered the car": rekisteröi).
void Builder::Lead_With_The_Verb_Of_Its_Participle() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
    for (Line& line : english_lines_) {
        const Text& head = line.headword;
        if (head.find_first_of(U" #-") != Text::npos) continue;
        auto verb = std::find_if(line.groups.begin(), line.groups.end(),
                                 [](const Group& g) { return g.class_digit == 3; });
        if (verb == line.groups.end() || verb->targets.size() < 2 ||
            !Main_Sense_Takes_An_Object(src_.wordnet, head))
            continue;
        const Text past = English_Past(head, irregular_past_);
        auto own = at.find(past);
        if (past == head || own == at.end() || !past.ends_with(U"ed")) continue;
        const std::vector<Group>& past_groups = english_lines_[own->second].groups;
        auto adjective = std::find_if(past_groups.begin(), past_groups.end(), [](const Group& g) {
            return g.class_digit == 5 || g.class_digit == 9;
        });
        if (adjective == past_groups.end() || adjective->targets.empty()) continue;
        const Text& participle = adjective->targets.front();
        std::vector<Text>& targets = verb->targets;
        // Only a lead in -UA, mostly a verb that goes without an object or
        // takes another case (kiehua, luopua, ilmoittautua), gives way: a
        // lead that takes an object keeps its place before a participle of
        // a special sense (possessed: riivattu, smoked: savustettu).
        const Text& lead = targets.front();
        if (lead.find(U' ') != Text::npos || !(lead.ends_with(U"ua") || lead.ends_with(U"yä"))) continue;
        auto doer = std::find_if(targets.begin() + 1, targets.end(),
                                 [&](const Text& t) { return Is_Passive_Participle_Of(participle, t); });
        if (doer == targets.end()) continue;
        std::rotate(targets.begin(), doer, doer + 1);
        participle_verbs_fronted_++;
    }
}

void Builder::Read_Regular_Forms_As_Their_Word() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
    const WordNet& wn = src_.wordnet;
    auto group_of = [&](const Text& word, int class_digit) { return English_Group(at, word, class_digit); };
    std::vector<bool> drop(english_lines_.size(), false);
    for (size_t i = 0; i < english_lines_.size(); ++i) {
        Line& line = english_lines_[i];
        const Text& head = line.headword;
        if (head.find_first_of(U" #-") != Text::npos || line.groups.empty()) continue;
        const int own = wn.Count(head, 1) + wn.Count(head, 2) + wn.Count(head, 3) + wn.Count(head, 4);
        const bool only_nouns = std::all_of(line.groups.begin(), line.groups.end(),
                                            [](const Group& g) { return g.class_digit == 1; });
        const bool verb_reading = std::any_of(line.groups.begin(), line.groups.end(), [](const Group& g) {
            return g.class_digit == 3 || g.class_digit == 6 || g.class_digit == 7;
        });
        for (const Text& base : English_Regular_Bases(head)) {
            if (base == head || !at.count(base)) continue;
            if (only_nouns && group_of(base, 1) != nullptr && English_Plural(base, wn) == head &&
                wn.Count(base, 1) >= FormOverOwnWordFactor * (own + 1) &&
                (wn.Has_Lemma(head) ||
                 !Reads_As_A_Sense_Of(line.groups.front().targets.front(), english_lines_[at[base]]))) {
                drop[i] = true;
                break;
            }
            const Group* verb = group_of(base, 3);
            if (!verb_reading && verb != nullptr && !verb->targets.empty() &&
                English_Past(base, irregular_past_) == head &&
                wn.Count(base, 2) >= FormOverOwnWordFactor * (own + 1) &&
                (own <= FewUsesOfAForm || wn.Count(base, 2) >= VerbOverUsedFormFactor * (own + 1))) {
                line.groups.insert(line.groups.begin(), Group{6, verb->targets, 0});
                past_groups_fronted_++;
                break;
            }
        }
    }
    std::vector<Line> kept;
    kept.reserve(english_lines_.size());
    for (size_t i = 0; i < english_lines_.size(); ++i) {
        if (drop[i])
            plural_lines_dropped_++;
        else
            kept.push_back(std::move(english_lines_[i]));
    }
    english_lines_ = std::move(kept);
}

// Irregular simple pasts (class 7) and past participles (class 6) point at
// the Finnish verbs of their base. A form that is a headword of its own keeps
// its own line, unless the verb reading is clearly the commoner one (saw,
// found, thought): then the form's groups go first on that line. Such a line
// marks the word as a past form whichever group the lookup takes, so the
// form's own readings stay on it only behind the verb.
void Builder::Add_English_Verb_Forms() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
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
                        // An adjective of another sense than the noun's
                        // first keeps the lead that WordNet's first sense
                        // took over (doctoral: tohtorin, not lääkärin).
                        Text noun_word = noun->targets.front();
                        if (auto displaced = wordnet_displaced_leads_.find(base);
                            displaced != wordnet_displaced_leads_.end()) {
                            auto nouns = wn.senses.find('n');
                            if (nouns != wn.senses.end()) {
                                auto base_senses = nouns->second.find(base);
                                if (base_senses != nouns->second.end() && !base_senses->second.empty() &&
                                    base_senses->second.front() != p.target)
                                    noun_word = displaced->second;
                            }
                        }
                        const Text genitive = Finnish_Genitive_Of(noun_word);
                        if (genitive.empty()) continue;
                        target = genitive;
                        genitive_nouns.emplace(genitive, noun_word);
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

}  // namespace quorva::mkdict::build
