// The committed word tables, written into a messages file by the real writer
// and read back by the real loader: common words found by their final
// letters get their right forms, verbs their right forms by the infinitive's
// final letters, and every stem-change pair leads a real form to its base.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/messages_file_writer.h"
#include "lexicon/word_tables.h"
#include "lexicon/word_tables_format.h"
#include "runtime/channels.h"

namespace quorva {
namespace {

const std::string kDataDir = std::string(QUORVA_SOURCE_DIR) + "/data/wordtables/";

Lines Read_Utf8_Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    Lines lines;
    std::string line;
    std::istringstream text(buffer.str());
    while (std::getline(text, line))
        lines.push_back(From_Utf8(line));
    return lines;
}

Lines Part(int part) {
    return Read_Utf8_Lines(kDataDir + Word_Table_Source_Name(part));
}

// Loads the committed parts once for all tests of the file.
class CommittedWordTables : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        MessagesFileSources sources;
        for (int part = 2; part <= 25; ++part)
            sources.TableParts[part] = Part(part);
        sources.EnglishMessages.assign(443, U"message");
        sources.FinnishMessages.assign(443, U"viesti");
        Lines file;
        std::string bytes, error;
        ASSERT_TRUE(Build_Messages_File(sources, file, error)) << error;
        ASSERT_TRUE(Encode_Messages_File(file, bytes, error)) << error;
        Serve_From_Memory(U"Quorva.mph", bytes);
        WordTablesLoaded = 0;
        Load_Word_Tables();
        Forget_Memory_Files();
    }
};

// Test helper that keeps this data test inside the word tables' own room: the
// paradigm lookup by final letters as the declension does it. A three-letter word
// probes with its three letters, then every word with its last five letters
// in the five-letter slots, its last four, its last three; a three-letter hit
// takes the forms without their first letter; slots 3, 5 and 6 are derived
// from slots 1 and 9, and a five-letter hit's forms follow the word less four
// letters. The listed-word corrections that follow the lookup are not run.
std::array<Text, 10> Forms_By_Final_Letters(const Text& word) {
    Text low = LCase(word);
    long mark = 0, cut = 0;
    auto probe = [&](const Text& endings, long n, long newCut) {
        if (mark) return;
        long p = InStr(endings, Right(low, n) + U"/");
        if (p) mark = p, cut = newCut;
    };
    if (Len(word) == 3) probe(ParadigmEndings, 3, 3);
    if (Len(word) >= 5) probe(ParadigmEndings5, 5, 5);
    probe(ParadigmEndings, 4, 4);
    probe(ParadigmEndings, 3, 3);
    std::array<Text, 10> slots;
    if (!mark) return slots;
    long number = cut == 5 ? 1951 + (mark - 1) / 6 : 1 + (mark - 1) / 5;
    long skip = cut == 3 ? 1 : 0;
    const Text& element = InflectionParadigms[number];
    long start = 2;
    for (int k = 1; k <= 9; ++k) {
        long hash = InStr(start, element, U"#");
        if (!hash) break;
        slots[k] = Mid(element, start + skip, hash - start - skip);
        start = hash + 1;
    }
    slots[5] = Left(slots[1], Len(slots[1]) - 1);
    slots[3] = slots[5] + U"t";
    slots[6] = Left(slots[9], Len(slots[9]) - (Ends_With(slots[9], U"hin") ? 3 : 2));
    if (cut == 5) cut = 4;
    Text stem = Left(word, Len(word) - cut);
    for (int k = 1; k <= 9; ++k)
        slots[k] = stem + slots[k];
    return slots;
}

struct NounCase {
    Text word;
    std::array<Text, 9>
        forms;  // genitive sg and pl, nominative pl, partitive pl, stems, partitive sg, illatives
    std::vector<int> notByTable = {};  // slots that the declension's later steps decide, not the table
};

