// The whole declension over the committed word tables as the build writes
// them into the program's folder: common nouns and adjectives get their nine
// forms, including those that the listed words correct, and common verbs
// their seven forms.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/sentence_state.h"

namespace quorva {
namespace {

class DeclensionRealTables : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Set_Program_Folder(QUORVA_PROGRAM_DIR);
        present_ = File_Exists(U"Quorva.mph");
        if (!present_) return;
        WordTablesLoaded = 0;
        Load_Word_Tables();
    }
    void SetUp() override {
        ASSERT_TRUE(present_) << "the build writes Quorva.mph into " << QUORVA_PROGRAM_DIR;
        TargetWords.ReDim(kSlotCount);
        TargetIndex = 1;
        WordClass = 1;
        Plural = 0;
    }
    // The first `count` forms of `word`, declined as the current target word.
    static std::vector<Text> Forms(long mode, const Text& word, long count) {
        TargetWords[1] = word;
        Get_Finnish_Endings(mode, TargetWords[1]);
        std::vector<Text> forms;
        for (long k = 1; k <= count; ++k) {
            Text form = U"-";
            Finnish_Form(TargetWords[1], k, form);
            forms.push_back(form);
        }
        return forms;
    }
    static inline bool present_ = false;
};

TEST_F(DeclensionRealTables, CommonNounsAndAdjectivesGetTheirNineForms) {
    // Genitive singular and plural, nominative plural, partitive plural,
    // singular and plural stems, partitive singular, illative singular and
    // plural.
    const std::vector<std::vector<Text>> cases = {
        {U"talo", U"talon", U"talojen", U"talot", U"taloja", U"talo", U"taloi", U"taloa", U"taloon",
         U"taloihin"},
        {U"kissa", U"kissan", U"kissojen", U"kissat", U"kissoja", U"kissa", U"kissoi", U"kissaa", U"kissaan",
         U"kissoihin"},
        {U"vesi", U"veden", U"vesien", U"vedet", U"vesiä", U"vede", U"vesi", U"vettä", U"veteen", U"vesiin"},
        {U"käsi", U"käden", U"käsien", U"kädet", U"käsiä", U"käde", U"käsi", U"kättä", U"käteen", U"käsiin"},
        {U"uusi", U"uuden", U"uusien", U"uudet", U"uusia", U"uude", U"uusi", U"uutta", U"uuteen", U"uusiin"},
        {U"lapsi", U"lapsen", U"lasten", U"lapset", U"lapsia", U"lapse", U"lapsi", U"lasta", U"lapseen",
         U"lapsiin"},
        {U"kaunis", U"kauniin", U"kauniiden", U"kauniit", U"kauniita", U"kaunii", U"kaunii", U"kaunista",
         U"kauniiseen", U"kauniihin"},
        {U"mies", U"miehen", U"miesten", U"miehet", U"miehiä", U"miehe", U"miehi", U"miestä", U"mieheen",
         U"miehiin"},
        {U"ihminen", U"ihmisen", U"ihmisten", U"ihmiset", U"ihmisiä", U"ihmise", U"ihmisi", U"ihmistä",
         U"ihmiseen", U"ihmisiin"},
        {U"hevonen", U"hevosen", U"hevosten", U"hevoset", U"hevosia", U"hevose", U"hevosi", U"hevosta",
         U"hevoseen", U"hevosiin"},
        {U"kansainvälinen", U"kansainvälisen", U"kansainvälisten", U"kansainväliset", U"kansainvälisiä",
         U"kansainvälise", U"kansainvälisi", U"kansainvälistä", U"kansainväliseen", U"kansainvälisiin"},
        {U"kielellinen", U"kielellisen", U"kielellisten", U"kielelliset", U"kielellisiä", U"kielellise",
         U"kielellisi", U"kielellistä", U"kielelliseen", U"kielellisiin"},
        {U"puhelin", U"puhelimen", U"puhelimien", U"puhelimet", U"puhelimia", U"puhelime", U"puhelimi",
         U"puhelinta", U"puhelimeen", U"puhelimiin"},
        {U"näppäin", U"näppäimen", U"näppäimien", U"näppäimet", U"näppäimiä", U"näppäime", U"näppäimi",
         U"näppäintä", U"näppäimeen", U"näppäimiin"},
        {U"kiinnite", U"kiinnitteen", U"kiinnitteiden", U"kiinnitteet", U"kiinnitteitä", U"kiinnittee",
         U"kiinnittei", U"kiinnitettä", U"kiinnitteeseen", U"kiinnitteisiin"},
        {U"lupa", U"luvan", U"lupien", U"luvat", U"lupia", U"luva", U"luvi", U"lupaa", U"lupaan", U"lupiin"},
        {U"kunta", U"kunnan", U"kuntien", U"kunnat", U"kuntia", U"kunna", U"kunni", U"kuntaa", U"kuntaan",
         U"kuntiin"},
        {U"poika", U"pojan", U"poikien", U"pojat", U"poikia", U"poja", U"poji", U"poikaa", U"poikaan",
         U"poikiin"},
        {U"koti", U"kodin", U"kotien", U"kodit", U"koteja", U"kodi", U"kodei", U"kotia", U"kotiin",
         U"koteihin"},
        {U"katu", U"kadun", U"katujen", U"kadut", U"katuja", U"kadu", U"kadui", U"katua", U"katuun",
         U"katuihin"},
        {U"suhde", U"suhteen", U"suhteiden", U"suhteet", U"suhteita", U"suhtee", U"suhtei", U"suhdetta",
         U"suhteeseen", U"suhteihin"},
        {U"selkä", U"selän", U"selkien", U"selät", U"selkiä", U"selä", U"seli", U"selkää", U"selkään",
         U"selkiin"},
        {U"hiili", U"hiilen", U"hiilien", U"hiilet", U"hiiliä", U"hiile", U"hiili", U"hiiltä", U"hiileen",
         U"hiiliin"},
        {U"pakkaus", U"pakkauksen", U"pakkausten", U"pakkaukset", U"pakkauksia", U"pakkaukse", U"pakkauksi",
         U"pakkausta", U"pakkaukseen", U"pakkauksiin"},
        {U"hirveä", U"hirveän", U"hirveiden", U"hirveät", U"hirveitä", U"hirveä", U"hirvei", U"hirveää",
         U"hirveään", U"hirveihin"},
        {U"taivas", U"taivaan", U"taivaiden", U"taivaat", U"taivaita", U"taivaa", U"taivai", U"taivasta",
         U"taivaaseen", U"taivaisiin"},
        {U"patsas", U"patsaan", U"patsaiden", U"patsaat", U"patsaita", U"patsaa", U"patsai", U"patsasta",
         U"patsaaseen", U"patsaisiin"},
        // The plural stem before a local case has the grade of the singular
        // stem (kaupungeissa, joukoissa, pöydissä), not the illative's.
        {U"kaupunki", U"kaupungin", U"kaupunkien", U"kaupungit", U"kaupunkeja", U"kaupungi", U"kaupungei",
         U"kaupunkia", U"kaupunkiin", U"kaupunkeihin"},
        {U"joukko", U"joukon", U"joukkojen", U"joukot", U"joukkoja", U"jouko", U"joukoi", U"joukkoa",
         U"joukkoon", U"joukkoihin"},
        {U"pöytä", U"pöydän", U"pöytien", U"pöydät", U"pöytiä", U"pöydä", U"pöydi", U"pöytää", U"pöytään",
         U"pöytiin"},
        {U"lehti", U"lehden", U"lehtien", U"lehdet", U"lehtiä", U"lehde", U"lehdi", U"lehteä", U"lehteen",
         U"lehtiin"},
        {U"vuosi", U"vuoden", U"vuosien", U"vuodet", U"vuosia", U"vuode", U"vuosi", U"vuotta", U"vuoteen",
         U"vuosiin"},
        // "paras" on "parhaa-"; adjectives in -ton/-tön with "tt" and "m";
        // passive participles in -ltu and -ity with the weak grade.
        {U"paras", U"parhaan", U"parhaiden", U"parhaat", U"parhaita", U"parhaa", U"parhai", U"parasta",
         U"parhaaseen", U"parhaisiin"},
        {U"laiton", U"laittoman", U"laittomien", U"laittomat", U"laittomia", U"laittoma", U"laittomi",
         U"laitonta", U"laittomaan", U"laittomiin"},
        {U"työtön", U"työttömän", U"työttömien", U"työttömät", U"työttömiä", U"työttömä", U"työttömi",
         U"työtöntä", U"työttömään", U"työttömiin"},
        {U"neuvoteltu", U"neuvotellun", U"neuvoteltujen", U"neuvotellut", U"neuvoteltuja", U"neuvotellu",
         U"neuvotellui", U"neuvoteltua", U"neuvoteltuun", U"neuvoteltuihin"},
        {U"pysäköity", U"pysäköidyn", U"pysäköityjen", U"pysäköidyt", U"pysäköityjä", U"pysäköidy",
         U"pysäköidyi", U"pysäköityä", U"pysäköityyn", U"pysäköityihin"},
        // Agent nouns: -ijoita and -ijöitä, -oijia and -ajia; "laaja" is
        // none of them.
        {U"tanssija", U"tanssijan", U"tanssijoiden", U"tanssijat", U"tanssijoita", U"tanssija", U"tanssijoi",
         U"tanssijaa", U"tanssijaan", U"tanssijoihin"},
        {U"tekijä", U"tekijän", U"tekijöiden", U"tekijät", U"tekijöitä", U"tekijä", U"tekijöi", U"tekijää",
         U"tekijään", U"tekijöihin"},
        {U"arvioija", U"arvioijan", U"arvioijien", U"arvioijat", U"arvioijia", U"arvioija", U"arvioiji",
         U"arvioijaa", U"arvioijaan", U"arvioijiin"},
        {U"pelaaja", U"pelaajan", U"pelaajien", U"pelaajat", U"pelaajia", U"pelaaja", U"pelaaji", U"pelaajaa",
         U"pelaajaan", U"pelaajiin"},
        {U"laaja", U"laajan", U"laajojen", U"laajat", U"laajoja", U"laaja", U"laajoi", U"laajaa", U"laajaan",
         U"laajoihin"},
        // Participles and nouns in -ava/-ävä; "kaava" keeps -avoja.
        {U"seuraava", U"seuraavan", U"seuraavien", U"seuraavat", U"seuraavia", U"seuraava", U"seuraavi",
         U"seuraavaa", U"seuraavaan", U"seuraaviin"},
        {U"ystävä", U"ystävän", U"ystävien", U"ystävät", U"ystäviä", U"ystävä", U"ystävi", U"ystävää",
         U"ystävään", U"ystäviin"},
        {U"kaava", U"kaavan", U"kaavojen", U"kaavat", U"kaavoja", U"kaava", U"kaavoi", U"kaavaa", U"kaavaan",
         U"kaavoihin"},
        // Endings whose letters hold no vowel with a harmony take the
        // word's own: back after a back vowel, front in a word of "e" and
        // "i" alone and in a compound of a front last part.
        {U"kaapeli", U"kaapelin", U"kaapeleiden", U"kaapelit", U"kaapeleja", U"kaapeli", U"kaapelei",
         U"kaapelia", U"kaapeliin", U"kaapeleihin"},
        {U"kritiikki", U"kritiikin", U"kritiikkien", U"kritiikit", U"kritiikkejä", U"kritiiki", U"kritiikei",
         U"kritiikkiä", U"kritiikkiin", U"kritiikkeihin"},
        {U"musiikki", U"musiikin", U"musiikkien", U"musiikit", U"musiikkeja", U"musiiki", U"musiikei",
         U"musiikkia", U"musiikkiin", U"musiikkeihin"},
        {U"koulupiiri", U"koulupiirin", U"koulupiirien", U"koulupiirit", U"koulupiirejä", U"koulupiiri",
         U"koulupiirei", U"koulupiiriä", U"koulupiiriin", U"koulupiireihin"},
        // The row of -orvaus has the cut of four that its endings assume.
        {U"korvaus", U"korvauksen", U"korvausten", U"korvaukset", U"korvauksia", U"korvaukse", U"korvauksi",
         U"korvausta", U"korvaukseen", U"korvauksiin"},
        // Comparatives in -mpi, back and front.
        {U"isompi", U"isomman", U"isompien", U"isommat", U"isompia", U"isomma", U"isommi", U"isompaa",
         U"isompaan", U"isompiin"},
        {U"pienempi", U"pienemmän", U"pienempien", U"pienemmät", U"pienempiä", U"pienemmä", U"pienemmi",
         U"pienempää", U"pienempään", U"pienempiin"},
        // Ordinals in -s, back and front.
        {U"kolmas", U"kolmannen", U"kolmansien", U"kolmannet", U"kolmansia", U"kolmanne", U"kolmansi",
         U"kolmatta", U"kolmanteen", U"kolmansiin"},
        {U"neljäs", U"neljännen", U"neljänsien", U"neljännet", U"neljänsiä", U"neljänne", U"neljänsi",
         U"neljättä", U"neljänteen", U"neljänsiin"},
        {U"viides", U"viidennen", U"viidensien", U"viidennet", U"viidensiä", U"viidenne", U"viidensi",
         U"viidettä", U"viidenteen", U"viidensiin"},
        {U"kuudes", U"kuudennen", U"kuudensien", U"kuudennet", U"kuudensia", U"kuudenne", U"kuudensi",
         U"kuudetta", U"kuudenteen", U"kuudensiin"},
        // A cardinal that ends a time of day declines as the cardinal, not as
        // the tree of the same letters (kuusi: kuusen).
        {U"kello kuusi", U"kello kuuden", U"kello kuusien", U"kello kuudet", U"kello kuusia", U"kello kuude",
         U"kello kuusi", U"kello kuutta", U"kello kuuteen", U"kello kuusiin"},
    };
    for (const auto& c : cases) {
        const std::vector<Text> expected(c.begin() + 1, c.end());
        EXPECT_EQ(Forms(1, c[0], 9), expected) << To_Utf8(c[0]);
    }
}

