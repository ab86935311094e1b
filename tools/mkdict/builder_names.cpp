// Names: a name that lost its name-to-name pairs passes through as it is, a
// name does not stand for a commoner plural, the names of the Finnish
// morphology and the words of a place's people read as names, and a rare
// word written with a capital reads as a name.
#include <algorithm>

#include "mkdict/dictionary_builder.h"

namespace quorva::mkdict::build {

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

// A name whose key is the regular plural of a commoner English noun
// ("Numbers", the book of the Bible; "Judges", "Windows") would stand for that
// plural in every text: a line with nothing but the name is dropped, and the
// lookup finds the plural through its singular (numbers: numerot).
void Builder::Drop_Names_Shadowing_Plurals() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(english_lines_);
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

namespace {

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

}  // namespace

// A Finnish word of a place's people in -lainen or -läinen (helsinkiläinen)
// whose English in the data is no English word but the place's name made an
// adjective in lower case ("helsinkian") reads as the place's name, as
// English says it before a noun (a Helsinki company); the analyser reads a
// word of the kind without a line so too (turkulainen: Turku). The place is
// the line, with a name, of the letters before the ending.
void Builder::Name_Places_Of_Finnish_Dweller_Words() {
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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
    std::unordered_map<Text, size_t> at = Positions_By_Headword(finnish_lines_);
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

}  // namespace quorva::mkdict::build
