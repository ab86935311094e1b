// English word forms for the lines the generator derives: irregular past
// forms from WordNet's verb exception list, and the plural and simple past
// that a derived line needs. The exception list
// gives form -> base without saying which form is the simple past and which
// the past participle, and it also holds regular spellings (abetted,
// abetting); those are dropped and the rest is split by the shape of the
// forms of one verb.
#include <map>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

namespace {

bool Is_Regular(const Text& form, const Text& base) {
    if (form == base || form.ends_with(U"ing")) return true;
    // Present forms (has, is, chevies) and spellings with a hyphen or an apostrophe.
    if ((form.ends_with(U"s") && form != U"was") || form.find_first_of(U"-'") != Text::npos) return true;
    if (form == base + U"ed" || form == base + U"d" || form == base + U"s" || form == base + U"es")
        return true;
    if (!base.empty()) {
        Text stem = base.substr(0, base.size() - 1);
        if (base.back() == U'y' && (form == stem + U"ied" || form == stem + U"ies")) return true;
        if (form == base + base.back() + U"ed") return true;            // stopped
        if (base.back() == U'c' && form == base + U"ked") return true;  // panicked
        if (base.back() == U'e' && form == stem + U"ed") return true;
    }
    return false;
}

// sang/sung, began/begun: the form with "u" where the other has "a" is the participle.
bool Is_U_Variant(const Text& form, const std::vector<Text>& others) {
    for (auto& other : others) {
        if (other.size() != form.size() || other == form) continue;
        int differences = 0;
        bool a_to_u = false;
        for (size_t i = 0; i < form.size(); ++i)
            if (form[i] != other[i]) {
                differences++;
                a_to_u = form[i] == U'u' && other[i] == U'a';
            }
        if (differences == 1 && a_to_u) return true;
    }
    return false;
}

bool Has_A_Variant(const Text& form, const std::vector<Text>& others) {
    for (auto& other : others)
        if (Is_U_Variant(other, {form})) return true;
    return false;
}

bool Participle_Ending(const Text& form, bool several) {
    if (form.ends_with(U"en") || form.ends_with(U"wn") || form.ends_with(U"rn")) return true;
    return several && (form.ends_with(U"ne") || form.ends_with(U"ain"));
}

}  // namespace

std::vector<IrregularForm> Irregular_Verb_Forms(const WordNet& wordnet) {
    std::vector<Text> base_order;
    std::map<Text, std::vector<Text>> forms_of;
    std::unordered_set<Text> taken;
    for (auto& [form, bases] : wordnet.verb_exceptions) {
        if (bases.empty() || form.find(U' ') != Text::npos) continue;
        const Text& base = bases.front();
        if (Is_Regular(form, base) || !taken.insert(form).second) continue;
        if (!forms_of.count(base)) base_order.push_back(base);
        forms_of[base].push_back(form);
    }
    std::vector<IrregularForm> out;
    for (auto& base : base_order) {
        const std::vector<Text>& forms = forms_of[base];
        bool several = forms.size() > 1;
        for (auto& form : forms) {
            int class_digit = 7;
            if (Is_U_Variant(form, forms))
                class_digit = 6;
            else if (!Has_A_Variant(form, forms) && Participle_Ending(form, several))
                class_digit = 6;
            out.push_back({form, base, class_digit});
        }
    }
    return out;
}

namespace {

bool Is_English_Vowel(Char c) {
    return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u';
}

// The text before the last blank and the last word.
std::pair<Text, Text> Split_Last_Word(TextView phrase) {
    size_t blank = phrase.rfind(U' ');
    if (blank == TextView::npos) return {U"", Text(phrase)};
    return {Text(phrase.substr(0, blank + 1)), Text(phrase.substr(blank + 1))};
}

// One short vowel before a final consonant in a word of one syllable: the
// consonant doubles before an ending (stop: stopped, big: bigger).
bool Doubles_Final_Consonant(const Text& word) {
    const size_t n = word.size();
    const Char last = word.back();
    int vowel_groups = 0;
    for (size_t i = 0; i < n; ++i)
        if (Is_English_Vowel(word[i]) && (i == 0 || !Is_English_Vowel(word[i - 1]))) vowel_groups++;
    return vowel_groups == 1 && n >= 3 && !Is_English_Vowel(last) && last != U'w' && last != U'x' &&
           last != U'y' && Is_English_Vowel(word[n - 2]) && !Is_English_Vowel(word[n - 3]);
}

}  // namespace

namespace {

// The synset of the word's main noun sense, or null.
const WordNetSynset* Main_Noun_Synset(const Text& word, const WordNet& wordnet) {
    auto nouns = wordnet.senses.find('n');
    if (nouns == wordnet.senses.end()) return nullptr;
    auto senses = nouns->second.find(word);
    if (senses == nouns->second.end() || senses->second.empty()) return nullptr;
    auto synset = wordnet.synsets.find(senses->second.front());
    return synset == wordnet.synsets.end() ? nullptr : &synset->second;
}

// A word in -s whose main sense is used in the plural as it stands, by
// WordNet's usage domain "plural" (headquarters, remains, scissors, not
// headquarterses). A word of the domain without the -s is a singular as
// often (firework, stocking).
bool Plural_As_It_Stands(const Text& word, const WordNet& wordnet) {
    if (!word.ends_with(U"s")) return false;
    const WordNetSynset* synset = Main_Noun_Synset(word, wordnet);
    if (synset == nullptr) return false;
    for (const std::string& domain : synset->usage_domains) {
        auto d = wordnet.synsets.find(domain);
        if (d != wordnet.synsets.end() && std::find(d->second.words.begin(), d->second.words.end(),
                                                    Text(U"plural")) != d->second.words.end())
            return true;
    }
    return false;
}

}  // namespace

