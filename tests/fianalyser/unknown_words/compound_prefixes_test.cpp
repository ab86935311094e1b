// The prefix tables against their column texts: each Finnish entry's English
// begins in the Finnish entry's column, and the first occurrence of a Finnish
// entry decides.
#include "fianalyser/unknown_words/compound_prefixes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quorva {
namespace {

// The two tables as column-aligned texts, 921 characters each.
const Text kFinnishColumns =
    U" vale piiri   vale  uus arvo     moni  lisä       levitys      löytö kauko      "
    U"   loppu nuor  pako   erä     yli    jätti johtaja kerros kanta pää  jousto   puu "
    U"   kohtaus pien  nuor  ihmis tuki    pako    yhteis täys eri       yli  väli    "
    U"vara  psyko  moni  sivistys epä  ensi  tulos  varus     luku    keski   erikois "
    U"koe   ala    yö    pää  puu  vara   syys   sivu alku    murto    osuus       elin "
    U"  lisä        mieli     kanta   etu   ammatti      purku        keskus  vaali   "
    U" pika  uudelleen osto     ala    sotilas  raha    irto vasta   osto     aloitus "
    U"loppu oppi     täysi onnen jälki asuin       tammi-  helmi-   yhtenäis kasvis mies "
    U"nais   jätti vale pakko      eritys  ennuste  ydin erillis  paluu  alennus  teko "
    U"      todistus    kunnia   työväen kaupungin kansan   jäteveden lääni    virran "
    U"vian  maata     maa     siirtymä   kaivaus    myöntä     kesto        oikeus ennätys "
    U"        kolmas nelos  vitos ";
const Text kEnglishColumns =
    U" fake distrct false new valuable multi additional distribution found long-distance "
    U"final young escape outback senior giant leader  layer  stock main flexible wooden "
    U"attack  small young human support exhaust joint  full different over interim spare "
    U"psycho multi cultural non- first result equipment reading central special trial "
    U"bottom night main wood deputy autumn side initial fraction cooperative living additional "
    U" favourite regular front professional demolishment centre  election quick re-   "
    U"    shopping bottom military finance free counter purchase initial final learning "
    U"full  lucky after residential January February combined plant  male female giant "
    U"fake compulsory special forecast core separate return discount artificial certificate "
    U"honorary workers town      national sewage    district power  fault countries country "
    U"transition excavation favourable long-lasting court  record-breaking third  fourth "
    U"fifth ";

// Every Finnish entry of the column text with the English that begins in its
// column: from the character after the blank before the Finnish entry up to
// the next blank of the English text.
std::vector<std::pair<Text, Text>> Read_Columns(const Text& finnish, const Text& english) {
    std::vector<std::pair<Text, Text>> columns;
    for (long p = 1; p < Len(finnish); ++p) {
        if (Mid(finnish, p, 1) != U" " || Mid(finnish, p + 1, 1) == U" ") continue;
        long end = InStr(p + 1, finnish, U" ");
        long q = InStr(p + 1, english, U" ");
        columns.emplace_back(Mid(finnish, p + 1, end - p - 1), Trim(Mid(english, p + 1, q - p)));
    }
    return columns;
}

TEST(CompoundPrefixTables, HoldTheColumnTextsInOrderWithTwoMisspellingsMended) {
    ASSERT_EQ(Len(kFinnishColumns), 921);
    ASSERT_EQ(Len(kEnglishColumns), 921);
    const auto columns = Read_Columns(kFinnishColumns, kEnglishColumns);
    ASSERT_EQ(columns.size(), FinnishPrefixes.size());
    ASSERT_EQ(columns.size(), EnglishPrefixes.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        Text finnish = columns[i].first;
        Text english = columns[i].second;
        // "distrct" is written "district"; "eritys" is the joining form "erityis".
        if (english == U"distrct") english = U"district";
        if (finnish == U"eritys") finnish = U"erityis";
        SCOPED_TRACE(i);
        EXPECT_EQ(To_Utf8(FinnishPrefixes[i]), To_Utf8(finnish));
        EXPECT_EQ(To_Utf8(EnglishPrefixes[i]), To_Utf8(english));
    }
}

TEST(CompoundPrefixTables, TheFirstColumnOfARepeatedEntryDecides) {
    const struct {
        Text part;
        Text english;
    } cases[] = {
        {U"vale", U"fake"},
        {U"pako", U"escape"},
        {U"yli", U"senior"},
        {U"kanta", U"stock"},
        {U"puu", U"wooden"},
        {U"vara", U"spare"},
        {U"osto", U"shopping"},
        {U"epä", U"non-"},
        {U"uudelleen", U"re-"},
        {U"piiri", U"district"},
        {U"erityis", U"special"},
        // Entries with a hyphen match only a part written with it.
        {U"tammi-", U"January"},
        {U"tammi", U""},
        {U"talo", U""},
        {U"", U""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(To_Utf8(Prefix_English(c.part)), To_Utf8(c.english)) << To_Utf8(c.part);
    EXPECT_EQ(To_Utf8(Part_Override_English(U"syöpä")), "cancer");
    EXPECT_EQ(To_Utf8(Part_Override_English(U"piiri")), "district");
    EXPECT_EQ(To_Utf8(Part_Override_English(U"talo")), "");
}

}  // namespace
}  // namespace quorva
