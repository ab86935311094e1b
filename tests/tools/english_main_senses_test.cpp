// The main senses of frequent English words in the dictionary the build
// wrote: the reading that the English-to-Finnish lookup reaches for the word
// as it stands, from its own index line or, where the word has none, from the
// line of the word it is a regular form of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/text.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

struct Group {
    char class_digit;
    std::string first;  // the group's first translation, UTF-8
};
using Index = std::map<std::string, std::vector<Group>>;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// English.db read with the Finnish entry lines of finnish.wds: headword ->
// its class groups in order.
Index Read_English_Index(const fs::path& dir) {
    const std::string db = Slurp(dir / "English.db"), wds = Slurp(dir / "finnish.wds");
    Index index;
    std::istringstream in(db);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t semi = line.find(';');
        if (semi == std::string::npos) continue;
        std::vector<Group>& groups = index[To_Utf8(From_Cp1252(line.substr(0, semi)))];
        for (size_t i = semi + 1; i < line.size();) {
            const size_t colon = line.find(':', i);
            if (colon == std::string::npos || colon + 1 >= line.size()) break;
            const size_t p = std::stoul(line.substr(i, line.find_first_of(",:", i) - i), nullptr, 16) - 1;
            groups.push_back({line[colon + 1], To_Utf8(From_Cp1252(wds.substr(p, wds.find("\r\n", p) - p)))});
            i = colon + 2;
        }
    }
    return index;
}

// "digit:translation" of the word's main reading: its own line's first
// group, or for a word without a line the noun group of its singular (a
// plural in -s, -es, -ies) or the verb group of its base (a past in -ed, -d,
// -ied), as the lookup reads a form through its base; empty when none.
std::string Main_Sense(const Index& index, const std::string& word) {
    auto own = index.find(word);
    if (own != index.end() && !own->second.empty())
        return std::string(1, own->second.front().class_digit) + ":" + own->second.front().first;
    struct Form {
        const char* ending;
        const char* added;
        char wanted;
    };
    for (Form f : {Form{"ies", "y", '1'}, Form{"es", "", '1'}, Form{"s", "", '1'}, Form{"ied", "y", '3'},
                   Form{"ed", "", '3'}, Form{"d", "", '3'}}) {
        const std::string ending = f.ending;
        if (word.size() <= ending.size() + 1 || !word.ends_with(ending)) continue;
        auto base = index.find(word.substr(0, word.size() - ending.size()) + f.added);
        if (base == index.end()) continue;
        for (const Group& g : base->second)
            if (g.class_digit == f.wanted) return std::string(1, g.class_digit) + ":" + g.first;
    }
    return "";
}

TEST(EnglishMainSenses, FrequentWordsReadInTheirMainSense) {
    const fs::path dir = QUORVA_PROGRAM_DIR;
    if (!fs::exists(dir / "English.db") || !fs::exists(dir / "finnish.wds"))
        GTEST_SKIP() << "the dictionary files are not built in " << dir;
    const Index index = Read_English_Index(dir);
    ASSERT_FALSE(index.empty());
    const struct {
        const char* word;
        const char* main;  // class digit and first translation
    } cases[] = {
        // The Finnish word met with the English one most often, where the
        // data's first translation is a rare or special sense.
        {"people", "1:ihmiset"},    // not kansa
        {"sorry", "5:pahoillaan"},  // not köyhä
        // A plural is a plural in Finnish too.
        {"authorities", "1:viranomaiset"},  // not esivalta
        // A plural's own line gives way to its singular's main sense.
        {"minutes", "1:minuutti"},      // not pöytäkirja
        {"points", "1:piste"},          // not vaihde
        {"citizens", "1:kansalainen"},  // not kansa
        {"officials", "1:virkamies"},   // not virkakunta
        {"seconds", "1:sekunti"},       // not lisäannos
        {"heads", "1:pää"},             // not kruuna
        // A past tense is the verb's.
        {"wanted", "6:haluta"},       // not etsintäkuulutettu
        {"decided", "6:päättää"},     // not ilmeinen
        {"used", "6:käyttää"},        // not tottua
        {"failed", "6:epäonnistua"},  // not epäonnistunut
        // The translation of WordNet's first sense goes before the data's
        // first translation of another sense; a lead that the Finnish data
        // raised stays, and so does a relational adjective of the other sense.
        {"doctor", "1:lääkäri"},      // not tohtori, the holder of a doctorate
        {"court", "1:tuomioistuin"},  // not hovi, a sovereign's retinue
        {"doctoral", "5:tohtorin"},   // not lääkärin
        {"minister", "1:ministeri"},  // not kirkkoherra
        // The verb whose participle the past is as an adjective, before a
        // verb that takes no object.
        {"register", "3:rekisteröidä"},    // not ilmoittautua
        {"registered", "6:rekisteröidä"},  // not ilmoittautua
        {"abandoned", "6:hylätä"},         // not luopua
        {"adapt", "3:mukauttaa"},          // not sopeutua
        // A name stays a name.
        {"washington", "2:Washington"},  // not osavaltio
    };
    for (const auto& c : cases)
        EXPECT_EQ(Main_Sense(index, c.word), c.main) << c.word;
}

}  // namespace
}  // namespace quorva
