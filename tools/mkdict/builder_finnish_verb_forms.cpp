// Finnish verb lines and verb forms: the imperatives and the person forms on
// their stems, the English of verbs that say what befalls their subject, an
// English verb in front of every verb group, the short past passives, and the
// participles read as their verbs.
#include <algorithm>
#include <set>

#include "mkdict/dictionary_builder.h"

namespace quorva::mkdict::build {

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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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

}  // namespace quorva::mkdict::build
