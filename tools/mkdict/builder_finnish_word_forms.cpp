// Lines for Finnish word forms of nouns and adjectives: the forms of the
// morphology's list, comparatives and superlatives, plurals, case stems,
// partitive marks, genitives and the adverbs in -sti.
#include <algorithm>
#include <optional>

#include "mkdict/dictionary_builder.h"

namespace quorva::mkdict::build {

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
void Builder::Add_Finnish_Inflected_Forms() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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

// A partitive singular of a noun that has a line of its own, led by its
// base's noun reading (lasta: child, vuotta: year), gets class 4 on that
// group: the lookup reads it as a noun and notes that the word is not in its
// base form, so that it becomes plural after a number ("kaksi lasta": two
// children) as a partitive found through its base does ("kaksi autoa").
// The form's other readings keep their classes.
void Builder::Mark_Finnish_Partitive_Forms() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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

// Genitive singular (class 6) and plural (class 7) forms of frequent nouns,
// pointing at the noun's English translations. Forms that the lookup finds
// by itself (the noun plus "n", longer than four letters) are left out, and
// so is any form that is a headword of its own, unless the hand-written list
// gives it: the list's reading replaces what the other direction's data made
// of the form (miesten: gentleman, for men's toilets, is "men's").
void Builder::Add_Finnish_Genitives() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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

// A Finnish adverb in -sti made from an adjective (tarkasti: tarkka, selvästi:
// selvä) is translated by the English adverb of the adjective's translation
// where the adverb's own data holds it (accurately, before "true", which only
// the other direction's data gives): of the adverb's translations, the one
// that is the -ly form of the adjective's earliest translation goes first.
void Builder::Put_Adverbs_Of_Adjectives_First() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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

}  // namespace quorva::mkdict::build
