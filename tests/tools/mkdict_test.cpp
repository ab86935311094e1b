// The dictionary generator: cleaning and classes of the packaged data, the
// order of translations, the index and entry file layout, the inflected-form
// lines, and a check of the dictionary files the build wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {
namespace {

namespace fs = std::filesystem;

std::string Base64_Number(size_t n) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    do {
        s.insert(s.begin(), alphabet[n % 64]);
        n /= 64;
    } while (n > 0);
    return s;
}

// A dictd index and data text from entry texts: the index gives each entry's
// base-64 offset and length in the data.
std::pair<std::string, std::string> Dictd_Of(const std::vector<std::string>& entries) {
    std::string data, index;
    for (const std::string& e : entries) {
        index += e.substr(0, e.find(' ')) + "\t" + Base64_Number(data.size()) + "\t" +
                 Base64_Number(e.size()) + "\n";
        data += e;
    }
    return {index, data};
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- cleaning and classes ---------------------------------------------------

TEST(MkdictCleaning, TranslationsAreCleanTargetWords) {
    struct Case {
        const char32_t* raw;
        Language target;
        int cls;
        bool keep_case;
        const char32_t* expected;
    };
    const Case cases[] = {
        {U"acromegaly#Englanti", Language::English, 1, false, U"acromegaly"},
        {U"#Englanti", Language::English, 1, false, U""},
        {U"Bardet&ndash;Biedl", Language::English, 1, false, U"bardet\u2013biedl"},
        {U"to look after", Language::English, 3, false, U"look after"},
        {U"a house", Language::English, 1, false, U"house"},
        {U"the same", Language::English, 5, false, U"the same"},
        {U"soittaa (puhelimella)", Language::Finnish, 3, false, U"soittaa"},
        {U"No buts or ifs!", Language::English, 1, false, U""},
        {U"olla …[[-vuotias]]", Language::Finnish, 3, false, U""},
        {U"first; second", Language::English, 1, false, U""},
        {U"\u0101", Language::Finnish, 1, false, U""},
        {U"-ko", Language::Finnish, 9, false, U""},
        {U"one two three four five", Language::English, 1, false, U""},
        {U"Helsinki", Language::Finnish, 2, true, U"Helsinki"},
        {U"Monday", Language::English, 1, false, U"monday"},
        {U"I mean", Language::English, 9, false, U"I mean"},
        {U"  house  ", Language::English, 1, false, U"house"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(To_Utf8(Clean_Translation(c.raw, c.target, c.cls, c.keep_case)), To_Utf8(c.expected))
            << To_Utf8(c.raw);
}

TEST(MkdictCleaning, HeadwordsAreLowerCaseWithArticlesAsHash) {
    const std::pair<const char32_t*, const char32_t*> english[] = {
        {U"in the middle of", U"in # middle of"},
        {U"a lot", U"a lot"},
        {U"House", U"house"},
        {U"-gamy", U""},
        {U"C#", U""},
        {U"x;y", U""},
        {U"one two three four five six", U""},
        {U"take  a   look", U"take # look"},
    };
    for (auto& [raw, expected] : english)
        EXPECT_EQ(To_Utf8(Clean_Headword(raw, Language::English)), To_Utf8(expected)) << To_Utf8(raw);
    EXPECT_EQ(Clean_Headword(U"Ääni", Language::Finnish), U"ääni");
    EXPECT_EQ(Clean_Headword(U"the end", Language::Finnish), U"the end");  // no articles in Finnish
}

TEST(MkdictCleaning, PartsOfSpeechMapToClassDigits) {
    const std::pair<const char32_t*, int> cases[] = {
        {U"n", 1},
        {U"pn", 2},
        {U"v", 3},
        {U"adj", 5},
        {U"numeral", 5},
        {U"adv", 9},
        {U"pronoun", 9},
        {U"conjunction", 9},
        {U"", 9},
        {U"prefix", 0},
        {U"suffix", 0},
        {U"proverb", 0},
        {U"abbreviation", 0},
        {U"symbol", 0},
    };
    for (auto& [pos, cls] : cases)
        EXPECT_EQ(Class_Of_Pos(pos), cls) << To_Utf8(pos);
}

TEST(MkdictCleaning, IndexKeysHaveThreeCharacters) {
    EXPECT_EQ(Index_Key(U"a"), U"a; ");
    EXPECT_EQ(Index_Key(U"on"), U"on;");
    EXPECT_EQ(Index_Key(U"to be"), U"to ");
    EXPECT_EQ(Index_Key(U"talo"), U"tal");
}

TEST(MkdictSources, DictdEntriesKeepSensesAndDropGlossMarkers) {
    // Offsets and lengths are dictd base-64 numbers.
    EXPECT_EQ(Decode_Base64_Number("A"), 0);
    EXPECT_EQ(Decode_Base64_Number("BA"), 64);
    EXPECT_EQ(Decode_Base64_Number("?"), -1);
    auto [index, data] = Dictd_Of({"00databaseinfo x\n", "talo /t/ <n>\nhouse, home\nasuinrakennus\n",
                                   "house /h/ <n>\n1. huone\nastrology: a division\n2. talo 2.\nhuman abode\n"
                                   " 3.\na business\n"});
    std::vector<DictEntry> entries = Parse_Dictd(index, data);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].headword, U"talo");
    EXPECT_EQ(entries[0].pos, U"n");
    ASSERT_EQ(entries[0].senses.size(), 1u);
    EXPECT_EQ(entries[0].senses[0].translations, (std::vector<Text>{U"house", U"home"}));
    ASSERT_EQ(entries[1].senses.size(), 2u);
    EXPECT_EQ(entries[1].senses[1].translations, (std::vector<Text>{U"talo"}));
    EXPECT_EQ(entries[1].senses[1].glosses, (std::vector<Text>{U"human abode", U"a business"}));
}

TEST(MkdictSources, FinnishGenitiveCandidates) {
    auto first = [](const char32_t* noun, bool plural) {
        auto c = Finnish_Genitive_Candidates(noun, plural);
        return c.empty() ? std::string() : To_Utf8(c.front());
    };
    EXPECT_EQ(first(U"vesi", false), "veden");
    EXPECT_EQ(first(U"ihminen", false), "ihmisen");
    EXPECT_EQ(first(U"puhelin", false), "puhelimen");
    EXPECT_EQ(first(U"kirje", false), "kirjeen");
    EXPECT_EQ(first(U"ihminen", true), "ihmisten");
    EXPECT_EQ(first(U"talo", true), "talojen");
    EXPECT_EQ(first(U"maa", true), "maiden");
    auto kauppa = Finnish_Genitive_Candidates(U"kauppa", false);
    EXPECT_NE(std::find(kauppa.begin(), kauppa.end(), U"kaupan"), kauppa.end());
}

// ---- the build on a small fixture ---------------------------------------------

// A dictd pair written from entry texts: the index gives each entry's base-64
// offset and length in the data file, which is plain text (read like the
// packaged gzip data).
void Write_Dictd(const fs::path& folder, const std::string& name, const std::vector<std::string>& entries) {
    auto [index, data] = Dictd_Of(entries);
    std::ofstream(folder / ("freedict-" + name + ".index"), std::ios::binary) << index;
    std::ofstream(folder / ("freedict-" + name + ".dict.dz"), std::ios::binary) << data;
}

class MkdictBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mkdict_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        Write_Dictd(dir_, "fin-eng",
                    {
                        "talo /t/ <n>\nhouse, home\nrakennus\n",
                        "vesi /v/ <n>\nwater\nneste\n",
                        "juosta /j/ <v>\nrun\nliikkua\n",
                        "lajitella /l/ <v>\nsort\njärjestää\n",
                        "kaunis /k/ <adj>\n1. beautiful, pretty 2.\nnäyttävä\n 3.\nhieno\n",
                        "Helsinki /h/ <pn>\nHelsinki\npääkaupunki\n",
                        "ismi /i/ <suffix>\nism\npääte\n",
                        "mutta /m/ <conjunction>\nbut\nsidesana\n",
                        "mutta /m/ <n>\nNo buts or ifs!\nvastaväite\n",
                        "ei /e/ <v>\nnot\nkieltosana\n",
                        "saha /s/ <n>\nsaw\ntyökalu\n",
                        "lehtinen /l/ <n>\nleaflet\npieni lehti\n",
                        "pukki /p/ <n>\nbilly goat\nuroskauris\n",
                        "jukka /j/ <n>\nyucca\nkasvi\n",
                        "nähdä /n/ <v>\nsee\naisti\n",
                        "mennä /m/ <v>\ngo\nliike\n",
                        "lapsi /l/ <n>\nchild, kid\nnuori ihminen\n",
                        "kirja /k/ <n>\nbook\nteos\n",
                        "punainen /p/ <adj>\nred\nväri\n",
                        "punainen /p/ <n>\nred\nväri\n",
                        "sininen /s/ <n>\nblue\nväri\n",
                        "sininen /s/ <adj>\nblue, azure\nväri\n",
                        "vanha /v/ <adj>\nold\niäkäs\n",
                        "vanha /v/ <n>\nold-timer\nvanhus\n",
                        "kirjo /k/ <n>\nspectrum\nspektri\n",
                        "lukea /l/ <v>\nread\ntulkita kirjoitusta\n",
                        "lukki /l/ <n>\nharvestman\nhämähäkkieläin\n",
                        "tuli /t/ <n>\nfire\nliekki\n",
                        "tulla /t/ <v>\ncome\nsaapua\n",
                        "olla /o/ <v>\nbe\nolemassaolo\n",
                        "vuosi /v/ <n>\nyear\najanjakso\n",
                        "housu /h/ <n>\ntrouser leg\nlahje\n",
                        "housut /h/ <n>\ntrousers\nvaate\n",
                        "Liisa /l/ <pn>\nElizabeth\nnaisen etunimi\n",
                        "Pietari /p/ <pn>\nSaint Petersburg\nVenäjän toiseksi suurin kaupunki\n",
                        "Ruotsi /r/ <pn>\nSweden\nvaltio Pohjois-Euroopassa\n",
                        "urpo /u/ <n>\nidiot\nhölmö\n",
                        "kausi /k/ <n>\nseason\najanjakso\n",
                        "kautta /k/ <postposition>\nvia, through\njonkin läpi\n",
                        "lähin /l/ <adj>\nimmediate, nearest\netäisyydeltään lyhin\n",
                        "avoin /a/ <adj>\nopen, forest\nauki\n",
                        "nykyhetki /n/ <n>\npresent, moment, now\naika\n",
                        "lahja /l/ <n>\npresent\nannettu esine\n",
                        "piha /p/ <n>\nyard\npihamaa\n",
                        "katu /k/ <n>\nstreet\ntie\n",
                        "turva /t/ <n>\nsecurity\nsuoja\n",
                        "mainos /m/ <n>\nad, advertisement\nilmoitus\n",
                        "luoda /l/ <v>\ncreate\ntehdä\n",
                        "hoitaa /h/ <v>\ncare for\nhuolehtia\n",
                        "heila /h/ <n>\nsweetheart\nrakastettu\n",
                        "merkeli /m/ <n>\nmarl\nmaalaji\n",
                        "Merkel /m/ <pn>\nMerkel\nsukunimi\n",
                        "jeeppi /j/ <n>\njeep\nauto\n",
                        "ankara /a/ <adj>\nsevere\ntiukka\n",
                        "lentoemäntä /l/ <n>\nflight attendant\nammatti\n",
                        "raha /r/ <n>\nmoney\nmaksuväline\n",
                        "rahaa /r/ <v>\nincuse\nlyödä kuva\n",
                        "kanta /k/ <n>\nbase\npohja\n",
                        "kantaa /k/ <v>\ncarry\nviedä\n",
                        "johtaa /j/ <v>\nlead\nolla edellä\n",
                        "voittaa /v/ <v>\n1. beat, defeat\nolla parempi\n2. win\nsaada voitto\n",
                        "Suomi /s/ <pn>\nFinland\nvaltio\n",
                        "suomi /s/ <n>\nFinnish\nkieli\n",
                        "nainen /n/ <n>\nwoman, lady\naikuinen\n",
                        "ihminen /i/ <n>\nhuman, person\nolento\n",
                        "ihmiset /i/ <n>\npeople\njoukko\n",
                    });
        Write_Dictd(
            dir_, "eng-fin",
            {
                "run /r/ <v>\n1. lajitella\nagriculture: to sort\n2. juosta, kilpailla\nto compete\n"
                "3. juosta\nto move quickly\n",
                "house /h/ <n>\n1. huone\nastrology: a division\n2. talo 2.\nhuman abode\n 3.\nfirm\n",
                "water /w/ <n>\nvesi#Suomi\nliquid\n",
                "saw /s/ <n>\nsaha\ntool\n",
                "see /s/ <v>\nnähdä\nperceive\n",
                "go /g/ <v>\nmennä\nmove\n",
                "going to /g/ <phraseologicalUnit>\naikoa\nintend\n",
                "going on /g/ <phraseologicalUnit>\ntapahtua\nhappen\n",
                "in the middle of /i/ <phraseologicalUnit>\nkeskellä\namid\n",
                "a /a/ <n>\naa\nthe letter\n",
                "beautiful /b/ <adj>\nloistava, kaunis\npleasing\n",
                "sleep /s/ <v>\nnukkua\nrest\n",
                "sleep in /s/ <v>\nnukkua pommiin\nto sleep late\n",
                "give /g/ <v>\nantaa\nhand over\n",
                "give in /g/ <v>\nantaa periksi\nsurrender\n",
                "look /l/ <v>\nnäyttää, katsoa\nappear\n",
                "look for /l/ <v>\netsiä\nsearch\n",
                "come /c/ <v>\ntulla\nmove\n",
                "come to /c/ <v>\ntulla\nreach\n",
                "on the table /o/ <phraseologicalUnit>\nesillä, pöydällä\nunder discussion\n",
                "in the end /i/ <phraseologicalUnit>\nlopulta\nfinally\n",
                "do you speak English /d/ <phraseologicalUnit>\n1. puhutko englantia?\nEnglish specifically\n"
                "2. puhutko suomea\nthe foreign language\n",
                "offspring /o/ <n>\njälkeläiset, lapset\nprogeny\n",
                "subdivision /s/ <n>\nalaosasto, talot\npart\n",
                "Elizabeth /e/ <pn>\nLiisa, Elisabet\nfemale given name\n",
                "Anna /a/ <pn>\nHanna\nbiblical prophetess\n",
                "Sweden /s/ <pn>\nRuotsi\ncountry in Northern Europe\n",
                "Urban /u/ <pn>\nUrpo\nmale given name\n",
                "you /y/ <pronoun>\nsinä, te\nthe person addressed\n",
                "you /y/ <v>\nteititellä\nto address formally\n",
                "like /l/ <preposition>\nkuten\nsimilar to\n",
                "like /l/ <v>\npitää, tykätä\nto enjoy\n",
                "present /p/ <n>\n1. nykyhetki\nthe current time\n2. lahja\ngift\n",
                "all wet /a/ <adj>\npihalla\nmistaken\n",
                "on the street /o/ <phraseologicalUnit>\nkadulla, pihalla\nhomeless\n",
                "safe /s/ <adj>\nturvassa\nout of danger\n",
                "AD /a/ <adv>\njKr\nanno domini\n",
                "number /n/ <n>\nnumero, luku\nquantity\n",
                "Numbers /n/ <pn>\nMooseksen kirja\nbook of the Bible\n",
                "Ankara /a/ <pn>\nAnkara\ncapital of Turkey\n",
                "online /o/ <adj>\nonline, verkossa\nconnected to a network\n",
                "live /l/ <adv>\nlivenä, suorana\nas it happens\n",
                "tsunami /t/ <n>\ntsunami, hyökyaalto\ngreat sea wave\n",
                "lead /l/ <n>\nlyijy\nmetal\n",
                "win /w/ <v>\n1. voittaa\nachieve victory\n2. voittaa\ngain a prize\n",
                "beat /b/ <v>\n1. lyödä, hakata\nto hit\n2. sykkiä\nto throb\n3. vatkata\nto mix food\n"
                "4. voittaa\nto defeat\n",
                "works /w/ <n>\nkone\nmechanism\n",
                "work /w/ <v>\ntyöskennellä\nto labour\n",
                "means /m/ <n>\nkeino\nmethod\n",
                "mean /m/ <v>\ntarkoittaa\nto intend\n",
                "ladies /l/ <n>\nnaisten\ntoilets for women\n",
            });
        std::string error;
        ASSERT_TRUE(Load_Sources(dir_.string(), std::string(QUORVA_TEST_FIXTURES) + "/mkdict/wordnet",
                                 std::string(QUORVA_TEST_FIXTURES) + "/mkdict/data", sources_, error))
            << error;
        built_ = Build_Dictionary(sources_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // headword -> groups, each "digit:entry/entry"
    static std::map<std::string, std::vector<std::string>> Lines(const std::string& db,
                                                                 const std::string& wds) {
        std::map<std::string, std::vector<std::string>> out;
        std::istringstream in(db);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            size_t semi = line.find(';');
            std::vector<std::string> groups;
            size_t i = semi + 1;
            while (i < line.size()) {
                size_t colon = line.find(':', i);
                std::string group = line.substr(colon + 1, 1) + ":";
                std::istringstream positions(line.substr(i, colon - i));
                std::string hex;
                bool first = true;
                while (std::getline(positions, hex, ',')) {
                    size_t p = std::stoul(hex, nullptr, 16) - 1;
                    group +=
                        (first ? "" : "/") + To_Utf8(From_Cp1252(wds.substr(p, wds.find("\r\n", p) - p)));
                    first = false;
                }
                groups.push_back(group);
                i = colon + 2;
            }
            out[To_Utf8(From_Cp1252(line.substr(0, semi)))] = groups;
        }
        return out;
    }

    fs::path dir_;
    Sources sources_;
    Built built_;
};