TEST_F(CommittedWordTables, CommonNounsAndAdjectivesGetTheirFormsByTheirEnding) {
    // Slot 6 of a word with consonant gradation is derived from the illative
    // plural, which keeps the strong grade ("lupiin" gives "lupi", not
    // "luvi"); the partitive of "puhelin" comes from the listed-word row for
    // "-uhelin", since the four-letter entry "elin" serves "elin" itself.
    const std::vector<NounCase> cases = {
        {U"talo",
         {U"talon", U"talojen", U"talot", U"taloja", U"talo", U"taloi", U"taloa", U"taloon", U"taloihin"}},
        {U"kissa",
         {U"kissan", U"kissojen", U"kissat", U"kissoja", U"kissa", U"kissoi", U"kissaa", U"kissaan",
          U"kissoihin"}},
        {U"vesi",
         {U"veden", U"vesien", U"vedet", U"vesiä", U"vede", U"vesi", U"vettä", U"veteen", U"vesiin"}},
        {U"kaunis",
         {U"kauniin", U"kauniiden", U"kauniit", U"kauniita", U"kaunii", U"kaunii", U"kaunista", U"kauniiseen",
          U"kauniihin"}},
        // The harmony of endings after "nen", which holds no vowel with
        // one, is the word's own, set by the declension.
        {U"ihminen",
         {U"ihmisen", U"ihmisten", U"ihmiset", U"ihmisiä", U"ihmise", U"ihmisi", U"ihmistä", U"ihmiseen",
          U"ihmisiin"},
         {4, 7}},
        {U"puhelin",
         {U"puhelimen", U"puhelimien", U"puhelimet", U"puhelimia", U"puhelime", U"puhelimi", U"puhelinta",
          U"puhelimeen", U"puhelimiin"},
         {4, 7}},
        {U"käsi",
         {U"käden", U"käsien", U"kädet", U"käsiä", U"käde", U"käsi", U"kättä", U"käteen", U"käsiin"}},
        {U"uusi",
         {U"uuden", U"uusien", U"uudet", U"uusia", U"uude", U"uusi", U"uutta", U"uuteen", U"uusiin"}},
        {U"lupa",
         {U"luvan", U"lupien", U"luvat", U"lupia", U"luva", U"luvi", U"lupaa", U"lupaan", U"lupiin"},
         {6}},
        {U"kirja",
         {U"kirjan", U"kirjojen", U"kirjat", U"kirjoja", U"kirja", U"kirjoi", U"kirjaa", U"kirjaan",
          U"kirjoihin"}},
        {U"koira",
         {U"koiran", U"koirien", U"koirat", U"koiria", U"koira", U"koiri", U"koiraa", U"koiraan",
          U"koiriin"}},
        {U"päivä",
         {U"päivän", U"päivien", U"päivät", U"päiviä", U"päivä", U"päivi", U"päivää", U"päivään",
          U"päiviin"}},
        {U"mies",
         {U"miehen", U"miesten", U"miehet", U"miehiä", U"miehe", U"miehi", U"miestä", U"mieheen",
          U"miehiin"}},
        {U"lapsi",
         {U"lapsen", U"lasten", U"lapset", U"lapsia", U"lapse", U"lapsi", U"lasta", U"lapseen", U"lapsiin"}},
        {U"vuosi",
         {U"vuoden", U"vuosien", U"vuodet", U"vuosia", U"vuode", U"vuosi", U"vuotta", U"vuoteen",
          U"vuosiin"}},
        {U"huone",
         {U"huoneen", U"huoneiden", U"huoneet", U"huoneita", U"huonee", U"huonei", U"huonetta", U"huoneeseen",
          U"huoneihin"}},
        {U"tuoli",
         {U"tuolin", U"tuolien", U"tuolit", U"tuoleja", U"tuoli", U"tuolei", U"tuolia", U"tuoliin",
          U"tuoleihin"}},
        {U"kysymys",
         {U"kysymyksen", U"kysymysten", U"kysymykset", U"kysymyksiä", U"kysymykse", U"kysymyksi",
          U"kysymystä", U"kysymykseen", U"kysymyksiin"}},
        {U"rakennus",
         {U"rakennuksen", U"rakennusten", U"rakennukset", U"rakennuksia", U"rakennukse", U"rakennuksi",
          U"rakennusta", U"rakennukseen", U"rakennuksiin"}},
        {U"pieni",
         {U"pienen", U"pienten", U"pienet", U"pieniä", U"piene", U"pieni", U"pientä", U"pieneen",
          U"pieniin"}},
        {U"lämmin",
         {U"lämpimän", U"lämpimien", U"lämpimät", U"lämpimiä", U"lämpimä", U"lämpimi", U"lämmintä",
          U"lämpimään", U"lämpimiin"}},
        {U"maa", {U"maan", U"maiden", U"maat", U"maita", U"maa", U"mai", U"maata", U"maahan", U"maihin"}},
        {U"työ", {U"työn", U"töiden", U"työt", U"töitä", U"työ", U"töi", U"työtä", U"työhön", U"töihin"}},
        {U"tie", {U"tien", U"teiden", U"tiet", U"teitä", U"tie", U"tei", U"tietä", U"tiehen", U"teihin"}},
        {U"kirjasto",
         {U"kirjaston", U"kirjastojen", U"kirjastot", U"kirjastoja", U"kirjasto", U"kirjastoi", U"kirjastoa",
          U"kirjastoon", U"kirjastoihin"}},
        {U"ikkuna",
         {U"ikkunan", U"ikkunoiden", U"ikkunat", U"ikkunoita", U"ikkuna", U"ikkunoi", U"ikkunaa", U"ikkunaan",
          U"ikkunoihin"}},
        {U"kaupunki",
         {U"kaupungin", U"kaupunkien", U"kaupungit", U"kaupunkeja", U"kaupungi", U"kaupungei", U"kaupunkia",
          U"kaupunkiin", U"kaupunkeihin"},
         {6}},
        {U"aika",
         {U"ajan", U"aikojen", U"ajat", U"aikoja", U"aja", U"ajoi", U"aikaa", U"aikaan", U"aikoihin"},
         {6}},
    };
    for (const NounCase& c : cases) {
        std::array<Text, 10> got = Forms_By_Final_Letters(c.word);
        for (int k = 1; k <= 9; ++k) {
            bool byTable = std::find(c.notByTable.begin(), c.notByTable.end(), k) == c.notByTable.end();
            if (!byTable) continue;
            EXPECT_EQ(To_Utf8(got[k]), To_Utf8(c.forms[k - 1])) << To_Utf8(c.word) << " slot " << k;
        }
    }
}

