// Listed words of the declension, second group: consonant gradation in the
// stems ("palkka", "poika", "kunta", "lupa", "koti" ...), the partitives of
// loanwords in -i, nouns in -e, -as and -us, whole tables for a few words and
// endings, and the vowel harmony of the partitive endings of words in -nen
// and -mpi. Each row's endings replace the number of final letters noted
// beside it, or the cut that the row sets.
#include "enfi/declension/finnish_ending_rows.h"

namespace quorva {
namespace {

using enum RowTest;
using enum RowAction;

// An ending fits only the cut it was written for: "palkka" less 4 is "pa", and "lkoi" makes
// "palkoi", while a cut of 3 would give "pallkoi". A row that changes the cut must therefore
// replace the endings written for the old one. The later "laaja" row does so, filling all nine
// slots for a cut of 3: "la" and "ajoja" make "laajoja", where the broader "aaja" row above it has
// "ajia". Rows with an empty ending list, such as "minen" or "linen", name an action instead. Keep
// front and back vowels in separate rows, as "ltu" and "lty" are.
const EndingRow kRows[] = {
    {EndsIn, U"miikka", {{{2, U"ikkojen"}, {4, U"ikkoja"}}}, 0, Write, U"tiikka"},         // for 4
    {EndsIn, U"kilö", {{{4, U"ilöitä"}}}},                                                 // for 3
    {EndsIn, U"overi", {{{4, U"vereja"}}}},                                                // for 4
    {EndsIn, U"hkera", {{{2, U"erien"}, {4, U"eria"}, {9, U"eriin"}}}},                    // for 3
    {EndsIn, U"hnas", {{{1, U"naan"}, {4, U"naita"}, {8, U"naaseen"}, {9, U"naisiin"}}}},  // for 3
    {EndsIn, U"pyrä", {{{2, U"yröiden"}, {4, U"yröitä"}, {9, U"yröihin"}}}},               // for 3
    {EndsIn,
     U"hnaus",  // for 4
     {{{1, U"nauden"}, {2, U"nauksien"}, {7, U"nautta"}, {8, U"nauteen"}, {9, U"nauksiin"}}}},
    {EndsIn, U"pakka", {{{2, U"akoiden"}, {4, U"akoita"}}}},                    // for 4
    {EndsIn, U"artneri", {{{4, U"nereita"}, {7, U"neria"}}}},                   // for 4
    {EndsIn, U"pila", {{{2, U"iloiden"}, {4, U"iloita"}}}},                     // for 3
    {EndsIn, U"vesi", {{{9, U"esiin"}}}},                                       // for 3
    {EndsIn, U"dunta", {{{2, U"untojen"}, {4, U"untoja"}, {9, U"untoihin"}}}},  // for 4
    {EndsIn, U"ultti", {{{4, U"ltteja"}, {7, U"lttia"}}}},                      // for 4
    {EndsIn, U"perhe", {{{6, U"erhei"}}}},                                      // for 4
    {EndsIn, U"ppale", {{{9, U"paleisiin"}}}},                                  // for 4
    {EndsIn, U"umala", {{{2, U"malien"}, {4, U"malia"}, {9, U"maliin"}}}},      // for 4
    {EndsIn, U"kulta", {{{7, U"ultaa"}}}},                                      // for 4
    {EndsIn, U"arjous", {{{3, U"joukset"}, {5, U"joukse"}}}},                   // for 4
    {EndsIn,
     U"rveä",
     {{{1, U"rveän"},
       {2, U"rveiden"},
       {3, U"rveät"},
       {4, U"rveitä"},
       {5, U"rveä"},
       {6, U"rvei"},
       {7, U"rveää"},
       {8, U"rveään"},
       {9, U"rveihin"}}},
     4},
    {EndsIn,
     U"muori",  // for 4
     {{{1, U"uorin"},
       {2, U"uorien"},
       {3, U"uorit"},
       {4, U"uoreja"},
       {5, U"uori"},
       {6, U"uorei"},
       {7, U"uoria"},
       {8, U"uoriin"},
       {9, U"uoreihin"}}}},
    {EndsIn, U"aisa", {{{2, U"aisojen"}, {4, U"aisoja"}, {9, U"aisoihin"}}}},  // for 4
    {EndsIn, U"leija", {{{2, U"eijojen"}, {4, U"eijoja"}}}},                   // for 4
    {EndsIn, U"apseli", {{{4, U"seleja"}, {7, U"selia"}}}},                    // for 4
    {EndsIn, U"uiske", {{{4, U"iskeita"}, {7, U"isketta"}}}},                  // for 4
    {EndsIn, U"rata", {{{1, U"adan"}}}},                                       // for 3
    {EndsIn, U"inta", {{{6, U"innoi"}}}},                                      // for 4
    {LowerIs, U"palkka", {{{6, U"lkoi"}}}},                                    // for 4
    {LowerIs, U"viisi", {{{7, U"iittä"}}}},                                    // for 4
    {EndsIn, U"kohta", {{{7, U"ohtaa"}}}},                                     // for 4
    {EndsIn, U"ainen", {{{1, U"sen"}}}},                                       // for 3
    {EndsIn, U"äinen", {{{1, U"sen"}}}},                                       // for 3
    {EndsIn,
     U"pari",  // for 4
     {{{1, U"parin"},
       {2, U"parien"},
       {3, U"parit"},
       {4, U"pareja"},
       {5, U"pari"},
       {6, U"parei"},
       {7, U"paria"},
       {8, U"pariin"},
       {9, U"pareihin"}}}},
    {LowerIs, U"presidentti", {{{7, U"nttiä"}}}},                     // for 4
    {LowerIs, U"ääri", {{{2, U"äärten"}}}},                           // for 4
    {LowerIs, U"vesi", {{{9, U"vesiin"}}}},                           // for 4
    {LowerIs, U"sata", {{{1, U"adan"}, {5, U"ada"}, {6, U"adoi"}}}},  // for 3
    {LowerIs, U"laaja", {{{4, U"aajoja"}}}},                          // for 4
    {LowerIs, U"suhde", {{{4, U"hteita"}, {7, U"hdetta"}}}},          // for 3
    {LowerIs, U"rae", {{{4, U"rakeita"}}}},                           // for 3
    {EndsIn, U"asukas", {{{6, U"kkai"}}}},                            // for 3
    {EndsIn, U"neet", {{{5, U"nee"}, {6, U"nei"}}}},                  // for 4
    {EndsIn, U"unto", {{{6, U"nnoi"}}}},                              // for 3
    {EndsIn, U"poika", {{{6, U"oji"}}}},                              // for 4
    {EndsIn, U"love", {{{1, U"oven"}, {2, U"ovien"}}}},               // for 3
    {EndsIn, U"ainti", {{{4, U"inteja"}, {7, U"intia"}}}},            // for 4
    {EndsIn, U"utti", {{{4, U"tteja"}, {7, U"ttia"}}}},               // for 3
    {EndsIn, U"ointi", {{{4, U"inteja"}, {7, U"intia"}}}},            // for 4
    {EndsIn, U"urismi", {{{4, U"ismeja"}, {7, U"ismia"}}}},           // for 4
    {EndsIn, U"huone", {{{6, U"onei"}}}},                             // for 3
    {EndsIn, U"toiminta", {{{1, U"innan"}}}},                         // for 4
    {EndsIn, U"kunta", {{{6, U"unni"}}}},                             // for 4
    {EndsIn,
     U"nite",  // for 3
     {{{1, U"itteen"},
       {2, U"itteiden"},
       {4, U"itteitä"},
       {5, U"ittee"},
       {6, U"ittei"},
       {7, U"itettä"},
       {8, U"itteeseen"},
       {9, U"itteisiin"}}}},
    {LowerIs,
     U"monta",  // for 4
     {{{1, U"onen"},
       {2, U"onein"},
       {3, U"onet"},
       {4, U"onia"},
       {5, U"one"},
       {6, U"oni"},
       {7, U"onta"},
       {8, U"oneen"},
       {9, U"oniin"}}}},
    {EndsIn, U"lanko", {{{5, U"ango"}}}},   // for 4
    {LowerIs, U"luku", {{{6, U"luvui"}}}},  // for 4
    {EndsIn, U"mpi", {}, 0, ComparativeStems},
    {EndsIn, U"ampere", {{{4, U"erea"}, {5, U"eree"}, {6, U"eree"}}}},  // for 3
    {EndsIn, U"arkka", {{{4, U"rkkoja"}, {7, U"rkkaa"}}}},              // for 4
    {EndsIn, U"korea", {{{2, U"reiden"}, {6, U"rei"}}}},                // for 3
    {EndsIn, U"porras", {{{1, U"rtaan"}}}},                             // for 4
    {EndsIn, U"urkki", {{{4, U"rkkeja"}, {7, U"rkkia"}}}},              // for 4
    {EndsIn, U"osentti", {{{4, U"ntteja"}, {7, U"nttia"}}}},            // for 4
    {EndsIn, U"minen", {}, 0, PartitiveByVowels},                       // for 3
    {EndsIn, U"äminen", {{{4, U"siä"}, {7, U"stä"}}}},                  // for 3
    {Is, U"piste", {{{4, U"istettä"}}}},                                // for 4
    {Is, U"meri", {{{4, U"meriä"}, {7, U"merta"}}}},                    // for 4
    {EndsIn, U"rampi", {{{1, U"amman"}, {3, U"ammat"}}}},               // for 4
    {EndsIn, U"mutteri", {{{4, U"ereita"}, {7, U"eria"}}}},             // for 3
    {EndsIn, U"kevät", {{{5, U"evää"}, {6, U"eväi"}}}},                 // for 4
    {EndsIn, U"vuosi", {{{6, U"uosi"}}}},                               // for 4
    {EndsIn, U"llinen", {}, 0, PartitiveByVowels},                      // for 3
    {EndsIn, U"onen", {{{4, U"sia"}, {7, U"sta"}}}},                    // for 3
    {EndsIn, U"attinen", {{{4, U"sia"}, {7, U"sta"}}}},                 // for 3
    {EndsIn, U"unki", {{{4, U"nkeja"}, {7, U"nkia"}}}},                 // for 3
    {EndsIn, U"raide", {{{6, U"aitei"}}}},                              // for 4
    {EndsIn, U"rata", {}, 0, WeakGradeD},
    {EndsIn,
     U"skas",  // for 3
     {{{1, U"kaan"},
       {2, U"kaiden"},
       {3, U"kaat"},
       {4, U"kaita"},
       {5, U"kaa"},
       {6, U"kai"},
       {7, U"kasta"},
       {8, U"kaaseen"},
       {9, U"kaisiin"}}}},
    {LowerIs,
     U"oma",
     {{{1, U"oman"}, {2, U"omien"}, {5, U"oma"}, {6, U"omi"}, {8, U"omaan"}, {9, U"omiin"}}},
     3},
    {LowerIs, U"suuri", {{{4, U"uuria"}}}},                                       // for 4
    {EndsIn, U"kymmenen", {{{3, U"net"}, {4, U"niä"}, {5, U"ne"}, {6, U"ni"}}}},  // for 3
    {EndsIn, U"ystävä", {{{9, U"äviin"}}}},                                       // for 3
    {EndsIn, U"suhde", {{{4, U"hteita"}, {7, U"hdetta"}}}},                       // for 3
    {EndsIn, U"antti", {{{7, U"nttia"}}}},                                        // for 4
    {EndsIn, U"binetti", {{{4, U"tteja"}, {7, U"ttia"}}}},                        // for 3
    {Is, U"korut", {{{1, U"rujen"}, {2, U"rujen"}}}},                             // for 3
    {EndsIn, U"osti", {{{4, U"steja"}, {7, U"stia"}}}},                           // for 3
    {EndsIn, U"ulppa", {{{6, U"lpi"}}}},                                          // for 4
    {EndsIn, U"luoto", {{{6, U"uodoi"}}}},                                        // for 4
    {EndsIn, U"mpi", {{{9, U"mpiin"}}}},                                          // for 3
    {LowerIs, U"poliisi", {{{4, U"iiseja"}, {7, U"iisia"}}}},                     // for 4
    {LowerIs, U"lisä", {{{7, U"isää"}}}},                                         // for 3
    {LowerIs, U"vantaa", {{{1, U"taan"}, {5, U"taa"}, {6, U"taa"}}}},             // for 3
    {Is, U"lisää", {{{4, U"isää"}, {7, U"isää"}}}},                               // for 4
    {EndsIn, U"muoto", {{{6, U"uodoi"}}}},                                        // for 4
    {EndsIn, U"antsi", {{{4, U"antseja"}, {7, U"antsia"}}}},                      // for 5
    {LowerIs, U"lahti", {{{5, U"ahde"}, {6, U"ahti"}}}},                          // for 4
    {EndsIn, U"koti", {{{5, U"kodi"}, {6, U"kodei"}}}},                           // for 4
    {EndsIn,
     U"patsas",  // for 3
     {{{1, U"saan"},
       {2, U"saiden"},
       {3, U"saat"},
       {4, U"saita"},
       {5, U"saa"},
       {6, U"sai"},
       {7, U"sasta"},
       {8, U"saaseen"},
       {9, U"saisiin"}}}},
    {EndsIn, U"aeli", {{{4, U"eleja"}, {7, U"elia"}}}},  // for 3
    // Written for the cut of 3 that the paradigms give these words ("kiinnitteitä").
    {EndsIn, U"nnite", {{{4, U"itteitä"}, {7, U"itettä"}}}},  // for 3
    {EndsIn,
     U"matta",
     {{{1, U"attaman"},
       {2, U"attamien"},
       {3, U"attamat"},
       {4, U"attamia"},
       {5, U"attama"},
       {6, U"attami"},
       {7, U"attamaa"},
       {8, U"attamaan"},
       {9, U"attamiin"}}},
     4},
    {LowerIs, U"lupa", {{{6, U"luvi"}}}},  // for 4
    {LowerIs, U"katu", {{{6, U"adui"}}}},  // for 3
    {EndsIn,
     U"aivas",
     {{{1, U"ivaan"},
       {2, U"ivaiden"},
       {3, U"ivaat"},
       {4, U"ivaita"},
       {5, U"ivaa"},
       {6, U"ivai"},
       {7, U"ivasta"},
       {8, U"ivaaseen"},
       {9, U"ivaisiin"}}},
     4},
    {EndsIn,
     U"mättä",
     {{{1, U"ättämän"},
       {2, U"ättämien"},
       {3, U"ättämät"},
       {4, U"ättämiä"},
       {5, U"ättämä"},
       {6, U"ättämi"},
       {7, U"ättämää"},
       {8, U"ättämään"},
       {9, U"ättämiin"}}},
     4},
    {EndsIn, U"linen", {}, 0, HarmonyBeforeLinen, U"ginen"},
    {EndsIn, U"nen", {}, 0, HarmonyBeforeNen, U"mpi"},
    {EndsIn,
     U"päilty",
     {{{1, U"iltyjän"},
       {2, U"iltyjien"},
       {3, U"iltyjä"},
       {4, U"iltyjä"},
       {5, U"ilty"},
       {6, U"iltyjä"},
       {7, U"iltyjä"}}},
     4},
    // The stems keep the cut of 4 of the paradigm of "päin": "näppäimessä".
    {EndsIn, U"päin", {{{5, U"päime"}, {6, U"päimi"}}}, 4},
    // Agent nouns in -ija/-ijä take -ijoita, -ijoiden (tanssijoita,
    // tekijöitä), those in -oija and -aaja/-saja -ijia, -ajia (arvioijia,
    // pelaajia, maksajia); the paradigms of "sija" and "kirja" give none of
    // these ("tanssijoja").
    {EndsIn,
     U"itsija",
     {{{1, U"ijan"},
       {2, U"ijoiden"},
       {3, U"ijat"},
       {4, U"ijoita"},
       {5, U"ija"},
       {6, U"ijoi"},
       {7, U"ijaa"},
       {8, U"ijaan"},
       {9, U"ijoihin"}}},
     3,
     Write,
     U"ssija"},
    {EndsIn,
     U"kija",
     {{{1, U"ijan"},
       {2, U"ijoiden"},
       {3, U"ijat"},
       {4, U"ijoita"},
       {5, U"ija"},
       {6, U"ijoi"},
       {7, U"ijaa"},
       {8, U"ijaan"},
       {9, U"ijoihin"}}},
     3,
     Write,
     U"lija"},
    {EndsIn,
     U"kijä",
     {{{1, U"ijän"},
       {2, U"ijöiden"},
       {3, U"ijät"},
       {4, U"ijöitä"},
       {5, U"ijä"},
       {6, U"ijöi"},
       {7, U"ijää"},
       {8, U"ijään"},
       {9, U"ijöihin"}}},
     3,
     Write,
     U"lijä"},
    {EndsIn,
     U"oija",
     {{{1, U"ijan"},
       {2, U"ijien"},
       {3, U"ijat"},
       {4, U"ijia"},
       {5, U"ija"},
       {6, U"iji"},
       {7, U"ijaa"},
       {8, U"ijaan"},
       {9, U"ijiin"}}},
     3},
    {EndsIn,
     U"aaja",
     {{{1, U"ajan"},
       {2, U"ajien"},
       {3, U"ajat"},
       {4, U"ajia"},
       {5, U"aja"},
       {6, U"aji"},
       {7, U"ajaa"},
       {8, U"ajaan"},
       {9, U"ajiin"}}},
     3,
     Write,
     U"saja"},
    // The adjective "laaja" is no agent noun: laajoja.
    {LowerIs,
     U"laaja",
     {{{1, U"ajan"},
       {2, U"ajojen"},
       {3, U"ajat"},
       {4, U"ajoja"},
       {5, U"aja"},
       {6, U"ajoi"},
       {7, U"ajaa"},
       {8, U"ajaan"},
       {9, U"ajoihin"}}},
     3},
    // The cardinal numbers, whose stems no ending of theirs tells: kolme:
    // kolmessa, kahdeksan: kahdeksalle, tuhat: tuhannen. ("kuusi" is the
    // number here rather than the tree.) A cut of 5 is read as 4, so the
    // five-letter words keep their first letter.
    {LowerIs,
     U"kaksi",
     {{{1, U"ahden"},
       {2, U"aksien"},
       {3, U"ahdet"},
       {4, U"aksia"},
       {5, U"ahde"},
       {6, U"aksi"},
       {7, U"ahta"},
       {8, U"ahteen"},
       {9, U"aksiin"}}},
     4,
     WholeTable},
    {LowerIs,
     U"kolme",
     {{{1, U"olmen"},
       {2, U"olmien"},
       {3, U"olmet"},
       {4, U"olmia"},
       {5, U"olme"},
       {6, U"olmi"},
       {7, U"olmea"},
       {8, U"olmeen"},
       {9, U"olmiin"}}},
     4,
     WholeTable},
    {LowerIs,
     U"neljä",
     {{{1, U"eljän"},
       {2, U"eljien"},
       {3, U"eljät"},
       {4, U"eljiä"},
       {5, U"eljä"},
       {6, U"elji"},
       {7, U"eljää"},
       {8, U"eljään"},
       {9, U"eljiin"}}},
     4,
     WholeTable},
    {LowerIs,
     U"viisi",
     {{{1, U"iiden"},
       {2, U"iisien"},
       {3, U"iidet"},
       {4, U"iisiä"},
       {5, U"iide"},
       {6, U"iisi"},
       {7, U"iittä"},
       {8, U"iiteen"},
       {9, U"iisiin"}}},
     4,
     WholeTable},
    {LowerIs,
     U"kuusi",
     {{{1, U"uuden"},
       {2, U"uusien"},
       {3, U"uudet"},
       {4, U"uusia"},
       {5, U"uude"},
       {6, U"uusi"},
       {7, U"uutta"},
       {8, U"uuteen"},
       {9, U"uusiin"}}},
     4,
     WholeTable},
    {LowerIs,
     U"seitsemän",
     {{{1, U"seitsemän"},
       {2, U"seitsemien"},
       {3, U"seitsemät"},
       {4, U"seitsemiä"},
       {5, U"seitsemä"},
       {6, U"seitsemi"},
       {7, U"seitsemää"},
       {8, U"seitsemään"},
       {9, U"seitsemiin"}}},
     9,
     WholeTable},
    {LowerIs,
     U"kahdeksan",
     {{{1, U"kahdeksan"},
       {2, U"kahdeksien"},
       {3, U"kahdeksat"},
       {4, U"kahdeksia"},
       {5, U"kahdeksa"},
       {6, U"kahdeksi"},
       {7, U"kahdeksaa"},
       {8, U"kahdeksaan"},
       {9, U"kahdeksiin"}}},
     9,
     WholeTable},
    {LowerIs,
     U"yhdeksän",
     {{{1, U"yhdeksän"},
       {2, U"yhdeksien"},
       {3, U"yhdeksät"},
       {4, U"yhdeksiä"},
       {5, U"yhdeksä"},
       {6, U"yhdeksi"},
       {7, U"yhdeksää"},
       {8, U"yhdeksään"},
       {9, U"yhdeksiin"}}},
     8,
     WholeTable},
    {LowerIs,
     U"kymmenen",
     {{{1, U"kymmenen"},
       {2, U"kymmenien"},
       {3, U"kymmenet"},
       {4, U"kymmeniä"},
       {5, U"kymmene"},
       {6, U"kymmeni"},
       {7, U"kymmentä"},
       {8, U"kymmeneen"},
       {9, U"kymmeniin"}}},
     8,
     WholeTable},
    {LowerIs,
     U"sata",
     {{{1, U"sadan"},
       {2, U"satojen"},
       {3, U"sadat"},
       {4, U"satoja"},
       {5, U"sada"},
       {6, U"sadoi"},
       {7, U"sataa"},
       {8, U"sataan"},
       {9, U"satoihin"}}},
     4,
     WholeTable},
    {LowerIs,
     U"tuhat",
     {{{1, U"uhannen"},
       {2, U"uhansien"},
       {3, U"uhannet"},
       {4, U"uhansia"},
       {5, U"uhanne"},
       {6, U"uhansi"},
       {7, U"uhatta"},
       {8, U"uhanteen"},
       {9, U"uhansiin"}}},
     4,
     WholeTable},
    // "paras" declines on "parhaa-" (parhaan, parhaassa).
    {LowerIs,
     U"paras",
     {{{1, U"arhaan"},
       {2, U"arhaiden"},
       {3, U"arhaat"},
       {4, U"arhaita"},
       {5, U"arhaa"},
       {6, U"arhai"},
       {7, U"arasta"},
       {8, U"arhaaseen"},
       {9, U"arhaisiin"}}},
     4,
     WholeTable},
    // Adjectives in -ton/-tön take the strong "tt" and "m" before an
    // ending (laiton: laittoman, laitonta; työtön: työttömän).
    {EndsIn,
     U"aton",
     {{{1, U"toman"},
       {2, U"tomien"},
       {3, U"tomat"},
       {4, U"tomia"},
       {5, U"toma"},
       {6, U"tomi"},
       {7, U"onta"},
       {8, U"tomaan"},
       {9, U"tomiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"oton",
     {{{1, U"toman"},
       {2, U"tomien"},
       {3, U"tomat"},
       {4, U"tomia"},
       {5, U"toma"},
       {6, U"tomi"},
       {7, U"onta"},
       {8, U"tomaan"},
       {9, U"tomiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"uton",
     {{{1, U"toman"},
       {2, U"tomien"},
       {3, U"tomat"},
       {4, U"tomia"},
       {5, U"toma"},
       {6, U"tomi"},
       {7, U"onta"},
       {8, U"tomaan"},
       {9, U"tomiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"iton",
     {{{1, U"toman"},
       {2, U"tomien"},
       {3, U"tomat"},
       {4, U"tomia"},
       {5, U"toma"},
       {6, U"tomi"},
       {7, U"onta"},
       {8, U"tomaan"},
       {9, U"tomiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"eton",
     {{{1, U"toman"},
       {2, U"tomien"},
       {3, U"tomat"},
       {4, U"tomia"},
       {5, U"toma"},
       {6, U"tomi"},
       {7, U"onta"},
       {8, U"tomaan"},
       {9, U"tomiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"ätön",
     {{{1, U"tömän"},
       {2, U"tömien"},
       {3, U"tömät"},
       {4, U"tömiä"},
       {5, U"tömä"},
       {6, U"tömi"},
       {7, U"öntä"},
       {8, U"tömään"},
       {9, U"tömiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"ötön",
     {{{1, U"tömän"},
       {2, U"tömien"},
       {3, U"tömät"},
       {4, U"tömiä"},
       {5, U"tömä"},
       {6, U"tömi"},
       {7, U"öntä"},
       {8, U"tömään"},
       {9, U"tömiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"ytön",
     {{{1, U"tömän"},
       {2, U"tömien"},
       {3, U"tömät"},
       {4, U"tömiä"},
       {5, U"tömä"},
       {6, U"tömi"},
       {7, U"öntä"},
       {8, U"tömään"},
       {9, U"tömiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"itön",
     {{{1, U"tömän"},
       {2, U"tömien"},
       {3, U"tömät"},
       {4, U"tömiä"},
       {5, U"tömä"},
       {6, U"tömi"},
       {7, U"öntä"},
       {8, U"tömään"},
       {9, U"tömiin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"etön",
     {{{1, U"tömän"},
       {2, U"tömien"},
       {3, U"tömät"},
       {4, U"tömiä"},
       {5, U"tömä"},
       {6, U"tömi"},
       {7, U"öntä"},
       {8, U"tömään"},
       {9, U"tömiin"}}},
     2,
     WholeTable},
    // Passive past participles in -ltu/-lty and of the verbs in -oida/-öidä
    // (neuvoteltu: neuvotellun, pysäköity: pysäköidyn) take the weak grade
    // before the genitive, the nominative plural and the stems.
    {EndsIn,
     U"ltu",
     {{{1, U"lun"},
       {2, U"tujen"},
       {3, U"lut"},
       {4, U"tuja"},
       {5, U"lu"},
       {6, U"lui"},
       {7, U"tua"},
       {8, U"tuun"},
       {9, U"tuihin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"lty",
     {{{1, U"lyn"},
       {2, U"tyjen"},
       {3, U"lyt"},
       {4, U"tyjä"},
       {5, U"ly"},
       {6, U"lyi"},
       {7, U"tyä"},
       {8, U"tyyn"},
       {9, U"tyihin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"oitu",
     {{{1, U"dun"},
       {2, U"tujen"},
       {3, U"dut"},
       {4, U"tuja"},
       {5, U"du"},
       {6, U"dui"},
       {7, U"tua"},
       {8, U"tuun"},
       {9, U"tuihin"}}},
     2,
     WholeTable},
    {EndsIn,
     U"öity",
     {{{1, U"dyn"},
       {2, U"tyjen"},
       {3, U"dyt"},
       {4, U"tyjä"},
       {5, U"dy"},
       {6, U"dyi"},
       {7, U"tyä"},
       {8, U"tyyn"},
       {9, U"tyihin"}}},
     2,
     WholeTable},
};

}  // namespace

// The span covers the whole table in written order, from the partial rows at the top, which hold a
// few slots for one cut, to the full tables for numerals, adjectives in -ton and -tön and
// participles at the end. Several words occur in both kinds, "viisi", "sata" and "kaksi" among
// them across the two groups, so a change to one such row calls for a look at the others. The
// array has static storage, so the view never outlives its rows, and its length follows the array.
std::span<const EndingRow> Listed_Word_Rows_Second() {
    return kRows;
}

}  // namespace quorva