TEST_F(MkdictBuild, MissingPackageGivesItsName) {
    Sources s;
    std::string error;
    EXPECT_FALSE(Load_Sources((dir_ / "none").string(), "", "", s, error));
    EXPECT_NE(error.find("dict-freedict-fin-eng"), std::string::npos) << error;
}

TEST_F(MkdictBuild, ClassesAndCleaning) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    auto en = Lines(built_.english_db, built_.finnish_wds);
    EXPECT_EQ(fi["talo"], (std::vector<std::string>{"1:house/home"}));
    EXPECT_EQ(fi["helsinki"], (std::vector<std::string>{"2:Helsinki"}));
    EXPECT_EQ(fi["mutta"], (std::vector<std::string>{"9:but"}));   // the gloss is no noun reading
    EXPECT_EQ(fi.count("ismi"), 0u);                               // suffixes are left out
    EXPECT_EQ(en["water"], (std::vector<std::string>{"1:vesi"}));  // wiki residue removed
    EXPECT_EQ(en["in # middle of"], (std::vector<std::string>{"9:keskellä"}));
    EXPECT_EQ(fi["ei ole"], (std::vector<std::string>{"3:is not"}));  // our supplement
    EXPECT_EQ(en["per cent"], (std::vector<std::string>{"1:prosentti"}));
    EXPECT_EQ(en["a"], (std::vector<std::string>{"1:aa"}));  // one-letter key
    EXPECT_EQ(en["go"][0], "3:mennä");                       // two-letter key
    EXPECT_EQ(fi["ei"][0], "3:not");
}