TEST_F(CommittedWordTables, EndingSlotsAndParadigmsStayAligned) {
    // 1711 slots from the file, then the four appended in code.
    ASSERT_EQ(Len(ParadigmEndings), 1715 * 5);
    auto slot = [](long n) { return Mid(ParadigmEndings, (n - 1) * 5 + 1, 4); };
    EXPECT_EQ(slot(1277), U"ines");
    EXPECT_EQ(slot(1431), U"lupa");
    EXPECT_EQ(slot(1711), U"****");
    EXPECT_EQ(slot(1712), U"unta");
    // Every slot that can be found selects a paradigm of nine forms, and no
    // ending stands twice (the second could never be found).
    std::map<Text, long> seen;
    for (long n = 1; n <= 1710; ++n) {
        Text ending = slot(n);
        EXPECT_EQ(Len(InflectionParadigms[n]) - Len(Replace(InflectionParadigms[n], U"#", U"")), 10) << n;
        EXPECT_TRUE(seen.emplace(ending, n).second)
            << To_Utf8(ending) << " at slots " << seen[ending] << ", " << n;
    }
    long fives = Len(ParadigmEndings5) / 6;
    ASSERT_GT(fives, 1);
    EXPECT_EQ(Right(ParadigmEndings5, 6), U"*****/");
    for (long m = 1; m < fives; ++m)
        EXPECT_EQ(Len(InflectionParadigms[1950 + m]) - Len(Replace(InflectionParadigms[1950 + m], U"#", U"")),
                  10)
            << m;
    EXPECT_EQ(InflectionParadigms[1950 + fives], U"***");
}

// Test helper: the six forms of a verb from the verb table, found by the
// infinitive's last six, five or four letters as the declension probes them,
// before its corrections. Order: present stem, past stem, conditional stem,
// active past participle and its plural, passive past.
std::vector<Text> Verb_Forms_By_Final_Letters(const Text& verb) {
    const Text& table = VerbFormTables[2];
    for (long n : {6L, 5L, 4L}) {
        if (n > Len(verb)) continue;
        long p = InStr(table, U"/" + Right(verb, n) + U"#");
        if (!p) continue;
        std::vector<Text> forms;
        long start = p + n + 2;
        for (int k = 0; k < 6; ++k) {
            long hash = InStr(start, table, U"#");
            forms.push_back(Left(verb, Len(verb) - n) + Mid(table, start, hash - start));
            start = hash + 1;
        }
        return forms;
    }
    return {};
}

