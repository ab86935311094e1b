/*
 * Fills the global blank-framed word lists and the punctuation set for one translation direction.
 * Init_Word_Lists assigns the lists for a Finnish source first, then one character of Direction
 * picks the function that adds or replaces lists. Lower_Date_Words later serves a lower-case copy
 * of DateWords, rebuilt when that list changes. Because the lists are shared globals, a change of
 * direction takes effect only when Init_Word_Lists runs again.
 */
#include "lexicon/word_lists.h"

#include "lexicon/direction.h"
#include "lexicon/word_tables.h"

namespace quorva {

ListText TitleWords;
ListText NumberWords;
Text ModifierWords;
ListText DateWords;
Text CaseEndings;
ListText CasePrepositions;
Text PunctuationChars;

namespace {

// The straight double quote, the right double quotation mark, the no-break
// space and the left double quotation mark, which both sources' sets end with.
const Text kQuotesAndNoBreakSpace = Text(U"\"") + U"\u201D" + U"\u00A0" + U"\u201C";

}  // namespace

// Must run after this file's own globals are constructed, since the punctuation set is built from
// kQuotesAndNoBreakSpace.
void Init_Word_Lists() {
    if (WordTablesLoaded == 0) Load_Word_Tables();

    ModifierWords =
        U" liian entistä ensi lähes pian vähän enemmän lisää alle varsin yleis jo väärin "
        U"nyky niin myös melkein koko joka yllä alla yli entinen noin aivan viime kovin hyvin oma "
        U"eri minun sinun meidän heidän hänen sen ";

    // Parallel to CasePrepositions by column: an ending and its preposition start at the same
    // offset, so "sta" at offset 12 faces "from" at offset 12. The double blanks are padding;
    // changing an entry's width in one string means repadding both.
    CaseEndings =
        U" ssa ssä na sta  stä  lla llä lle ksi lta  ltä  hin hön hun lla  lle  lla lla  lta lla  lla ";
    CasePrepositions =
        U" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";

    // "everstiluutnantti" keeps its soft hyphen.
    TitleWords =
        Text(
            U" alääkäri ylilääkäri terveydenhoitaja herttua duke herttuatar duchess keisari "
            U"miljonääri liittokansleri psykologi admiral senator doctor inventor solicitor lawyer "
            U"ambassador kaupunginjohtaja journalist herra rouva päävalmentaja poliisiylijohtaja "
            U"poliisipäällikkö varapresidentti johtaja leader professori professor sisäministeri "
            U"meteorologi dosentti ministeri sanomalehti kansanedustaja senaattori marsalkka "
            U"ylipormestari amiraali puoluesihteeri government-arbitrator pääministeri ministeri "
            U"palopäällikkö kuvernööri rehtori presidentti tiedottaja kauppaneuvos prinssi rouva "
            U"johtohahmo kansanedustaja rouva prinsessa johtaja liikemies chairlady ambassador "
            U"professor chief inspector chairman judge princess prince king queen governor president "
            U"minister prime minister managing director boss madam rahtilaiva freighter businessman "
            U"manager lady mister mr mrs kauppaneuvos president prime-minister spokesperson puhemies "
            U"philosopher filosofi edustaja representative kuningatar prinssi prinssesa chancellor ") +
        U"superintendent oligarkki pormestari marsalkka prince princess prinssi kansanedustaja majuri "
        U"eversti\u00ADluutnantti toimittaja valtakunnansyyttäjä admiraali kapiteeni ";

    PunctuationChars = U"?.!:;,/()]»«{}\u201D'-<>" + kQuotesAndNoBreakSpace;

    // These calls come last because the "S" branch overwrites lists assigned above. With any other
    // letter, NumberWords and DateWords keep their earlier content, which is empty on a first run.
    if (Mid(Direction, 8, 1) == U"E") Init_English_Lists();
    if (Mid(Direction, 8, 1) == U"S") Init_Finnish_Lists();
}

void Init_English_Lists() {
    // The first literal is wrapped in Text because two bare literals cannot be joined with +. Each
    // piece must keep a blank at the seam, or the words on either side would fuse into one entry.
    NumberWords =
        Text(
            U" two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
            U"sixteen seventeen eighteen nineteen twenty ") +
        U"thirty fourty fifty sixty seventy eighty ninety " +
        U"hundred thousand million billion third fourth fifth sixth seventh eighth ninth tenth half " +
        U" yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän kymmenen ";
    DateWords =
        U" january february march april may june july august september october november december monday "
        U"tuesday wednesday thursday friday saturday sunday christmas easter ";
}

// Replaces every list except TitleWords, which serves both directions.
void Init_Finnish_Lists() {
    NumberWords =
        Text(
            U" two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
            U"sixteen seventeen eighteen nineteen twenty ") +
        U"thirty forty fourty fifty sixty seventy eighty ninety " +
        U"hundred thousand million billion hundreds thousands millions ";
    DateWords =
        U" january february march april may june july august september october november december monday "
        U"tuesday wednesday thursday friday saturday sunday ";
    // Same column pairing as the default lists: the second "ssa" faces "into" at offset 77. The
    // long run of blanks before it faces "with as at by about", prepositions that have no ending
    // here.
    CaseEndings =
        U" sta  stä  lla llä lle ksi lta  ltä  ssa ssä hin hön hun                     ssa          lla ";
    CasePrepositions =
        U" from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";
    ModifierWords =
        U" extremely most next too even all under this these those quite so other almost whole every all "
        U"above "
        U"below over almost previous former next about quite last very own over above below under different "
        U"my "
        U"your our their his its ";
    // Unlike the default set, this one leaves out the apostrophe, hyphen, "<" and ">".
    PunctuationChars = U"?.!:;,/()]»«{}\u201D" + kQuotesAndNoBreakSpace;
}

// The reference returned is to one static list, whose content is replaced by the first call after
// DateWords changes.
const ListText& Lower_Date_Words() {
    static ListText lowered;
    static uint64_t stamp = 0;
    static size_t length = 0;
    // A stored stamp of 0 means nothing is cached yet, so the first call always builds the copy.
    // The length is compared as a second sign of change beside the stamp.
    if (DateWords.Stamp() != stamp || DateWords.size() != length || stamp == 0) {
        lowered = LCase(DateWords.str());
        stamp = DateWords.Stamp();
        length = DateWords.size();
    }
    return lowered;
}

}  // namespace quorva