TEST_F(MkdictBuild, MainTranslationComesFirst) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    // The raw English-Finnish order puts lajitella and huone first; the other
    // direction and the number of senses put juosta and talo first.
    ASSERT_FALSE(en["run"].empty());
    EXPECT_EQ(en["run"][0].substr(0, 8), "3:juosta");
    EXPECT_EQ(en["house"][0].substr(0, 6), "1:talo");
    EXPECT_EQ(en["beautiful"][0].substr(0, 8), "5:kaunis");
    EXPECT_EQ(fi["kaunis"], (std::vector<std::string>{"5:beautiful/pretty"}));
}

TEST_F(MkdictBuild, InflectedFormLines) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    ASSERT_EQ(en["ran"].size(), 1u);
    EXPECT_EQ(en["ran"][0].substr(0, 8), "7:juosta");
    EXPECT_EQ(en["went"], (std::vector<std::string>{"7:mennä"}));
    EXPECT_EQ(en["gone"], (std::vector<std::string>{"6:mennä"}));
    EXPECT_EQ(en["seen"], (std::vector<std::string>{"6:nähdä"}));
    // "saw" is far commoner as the past of "see" than as the tool: the past
    // reading goes first and the noun stays behind it.
    EXPECT_EQ(en["saw"], (std::vector<std::string>{"7:nähdä", "1:saha"}));
    EXPECT_EQ(en.count("stopped"), 0u);  // regular
    EXPECT_EQ(en.count("has"), 0u);      // present form
    EXPECT_EQ(fi["veden"], (std::vector<std::string>{"6:water"}));
    EXPECT_EQ(fi["vesien"], (std::vector<std::string>{"7:water"}));
    EXPECT_EQ(fi["talojen"], (std::vector<std::string>{"7:house/home"}));
    EXPECT_EQ(fi.count("talon"), 0u);  // the lookup finds talo + n by itself
    // A genitive of the hand-written list takes the place of a reading that
    // only the other direction gives (ladies: naisten, for the toilets), and
    // one given with a nominative plural reads as that plural (people).
    EXPECT_EQ(fi["naisten"], (std::vector<std::string>{"7:woman/lady"}));
    EXPECT_EQ(fi["ihmisten"], (std::vector<std::string>{"7:people"}));
}

// A case form that only the English-to-Finnish data gives as a noun or
// adjective idiom ("all wet": pihalla) is no headword: the analyser reads
// piha + "-lla". A form read as a word of its own (turvassa: safe) or only
// as a phrase of its case (kadulla: on the street) stays.
TEST_F(MkdictBuild, ReverseOnlyCaseFormsOfKnownNouns) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    EXPECT_EQ(fi.count("pihalla"), 0u);
    EXPECT_EQ(fi.count("turvassa"), 1u);
    EXPECT_EQ(fi.count("kadulla"), 1u);
    EXPECT_EQ(fi.count("piha"), 1u);
}

TEST(MkdictSources, FinnishCaseFormBases) {
    const struct {
        TextView form;
        std::vector<Text> bases;
    } cases[] = {
        {U"pihalla", {U"piha"}},
        {U"kadulla", {U"kadu", U"katu"}},
        {U"pöydältä", {U"pöydä", U"pöytä"}},
        {U"talossa", {U"talo"}},
        {U"talo", {}},  // no case ending
        {U"kirjassa", {U"kirja"}},
        {U"on the street", {}},  // not one word
        {U"lla", {}},            // no stem
    };
    for (const auto& c : cases)
        EXPECT_EQ(Finnish_Case_Form_Bases(c.form), c.bases) << To_Utf8(Text(c.form));
}

TEST(MkdictSources, FinnishPastParticiplePlurals) {
    const struct {
        TextView infinitive;
        std::vector<Text> plurals;
    } cases[] = {
        {U"juoda", {U"juoneet"}},
        {U"syödä", {U"syöneet"}},
        {U"tulla", {U"tulleet"}},
        {U"mennä", {U"menneet"}},
        {U"nousta", {U"nousseet"}},
        {U"haluta", {U"halunneet"}},
        {U"lukea", {U"lukeneet"}},
        {U"puhua", {U"puhuneet"}},
        {U"talo", {}},  // no infinitive
        {U"ja", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Finnish_Past_Participle_Plurals(c.infinitive), c.plurals) << To_Utf8(Text(c.infinitive));
}

// The passive past participle of each verb type is among the candidates
// (the spell-checker picks it), and so is a genitive that the lookup would
// make by itself or that takes the weak grade of a noun in -i; the regular
// genitive comes before the look-alike (lapsen before the instructive
// "lapsin").
TEST(MkdictSources, FinnishPassiveParticiplesAndGenitiveForms) {
    const struct {
        TextView word;
        Text wanted;  // empty: no candidates at all
        bool participle;
    } cases[] = {
        {U"ilmoittaa", U"ilmoitettu", true},
        {U"väittää", U"väitetty", true},
        {U"sanoa", U"sanottu", true},
        {U"kertoa", U"kerrottu", true},
        {U"lukea", U"luettu", true},
        {U"raportoida", U"raportoitu", true},
        {U"tulla", U"tultu", true},
        {U"mennä", U"menty", true},
        {U"nousta", U"noustu", true},
        {U"haluta", U"haluttu", true},
        {U"talo", U"", true},
        {U"kongressi", U"kongressin", false},
        {U"kaupunki", U"kaupungin", false},
        {U"posti", U"postin", false},
        {U"kirje", U"kirjeen", false},
    };
    for (const auto& c : cases) {
        auto forms =
            c.participle ? Finnish_Passive_Participles(c.word) : Finnish_Genitive_Singular_Forms(c.word);
        if (c.wanted.empty())
            EXPECT_TRUE(forms.empty()) << To_Utf8(Text(c.word));
        else
            EXPECT_NE(std::find(forms.begin(), forms.end(), c.wanted), forms.end()) << To_Utf8(Text(c.word));
    }
    const auto lapsi = Finnish_Genitive_Singular_Forms(U"lapsi");
    EXPECT_LT(std::find(lapsi.begin(), lapsi.end(), U"lapsen"),
              std::find(lapsi.begin(), lapsi.end(), U"lapsin"));
}

// A phrase whose words far more often mean what they say one by one does not
// stand in the English index; a real phrasal verb or idiom does.
TEST_F(MkdictBuild, PhrasesThatTheLiteralReadingBeats) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    // The translation only repeats the verb's own, with an adverb or bare.
    EXPECT_EQ(en.count("sleep in"), 0u);
    EXPECT_EQ(en.count("come to"), 0u);
    // A preposition with a frequent concrete noun.
    EXPECT_EQ(en.count("on # table"), 0u);
    // Kept: on the list of real phrasal verbs, a verb of its own, an abstract noun.
    EXPECT_EQ(en["give in"], (std::vector<std::string>{"3:antaa periksi"}));
    EXPECT_EQ(en["look for"], (std::vector<std::string>{"3:etsiä"}));
    EXPECT_EQ(en["in # end"], (std::vector<std::string>{"9:lopulta"}));
    // A question keeps its translation without the mark.
    ASSERT_FALSE(en["do you speak english"].empty());
    EXPECT_EQ(en["do you speak english"][0].substr(0, 19), "9:puhutko englantia");
}

// A phrase that the rules build from its words has no line of its own; a
// phrase that begins the same way but is not on that list keeps its line.
TEST_F(MkdictBuild, PhrasesThatTheRulesBuildHaveNoLine) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    EXPECT_EQ(en.count("going to"), 0u);
    EXPECT_EQ(en["going on"], (std::vector<std::string>{"9:tapahtua"}));
    EXPECT_EQ(en["go"], (std::vector<std::string>{"3:mennä"}));
}