TEST_F(CommittedWordTables, CommonVerbsGetTheirFormsByTheirEnding) {
    const std::map<Text, std::vector<Text>> cases = {
        {U"juosta", {U"juokse", U"juoksi", U"juoksisi", U"juossut", U"juosseet", U"juostiin"}},
        {U"haluta", {U"halua", U"halusi", U"haluaisi", U"halunnut", U"halunneet", U"haluttiin"}},
        {U"antaa", {U"anna", U"antoi", U"antaisi", U"antanut", U"antaneet", U"annettiin"}},
        {U"tehdä", {U"tee", U"teki", U"tekisi", U"tehnyt", U"tehneet", U"tehtiin"}},
        {U"olla", {U"ole", U"oli", U"olisi", U"ollut", U"olleet", U"oltiin"}},
        {U"mennä", {U"mene", U"meni", U"menisi", U"mennyt", U"menneet", U"mentiin"}},
        {U"puhua", {U"puhu", U"puhui", U"puhuisi", U"puhunut", U"puhuneet", U"puhuttiin"}},
        {U"ostaa", {U"osta", U"osti", U"ostaisi", U"ostanut", U"ostaneet", U"ostettiin"}},
        {U"nähdä", {U"näe", U"näki", U"näkisi", U"nähnyt", U"nähneet", U"nähtiin"}},
        {U"tulla", {U"tule", U"tuli", U"tulisi", U"tullut", U"tulleet", U"tultiin"}},
        {U"lukea", {U"lue", U"luki", U"lukisi", U"lukenut", U"lukeneet", U"luettiin"}},
        {U"kirjoittaa",
         {U"kirjoita", U"kirjoitti", U"kirjoittaisi", U"kirjoittanut", U"kirjoittaneet", U"kirjoitettiin"}},
        {U"syödä", {U"syö", U"söi", U"söisi", U"syönyt", U"syöneet", U"syötiin"}},
        {U"ajatella", {U"ajattele", U"ajatteli", U"ajattelisi", U"ajatellut", U"ajatelleet", U"ajateltiin"}},
        {U"tarvita", {U"tarvitse", U"tarvitsi", U"tarvitsisi", U"tarvinnut", U"tarvinneet", U"tarvittiin"}},
        {U"saada", {U"saa", U"sai", U"saisi", U"saanut", U"saaneet", U"saatiin"}},
        {U"pitää", {U"pidä", U"piti", U"pitäisi", U"pitänyt", U"pitäneet", U"pidettiin"}},
        {U"irrota", {U"irtoa", U"irtosi", U"irtoisi", U"irronnut", U"irronneet", U"irrottiin"}},
    };
    for (const auto& [verb, forms] : cases) {
        std::vector<Text> got = Verb_Forms_By_Final_Letters(verb);
        ASSERT_EQ(got.size(), 6u) << To_Utf8(verb);
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(To_Utf8(got[k]), To_Utf8(forms[k])) << To_Utf8(verb) << " form " << k + 1;
    }
    // Every entry of the table holds exactly six forms.
    Text table = Replace(VerbFormTables[2], U"***", U"");
    long entries = Len(table) - Len(Replace(table, U"/", U""));
    EXPECT_EQ(Len(table) - Len(Replace(table, U"#", U"")), entries * 7);
}

// Test helper: the candidates that a stem probe's table pass builds from a
// form, in the order it tries them: for every length n of the mode's window,
// every pair "/" + the form's last n letters + "#", its base ending running
// to the next "/".
std::vector<Text> Stem_Candidates(const Text& table, const Text& form, long lo, long hi, bool verb) {
    std::vector<Text> out;
    if (verb) hi = std::min(hi, Len(form));
    for (long n = lo; n <= hi; ++n) {
        Text key = U"/" + Right(form, n) + U"#";
        for (long p = InStr(table, key); p; p = InStr(p + 2, table, key)) {
            long from = p + Len(key);
            long slash = InStr(from, table, U"/");
            Text base = slash ? Mid(table, from, slash - from) : Mid(table, from);
            out.push_back((Len(form) > n ? Left(form, Len(form) - n) : form) + base);
        }
    }
    return out;
}

