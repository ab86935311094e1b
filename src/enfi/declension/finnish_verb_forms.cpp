// Mode 2 of the ending table: the forms of a Finnish verb from the verb table
// by the infinitive's final letters, then corrections for single verbs and
// verb endings.
#include <algorithm>

#include "enfi/declension/finnish_ending_index.h"
#include "enfi/declension/finnish_ending_rows.h"
#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_tables.h"

namespace quorva {
namespace {

using enum RowTest;
using enum RowAction;

// Every row is tested; a later row overwrites what an earlier one wrote.
const EndingRow kVerbFormCorrections[] = {
    {EndsIn, U"ähteä", {{{4, U"htenyt"}, {5, U"hteneet"}}}},
    {EndsIn, U"ietää", {{{2, U"iesi"}}}},
    {LowerIs, U"halua", {{{1, U"alua"}}}},
    {LastFourInList, U" ttaa ttää ", {{{6, U"tettiin"}}}},
    {LowerIs, U"katoa", {{{4, U"adonnut"}, {5, U"adonneet"}}}},
    {LowerIs, U"joutua", {{{2, U"udui"}}}},
    {LowerIs, U"halua", {{{2, U"alusi"}}}},
    {LowerIsPlural, U"antaa", {{{1, U"ntaa"}}}},
    {EndsIn, U"kua", {{{1, U"ku"}, {2, U"kui"}}}, 3},
    // The weak grade of the present stem: "nukkua" nuku-n.
    {EndsIn,
     U"kkua",
     {{{1, U"ku"},
       {2, U"kkui"},
       {3, U"kuttu"},
       {4, U"kkunut"},
       {5, U"kkuneet"},
       {6, U"kuttiin"},
       {7, U"kkuisi"}}},
     4},
    {LowerIs, U"luvata", {{{1, U"paa"}, {2, U"pasi"}, {7, U"paisi"}}}},
    {LowerIs, U"tavata", {{{1, U"paa"}, {2, U"pasi"}, {7, U"paisi"}}}},
    {EndsIn, U"kaivata", {{{1, U"ipaa"}, {2, U"ipasi"}, {4, U"ivannut"}, {6, U"ivattiin"}}}},
    {EndsIn,
     U"ijyä",
     {{{1, U"ijy"},
       {2, U"ijyi"},
       {3, U"ijytty"},
       {4, U"ijynyt"},
       {5, U"ijyneet"},
       {6, U"ijyttiin"},
       {7, U"ijyisi"}}}},
    {EndsIn,
     U"retä",
     {{{1, U"retse"},
       {2, U"resi"},
       {3, U"retty"},
       {4, U"rennyt"},
       {5, U"renneet"},
       {6, U"rettiin"},
       {7, U"retisi"}}}},
    {EndsIn, U"entää", {{{1, U"nnä"}}}},
    {EndsIn, U"aittaa", {{{2, U"ttoi"}}}},
    {Is, U"täytyä", {{{1, U"yty"}, {2, U"ytyi"}}}},
    {LowerIs, U"tietää", {{{2, U"iesi"}}}},
    {Slot6Is, U"tuttiin", {{{6, U"tettiin"}}}},
    {Slot6Is, U"tyttiin", {{{6, U"tettiin"}}}},
    {EndsIn, U"pestä", {{{6, U"estiin"}}}},
    {EndsIn,
     U"ämpiä",
     {{{1, U"mpi"},
       {2, U"mpisi"},
       {3, U"mmitty"},
       {4, U"mpinyt"},
       {5, U"mpineet"},
       {6, U"mmittiin"},
       {7, U"mpisi"}}},
     4},
    {Is, U"makaa", {{{4, U"aannut"}}}},
    {Is, U"vaihtaa", {{{2, U"htoi"}}}},
    {EndsIn, U"vetä", {{{1, U"vene"}}}},
    {EndsIn, U"tella", {{{4, U"tellut"}}}},
    {EndsIn, U"tella", {{{7, U"ttelisi"}}}},
    {EndsIn, U"tellä", {{{7, U"ttelisi"}}}},
    {Is, U"alkaa", {{{1, U"alka"}}}},
    {EndsIn,
     U"tympiä",
     {{{1, U"mmin"},
       {2, U"mpi"},
       {3, U"mpitty"},
       {4, U"mpinyt"},
       {5, U"mpineet"},
       {6, U"mmittiin"},
       {7, U"mpisi"}}}},
    {EndsIn,
     U"mella",
     {{{1, U"mele"},
       {2, U"meli"},
       {3, U"meltu"},
       {4, U"mellut"},
       {5, U"melleet"},
       {6, U"meltiin"},
       {7, U"melisi"}}}},
    {Is,
     U"irrota",
     {{{1, U"rtoa"},
       {2, U"rtosi"},
       {3, U"rrottu"},
       {4, U"rronnut"},
       {5, U"rronneet"},
       {6, U"rrottiin"},
       {7, U"rtoaisi"}}}},
    {EndsIn, U"ittua", {{{6, U"tuttiin"}}}},
    {EndsIn, U"rella", {{{3, U"reltu"}}}},
    {EndsIn, U"rantaa", {{{2, U"nsi"}}}},
    {EndsIn, U"lahtaa", {{{2, U"hti"}}}},
    {Is, U"makaa", {{{1, U"akaa"}}}},
    {Is, U"katoa", {{{2, U"atosi"}}}},
    {EndsIn, U"idata", {{{1, U"taa"}, {2, U"tasi"}, {7, U"taisi"}}}},
    {EndsIn, U"loa", {{{4, U"ullut"}}}},
    {EndsIn, U"da", {}, 0, ParticipleU},
    {EndsIn, U"dä", {}, 0, ParticipleY},
    {EndsIn, U"rvetä", {{{1, U"rveä"}}}},
    {LowerIs, U"ladata", {{{1, U"taa"}, {2, U"tasi"}, {7, U"taisi"}}}},
    {EndsIn, U"entaa", {{{2, U"nsi"}}}},
    {EndsIn, U"stella", {{{4, U"stellut"}, {7, U"stelisi"}}}},
    {Is, U"ruveta", {{{2, U"pesi"}}}},
    {Is, U"uhata", {{{1, U"uhkaa"}}}},
    {EndsIn,
     U"gaista",
     {{{1, U"kaise"},
       {2, U"kaisi"},
       {3, U"gaistu"},
       {4, U"gaissut"},
       {5, U"gaisseet"},
       {6, U"gaistiin"},
       {7, U"kaisisi"}}},
     6},
    // "alkaa": the weak grade ala-n.
    {EndsIn, U"alkaa", {{{1, U"la"}}}, 4},
};

// A verb of two syllables in "-aa" whose first vowel is "a" makes its past in
// "-oi" ("antaa" antoi, "auttaa" auttoi, "maistaa" maistoi, "alkaa" alkoi),
// where a verb of the same ending with another first vowel takes "-i"
// ("muuttaa" muutti, "soittaa" soitti). A verb key of the table covers both
// kinds, so the past of the first kind is set here whatever the key gave.
void Two_Syllable_A_Verb_Past(const Text& word, const Text& lowerWord) {
    const long n = Len(lowerWord);
    if (n < 4 || !Ends_With(lowerWord, U"aa") || EndingCut < 2 || EndingCut > n) return;
    const Text stem = Left(lowerWord, n - 2);
    // One vowel group in the stem, and it opens with "a".
    long groups = 0;
    Char first = 0;
    for (long i = 0; i < Len(stem); ++i) {
        const bool vowel = Is_Vowel(stem[i]);
        if (vowel && (i == 0 || !Is_Vowel(stem[i - 1]))) {
            if (++groups == 1) first = stem[i];
        }
    }
    if (groups != 1 || first != U'a') return;
    const Text& past = FinnishEndings[2];
    if (!Ends_With(past, U"i") || Ends_With(past, U"oi") || Ends_With(past, U"si")) return;
    FinnishEndings[2] = Mid(Left(word, n - 2) + U"oi", n - EndingCut + 1);
}

}  // namespace

std::span<const EndingRow> Verb_Form_Corrections() {
    return kVerbFormCorrections;
}

void Fill_Finnish_Verb_Forms(const Text& word, const Text& lowerWord) {
    long mark = 0;
    EndingCut = 4;
    const Text& table = VerbFormTables[2];
    static EndingProbeIndex keyIndex(EndingProbeIndex::Shape::SlashLettersHash);
    // The longest key that the table holds decides: six, five, then four
    // letters of the infinitive.
    auto probe = [&](long letters) {
        if (mark) return;
        Char probeText[8] = {U'/'};
        const size_t n = std::min<size_t>(letters, lowerWord.size());
        std::copy(lowerWord.end() - static_cast<long>(n), lowerWord.end(), probeText + 1);
        probeText[n + 1] = U'#';
        mark = keyIndex.Find(table, std::u32string_view(probeText, n + 2));
        if (mark) EndingCut = letters;
    };
    if (Len(word) > 5) probe(6);
    if (Len(word) > 4) probe(5);
    probe(4);

    if (mark) {
        // The six forms of the entry: present, past and conditional stems,
        // active past participle singular and plural, passive past.
        long start = mark + EndingCut + 2;
        for (long k = 1; k <= 6; ++k) {
            long hash = InStr(start, table, U"#");
            if (!hash) break;
            FinnishEndings[k] = Mid(table, start, hash - start);
            start = hash + 1;
        }
        const Text vowel = Ends_With(word, U"a") ? U"u" : U"y";
        if (Ends_With(word, U"estä")) FinnishEndings[6] = U"estiin";
        FinnishEndings[7] = FinnishEndings[3];
        // The passive past participle from the passive past: "tiedettiin"
        // gives "tiedetty".
        const Text& passivePast = FinnishEndings[6];
        if (Len(passivePast) >= 3) FinnishEndings[3] = Left(passivePast, Len(passivePast) - 3) + vowel;
    }

    RowState state;
    state.matchMark = mark;
    Apply_Ending_Rows(kVerbFormCorrections, word, lowerWord, state);
    Two_Syllable_A_Verb_Past(word, lowerWord);
}

}  // namespace quorva