// A noun group that only repeats the adjective's English word goes, whichever
// group comes first; a noun group with a word of its own stays.
TEST_F(MkdictBuild, AdjectivesLoseANounGroupThatEchoesThem) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    EXPECT_EQ(fi["punainen"], (std::vector<std::string>{"5:red"}));
    EXPECT_EQ(fi["sininen"], (std::vector<std::string>{"5:blue/azure"}));
    const auto& vanha = fi["vanha"];
    EXPECT_EQ(vanha.size(), 2u);
    EXPECT_NE(std::find(vanha.begin(), vanha.end(), "1:old-timer"), vanha.end());
    EXPECT_NE(std::find(vanha.begin(), vanha.end(), "5:old"), vanha.end());
}

// An abbreviation in capitals does not settle the classes of the lower-case
// word it shares its key with (AD: jKr, ad: mainos), and a name does not
// stand for the plural of a commoner noun (Numbers: the book of the Bible).
TEST_F(MkdictBuild, CapitalisedEntriesLeaveTheCommonWordItsReadings) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    const auto& ad = en["ad"];
    EXPECT_NE(std::find(ad.begin(), ad.end(), "1:mainos"), ad.end());
    EXPECT_EQ(en.count("numbers"), 0u);
    EXPECT_EQ(en["number"][0].substr(0, 8), "1:numero");
}

TEST_F(MkdictBuild, GivenNamesAreNotTranslatedIntoOtherNames) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    EXPECT_EQ(fi.count("liisa"), 0u);      // the gloss calls it a given name
    EXPECT_EQ(en.count("elizabeth"), 0u);  // likewise, from the other side
    EXPECT_EQ(en.count("anna"), 0u);       // both are given names of our lists
    // A name that also is a common word keeps itself in front of the word.
    EXPECT_EQ(fi["urpo"], (std::vector<std::string>{"2:Urpo", "1:idiot"}));
    // Places keep their names, also one that shares it with a person.
    EXPECT_EQ(fi["ruotsi"], (std::vector<std::string>{"2:Sweden"}));
    EXPECT_EQ(en["sweden"], (std::vector<std::string>{"2:Ruotsi"}));
    EXPECT_EQ(fi["pietari"], (std::vector<std::string>{"2:Saint Petersburg"}));
}

// Frequent Finnish word forms read as the frequent word they belong to.
TEST_F(MkdictBuild, PluralAndInflectedFinnishForms) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        // A plural known only from a rare English sense takes its base in the plural.
        {"lapset", {"1:children/kids", "1:offspring"}},
        {"talot", {"1:houses/homes", "1:subdivision"}},
        // A plural that the Finnish data gives as a word of its own keeps it.
        {"housut", {"1:trousers"}},
        // A partitive of the frequent base, not of a rare look-alike; a
        // singular one is marked as a form of its noun (class 4), so that it
        // is no base form to the rules.
        {"kirjoja", {"1:books"}},
        {"vuotta", {"4:year"}},
        // A third-person past in the English past; the form's noun reading stays behind.
        {"luki", {"3:read"}},
        {"tuli", {"3:came/came to", "1:fire"}},
        {"olivat", {"3:were"}},
        // A function word stays the reading of its form.
        {"kautta", {"9:via/through"}},
        // A partitive that is the headword of a far rarer word takes its
        // base's reading in front (rahaa: money before to coin); a word of
        // its own about as common stays (kantaa: to carry).
        {"rahaa", {"4:money", "3:incuse"}},
        {"kantaa", {"3:carry"}},
        // A first- or second-person form is its pronoun with the verb in the tense.
        {"luen", {"9:I read"}},
        {"tulimme", {"9:we came/we came to"}},
        {"olitte", {"9:you were"}},
    };
    for (const auto& [form, groups] : cases)
        EXPECT_EQ(fi[form], groups) << form;
    EXPECT_EQ(fi.count("kirjan"), 0u);  // the lookup finds kirja + n by itself
}

// A word of a closed class keeps a noun, verb or adjective reading only
// where WordNet knows the word in that class: "you" as a verb would make the
// rules read the pronoun as a verb.
TEST_F(MkdictBuild, ClosedClassWordsKeepOnlyTheOpenReadingsWordNetKnows) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    ASSERT_EQ(en["you"].size(), 1u);
    EXPECT_EQ(en["you"][0].substr(0, 2), "9:");
    const auto& like = en["like"];
    EXPECT_NE(std::find(like.begin(), like.end(), "9:kuten"), like.end());
    EXPECT_NE(std::find(like.begin(), like.end(), "3:pitää/tykätä"), like.end());
}

// A Finnish superlative is translated by an English superlative where the
// data has one, even when another translation is listed first and is the
// more frequent word; an -est word whose base is no adjective is no
// superlative (forest).
TEST_F(MkdictBuild, ComparisonFormsTakeAWordOfTheirDegree) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    EXPECT_EQ(fi["lähin"], (std::vector<std::string>{"5:nearest/immediate"}));
    EXPECT_EQ(fi["avoin"], (std::vector<std::string>{"5:open/forest"}));
}

// Back-translation: of two translations the one that means the headword
// and little else goes first, though the other is listed first and is the
// more frequent word (nykyhetki is also "moment" and "now").
TEST_F(MkdictBuild, TranslationsThatLeadBackToTheHeadwordComeFirst) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    ASSERT_FALSE(en["present"].empty());
    EXPECT_EQ(en["present"][0], "1:lahja/nykyhetki");
}

// An English adjective or adverb that the data gives back as itself, or with
// only a Finnish ending, takes a real translation first; a noun keeps its
// loanword.
TEST_F(MkdictBuild, EnglishWordsGivenBackAsTranslationsGoLast) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    ASSERT_FALSE(en["online"].empty());
    EXPECT_EQ(en["online"][0], "5:verkossa/online");
    ASSERT_FALSE(en["live"].empty());
    EXPECT_EQ(en["live"][0], "9:suorana/livenä");
    ASSERT_FALSE(en["tsunami"].empty());
    EXPECT_EQ(en["tsunami"][0], "1:tsunami/hyökyaalto");
}

// Agreement of the two directions: of a verb's translations the one whose
// own entries in the other direction give the headword and nothing else
// (win: voittaa) goes before one listed first whose own entries give it
// only beside other verbs (beat: lyödä, hakata, sykkiä, vatkata), the two
// words being as frequent.
TEST_F(MkdictBuild, VerbTranslationsThatBothDirectionsAgreeOnComeFirst) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    ASSERT_FALSE(fi["voittaa"].empty());
    EXPECT_EQ(fi["voittaa"][0], "3:win/beat/defeat");
}

// A regular form of an English verb whose own line has only a noun reading far
// rarer than the verb (works: kone, a noun of its own in WordNet) gets no
// line, so that the analyser reads it through "work"; a form whose own reading
// is common beside its verb's (means: keino) keeps its line.
TEST_F(MkdictBuild, NounLinesOfVerbFormsGiveWayToTheVerb) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    EXPECT_EQ(en.count("works"), 0u);
    EXPECT_EQ(en["work"], (std::vector<std::string>{"3:työskennellä"}));
    EXPECT_EQ(en["means"], (std::vector<std::string>{"1:keino"}));
}

// A place that its own entries make a name and a noun (Suomi: Finland, suomi:
// Finnish) reads as the name on its case stem too, as on its own line.
TEST_F(MkdictBuild, APlaceNameLeadsItsCaseStem) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    ASSERT_FALSE(fi["suomi"].empty());
    EXPECT_EQ(fi["suomi"][0], "2:Finland");
    ASSERT_FALSE(fi["suome"].empty());
    EXPECT_EQ(fi["suome"][0], "2:Finland");
}

// An English verb whose own entries give it only as a noun takes its verb
// reading from the other direction when WordNet's texts use it as a verb,
// and its irregular past finds that reading.
TEST_F(MkdictBuild, VerbsThatTheirOwnEntriesGiveOnlyAsNouns) {
    auto en = Lines(built_.english_db, built_.finnish_wds);
    EXPECT_EQ(en["lead"], (std::vector<std::string>{"3:johtaa", "1:lyijy"}));
    ASSERT_FALSE(en["led"].empty());
    EXPECT_EQ(en["led"][0].substr(1), ":johtaa");
}