TEST_F(DeclensionRealTables, CommonVerbsGetTheirSevenForms) {
    // Present stem, past stem, passive past participle, active past
    // participle singular and plural, passive past, conditional stem.
    const std::vector<std::vector<Text>> cases = {
        {U"tietää", U"tiedä", U"tiesi", U"tiedetty", U"tiennyt", U"tienneet", U"tiedettiin", U"tietäisi"},
        {U"puhua", U"puhu", U"puhui", U"puhuttu", U"puhunut", U"puhuneet", U"puhuttiin", U"puhuisi"},
        {U"tehdä", U"tee", U"teki", U"tehty", U"tehnyt", U"tehneet", U"tehtiin", U"tekisi"},
        {U"olla", U"ole", U"oli", U"oltu", U"ollut", U"olleet", U"oltiin", U"olisi"},
        {U"juosta", U"juokse", U"juoksi", U"juostu", U"juossut", U"juosseet", U"juostiin", U"juoksisi"},
        {U"nukkua", U"nuku", U"nukkui", U"nukuttu", U"nukkunut", U"nukkuneet", U"nukuttiin", U"nukkuisi"},
        {U"alkaa", U"ala", U"alkoi", U"alettu", U"alkanut", U"alkaneet", U"alettiin", U"alkaisi"},
        {U"luvata", U"lupaa", U"lupasi", U"luvattu", U"luvannut", U"luvanneet", U"luvattiin", U"lupaisi"},
        {U"haluta", U"halua", U"halusi", U"haluttu", U"halunnut", U"halunneet", U"haluttiin", U"haluaisi"},
        {U"pestä", U"pese", U"pesi", U"pesty", U"pessyt", U"pesseet", U"pestiin", U"pesisi"},
        {U"irrota", U"irtoa", U"irtosi", U"irrottu", U"irronnut", U"irronneet", U"irrottiin", U"irtoaisi"},
        {U"saapua", U"saavu", U"saapui", U"saavuttu", U"saapunut", U"saapuneet", U"saavuttiin", U"saapuisi"},
    };
    for (const auto& c : cases) {
        const std::vector<Text> expected(c.begin() + 1, c.end());
        EXPECT_EQ(Forms(2, c[0], 7), expected) << To_Utf8(c[0]);
    }
}

}  // namespace
}  // namespace quorva
