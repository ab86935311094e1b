// Listed words of the declension, first group: words and final letters that
// decline otherwise than the paradigm of their ending (consonant gradation,
// loanwords in -i, nouns in -us and -kka, words in -ava and -ävä ...). Each
// row's endings replace the number of final letters noted beside it (the cut
// that the paradigms give such words), or the cut that the row sets.
#include "enfi/declension/finnish_ending_rows.h"

namespace quorva {
namespace {

using enum RowTest;
using enum RowAction;

// Each row pairs a test on the word with endings by slot number, those of FinnishEndings in mode
// 1. One cut serves the whole table, so an ending repeats any letters the cut removes but the form
// keeps: "leveä" less 3 is "le", and slot 1 "veän" makes "leveän". Rows overlap, so their order
// matters when editing: a word in "raava" also meets "ava" and "aava", and "aava" and "raava" give
// different genitive plurals. Others complement each other: for "apaus", "paus" holds slot 7, one
// "apaus" row slots 5 and 6, the other 1, 2, 8 and 9.
const EndingRow kFirstGroupRows[] = {
    // Whole tables for words that no paradigm matched, and for -leveä.
    {IsWhileNoMatch,
     U"rae",
     {{{1, U"rakeen"},
       {2, U"rakeiden"},
       {3, U"rakeet"},
       {4, U"rakeita"},
       {5, U"rakee"},
       {6, U"rakei"},
       {7, U"raetta"},
       {8, U"rakeeseen"},
       {9, U"rakeisiin"}}},
     3,
     WholeTable},
    {EndsWhileNoMatch,
     U"muu",
     {{{1, U"muun"},
       {2, U"muiden"},
       {3, U"muut"},
       {4, U"muita"},
       {5, U"muu"},
       {6, U"mui"},
       {7, U"muuta"},
       {8, U"muuhun"},
       {9, U"muihin"}}},
     3,
     WholeTable},
    {EndsIn,
     U"leveä",
     {{{1, U"veän"},
       {2, U"veiden"},
       {4, U"veitä"},
       {5, U"veä"},
       {6, U"vei"},
       {7, U"veää"},
       {8, U"veään"},
       {9, U"veihin"}}},
     3,
     WholeTable},
    {EndsIn, U"ava", {{{9, U"aviin"}}}},     // for 3
    {EndsIn, U"ävä", {{{9, U"äviin"}}}},     // for 3
    {EndsIn, U"lija", {{{7, U"lijaa"}}}},    // for 4
    {EndsIn, U"veri", {{{4, U"vereita"}}}},  // for 4
    {EndsIn, U"paus", {{{7, U"pausta"}}}},   // for 4
    {EndsIn,
     U"airas",  // for 3
     {{{1, U"raan"},
       {2, U"raiden"},
       {4, U"raita"},
       {5, U"raa"},
       {6, U"rai"},
       {7, U"rasta"},
       {8, U"raaseen"},
       {9, U"raisiin"}}}},
    {EndsIn, U"apaus", {{{5, U"paukse"}, {6, U"pauksi"}}}},                                     // for 4
    {LowerIs, U"nato", {{{1, U"aton"}, {8, U"atoon"}}}},                                        // for 3
    {EndsIn, U"ausi", {{{5, U"aude"}, {6, U"ausi"}}}},                                          // for 4
    {EndsIn, U"minta", {{{5, U"inna"}}}},                                                       // for 4
    {LowerIs, U"kaksi", {{{9, U"aksiin"}}}},                                                    // for 4
    {LowerIs, U"viisi", {{{2, U"iisien"}, {5, U"iide"}, {6, U"iisi"}}}},                        // for 4
    {LowerIs, U"veli", {{{5, U"velje"}, {6, U"velji"}}}},                                       // for 4
    {EndsIn, U"auste", {{{4, U"usteita"}}}},                                                    // for 4
    {EndsIn, U"akka", {{{2, U"akkojen"}, {4, U"akkoja"}}}},                                     // for 4
    {EndsIn, U"rtaus", {{{1, U"tauden"}, {2, U"tauksien"}, {7, U"tautta"}, {8, U"tauteen"}}}},  // for 4
    {EndsIn, U"rjous", {{{1, U"jouksen"}}}},                                                    // for 4
    {EndsIn, U"mutka", {{{2, U"tkien"}, {4, U"tkia"}, {9, U"tkiin"}}}},                         // for 3
    {EndsIn,
     U"muovi",  // for 4
     {{{1, U"uovin"}, {2, U"uovien"}, {4, U"uoveja"}, {7, U"uovia"}, {8, U"uoviin"}, {9, U"uoveihin"}}}},
    {EndsIn,
     U"hiili",  // for 4
     {{{1, U"iilen"}, {2, U"iilien"}, {4, U"iiliä"}, {7, U"iiltä"}, {8, U"iileen"}, {9, U"iiliin"}}}},
    {EndsIn, U"kansleri", {}, 0, FirstFrontToBack},
    {EndsIn,
     U"uaari",  // for 4
     {{{1, U"aarin"}, {2, U"aarien"}, {4, U"aareja"}, {7, U"aaria"}, {8, U"aariin"}, {9, U"aareihin"}}}},
    {LowerIs,
     U"isi",  // for 3
     {{{1, U"isin"}, {2, U"isien"}, {4, U"isejä"}, {7, U"isiä"}, {8, U"isiin"}, {9, U"iseihin"}}}},
    {LowerIs,
     U"muutama",  // for 4
     {{{1, U"taman"},
       {2, U"tamien"},
       {4, U"tamia"},
       {5, U"tama"},
       {6, U"tami"},
       {7, U"tamaa"},
       {8, U"tamaan"},
       {9, U"tamiin"}}}},
    {EndsIn, U"ppula", {{{2, U"puloiden"}, {4, U"puloita"}, {9, U"puloihin"}}}},                   // for 4
    {EndsIn, U"yrkkä", {{{1, U"kän"}, {2, U"kkien"}, {4, U"kkiä"}, {9, U"kkiin"}}}},               // for 3
    {EndsIn, U"irtaus", {{{1, U"tauksen"}, {2, U"tausten"}, {7, U"tausta"}, {8, U"taukseen"}}}},   // for 4
    {EndsIn, U"apaus", {{{1, U"pauksen"}, {2, U"pausten"}, {8, U"paukseen"}, {9, U"pauksiin"}}}},  // for 4
    {EndsIn,
     U"kkaus",  // for 4
     {{{1, U"kauksen"}, {2, U"kausten"}, {3, U"kaukset"}, {7, U"kausta"}, {8, U"kaukseen"}}}},
    {EndsIn, U"olari", {{{4, U"areja"}, {7, U"aria"}}}},                                         // for 3
    {EndsIn, U"aketti", {{{4, U"etteja"}, {7, U"ettia"}}}},                                      // for 4
    {EndsIn, U"urssi", {{{4, U"rsseja"}, {7, U"rssia"}}}},                                       // for 4
    {EndsIn, U"selkä", {{{6, U"li"}}}},                                                          // for 3
    {EndsIn, U"otelli", {{{4, U"elleja"}, {7, U"ellia"}}}},                                      // for 4
    {EndsIn, U"teys", {{{4, U"teyksiä"}, {5, U"teyde"}, {7, U"teyttä"}}}},                       // for 4
    {EndsIn, U"otinen", {{{4, U"sia"}, {7, U"sta"}}}},                                           // for 3
    {Is, U"konferenssi", {{{4, U"seja"}, {7, U"sia"}}}},                                         // for 2
    {Is, U"ministeri", {{{4, U"tereitä"}}}},                                                     // for 4
    {EndsIn, U"akkaus", {{{1, U"kauden"}, {2, U"kauksien"}, {7, U"kautta"}, {8, U"kauteen"}}}},  // for 4
    {EndsIn, U"projekti", {{{4, U"ekteja"}, {7, U"ektia"}}}},                                    // for 4
    {EndsIn, U"ukki", {{{4, U"kkeja"}, {7, U"kkia"}}}},                                          // for 3
    {EndsIn, U"ankki", {{{4, U"nkkeja"}, {7, U"nkkia"}}}},                                       // for 4
    {EndsIn, U"inikka", {{{2, U"ikoiden"}, {4, U"ikoita"}}}},                                    // for 4
    {EndsIn, U"raaja", {{{2, U"aajojen"}, {4, U"aajoja"}, {9, U"aajoihin"}}}},                   // for 4
    {EndsIn, U"taito", {{{6, U"aidoi"}}}},                                                       // for 4
    {EndsIn, U"tava", {{{9, U"taviin"}}}},                                                       // for 4
    {EndsIn, U"tävä", {{{9, U"täviin"}}}},                                                       // for 4
    {EndsIn, U"lusta", {{{2, U"ustoiden"}, {4, U"ustoita"}, {7, U"ustaa"}, {9, U"ustoihin"}}}},  // for 4
    {EndsIn, U"munta", {{{2, U"untojen"}, {4, U"untoja"}, {9, U"untoihin"}}}},                   // for 4
    {EndsIn,
     U"mpäri",
     {{{1, U"ärin"}, {4, U"ärejä"}, {7, U"äriä"}, {8, U"äriin"}, {9, U"äreihin"}}}},  // for 3
    {EndsIn, U"kkene", {{{1, U"enteen"}}}},                                           // for 3
    {EndsIn,
     U"ston",  // for 3
     {{{1, U"toman"}, {2, U"tomien"}, {4, U"tomia"}, {7, U"tonta"}, {8, U"tomaan"}, {9, U"tomiin"}}}},
    {EndsIn, U"lava", {{{2, U"avien"}, {4, U"avia"}, {9, U"aviin"}}}},                                // for 3
    {EndsIn, U"neva", {{{2, U"evien"}, {4, U"evia"}, {9, U"eviin"}}}},                                // for 3
    {EndsIn, U"tuva", {{{2, U"uvien"}, {4, U"uvia"}, {9, U"uviin"}}}},                                // for 3
    {EndsIn, U"valta", {{{6, U"alloi"}}}},                                                            // for 4
    {EndsIn, U"junta", {{{2, U"untojen"}, {4, U"untoja"}, {9, U"untoihin"}}}},                        // for 4
    {EndsIn, U"uhelin", {{{4, U"elimia"}, {7, U"elinta"}}}},                                          // for 4
    {EndsIn, U"anija", {{{2, U"nijoiden"}, {8, U"nijaan"}, {9, U"nijoihin"}}}},                       // for 4
    {EndsIn, U"alue", {{{6, U"aluei"}}}},                                                             // for 4
    {EndsIn, U"eeraus", {{{1, U"rauksen"}, {2, U"rausten"}, {7, U"rausta"}, {8, U"raukseen"}}}},      // for 4
    {EndsIn, U"iivaus", {{{1, U"ivauksen"}, {2, U"ivausten"}, {7, U"ivausta"}, {8, U"ivaukseen"}}}},  // for 5
    {EndsIn,
     U"ytön",  // for 3
     {{{1, U"tömän"}, {2, U"tömien"}, {4, U"tömiä"}, {7, U"töntä"}, {8, U"tömään"}, {9, U"tömiin"}}}},
    {EndsIn, U"lakka", {{{2, U"akoiden"}, {4, U"akoita"}}}},                                       // for 4
    {EndsIn, U"otesti", {{{4, U"testeja"}, {7, U"testia"}}}},                                      // for 5
    {EndsIn, U"anssi", {{{4, U"nsseja"}, {7, U"nssia"}}}},                                         // for 4
    {EndsIn, U"kydi", {{{2, U"kydien"}}}},                                                         // for 4
    {EndsIn, U"rakka", {{{2, U"akoiden"}, {4, U"akoita"}}}},                                       // for 4
    {EndsIn, U"atteri", {{{4, U"ereita"}, {7, U"eria"}}}},                                         // for 3
    {EndsIn, U"ruste", {{{4, U"usteita"}, {9, U"usteisiin"}}}},                                    // for 4
    {EndsIn, U"ipale", {{{9, U"paleisiin"}}}},                                                     // for 4
    {EndsIn, U"kintä", {{{2, U"ntöjen"}, {4, U"ntöjä"}, {9, U"ntöihin"}}}},                        // for 3
    {EndsIn, U"voima", {{{7, U"oimaa"}}}},                                                         // for 4
    {EndsIn, U"kinta", {{{9, U"intoihin"}}}},                                                      // for 4
    {EndsIn, U"atinta", {{{1, U"intan"}}}},                                                        // for 4
    {EndsIn, U"urkka", {{{7, U"rkkaa"}}}},                                                         // for 4
    {EndsIn, U"oksa", {{{7, U"ksaa"}}}},                                                           // for 3
    {EndsIn, U"luomi", {{{7, U"uonta"}}}},                                                         // for 4
    {EndsIn, U"pakkaus", {{{1, U"kauksen"}, {2, U"kausten"}, {7, U"kausta"}, {8, U"kaukseen"}}}},  // for 4
    {EndsIn, U"umppa", {{{2, U"ppien"}, {4, U"ppia"}, {9, U"ppiin"}}}},                            // for 3
    {EndsIn, U"yllis", {{{2, U"llisten"}}}},                                                       // for 4
    {EndsIn, U"kuori", {{{2, U"uorten"}}}},                                                        // for 4
    {EndsIn, U"lvaus", {{{9, U"vauksiin"}}}},                                                      // for 4
    {EndsIn, U"allis", {{{2, U"llisten"}, {4, U"lliita"}}}},                                       // for 4
    {EndsIn, U"aperi", {{{4, U"pereja"}, {7, U"peria"}}}},                                         // for 4
    {EndsIn, U"aines", {{{2, U"inesten"}}}},                                                       // for 4
    {EndsIn, U"torvi", {{{4, U"orvia"}, {7, U"orvea"}, {8, U"orveen"}, {9, U"orviin"}}}},          // for 4
    {EndsIn, U"arava", {{{9, U"aviin"}}}},                                                         // for 3
    {EndsIn, U"ipuu", {{{8, U"ipuuhun"}, {9, U"ipuihin"}}}},                                       // for 4
    {EndsIn, U"unkki", {{{4, U"nkkeja"}, {7, U"nkkia"}}}},                                         // for 4
    {EndsIn, U"utinen", {{{4, U"sia"}, {7, U"sta"}}}},                                             // for 3
    {EndsIn, U"tuote", {{{6, U"ottei"}}}},                                                         // for 3
    {EndsIn, U"aava", {{{2, U"aavojen"}, {4, U"aavoja"}}}},                                        // for 4
    {EndsIn, U"raava", {{{2, U"aavien"}, {4, U"aavia"}, {6, U"aavi"}, {7, U"aavaa"}}}},            // for 4
    {EndsIn,
     U"orvaus",  // for 4
     {{{1, U"vauksen"},
       {2, U"vausten"},
       {4, U"vauksia"},
       {5, U"vaukse"},
       {6, U"vauksi"},
       {7, U"vausta"},
       {8, U"vaukseen"},
       {9, U"vauksiin"}}}},
    {EndsIn, U"sänky", {{{6, U"ängyi"}}}},                                  // for 4
    {EndsIn, U"saava", {{{2, U"aavien"}, {4, U"aavia"}, {9, U"aaviin"}}}},  // for 4
    {EndsIn,
     U"aisin",  // for 4
     {{{1, U"isimen"}, {2, U"isimien"}, {4, U"isimia"}, {8, U"isimeen"}, {9, U"isimiin"}}}},
    {EndsIn, U"auppa", {{{9, U"uppoihin"}}}},                                  // for 4
    {EndsIn, U"ailma", {{{2, U"ilmoiden"}, {4, U"ilmoita"}, {7, U"ilmaa"}}}},  // for 4
    {EndsIn,
     U"normi",  // for 4
     {{{1, U"ormin"}, {4, U"ormeja"}, {7, U"ormia"}, {8, U"ormiin"}, {9, U"ormeihin"}}}},
    {EndsIn, U"iikka", {{{2, U"ikoiden"}, {4, U"ikoita"}}}},  // for 4
    {EndsIn, U"arssi", {{{4, U"rsseja"}, {7, U"rssia"}}}},    // for 4
    // Ordinals in -s take "nne" before an ending, "nsi" in the plural and
    // "tta" in the partitive (kolmannessa, kolmansia, kolmatta); the last
    // vowel of the nominative and the harmony stay.
    {EndsIn,
     U"kolmas",
     {{{1, U"annen"},
       {2, U"ansien"},
       {3, U"annet"},
       {4, U"ansia"},
       {5, U"anne"},
       {6, U"ansi"},
       {7, U"atta"},
       {8, U"anteen"},
       {9, U"ansiin"}}},
     2,
     Write,
     U"kahdeksas"},
    {EndsIn,
     U"sadas",
     {{{1, U"annen"},
       {2, U"ansien"},
       {3, U"annet"},
       {4, U"ansia"},
       {5, U"anne"},
       {6, U"ansi"},
       {7, U"atta"},
       {8, U"anteen"},
       {9, U"ansiin"}}},
     2},
    {EndsIn,
     U"neljäs",
     {{{1, U"ännen"},
       {2, U"änsien"},
       {3, U"ännet"},
       {4, U"änsiä"},
       {5, U"änne"},
       {6, U"änsi"},
       {7, U"ättä"},
       {8, U"änteen"},
       {9, U"änsiin"}}},
     2,
     Write,
     U"seitsemäs"},
    {EndsIn,
     U"yhdeksäs",
     {{{1, U"ännen"},
       {2, U"änsien"},
       {3, U"ännet"},
       {4, U"änsiä"},
       {5, U"änne"},
       {6, U"änsi"},
       {7, U"ättä"},
       {8, U"änteen"},
       {9, U"änsiin"}}},
     2},
    {EndsIn,
     U"viides",
     {{{1, U"ennen"},
       {2, U"ensien"},
       {3, U"ennet"},
       {4, U"ensiä"},
       {5, U"enne"},
       {6, U"ensi"},
       {7, U"että"},
       {8, U"enteen"},
       {9, U"ensiin"}}},
     2,
     Write,
     U"kymmenes"},
    {EndsIn,
     U"kuudes",
     {{{1, U"ennen"},
       {2, U"ensien"},
       {3, U"ennet"},
       {4, U"ensia"},
       {5, U"enne"},
       {6, U"ensi"},
       {7, U"etta"},
       {8, U"enteen"},
       {9, U"ensiin"}}},
     2,
     Write,
     U"tuhannes"},
};

}  // namespace

// The span refers to the static table itself, without a copy, so it stays valid for the rest of
// the program and gives the rows in the order written above. Its length comes from the array, so a
// row added or removed needs no count changed here. The elements are const: a caller can read a
// row but cannot adjust an ending through the span.
std::span<const EndingRow> Listed_Word_Rows_First() {
    return kFirstGroupRows;
}

}  // namespace quorva