// With a spell-checker at hand, a Finnish translation that is no Finnish word
// goes where its group has one that is, a group with none goes where the
// headword has another, and a regular form with none ("based") gets no line
// so that the analyser reads it through its base. A loan with nothing beside
// it stays.
TEST_F(MkdictBuild, TranslationsThatAreNoFinnishWordsGo) {
    const std::set<Text> not_finnish{U"sämplätä", U"banni", U"peisetti", U"skyline", U"online"};
    Sources s = sources_;
    s.finnish_spelling = [&](TextView w) { return !not_finnish.count(Text(w)); };
    auto entry = [](const char32_t* head, const char32_t* pos, std::vector<Text> translations) {
        return DictEntry{head, pos, {DictSense{std::move(translations), {U"gloss"}}}};
    };
    s.eng_fin.push_back(entry(U"sample", U"v", {U"sämplätä", U"maistaa"}));
    s.eng_fin.push_back(entry(U"ban", U"n", {U"banni"}));
    s.eng_fin.push_back(entry(U"ban", U"v", {U"kieltää"}));
    s.eng_fin.push_back(entry(U"base", U"v", {U"perustaa"}));
    s.eng_fin.push_back(entry(U"based", U"adj", {U"peisetti"}));
    s.eng_fin.push_back(entry(U"skyline", U"n", {U"skyline"}));
    // An adjective's bare nouns go behind, and a case form of one of them
    // takes its weight.
    s.finnish_bare_noun = [](TextView w) { return w == U"kaapeli" || w == U"verkko"; };
    s.finnish_base_form = [](TextView w) { return w == U"verkossa" ? Text(U"verkko") : Text(w); };
    s.eng_fin.push_back(entry(U"wired", U"adj", {U"verkko", U"kaapeli", U"verkossa"}));
    Built built = Build_Dictionary(s);
    auto en = Lines(built.english_db, built.finnish_wds);
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"sample", {"3:maistaa"}},
        {"ban", {"3:kieltää"}},
        {"base", {"3:perustaa"}},
        {"based", {}},
        {"skyline", {"1:skyline"}},
        {"online", {"5:verkossa"}},
        {"wired", {"5:verkossa/verkko/kaapeli"}},
    };
    for (const auto& [head, groups] : cases)
        EXPECT_EQ(en.count(head) ? en[head] : std::vector<std::string>{}, groups) << head;
    // Without the spell-checker the data's own words stand.
    auto plain = Lines(built_.english_db, built_.finnish_wds);
    EXPECT_EQ(plain["online"], (std::vector<std::string>{"5:verkossa/online"}));
}

// A phrase's verb translation that is a form bound to a person ("forget it":
// unohda, "got it": ymmärrätkö) cannot be conjugated: it goes, an infinitive
// beside it stays, a phrase left with none gets no verb group, so that its
// words are read one by one, and a phrase with its subject keeps its form.
TEST_F(MkdictBuild, VerbTranslationsThatAreFiniteFormsGo) {
    const std::set<Text> finite{U"unohda", U"ymmärrätkö", U"tajusin"};
    Sources s = sources_;
    s.finnish_finite_verb = [&](TextView w) { return finite.count(Text(w)) > 0; };
    auto entry = [](const char32_t* head, const char32_t* pos, std::vector<Text> translations) {
        return DictEntry{head, pos, {DictSense{std::move(translations), {U"gloss"}}}};
    };
    s.eng_fin.push_back(entry(U"forget it", U"v", {U"unohda", U"unohtaa se"}));
    s.eng_fin.push_back(entry(U"got it", U"v", {U"ymmärrätkö", U"tajusin"}));
    s.eng_fin.push_back(entry(U"i got it", U"v", {U"tajusin"}));
    Built built = Build_Dictionary(s);
    auto en = Lines(built.english_db, built.finnish_wds);
    EXPECT_EQ(en["forget it"], (std::vector<std::string>{"3:unohtaa se"}));
    EXPECT_EQ(en.count("got it") ? en["got it"] : std::vector<std::string>{}, std::vector<std::string>{});
    EXPECT_EQ(en["i got it"], (std::vector<std::string>{"3:tajusin"}));
}

// A question form of a verb that only the English-to-Finnish data gives, as
// an English idiom that asks nothing ("got it": ymmärrätkö), is no headword:
// the question rules read it from its verb. A form given as an English
// question ("do you know": tiedätkö) and a word of its own that only looks
// like one ("disbelief": epäusko) stay.
TEST_F(MkdictBuild, ReverseOnlyQuestionFormsOfVerbs) {
    const std::set<Text> finite{U"ymmärrätkö", U"tiedätkö", U"epäusko"};
    Sources s = sources_;
    s.finnish_finite_verb = [&](TextView w) { return finite.count(Text(w)) > 0; };
    auto entry = [](const char32_t* head, const char32_t* pos, std::vector<Text> translations) {
        return DictEntry{head, pos, {DictSense{std::move(translations), {U"gloss"}}}};
    };
    s.eng_fin.push_back(entry(U"got it", U"v", {U"ymmärrätkö"}));
    s.eng_fin.push_back(entry(U"do you know", U"v", {U"tiedätkö"}));
    s.eng_fin.push_back(entry(U"disbelief", U"n", {U"epäusko"}));
    const Built built = Build_Dictionary(s);
    auto fi = Lines(built.finnish_db, built.english_wds);
    EXPECT_EQ(fi.count("ymmärrätkö"), 0u);
    EXPECT_EQ(fi.count("tiedätkö"), 1u);
    EXPECT_EQ(fi.count("epäusko"), 1u);
    // Without the analyser nothing is left out.
    s.finnish_finite_verb = nullptr;
    const Built plain = Build_Dictionary(s);
    EXPECT_EQ(Lines(plain.finnish_db, plain.english_wds).count("ymmärrätkö"), 1u);
}

// voikko tells a verb form bound to a person (an imperative, a question, a
// first or second person) from an infinitive or a third person; the negation
// verb's plain forms, which the rules conjugate, are not taken for one.
TEST(MkdictSpelling, VoikkoTellsFiniteVerbForms) {
    std::string problem;
    Finnish_Spelling finite = Voikko_Finite_Verb_Test(problem);
    if (!finite) GTEST_SKIP() << problem;
    for (const char32_t* w : {U"unohda", U"ymmärrätkö", U"tajusin", U"eipä"})
        EXPECT_TRUE(finite(w)) << To_Utf8(w);
    for (const char32_t* w : {U"unohtaa", U"olla", U"pitää", U"ei", U"on", U"pitäisi", U"talo", U"featured"})
        EXPECT_FALSE(finite(w)) << To_Utf8(w);
}

// The spell-checker of the build, where the machine has voikko: inflected and
// compound words pass, loans that only a dictionary's author writes do not.
TEST(MkdictSpelling, VoikkoJudgesFinnishWords) {
    std::string problem;
    Finnish_Spelling spelling = Voikko_Spelling(problem);
    if (!spelling) GTEST_SKIP() << problem;
    for (const char32_t* w : {U"talo", U"taloissa", U"juoksin", U"kesäpäivä", U"perustuu"})
        EXPECT_TRUE(spelling(w)) << To_Utf8(w);
    for (const char32_t* w : {U"peisetti", U"douppaus", U"featured", U"talojia"})
        EXPECT_FALSE(spelling(w)) << To_Utf8(w);
}

// Names that the Finnish morphology knows get a proper-name group: a line of
// their own, or behind a common word's groups (the lookup takes it for a word
// written with a capital in the middle of a sentence). A name whose lower-case
// form is an inflected form of a common word gets no line of its own, one
// that is the base form of a word the dictionary lacks does (Lotta), and a
// proper name the dictionary gives itself is not doubled.
TEST_F(MkdictBuild, NamesOfTheMorphologyStayNames) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    EXPECT_EQ(fi["helminen"], (std::vector<std::string>{"2:Helminen"}));
    EXPECT_EQ(fi["saha"], (std::vector<std::string>{"1:saw", "2:Saha"}));
    EXPECT_EQ(fi["ruotsi"], (std::vector<std::string>{"2:Sweden"}));
    EXPECT_EQ(fi["lotta"], (std::vector<std::string>{"2:Lotta"}));
    EXPECT_EQ(fi.count("putkinen"), 0u);
    // A place whose genitive the list gives gets its case stem (Turun, Turussa).
    EXPECT_EQ(fi["turu"], (std::vector<std::string>{"2:Turku"}));
}

// The name register's rank of a family name weighed against the frequency of
// the word of the same letters: a name far commoner than the word leads it,
// at the head of a sentence too (Lehtinen, leaflet); a name only the register
// gives stands behind a word it is clearly commoner than (Pukki, billy goat),
// not behind a frequent word (vesi), and gets no line of its own (Kunnas).
TEST_F(MkdictBuild, FamilyNamesOfTheRegisterWeighedAgainstTheWord) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    EXPECT_EQ(fi["lehtinen"], (std::vector<std::string>{"2:Lehtinen", "1:leaflet"}));
    // A given name's place among the given names weighs the same way.
    EXPECT_EQ(fi["jukka"], (std::vector<std::string>{"2:Jukka", "1:yucca"}));
    EXPECT_EQ(fi["pukki"], (std::vector<std::string>{"1:billy goat", "2:Pukki"}));
    EXPECT_EQ(fi["vesi"], (std::vector<std::string>{"1:water"}));
    EXPECT_EQ(fi.count("kunnas"), 0u);
}

// The past passive of a one-syllable verb stem gets a line of its own
// (luotiin: was created); an imperative line of the same look (hoida, of
// hoitaa) is no infinitive and gives no such line ("hoitiin" is no word).
TEST_F(MkdictBuild, ShortPassivePastsOnlyOfInfinitives) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    EXPECT_EQ(fi["luotiin"], (std::vector<std::string>{"9:was created"}));
    EXPECT_EQ(fi["hoida"], (std::vector<std::string>{"3:care for"}));
    EXPECT_EQ(fi.count("hoitiin"), 0u);
}