Text English_Plural(TextView noun, const WordNet& wordnet) {
    auto [before, word] = Split_Last_Word(noun);
    if (word.empty()) return Text(noun);
    Text lower = LCase(word);
    // noun.exc maps plurals to singulars: the plural of a singular is found backwards.
    for (auto& [plural, singular] : wordnet.noun_exceptions)
        if (singular == lower && plural != lower && plural.find(U' ') == Text::npos) return before + plural;
    if (Plural_As_It_Stands(lower, wordnet)) return Text(noun);
    const size_t n = word.size();
    const Char last = lower.back();
    Text out;
    // WordNet finds "-men" by a rule, not by an exception line (women, firemen);
    // words that only end in the letters keep "-s" (humans, Germans).
    static const std::unordered_set<Text> not_man = {
        U"human",   U"german",  U"roman",  U"shaman", U"talisman", U"caiman", U"cayman",
        U"ottoman", U"walkman", U"dolman", U"ataman", U"brahman",  U"hetman", U"desman"};
    // A singular in -ies is its own plural (species, series).
    if (lower.ends_with(U"ies"))
        out = word;
    else if (lower.ends_with(U"man") && !not_man.count(lower))
        out = word.substr(0, n - 3) + Text(word.substr(n - 3, 1)) + U"en";
    else if (last == U'y' && n > 1 && !Is_English_Vowel(lower[n - 2]))
        out = word.substr(0, n - 1) + U"ies";
    else if (last == U's' || last == U'x' || last == U'z' || lower.ends_with(U"ch") || lower.ends_with(U"sh"))
        out = word + U"es";
    else
        out = word + U"s";
    return before + out;
}

Text English_Past(TextView verb, const std::unordered_map<Text, Text>& irregular_past) {
    size_t blank = verb.find(U' ');
    Text word(verb.substr(0, blank));
    Text rest = blank == TextView::npos ? Text() : Text(verb.substr(blank));
    if (word.empty()) return Text(verb);
    if (auto it = irregular_past.find(word); it != irregular_past.end()) return it->second + rest;
    // Verbs whose past is the base itself; WordNet's exception list leaves them out.
    static const std::unordered_set<Text> unchanged = {
        U"beat", U"bet",  U"burst", U"cast",   U"cost",   U"cut",   U"fit",
        U"hit",  U"hurt", U"let",   U"put",    U"quit",   U"read",  U"set",
        U"shed", U"shut", U"split", U"spread", U"thrust", U"upset", U"broadcast"};
    if (unchanged.count(word)) return word + rest;
    const size_t n = word.size();
    const Char last = word.back();
    if (last == U'e') return word + U"d" + rest;
    if (last == U'y' && n > 1 && !Is_English_Vowel(word[n - 2])) return word.substr(0, n - 1) + U"ied" + rest;
    if (Doubles_Final_Consonant(word)) return word + last + U"ed" + rest;
    return word + U"ed" + rest;
}

Text English_Comparison(TextView adjective, bool superlative, const WordNet& wordnet,
                        const FrequencyList& english) {
    const Text word(adjective);
    const Text analytic = (superlative ? U"most " : U"more ") + word;
    if (word.empty() || word.find_first_of(U" -") != Text::npos) return analytic;
    if (auto it = wordnet.adjective_degrees.find(word); it != wordnet.adjective_degrees.end()) {
        const Text& form = superlative ? it->second.second : it->second.first;
        if (!form.empty()) return form;
    }
    const size_t n = word.size();
    const Char last = word.back();
    const Text ending = superlative ? U"est" : U"er";
    Text form;
    if (last == U'e')
        form = word + ending.substr(1);
    else if (last == U'y' && n > 1 && !Is_English_Vowel(word[n - 2]))
        form = word.substr(0, n - 1) + U"i" + ending;
    else if (Doubles_Final_Consonant(word))
        form = word + last + ending;
    else
        form = word + ending;
    // English writes the ending only on short adjectives; the frequency list
    // tells which forms are in use (deeper, but not "beautifuller").
    return english.Score(form) > 0 ? form : analytic;
}

// The plural of a Finnish noun's translation among the others of its group:
// an English word for a group whose members are another of the group's
// translations (poliisi: police, policeman; police is the force, a
// policeman one of it) is the plural of the Finnish word as it stands
// ("poliisit": police, not polices); else English_Plural.
Text English_Plural_In_Group(const Text& noun, const std::vector<Text>& group, const WordNet& wordnet) {
    if (noun.find(U' ') == Text::npos) {
        if (const WordNetSynset* synset = Main_Noun_Synset(LCase(noun), wordnet))
            for (const std::string& member : synset->members) {
                auto m = wordnet.synsets.find(member);
                if (m == wordnet.synsets.end()) continue;
                for (const Text& other : group)
                    if (other != noun && std::find(m->second.words.begin(), m->second.words.end(),
                                                   LCase(other)) != m->second.words.end())
                        return noun;
            }
    }
    return English_Plural(noun, wordnet);
}

}  // namespace quorva::mkdict