TEST_F(CommittedWordTables, EveryStemPairLeadsARealFormToItsBase) {
    // The examples were checked with voikko when the tables were made: each
    // form is a real form of its mode and each base a real base form.
    const std::map<long, std::pair<long, long>> nounWindow = {{1, {2, 6}}, {2, {2, 9}}, {3, {2, 6}},
                                                              {4, {2, 7}}, {5, {1, 5}}, {6, {1, 6}},
                                                              {7, {1, 6}}, {8, {3, 8}}, {9, {3, 9}}};
    const std::map<long, std::pair<long, long>> verbWindow = {{1, {1, 4}}, {2, {1, 5}}, {3, {1, 9}},
                                                              {4, {1, 7}}, {5, {1, 7}}, {6, {1, 7}}};
    std::map<std::pair<Text, long>, long> examples;
    for (const Text& line : Read_Utf8_Lines(std::string(QUORVA_TEST_FIXTURES) + "/stem_pair_examples.txt")) {
        if (Starts_With(line, U"#") || line.empty()) continue;
        std::vector<Text> f;
        Text rest = line + U"\t";
        for (long tab = InStr(rest, U"\t"); tab; tab = InStr(rest, U"\t")) {
            f.push_back(Left(rest, tab - 1));
            rest = Mid(rest, tab + 1);
        }
        ASSERT_EQ(f.size(), 6u) << To_Utf8(line);
        bool verb = f[0] == U"verb";
        long mode = static_cast<long>(Val(f[1]));
        const Text& table = verb ? VerbStemTables[mode] : NounStemTables[mode];
        auto [lo, hi] = (verb ? verbWindow : nounWindow).at(mode);
        std::vector<Text> cands = Stem_Candidates(table, f[4], lo, hi, verb);
        EXPECT_NE(std::find(cands.begin(), cands.end(), f[5]), cands.end())
            << To_Utf8(line) << ": the pass does not reach the base";
        ++examples[{f[0], mode}];
    }
    // Every pair of the files has its example.
    for (int part = 10; part <= 25; ++part) {
        Lines lines = Part(part);
        Text data;
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            data += lines[i];
        long pairs = Len(data) - Len(Replace(data, U"#", U""));
        Text table = part <= 19 ? U"noun" : U"verb";
        long mode = part <= 19 ? part - 9 : part - 19;
        EXPECT_EQ((examples[{table, mode}]), pairs) << "part " << part;
        const Text& loaded = part <= 19 ? NounStemTables[mode] : VerbStemTables[mode];
        EXPECT_TRUE(Ends_With(loaded, data + U"***")) << "part " << part;
    }
}

TEST_F(CommittedWordTables, IrregularVerbsAndPostpositionsLeaveTheBuiltInEntriesToTheCode) {
    for (const char32_t* entry :
         {U"*go#went,gone%", U"*be#was,been%", U"*take#took,taken%", U"*overgrow#overgrew,overgrown%"})
        EXPECT_TRUE(Contains(IrregularVerbs, entry)) << To_Utf8(entry);
    // The built-in verbs stand once, after the file's entries, so their own
    // forms are found: "mow" gives "mown", "prove" gives "proven".
    long fileEnd = InStr(IrregularVerbs, U"***");
    ASSERT_GT(fileEnd, 1);
    for (const char32_t* base :
         {U"*abide#", U"*mow#", U"*prove#", U"*quit#", U"*wed#", U"*wet#", U"*shave#"}) {
        long at = InStr(IrregularVerbs, base);
        EXPECT_GT(at, fileEnd) << To_Utf8(base);
        EXPECT_EQ(InStr(at + 1, IrregularVerbs, base), 0) << To_Utf8(base);
    }
    for (const char32_t* word : {U" takana ", U" kanssa ", U" jälkeen ", U" vieressä ", U" aikana "})
        EXPECT_TRUE(Contains(Left(Postpositions, InStr(Postpositions, U"***")), word)) << To_Utf8(word);
    for (const char32_t* word : {U" mukaan ", U" kesken ", U" takia ", U" puolesta ", U" sisään "})
        EXPECT_FALSE(Contains(Left(Postpositions, InStr(Postpositions, U"***")), word)) << To_Utf8(word);
}

}  // namespace
}  // namespace quorva