// A word written with a capital in the middle of a sentence is a name in
// Finnish, so a word line gets a name group behind its own groups where the
// name is the likelier reading: a rare word (heila, a dog's name too), a
// word of the same spelling as a name of the other direction's data (ankara,
// Ankara), a rare word whose forms are a name's (merkeli, marl: Merkelin,
// Merkel's). A frequent word, a long compound and a loan in "-i", whose
// translation gives a foreign name best (Jeepissä: Jeep), get none.
TEST_F(MkdictBuild, NameGroupsForWordsWithACapital) {
    auto fi = Lines(built_.finnish_db, built_.english_wds);
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"heila", {"1:sweetheart", "2:Heila"}},
        {"ankara", {"5:severe", "2:Ankara"}},
        {"merkeli", {"1:marl", "2:Merkel"}},
        {"merkel", {"2:Merkel"}},
        {"talo", {"1:house/home"}},
        {"lentoemäntä", {"1:flight attendant"}},
        {"jeeppi", {"1:jeep"}},
    };
    for (const auto& [word, groups] : cases)
        EXPECT_EQ(fi[word], groups) << word;
}

TEST(MkdictEnglishForms, PluralAndPast) {
    WordNet wn;
    wn.noun_exceptions = {{U"children", U"child"}, {U"mice", U"mouse"}};
    const std::pair<const char32_t*, const char32_t*> plurals[] = {
        {U"book", U"books"},
        {U"box", U"boxes"},
        {U"city", U"cities"},
        {U"day", U"days"},
        {U"child", U"children"},
        {U"trouser leg", U"trouser legs"},
        {U"bus", U"buses"},
        {U"church", U"churches"},
        // "-man" makes "-men" by rule; words that only end in the letters do not.
        {U"woman", U"women"},
        {U"fireman", U"firemen"},
        {U"human", U"humans"},
        {U"German", U"Germans"},
        // A singular in -ies is its own plural.
        {U"species", U"species"},
        {U"series", U"series"},
    };
    for (auto& [word, plural] : plurals)
        EXPECT_EQ(To_Utf8(English_Plural(word, wn)), To_Utf8(plural)) << To_Utf8(word);
    const std::unordered_map<Text, Text> irregular = {{U"come", U"came"}, {U"be", U"was"}};
    const std::pair<const char32_t*, const char32_t*> pasts[] = {
        {U"play", U"played"},   {U"carry", U"carried"},
        {U"stop", U"stopped"},  {U"like", U"liked"},
        {U"read", U"read"},     {U"come", U"came"},
        {U"visit", U"visited"}, {U"look after", U"looked after"},
    };
    for (auto& [word, past] : pasts)
        EXPECT_EQ(To_Utf8(English_Past(word, irregular)), To_Utf8(past)) << To_Utf8(word);
}

// The ending where the frequency list knows the form, with its spelling
// (bigger, larger, happier); WordNet's irregular forms; "more"/"most" for a
// long adjective, a phrase or a form nobody writes.
TEST(MkdictEnglishForms, Comparison) {
    WordNet wn;
    wn.adjective_degrees = {{U"good", {U"better", U"best"}}};
    const FrequencyList english =
        Parse_Frequency_List("deeper\ndeepest\nbigger\nbiggest\nlarger\nhappiest\nhappier\n");
    const struct {
        const char32_t* adjective;
        const char32_t* comparative;
        const char32_t* superlative;
    } rows[] = {
        {U"deep", U"deeper", U"deepest"},
        {U"big", U"bigger", U"biggest"},
        {U"large", U"larger", U"most large"},
        {U"happy", U"happier", U"happiest"},
        {U"good", U"better", U"best"},
        {U"beautiful", U"more beautiful", U"most beautiful"},
        {U"well known", U"more well known", U"most well known"},
        {U"fast", U"more fast", U"most fast"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(To_Utf8(English_Comparison(r.adjective, false, wn, english)), To_Utf8(r.comparative));
        EXPECT_EQ(To_Utf8(English_Comparison(r.adjective, true, wn, english)), To_Utf8(r.superlative));
    }
}

// Every position is the start of a line, every line is well formed, the
// lines are sorted by key and every key is three characters.
void Check_Files(const std::string& db, const std::string& wds, size_t min_lines) {
    std::vector<bool> line_start(wds.size() + 2, false);
    line_start[1] = true;
    for (size_t i = 0; i + 1 < wds.size(); ++i)
        if (wds[i] == '\r' && wds[i + 1] == '\n') line_start[i + 3] = true;
    ASSERT_TRUE(wds.empty() || wds.ends_with("\r\n"));
    for (size_t p = 1; p < wds.size(); ++p) {
        if (!line_start[p]) continue;
        std::string entry = wds.substr(p - 1, wds.find("\r\n", p - 1) - (p - 1));
        ASSERT_FALSE(entry.empty()) << "empty entry line at " << p;
        EXPECT_GT(static_cast<unsigned char>(entry[0]), 32) << entry;
        EXPECT_EQ(entry.find_first_of(";\n\r#"), std::string::npos) << entry;
        EXPECT_NE(entry.back(), ' ') << entry;
    }
    ASSERT_TRUE(db.ends_with("\r\n"));
    std::istringstream in(db);
    std::string line, previous_key;
    std::set<std::string> keys;
    size_t lines = 0;
    while (std::getline(in, line)) {
        ASSERT_TRUE(!line.empty() && line.back() == '\r') << "line without CR LF: " << line;
        line.pop_back();
        ++lines;
        size_t semi = line.find(';');
        ASSERT_NE(semi, std::string::npos) << line;
        std::string head = line.substr(0, semi);
        ASSERT_FALSE(head.empty());
        EXPECT_EQ(head, To_Cp1252(LCase(From_Cp1252(head)))) << "not lower case: " << line;
        EXPECT_TRUE(head.front() != ' ' && head.back() != ' ' && head.find("  ") == std::string::npos)
            << line;
        std::string key = To_Cp1252(Index_Key(From_Cp1252(head)));
        ASSERT_EQ(key.size(), 3u) << line;
        if (key != previous_key) {
            EXPECT_TRUE(keys.insert(key).second) << "key " << key << " comes back at " << line;
            previous_key = key;
        }
        // Groups: hex positions separated by ",", then ":" and one digit
        // (4 marks a Finnish partitive singular noun form).
        size_t i = semi + 1;
        ASSERT_LT(i, line.size()) << "no group: " << line;
        while (i < line.size()) {
            size_t colon = line.find(':', i);
            ASSERT_NE(colon, std::string::npos) << line;
            ASSERT_LT(colon + 1, line.size()) << line;
            EXPECT_NE(std::string("12345679").find(line[colon + 1]), std::string::npos) << line;
            std::istringstream positions(line.substr(i, colon - i));
            std::string hex;
            while (std::getline(positions, hex, ',')) {
                ASSERT_FALSE(hex.empty()) << line;
                ASSERT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << line;
                size_t p = std::stoul(hex, nullptr, 16);
                ASSERT_TRUE(p < line_start.size() && line_start[p]) << "position " << hex << " in " << line;
            }
            i = colon + 2;
        }
    }
    EXPECT_GE(lines, min_lines);
    EXPECT_LE(keys.size(), static_cast<size_t>(MaxIndexKeys));
}

TEST_F(MkdictBuild, FilesAreWellFormedAndDeterministic) {
    Check_Files(built_.finnish_db, built_.english_wds, 10);
    Check_Files(built_.english_db, built_.finnish_wds, 10);
    Built again = Build_Dictionary(sources_);
    EXPECT_EQ(again.finnish_db, built_.finnish_db);
    EXPECT_EQ(again.english_db, built_.english_db);
    EXPECT_EQ(again.english_wds, built_.english_wds);
    EXPECT_EQ(again.finnish_wds, built_.finnish_wds);
    EXPECT_EQ(again.synonym_lines, built_.synonym_lines);
}

TEST_F(MkdictBuild, SynonymLines) {
    std::map<std::string, std::string> by_key;
    for (const Text& l : built_.synonym_lines)
        by_key[To_Utf8(l.substr(0, l.find(U" (")))] = To_Utf8(l);
    EXPECT_EQ(by_key["house"], "house (home)");
    EXPECT_EQ(by_key["run"], "run (scarper)");
    EXPECT_EQ(by_key.count("talo"), 0u);
    EXPECT_EQ(Synonym_Line(sources_.wordnet, U"good"), U"good (antonyms: bad)");
    EXPECT_EQ(Synonym_Line(sources_.wordnet, U"bad"), U"bad (antonyms: good)");
    EXPECT_EQ(Synonym_Line(sources_.wordnet, U"unknown"), U"");
}

// ---- the files the build wrote ----------------------------------------------------

TEST(MkdictBuiltFiles, EveryPositionStartsAWellFormedLine) {
    const fs::path dir = QUORVA_PROGRAM_DIR;
    if (!fs::exists(dir / "Finnish.db") || !fs::exists(dir / "English.db"))
        GTEST_SKIP() << "the dictionary files are not built in " << dir;
    std::string finnish_db = Slurp(dir / "Finnish.db"), english_db = Slurp(dir / "English.db");
    std::string english_wds = Slurp(dir / "English.wds"), finnish_wds = Slurp(dir / "finnish.wds");
    Check_Files(finnish_db, english_wds, 50000);
    Check_Files(english_db, finnish_wds, 50000);
}

// A person noun of WordNet in "-er" that neither dictionary has takes the
// Finnish agent noun of its verb's translation, where the spell-checker knows
// it; a thing (cooker) and a given name (Petter) get no such line.
TEST_F(MkdictBuild, AgentNounsOfVerbsWithoutEntries) {
    Sources s = sources_;
    s.finnish_spelling = [](TextView) { return true; };
    auto entry = [](const char32_t* head, const char32_t* pos, std::vector<Text> translations) {
        return DictEntry{head, pos, {DictSense{std::move(translations), {U"gloss"}}}};
    };
    s.eng_fin.push_back(entry(U"drink", U"v", {U"juoda"}));
    s.eng_fin.push_back(entry(U"cook", U"v", {U"kokata"}));
    s.eng_fin.push_back(entry(U"pet", U"v", {U"silittää"}));
    Built built = Build_Dictionary(s);
    auto en = Lines(built.english_db, built.finnish_wds);
    EXPECT_EQ(en["drinker"], (std::vector<std::string>{"1:juoja"}));
    EXPECT_EQ(en.count("cooker"), 0u);
    EXPECT_EQ(en.count("petter"), 0u);
}

// An English word that neither dictionary translates in a class WordNet
// knows it in takes the Finnish words of the other words of its main sense,
// the one that most of them share first; a noun with a line of its own gets
// the verb reading it lacks, and an English word form (reported) and a word
// without a translated synonym get nothing. A word in -ing or -ed of a
// headword that is no verb (housing: house, talented: talent) is a word of
// its own, while one of a headword that gains its verb reading here
// (featuring) is its form. A line made so (a word neither dictionary has)
// ends in a name group of the word with a capital, unless it is an
// adjective.
TEST_F(MkdictBuild, WordsFromTheirWordNetSynonyms) {
    Sources s = sources_;
    s.finnish_spelling = [](TextView) { return true; };
    auto entry = [](const char32_t* head, const char32_t* pos, std::vector<Text> translations) {
        return DictEntry{head, pos, {DictSense{std::move(translations), {U"gloss"}}}};
    };
    s.eng_fin.push_back(entry(U"veer", U"v", {U"kaartaa", U"kääntyä"}));
    s.eng_fin.push_back(entry(U"sheer", U"v", {U"kääntyä"}));
    s.eng_fin.push_back(entry(U"feature", U"n", {U"piirre"}));
    s.eng_fin.push_back(entry(U"star", U"v", {U"esiintyä"}));
    s.eng_fin.push_back(entry(U"report", U"v", {U"raportoida"}));
    s.eng_fin.push_back(entry(U"alleged", U"adj", {U"väitetty"}));
    s.eng_fin.push_back(entry(U"house", U"n", {U"talo"}));
    s.eng_fin.push_back(entry(U"lodging", U"n", {U"majoitus"}));
    s.eng_fin.push_back(entry(U"talent", U"n", {U"lahjakkuus"}));
    s.eng_fin.push_back(entry(U"gifted", U"adj", {U"lahjakas"}));
    WordNet& wn = s.wordnet;
    auto synset = [&](const std::string& key, std::vector<Text> words) {
        WordNetSynset set;
        set.words = words;
        wn.synsets[key] = set;
        for (const Text& w : words)
            wn.senses[key[0]][w].push_back(key);
    };
    synset("v00000101", {U"swerve", U"veer", U"sheer"});
    synset("v00000102", {U"feature", U"star"});
    synset("a00000103", {U"reported", U"alleged"});
    synset("v00000104", {U"cordon", U"cordon off"});
    synset("n00000105", {U"housing", U"lodging"});
    synset("n00000106", {U"featuring", U"lodging"});
    synset("a00000107", {U"talented", U"gifted"});
    wn.counts[U"feature"] = {0, 3, 2, 0, 0};
    Built built = Build_Dictionary(s);
    auto en = Lines(built.english_db, built.finnish_wds);
    EXPECT_EQ(en["swerve"], (std::vector<std::string>{"3:kääntyä/kaartaa", "2:Swerve"}));
    EXPECT_EQ(en["housing"], (std::vector<std::string>{"1:majoitus", "2:Housing"}));
    EXPECT_EQ(en.count("featuring"), 0u);
    EXPECT_EQ(en["talented"], (std::vector<std::string>{"5:lahjakas"}));
    EXPECT_EQ(en["feature"], (std::vector<std::string>{"1:piirre", "3:esiintyä"}));
    EXPECT_EQ(en.count("reported"), 0u);
    EXPECT_EQ(en.count("cordon"), 0u);
}

TEST(MkdictAgentNouns, FinnishAgentNounsOfEachVerbType) {
    const std::pair<const char32_t*, std::vector<Text>> cases[] = {
        {U"kirjoittaa", {U"kirjoittaja"}},
        {U"lukea", {U"lukija"}},
        {U"viedä", {U"viejä"}},
        {U"juoda", {U"juoja"}},
        {U"tulla", {U"tulija"}},
        {U"pestä", {U"pesijä"}},
        {U"ansaita", {U"ansaitsija"}},
        {U"pelata", {U"pelaaja"}},
        {U"olla hyvä", {}},
        {U"kanssa", {}},
    };
    for (const auto& [verb, nouns] : cases)
        EXPECT_EQ(Finnish_Agent_Nouns(verb), nouns) << To_Utf8(verb);
    EXPECT_EQ(English_Agent_Noun_Bases(U"drinker"), (std::vector<Text>{U"drink", U"drinke"}));
    EXPECT_EQ(English_Agent_Noun_Bases(U"hoper"), (std::vector<Text>{U"hope", U"hop"}));
    EXPECT_EQ(English_Agent_Noun_Bases(U"mugger"), (std::vector<Text>{U"mugg", U"mugge", U"mug"}));
}

TEST(MkdictAgentNouns, BritishSpellingsOfNounsInIze) {
    const std::pair<const char32_t*, const char32_t*> cases[] = {
        {U"organizer", U"organiser"},
        {U"breathalyzer", U"breathalyser"},
        {U"realization", U"realisation"},
        {U"organize", U""},
        {U"organized", U""},
        {U"prizer", U""},
        {U"size", U""},
    };
    for (const auto& [american, british] : cases)
        EXPECT_EQ(British_Spelling(american), Text(british)) << To_Utf8(american);
}

// An English word with no line that WordNet derives from another: a
// relational adjective takes the genitive of its noun's Finnish translation,
// the form the spell-checker knows (esikaupungin, not esikaupunkin), and a
// genitive of another shape than the noun and "n" gets a Finnish line of
// its own as a genitive; an adverb in -ly of an English past participle
// takes the -sti adverb of the Finnish passive participle. An adverb of an
// adjective with a line is left to the rules, and so is one not in -ly
// (faster). A satellite adjective whose synset gives nothing reads as its
// head, a compound satellite does not.
TEST_F(MkdictBuild, WordsThatWordNetDerivesFromAnother) {
    Sources s = sources_;
    const std::unordered_set<Text> known = {U"kongressin",   U"esikaupungin", U"ilmoitettu",  U"ilmoitetun",
                                            U"ilmoitetusti", U"nopea",        U"nopean",      U"nopeasti",
                                            U"tavanomainen", U"kongressi",    U"esikaupunki", U"ilmoittaa"};
    s.finnish_spelling = [known](TextView w) { return known.count(Text(w)) > 0; };
    s.finnish_base_form = {};
    auto entry = [](const char32_t* head, const char32_t* pos, std::vector<Text> translations) {
        return DictEntry{head, pos, {DictSense{std::move(translations), {U"gloss"}}}};
    };
    s.eng_fin.push_back(entry(U"congress", U"n", {U"kongressi"}));
    s.eng_fin.push_back(entry(U"suburb", U"n", {U"esikaupunki"}));
    s.eng_fin.push_back(entry(U"report", U"v", {U"ilmoittaa"}));
    s.eng_fin.push_back(entry(U"fast", U"adj", {U"nopea"}));
    s.eng_fin.push_back(entry(U"conventional", U"adj", {U"tavanomainen"}));
    WordNet& wn = s.wordnet;
    auto synset = [&](const std::string& key, std::vector<Text> words) -> WordNetSynset& {
        WordNetSynset& set = wn.synsets[key];
        set.words = words;
        for (const Text& w : words)
            wn.senses[key[0]][w].push_back(key);
        return set;
    };
    synset("n00000201", {U"congress"});
    synset("n00000202", {U"suburb"});
    synset("a00000203", {U"reported"});
    synset("a00000204", {U"fast"});
    synset("a00000210", {U"conventional"});
    synset("a00000205", {U"congressional"}).pertainyms.push_back({0, "n00000201", 1});
    synset("a00000206", {U"suburban"}).pertainyms.push_back({1, "n00000202", 1});
    synset("r00000207", {U"reportedly"}).pertainyms.push_back({0, "a00000203", 1});
    synset("r00000208", {U"quickly"}).pertainyms.push_back({0, "a00000204", 1});
    synset("r00000209", {U"faster"}).pertainyms.push_back({0, "a00000204", 1});
    for (const char32_t* satellite : {U"customary", U"state-run"}) {
        WordNetSynset& set = synset(satellite == Text(U"customary") ? "a00000211" : "a00000212", {satellite});
        set.satellite = true;
        set.similar.push_back("a00000210");
    }
    Built built = Build_Dictionary(s);
    auto en = Lines(built.english_db, built.finnish_wds);
    auto fi = Lines(built.finnish_db, built.english_wds);
    EXPECT_EQ(en["congressional"], (std::vector<std::string>{"5:kongressin"}));
    EXPECT_EQ(en["suburban"], (std::vector<std::string>{"5:esikaupungin"}));
    EXPECT_EQ(fi["esikaupungin"], (std::vector<std::string>{"6:suburb"}));
    EXPECT_EQ(fi.count("kongressin"), 0u);
    EXPECT_EQ(en["reportedly"], (std::vector<std::string>{"9:ilmoitetusti"}));
    EXPECT_EQ(en.count("quickly"), 0u);
    EXPECT_EQ(en.count("faster"), 0u);
    EXPECT_EQ(en["customary"], (std::vector<std::string>{"5:tavanomainen"}));
    EXPECT_EQ(en.count("state-run"), 0u);
}

}  // namespace
}  // namespace quorva::mkdict

namespace quorva::mkdict {
namespace {

// An English noun or adjective whose data gives a rare sense first takes the
// Finnish word met with it most often: a plural noun the commonest Finnish
// plural (masses: joukot before kansa), an adjective the word whose own
// data gives it mainly (sorry: pahoillaan, which means nothing else, before
// köyhä, which is first "poor"). A name's group that leads with a gloss in
// lower case takes the name as written first (Nebraska: osavaltio); one
// whose lead is a Finnish name keeps it (London: Lontoo).
TEST_F(MkdictBuild, MainSensesOfEnglishNounsAdjectivesAndNames) {
    Sources s = sources_;
    auto entry = [](const char32_t* head, const char32_t* pos, std::vector<Text> translations) {
        return DictEntry{head, pos, {DictSense{std::move(translations), {U"gloss"}}}};
    };
    s.eng_fin.push_back(entry(U"masses", U"n", {U"kansa", U"joukot"}));
    s.eng_fin.push_back(entry(U"crowd", U"n", {U"kansa", U"joukot"}));
    s.eng_fin.push_back(entry(U"sorry", U"adj", {U"köyhä", U"pahoillaan"}));
    s.eng_fin.push_back(entry(U"Nebraska", U"pn", {U"osavaltio", U"Nebraska"}));
    s.eng_fin.push_back(entry(U"London", U"pn", {U"Lontoo", U"London"}));
    s.fin_eng.push_back(entry(U"kansa", U"n", {U"masses", U"nation", U"crowd"}));
    s.fin_eng.push_back(entry(U"köyhä", U"adj", {U"poor", U"needy", U"destitute", U"sorry"}));
    s.fin_eng.push_back(entry(U"pahoillaan", U"adv", {U"sorry"}));
    s.finnish_inflected.push_back({U"joukot", U"nom pl", U"joukko"});
    for (auto [word, rank] : {std::pair{U"joukot", 50}, std::pair{U"kansa", 200}, std::pair{U"köyhä", 100},
                              std::pair{U"pahoillaan", 100}})
        s.finnish_frequency.rank[word] = rank;
    // "masses" is a plural by WordNet's usage domain, "crowd" is not.
    WordNet& wn = s.wordnet;
    wn.synsets["n00000201"].words = {U"masses"};
    wn.synsets["n00000201"].usage_domains = {"n00000202"};
    wn.synsets["n00000202"].words = {U"plural"};
    wn.senses['n'][U"masses"] = {"n00000201"};
    wn.synsets["n00000203"].words = {U"crowd"};
    wn.senses['n'][U"crowd"] = {"n00000203"};
    Built built = Build_Dictionary(s);
    auto en = Lines(built.english_db, built.finnish_wds);
    EXPECT_EQ(en["masses"], (std::vector<std::string>{"1:joukot/kansa"}));
    EXPECT_EQ(en["crowd"], (std::vector<std::string>{"1:kansa/joukot"}));
    EXPECT_EQ(en["sorry"], (std::vector<std::string>{"5:pahoillaan/köyhä"}));
    EXPECT_EQ(en["nebraska"], (std::vector<std::string>{"2:Nebraska/osavaltio"}));
    EXPECT_EQ(en["london"], (std::vector<std::string>{"2:Lontoo/London"}));
}

// A regular English form whose own line is a reading far rarer than the
// word it is a form of reads as that word: a plural whose line is a special
// sense of its own in WordNet (minutes) or one that the singular lacks
// (points) has no line, and the lookup reads it through its singular; a past
// takes the verb in front as its form (wanted), unless WordNet uses the form
// as a word of its own more than a few times and the verb is not far
// commoner still (hoped, as "expected" is). A plural that only chooses
// among its singular's senses (studies) and one that WordNet uses about as
// often as its singular (glasses) keep their lines.
TEST_F(MkdictBuild, RegularFormsReadAsTheirWord) {
    Sources s = sources_;
    auto entry = [](const char32_t* head, const char32_t* pos, std::vector<Text> translations) {
        return DictEntry{head, pos, {DictSense{std::move(translations), {U"gloss"}}}};
    };
    s.eng_fin.push_back(entry(U"minute", U"n", {U"minuutti", U"pöytäkirja"}));
    s.eng_fin.push_back(entry(U"minutes", U"n", {U"pöytäkirja"}));
    s.eng_fin.push_back(entry(U"point", U"n", {U"piste"}));
    s.eng_fin.push_back(entry(U"points", U"n", {U"vaihde"}));
    s.eng_fin.push_back(entry(U"study", U"n", {U"opiskelu", U"tutkimus"}));
    s.eng_fin.push_back(entry(U"studies", U"n", {U"tutkimus"}));
    s.eng_fin.push_back(entry(U"glass", U"n", {U"lasi"}));
    s.eng_fin.push_back(entry(U"glasses", U"n", {U"silmälasit"}));
    s.eng_fin.push_back(entry(U"want", U"v", {U"haluta"}));
    s.eng_fin.push_back(entry(U"wanted", U"adj", {U"etsintäkuulutettu"}));
    s.eng_fin.push_back(entry(U"hope", U"v", {U"toivoa"}));
    s.eng_fin.push_back(entry(U"hoped", U"adj", {U"toivottu"}));
    s.eng_fin.push_back(entry(U"fear", U"v", {U"pelätä"}));
    s.eng_fin.push_back(entry(U"feared", U"adj", {U"pelätty"}));
    WordNet& wn = s.wordnet;
    for (const char32_t* word : {U"minutes", U"glasses"})
        wn.senses['n'][word] = {"n00000301"};
    wn.counts[U"minute"] = {0, 50, 0, 0, 0};
    wn.counts[U"minutes"] = {0, 2, 0, 0, 0};
    wn.counts[U"point"] = {0, 100, 20, 0, 0};
    wn.counts[U"study"] = {0, 50, 30, 0, 0};
    wn.counts[U"glass"] = {0, 30, 0, 0, 0};
    wn.counts[U"glasses"] = {0, 5, 0, 0, 0};
    wn.counts[U"want"] = {0, 5, 300, 0, 0};
    wn.counts[U"wanted"] = {0, 0, 0, 2, 0};
    wn.counts[U"hope"] = {0, 10, 200, 0, 0};
    wn.counts[U"hoped"] = {0, 0, 0, 6, 0};
    // "feared" is used as an adjective about as often as "fear" as a verb.
    wn.counts[U"fear"] = {0, 20, 10, 0, 0};
    wn.counts[U"feared"] = {0, 0, 0, 2, 0};
    Built built = Build_Dictionary(s);
    auto en = Lines(built.english_db, built.finnish_wds);
    EXPECT_EQ(en.count("minutes"), 0u);
    EXPECT_EQ(en.count("points"), 0u);
    EXPECT_EQ(en["studies"], (std::vector<std::string>{"1:tutkimus"}));
    EXPECT_EQ(en["glasses"], (std::vector<std::string>{"1:silmälasit"}));
    EXPECT_EQ(en["wanted"], (std::vector<std::string>{"6:haluta", "5:etsintäkuulutettu"}));
    EXPECT_EQ(en["hoped"], (std::vector<std::string>{"5:toivottu"}));
    EXPECT_EQ(en["feared"], (std::vector<std::string>{"5:pelätty"}));
}

}  // namespace
}  // namespace quorva::mkdict
