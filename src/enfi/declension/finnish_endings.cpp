// The ending table of a Finnish word: the early exits for words that take no
// endings or whole-word forms, the paradigm lookup by final letters, the
// derived slots, the listed words and the generic endings.
#include "enfi/declension/finnish_endings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dictionary/index_directory.h"
#include "enfi/declension/acronym_endings.h"
#include "enfi/declension/finnish_ending_index.h"
#include "enfi/declension/finnish_ending_rows.h"
#include "enfi/declension/finnish_nouns_in_us.h"
#include "lexicon/names_config.h"
#include "lexicon/word_tables.h"
#include "preparation/web_addresses.h"
#include "runtime/fast_find.h"
#include "runtime/yield.h"
#include "sentence/literal_equality.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

SafeArray<Text> FinnishEndings(10);
long EndingCut = 0;
bool EndingsOfPlural = false;
bool EndingsOfUninflectedWord = false;

namespace {

// The classes that the Finnish dictionary gives `word` (lower case) as a
// headword, one digit each in the order of its index line ("1", "13", "9");
// empty when the word is no headword.
size_t Find_Head(TextView lines, TextView head) {
    return Find_Text(lines, head);
}
size_t Find_Head(std::string_view lines, std::string_view head) {
    return lines.find(head);
}

// The classes of the index line that begins with `head` and ";" in the
// bucket lines `lines` (text or Windows-1252 bytes), at their start or after
// a line break; the search goes through the wide compare.
template <typename Lines, typename Head>
Text Classes_Of_Line(const Lines& lines, const Head& head) {
    const auto line_head = head.substr(1);
    const bool first = lines.substr(0, std::min(lines.size(), line_head.size())) == line_head;
    size_t at = first ? 0 : Find_Head(lines, head);
    if (at == Lines::npos) return Text();
    if (!first) ++at;  // past the line break
    const size_t end = std::min(lines.find('\n', at), lines.size());
    Text classes;
    for (size_t i = at + line_head.size(); i + 1 < end; ++i)
        if (lines[i] == ':' && Is_Digit(static_cast<Char>(lines[i + 1])))
            classes += static_cast<Char>(lines[i + 1]);
    return classes;
}

Text Headword_Classes_In_Index(const Text& word) {
    const long bucket = Bucket_Of_Key(IndexLanguage::Finnish, Index_Key_Of_Word(word));
    if (bucket <= 0 || bucket > kMaxIndexBuckets) return Text();
    // A bucket not decoded yet is read in the index file's bytes, which
    // stay as they are: an English text asks for many Finnish buckets once.
    const IndexBucketSource source = Index_Bucket_Source(IndexLanguage::Finnish, bucket);
    if (source.lines == nullptr) {
        std::string head = "\n";
        for (const Char c : word) {
            const int code = Char_To_Cp1252(c);
            // No line of the index holds a character without a code.
            if (code < 0) return Text();
            head += static_cast<char>(code);
        }
        head += ';';
        return Classes_Of_Line(source.framed.substr(1, source.framed.size() - 3), std::string_view(head));
    }
    Text head;
    head.reserve(word.size() + 2);
    head += U'\n';
    head += word;
    head += U';';
    return Classes_Of_Line(TextView(*source.lines), TextView(head));
}

}  // namespace

Text Finnish_Headword_Classes(const Text& word) {
    // The compound and phrase rules ask this for the same words again and
    // again: the answers are kept while the same index is loaded (a few
    // thousand words; past that many the kept answers start afresh).
    static std::unordered_map<Text, Text> kept;
    static uint64_t kept_for = 0;
    constexpr size_t kMostKept = 20000;
    if (kept_for != Index_Serial() || kept.size() >= kMostKept) {
        kept.clear();
        kept_for = Index_Serial();
    }
    if (const auto found = kept.find(word); found != kept.end()) return found->second;
    Text classes = Headword_Classes_In_Index(word);
    kept.emplace(word, classes);
    return classes;
}

namespace {

constexpr long kTableTop = 10;

// The mode of the last table made: slot 4 is the partitive plural only in
// mode 1.
long LastEndingsMode = 0;

// Words of the current target slot that never take endings here.
constexpr const char32_t* kNoEndingWords =
    U" kuka joka kunnon ainoa ja tai yli että kovin hyvin noin suurin yhtään yhtä vähän joskus jotain eri "
    U"paljon monta lähes melkein kohtaa pian liian joskus aina ";
// Words that stay as they are in every form.
constexpr const char32_t* kIndeclinableWords = U" kunnon paljon ainoa ja tai eri täytyy viime pikku ";

void Fill_Slots(long from, long to, const Text& ending) {
    for (long k = from; k <= to; ++k)
        FinnishEndings[k] = ending;
}

void Fill_Slots(std::initializer_list<const char32_t*> endings) {
    long k = 1;
    for (const char32_t* e : endings)
        FinnishEndings[k++] = e;
}

// Endings of a word that is declined whole: slots 1 to 9 in order.
using WholeWordForms = std::initializer_list<const char32_t*>;
const WholeWordForms kNamaForms = {U"ämä", U"äiden", U"ämä", U"äitä", U"äi", U"äi", U"ämä", U"ämä", U"äihin"};
const WholeWordForms kVanhaForms = {U"anhan", U"anhojen", U"anhat",  U"anhoja",  U"anha",
                                    U"anhoi", U"anhaa",   U"anhaan", U"anhoihin"};
const WholeWordForms kTuoForms = {U"tuon", U"noiden", U"nuo",    U"noita", U"tuo",
                                  U"noi",  U"tuota",  U"tuohon", U"noihin"};
const WholeWordForms kYoForms = {U"yön", U"öiden", U"yöt",   U"öitä", U"yö",
                                 U"öi",  U"yötä",  U"yöhön", U"öihin"};
const WholeWordForms kKertaForms = {U"kerran", U"kertojen", U"kerrat",  U"kertoja",  U"kerra",
                                    U"kerroi", U"kertaa",   U"kertaan", U"kertoihin"};
const WholeWordForms kUusiForms = {U"uuden", U"uusien", U"uudet",  U"uusia", U"uude",
                                   U"uusi",  U"uutta",  U"uuteen", U"uusiin"};
const WholeWordForms kTamaForms = {U"tämän", U"tämän", U"tämä",  U"tätä", U"tä",
                                   U"tä",    U"tätä",  U"tähän", U"tämä"};
const WholeWordForms kTarkeaForms = {U"rkeän", U"rkeiden", U"rkeät",  U"rkeitä", U"rkeä",
                                     U"rkeä",  U"rkeää",   U"rkeään", U"rkeihin"};
const WholeWordForms kTaksiForms = {U"ksin", U"ksien", U"ksit",  U"kseja",  U"ksi",
                                    U"ksei", U"ksia",  U"ksiin", U"kseihin"};
const WholeWordForms kItaForms = {U"idän", U"itien", U"idät",  U"itiä", U"idä",
                                  U"iti",  U"itää",  U"itään", U"itiin"};
const WholeWordForms kUmaForms = {U"uman", U"umien", U"umat",  U"umia", U"uma",
                                  U"umi",  U"umaa",  U"umaan", U"umiin"};

// The relative pronoun joka, jotka: its whole forms, slots 1 to 9.
const WholeWordForms kJokaForms = {U"jonka", U"joiden", U"jotka", U"joita", U"jo",
                                   U"joi",   U"jota",   U"johon", U"joihin"};

void Fill_Relative_Pronoun_Forms(const Text& word) {
    Fill_Slots(kJokaForms);
    EndingCut = Len(word);
}

// Acronyms take a colon before every ending: "USA:n", "EU:ssa" ... Slots 5
// and 6, the stems that a case ending goes on, end in the bare colon. An
// acronym of letters takes the endings of its last letter's Finnish name
// (USA:han, BBC:hen, NHS:ään, BBC:tä); an amount or an address keeps the
// common ones.
void Fill_Acronym_Forms(const Text& word) {
    const Text w = word;
    if (Is_Acronym_Word(UCase(word))) {
        const Text letters = UCase(word);
        for (long k = 1; k <= 9; ++k)
            FinnishEndings[k] = w + U":" + Acronym_Slot_Ending(letters, k);
        FinnishEndings[3] = w;
        return;
    }
    FinnishEndings[1] = w + U":n";
    FinnishEndings[2] = w + U":ien";
    FinnishEndings[3] = w;
    FinnishEndings[4] = w + U":oja";
    FinnishEndings[5] = w + U":";
    FinnishEndings[6] = w + U":";
    FinnishEndings[7] = w + U":a";
    FinnishEndings[8] = w + U":een";
    FinnishEndings[9] = w + U":iin";
}

// Two-letter words ending in a vowel take the endings without a colon.
void Fill_Short_Word_Forms(const Text& w) {
    FinnishEndings[1] = w + U"n";
    FinnishEndings[2] = w + U"ien";
    FinnishEndings[3] = w;
    FinnishEndings[4] = w + U"oja";
    FinnishEndings[5] = w;
    FinnishEndings[6] = w;
    FinnishEndings[7] = w + U"a";
    FinnishEndings[8] = w + U"een";
    FinnishEndings[9] = w + U"iin";
}

// The exits for listed words, in their order; true when one held (the table
// and the cut are then final). `writeBack` tells whether the current target
// word is given its text back.
bool Listed_Exit(long mode, Text& word, bool& writeBack) {
    const Text lower = LCase(word);
    const long length = Len(word);
    writeBack = true;
    auto whole = [&](const WholeWordForms& forms, long cut) {
        Fill_Slots(forms);
        EndingCut = cut;
        return true;
    };
    auto only = [&](long slot, const char32_t* ending, long cut) {
        FinnishEndings[slot] = ending;
        EndingCut = cut;
        return true;
    };

    // Personal pronouns: only the genitive is asked of them here.
    if (lower == U"minä" || lower == U"sinä") return only(1, U"inun", 3);
    if (lower == U"me") return only(1, U"meidän", 2);
    if (lower == U"he") return only(1, U"heidän", 2);
    if (lower == U"hän") return only(1, U"hänen", 3);
    if (lower == U"nämä") return whole(kNamaForms, 3);
    if (lower == U"vantaa" || Ends_With(word, U"-vantaa")) {
        Fill_Slots(1, 2, U"taan");
        Fill_Slots(3, 9, U"taa");
        EndingCut = 3;
        return true;
    }
    if (word == U"beirut") {
        FinnishEndings[1] = U"rutin";
        FinnishEndings[5] = U"ruti";
        FinnishEndings[6] = U"ruti";
        EndingCut = 3;
        return true;
    }
    if (lower == U"usa" || Is_Acronym_Word(word)) {
        Fill_Acronym_Forms(word);
        EndingCut = length;
        return true;
    }
    // An amount written with its sign ("£120", "$5", "€20") takes its endings
    // after a colon, as an acronym does ("£120:n"); a bare number keeps the
    // forms of its own rules.
    if (length > 1 && TextView(U"£$€¥").find(word.front()) != TextView::npos && Is_Digit(word.back()) &&
        !Contains(word, U":")) {
        Fill_Acronym_Forms(word);
        EndingCut = length;
        return true;
    }
    // A web or mail address or a file's name is written letter for letter
    // and takes its endings after a colon ("yle.fi:ssä", "raportti.pdf:ään").
    if (Is_Web_Or_Mail_Address(word) || Is_File_Name(word)) {
        Fill_Acronym_Forms(word);
        EndingCut = length;
        return true;
    }
    if (length == 2 && word != U"yö") {
        if (InStr(U"aeiou", Right(word, 1)))
            Fill_Short_Word_Forms(word);
        else
            Fill_Acronym_Forms(word);
        EndingCut = 2;
        return true;
    }
    if (Ends_With(word, U"vanha")) return whole(kVanhaForms, 4);
    if (lower == U"tuo") return whole(kTuoForms, 3);
    if (Ends_With(word, U" yö") || lower == U"yö" || lower == U"puoltayö") return whole(kYoForms, 2);
    if (lower == U"kerta") return whole(kKertaForms, 5);
    if (mode == 1 && word == U"uusi") return whole(kUusiForms, 4);
    if (mode == 1 && word == U"tämä") return whole(kTamaForms, 4);
    // Adjectives in -vasti/-västi are adverbs: the word itself in every form.
    if (mode == 1 && length >= 5 && InList(Right(word, 5), U" vasti västi ")) {
        Fill_Slots(1, 9, Right(word, 4));
        EndingCut = 4;
        EndingsOfUninflectedWord = true;
        return true;
    }
    if (mode == 1 && Ends_With(word, U"ärkeä")) return whole(kTarkeaForms, 4);
    // Numbers stay as written, also an ordinal ("3.") and a number that ends
    // a name of several words ("Rio 2016"): an "i" and an ending after the
    // digits would make "2016in".
    const Text last_word = Mid(word, InStrRev(word, U" ") + 1);
    const bool ordinal = Ends_With(last_word, U".") && Len(last_word) > 1 &&
                         InStr(U"0123456789", Mid(last_word, Len(last_word) - 1, 1));
    if (InStr(U"0123456789", Left(last_word, 1)) && (InStr(U"0123456789", Right(last_word, 1)) || ordinal)) {
        Fill_Slots(1, 9, Right(word, 3));
        EndingCut = 3;
        return true;
    }
    if (mode == 2 && Ends_With(word, U"oida")) {
        Fill_Slots({U"oi", U"oi", U"oitu", U"oinut", U"oineet", U"oitiin", U"oisi"});
        EndingCut = 4;
        return true;
    }
    if (mode == 1 && word == U"taksi") return whole(kTaksiForms, 3);
    if (lower == U"itä" || Ends_With(word, U"-itä")) return whole(kItaForms, 3);
    if (mode == 1 && Ends_With(word, U"uma")) return whole(kUmaForms, 3);

    if (Ends_With(word, U"\"")) word = Left(word, length - 1);

    if (Lower_Is(word, U"kertaa")) {
        Fill_Slots(1, 9, U"ta");
        EndingCut = 3;
        writeBack = false;
        return true;
    }
    if (In_List_Lower(word, U" suomen englannin ranskan saksan ruotsin venäjän ")) {
        Fill_Slots(1, 9, Right(word, 3));
        EndingCut = 3;
        return true;
    }
    if (mode == 1 && Ends_With(word, U":")) {
        word = Left(word, Len(word) - 1);
        Fill_Slots(1, 9, Right(word, 3));
        EndingCut = 3;
        return true;
    }
    if (mode == 2 && Len(word) < 4) {
        Fill_Slots(1, 8, Right(word, 3));
        EndingCut = 3;
        writeBack = false;
        return true;
    }
    return false;
}

// The paradigm of the word's final letters: the probes in their order, the
// first occurrence of each; the position found becomes the match mark.
void Probe_Paradigm(const Text& lowerWord, RowState& state) {
    static EndingProbeIndex fourLetterIndex(EndingProbeIndex::Shape::LettersThenSlash);
    static EndingProbeIndex fiveLetterIndex(EndingProbeIndex::Shape::LettersThenSlash);
    auto probe = [&](const Text& endings, long letters, long cut) {
        if (state.matchMark) return;
        EndingProbeIndex& index = &endings == &ParadigmEndings5 ? fiveLetterIndex : fourLetterIndex;
        // The probe: the word's last letters (all of them when it is shorter), "/".
        Char probeText[8];
        const size_t n = std::min<size_t>(letters, lowerWord.size());
        std::copy(lowerWord.end() - static_cast<long>(n), lowerWord.end(), probeText);
        probeText[n] = U'/';
        long at = index.Find(endings, std::u32string_view(probeText, n + 1));
        if (at) {
            state.matchMark = at;
            EndingCut = cut;
        }
    };
    if (Len(lowerWord) == 3) probe(ParadigmEndings, 3, 3);
    // A word shorter than five letters would find its whole self inside a
    // five-letter entry ("onni" in "tonni") and take a cut longer than itself.
    if (Len(lowerWord) >= 5) probe(ParadigmEndings5, 5, 5);
    probe(ParadigmEndings, 4, 4);
    probe(ParadigmEndings, 3, 3);
}

// The nine forms of the paradigm that the match mark points at. A three-letter
// hit reads the forms of a four-letter entry without their first letter.
void Fill_Paradigm(long mark) {
    const long number = EndingCut == 5 ? 1951 + (mark - 1) / 6 : 1 + (mark - 1) / 5;
    const long skip = EndingCut == 3 ? 1 : 0;
    const Text& element = InflectionParadigms[number];
    long start = 2;
    for (long k = 1; k <= 9; ++k) {
        long hash = InStr(start, element, U"#");
        if (!hash) break;
        if (hash - start - skip >= 0) FinnishEndings[k] = Mid(element, start + skip, hash - start - skip);
        start = hash + 1;
    }
}

// Slots 5, 3 and 6 follow slots 1 and 9; a source too short is left alone.
void Derive_Slots() {
    const Text& genitive = FinnishEndings[1];
    if (!genitive.empty()) {
        FinnishEndings[5] = Left(genitive, Len(genitive) - 1);
        FinnishEndings[3] = Left(genitive, Len(genitive) - 1) + U"t";
    }
    const Text& illative = FinnishEndings[9];
    const long drop = Ends_With(illative, U"hin") ? 3 : 2;
    if (Len(illative) >= drop) FinnishEndings[6] = Left(illative, Len(illative) - drop);
}

// A word that nothing matched keeps its last two letters and takes the
// commonest endings of its final letter.
void Fill_Generic_Endings(const Text& word) {
    const Text r = Right(word, 2);
    if (!InStr(U"aeiouäöy", Right(word, 1))) {
        FinnishEndings[1] = r + U"in";
        FinnishEndings[2] = r + U"in";
        FinnishEndings[3] = r;
        FinnishEndings[4] = r;
        FinnishEndings[5] = r + U"i";
        FinnishEndings[6] = r + U"i";
        FinnishEndings[7] = r;
        FinnishEndings[8] = r + U"iin";
        FinnishEndings[9] = r + U"eihin";
    } else {
        Fill_Slots(1, 2, r + U"n");
        Fill_Slots(3, 7, r);
        Fill_Slots(8, 9, r + Right(r, 1) + U"n");
    }
    EndingCut = 2;
}

void Clear_Table() {
    if (FinnishEndings.UBound() != kTableTop)
        FinnishEndings.ReDim(kTableTop);
    else
        FinnishEndings.Clear();
    EndingCut = 0;
    EndingsOfPlural = false;
    EndingsOfUninflectedWord = false;
}

// A capitalised name that ends in a consonant and that the source sentence
// writes with the English apostrophe genitive (Thomas', James's) is a
// foreign name. Its Finnish forms keep the written stem, which the endings
// of a Finnish word would cut into (Thomas: Thoman, as if "hammas"). A name
// in -nen declines as the Finnish word it is (Virtanen's: Virtasen).
bool Is_Foreign_Name_With_Apostrophe(const Text& word) {
    if (word.empty() || Ends_With(word, U"nen") || Is_Vowel(word.back())) return false;
    // The word as the sentence writes it; at the head of a sentence the
    // name may have been lower-cased.
    for (long i = 1; i <= SourceCount; ++i) {
        const Text& s = SourceWords[i];
        // The word, then "'" or "'s", compared in lower case in place.
        if ((s.size() != word.size() + 1 && s.size() != word.size() + 2) || UCase_Char(s[0]) != s[0] ||
            LCase_Char(s[0]) == s[0])
            continue;
        if (!Same_Lower(TextView(s).substr(0, word.size()), word)) continue;
        const TextView rest = TextView(s).substr(word.size());
        if (Lower_Is(rest, U"'") || Lower_Is(rest, U"'s")) return true;
    }
    return false;
}

// A word of the source sentence is `word` with a capital first letter and
// the others in small letters.
bool Source_Writes_Capitalised(TextView word) {
    const Char first = UCase_Char(LCase_Char(word[0]));
    for (long i = 1; i <= SourceCount; ++i) {
        const Text& s = SourceWords[i];
        if (s.size() != word.size() || s[0] != first) continue;
        size_t j = 1;
        while (j < s.size() && s[j] == LCase_Char(word[j]))
            ++j;
        if (j == s.size()) return true;
    }
    return false;
}

// An English given name that ends in a consonant (James, Jack, Tom) is a
// foreign name too, wherever it stands: Jamesin, Jackin, Tomilla; so is a
// surname that the text has kept as a name.
bool Is_Foreign_Given_Name(const Text& word) {
    static const Text kWordGivenNamesLower = LCase(EnglishWordGivenNames);
    if (word.empty() || Is_Vowel(word.back()) || Contains(word, U" ")) return false;
    // Only where the source sentence writes it with a capital, which is
    // asked first: it turns most words away without a copy.
    if (!Source_Writes_Capitalised(word)) return false;
    const Text lower = LCase(word);
    // The names that the English analysis kept as a person's name in this
    // text count too (Trump, Brown: Trumpilla, Brownilla).
    return In_Long_List(lower, EnglishMaleNames) || In_Long_List(lower, EnglishFemaleNames) ||
           InList(lower, kWordGivenNamesLower) || NamesOfText.count(lower) > 0;
}

// An English given name in a silent "e" after a consonant (Mike, Jane,
// Steve) keeps its written stem whole and takes the endings after the "e",
// with no gradation of a Finnish word in -e (Miken, Janelle, Steveä), where
// the source sentence writes it with a capital.
// With `after_u`, a name in "-ue" instead (Sue): its "e" is silent after the
// "u" that ends its sound, so it keeps its stem whole too (Suen, Suelle),
// where a Finnish word in -ue would double its "e" (alue: alueen).
bool Is_English_Name_In_Silent_E(const Text& word, bool after_u = false) {
    static const Text kWordGivenNamesLower =
        LCase(EnglishWordGivenNames) + LCase(EnglishWordGivenNamesInside);
    if (Len(word) < 3 || word.back() != U'e' || Contains(word, U" ")) return false;
    const Char before = word[word.size() - 2];
    if (after_u ? before != U'u' : Is_Vowel(before)) return false;
    const Text lower = LCase(word);
    if (!In_Long_List(lower, EnglishMaleNames) && !In_Long_List(lower, EnglishFemaleNames) &&
        !InList(lower, kWordGivenNamesLower))
        return false;
    const Text written = Text(1, UCase_Char(lower[0])) + Mid(lower, 2);
    for (long i = 1; i <= SourceCount; ++i)
        if (SourceWords[i] == written || SourceWords[i] == written + U"'s" ||
            SourceWords[i] == written + U"\u2019s")
            return true;
    return false;
}

bool Is_Foreign_Name(const Text& word) {
    return Is_Foreign_Name_With_Apostrophe(word) || Is_Foreign_Given_Name(word);
}

bool Gradation_Letters(const Text& letters) {
    for (Char c : letters)
        if (TextView(U"kptgdvmnlrj").find(c) == TextView::npos) return false;
    return true;
}

// The plural stem before a local case has the consonant grade of the
// singular stem before one: kaupungeissa as kaupungissa, joukoissa as
// joukossa, pöydissä as pöydässä. The stem that slot 6 takes from the
// illative plural has the strong grade of the illative (kaupunkeihin). Where
// the strong stem of the illative singular (kaupunki-in) and the singular
// stem (kaupungi) differ in gradation consonants alone, slot 6 takes the
// singular stem's consonants at that place.
void Weaken_Plural_Stem() {
    const Text& illative = FinnishEndings[8];
    const long n = Len(illative);
    if (n < 4 || illative.back() != U'n' || illative[n - 2] != illative[n - 3] || !Is_Vowel(illative[n - 2]))
        return;
    const Text strong = Left(illative, n - 2);
    const Text& weak = FinnishEndings[5];
    if (strong == weak || weak.empty()) return;
    size_t p = 0;
    while (p < strong.size() && p < weak.size() && strong[p] == weak[p])
        ++p;
    size_t q = 0;
    while (q < strong.size() - p && q < weak.size() - p &&
           strong[strong.size() - 1 - q] == weak[weak.size() - 1 - q])
        ++q;
    const Text x = strong.substr(p, strong.size() - p - q);
    const Text y = weak.substr(p, weak.size() - p - q);
    if (x.empty() || q == 0 || !Gradation_Letters(x) || !Gradation_Letters(y)) return;
    Text& plural = FinnishEndings[6];
    const Text head = strong.substr(0, p) + x;
    if (!Starts_With(plural, head) || plural.size() == head.size() || !Is_Vowel(plural[head.size()])) return;
    plural = strong.substr(0, p) + y + plural.substr(head.size());
}

// A superlative in -in: "in" stands after the stem of an adjective that the
// Finnish dictionary holds (vanhin of vanha, pienin of pieni, tärkein of
// tärkeä, isoin of iso), also where the superlative is a noun of its own
// ("vanhin", an elder). The stem of a noun in -in is no adjective
// ("puhel-in", "avai-n").
bool Superlative_Of_Adjective(const Text& lower) {
    const long length = Len(lower);
    if (length < 5 || !Ends_With(lower, U"in") || Contains(lower, U" ") || Contains(lower, U"-"))
        return false;
    const Text stem = Left(lower, length - 2);
    for (const char32_t* vowel : {U"", U"a", U"ä", U"i", U"e"})
        if (Contains(Finnish_Headword_Classes(stem + vowel), U"5")) return true;
    return false;
}

// The forms of a superlative, in the word's harmony: vanhimman, vanhimpien,
// vanhimmat, vanhimpia, vanhinta, vanhimpaan.
void Fill_Superlative_Endings(const Text& word) {
    const bool back = Last_Harmony_Vowel_Back(Left(word, Len(word) - 2));
    const Text a = back ? U"a" : U"ä";
    Fill_Slots({U"imm", U"impien", U"imm", U"impi", U"imm", U"immi", U"int", U"imp", U"impiin"});
    FinnishEndings[1] += a + U"n";
    FinnishEndings[3] += a + U"t";
    FinnishEndings[4] += a;
    FinnishEndings[5] += a;
    FinnishEndings[7] += a;
    FinnishEndings[8] += a + a + U"n";
    EndingCut = 2;
}

Text Last_Word_Lower(const Text& text);

// The table of a noun or adjective from the paradigm of its final letters,
// the listed words and the generic endings.
void Paradigm_Table(const Text& word, const Text& lower) {
    RowState state;
    Probe_Paradigm(lower, state);
    if (state.matchMark) {
        Fill_Paradigm(state.matchMark);
        Harmonise_Paradigm_To_Word(word, EndingCut);
    }
    Derive_Slots();
    Weaken_Plural_Stem();
    // A cardinal that ends a text of several words ("kello kuusi") declines
    // as the cardinal alone does (kello kuudelta), not as the noun of its
    // letters (kuusi, spruce: kuusen).
    const Text last = Last_Word_Lower(lower);
    const Text& listed = last != lower && Ends_In_Count_Above_One(last) ? last : lower;
    Apply_Ending_Rows(Listed_Word_Rows_First(), word, listed, state);
    Apply_Ending_Rows(Listed_Word_Rows_Second(), word, listed, state);
    Mend_Noun_In_Us(lower);
    if (Superlative_Of_Adjective(lower)) {
        Fill_Superlative_Endings(word);
        state.matchMark = 1;
    }

    if (FinnishEndings[1].empty() && state.matchMark == 0) {
        Fill_Generic_Endings(word);
    } else {
        // The forms of a five-letter ending follow the word less four letters.
        if (EndingCut == 5) EndingCut = 4;
        if (lower == U"housut") EndingCut = 5;
    }
}

// Finnish nouns and adjectives whose nominative singular ends in a vowel and
// "t": the active past participles (kuollut, mennyt, noussut, purrut) and
// ohut, olut, kevyt, lyhyt, pehmyt, ehyt, kevät, airut, neitsyt.
bool Singular_In_T(const Text& lower) {
    static constexpr const char32_t* kEndings[] = {U"nut", U"nyt", U"lut", U"lyt", U"rut", U"ryt", U"sut",
                                                   U"syt", U"hut", U"hyt", U"vyt", U"myt", U"vät", U"tuhat"};
    for (const char32_t* ending : kEndings)
        if (Ends_With(lower, ending)) return true;
    return false;
}

// The Finnish dictionary holds `word` (lower case) as a headword.
bool Finnish_Headword(const Text& word) {
    const long bucket = Bucket_Of_Key(IndexLanguage::Finnish, Index_Key_Of_Word(word));
    if (bucket <= 0 || bucket > kMaxIndexBuckets) return false;
    const Text& lines = Index_Bucket_Lines(IndexLanguage::Finnish, bucket);
    const Text line = word + U";";
    return Starts_With(lines, line) || Contains(lines, U"\n" + line);
}

// The English sentence holds `lower` as one of its words, in either case.
bool Held_By_Source_Sentence(const Text& lower) {
    for (long i = 1; i <= SourceCount; ++i)
        if (Lower_Is(SourceWords[i], lower)) return true;
    return false;
}

// A word that the dictionary gives as a nominative plural ("kasvot",
// "ohjeet", "ihmisoikeudet", "Yhdysvallat") takes the plural forms in every
// slot: its genitive, stem, partitive and illative are those of the plural.
// The candidate bases come from the stem pairs of the nominative plural, the
// longest pair first; a base counts only when its own table gives the word
// back as its nominative plural, and a base that the Finnish dictionary holds
// wins over one it does not. Without such a base the word must be a headword
// itself (a plural-only word such as "sakset"), so that an English word left
// in the text ("budget") is not taken for a plural, nor is a word that the
// English sentence itself holds ("Brexit"). A word of the few kinds
// that end in a vowel and "t" in the singular keeps its own paradigm.
bool Nominative_Plural_Table(const Text& word, const Text& lower, Text* singular = nullptr) {
    const long length = Len(lower);
    if (length < 4 || lower.back() != U't' || !Is_Vowel(lower[length - 2]) || Contains(lower, U" ") ||
        Contains(lower, U"-"))
        return false;
    // A noun in -sut that the dictionary holds is a plural-only word
    // ("housut", "sukkahousut"), not a participle such as "noussut"; nor is
    // the plural of a noun that the dictionary holds without its "t"
    // ("palvelut" of "palvelu", unlike "olut" or "kuollut").
    if (Singular_In_T(lower) &&
        !(Ends_With(lower, U"sut") && Contains(Finnish_Headword_Classes(lower), U"1") &&
          !Contains(Finnish_Headword_Classes(lower), U"5")) &&
        !Contains(Finnish_Headword_Classes(Left(lower, length - 1)), U"1"))
        return false;
    // A word the English sentence holds itself ("Brexit") is a loan, not a
    // Finnish plural.
    if (Held_By_Source_Sentence(lower)) return false;
    struct Pair {
        Text form, baseEnding;
    };
    std::vector<Pair> pairs;
    const Text& table = std::as_const(NounStemTables)[3];
    for (long slash = InStr(table, U"/"); slash > 0;) {
        const long hash = InStr(slash + 1, table, U"#");
        if (hash == 0) break;
        const long next = InStr(hash + 1, table, U"/");
        Pair pair{Mid(table, slash + 1, hash - slash - 1),
                  next > 0 ? Mid(table, hash + 1, next - hash - 1) : Mid(table, hash + 1)};
        slash = next;
        if (!pair.form.empty() && Ends_With(lower, pair.form) && length - Len(pair.form) >= 2)
            pairs.push_back(std::move(pair));
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.form.size() > b.form.size(); });

    std::array<Text, kTableTop + 1> chosen;
    long chosenKept = -1;
    bool chosenKnown = false;
    Text chosenBase;
    for (const Pair& pair : pairs) {
        const Text base = Left(word, length - Len(pair.form)) + pair.baseEnding;
        const Text lowerBase = LCase(base);
        Clear_Table();
        Paradigm_Table(base, lowerBase);
        const long kept = Len(base) - EndingCut;
        if (FinnishEndings[3].empty() || kept < 0 || Left(lowerBase, kept) + FinnishEndings[3] != lower)
            continue;
        const bool known = Finnish_Headword(lowerBase);
        if (chosenKept >= 0 && !known) continue;
        for (long k = 0; k <= kTableTop; ++k)
            chosen[k] = FinnishEndings[k];
        chosenKept = kept;
        chosenKnown = known;
        chosenBase = base;
        if (known) break;
    }
    Clear_Table();
    if (chosenKept < 0 || (!chosenKnown && !Finnish_Headword(lower))) return false;
    for (long k = 0; k <= kTableTop; ++k)
        FinnishEndings[k] = chosen[k];
    FinnishEndings[1] = FinnishEndings[2];
    FinnishEndings[5] = FinnishEndings[6];
    FinnishEndings[7] = FinnishEndings[4];
    FinnishEndings[8] = FinnishEndings[9];
    EndingCut = length - chosenKept;
    if (singular && chosenKnown) *singular = chosenBase;
    return true;
}

// Every class of the word's headword is `wanted`.
bool Finnish_Classes_Only(const Text& word, Char wanted) {
    const Text classes = Finnish_Headword_Classes(word);
    return !classes.empty() &&
           std::all_of(classes.begin(), classes.end(), [&](Char c) { return c == wanted; });
}

bool Finnish_Verb_Only(const Text& word) {
    return Finnish_Classes_Only(word, U'3');
}

// A word that takes no case ending of its own: one that the Finnish
// dictionary holds as a function word or adverb alone ("kuin", "tarpeeksi",
// "uudestaan", "hereillä"), or as an adjective alone that is a case form
// already ("odotettavissa", "kateissa"). Another ending would make no word
// ("kuinin", "odotettavissan").
bool Takes_No_Case_Ending(const Text& lower) {
    if (Contains(lower, U" ") || Len(lower) < 3) return false;
    if (Finnish_Classes_Only(lower, U'9')) return true;
    static constexpr const char32_t* kCaseEndings[] = {U"ssa", U"ssä", U"sta", U"stä", U"lla", U"llä"};
    for (const char32_t* ending : kCaseEndings)
        if (Ends_With(lower, ending)) return Finnish_Classes_Only(lower, U'5');
    return false;
}

// The stem of the verbal noun in -minen of an infinitive: the infinitive in
// two vowels less its last (johta-, luke-), tehdä and nähdä in "k", the
// -da/-dä verbs less that ending (ui-, syö-), the -lla/-nna/-rra/-sta verbs
// in "e" (tule-, mene-, nouse-), the -ita verbs in "tse" (valitse-) and the
// other verbs in a vowel and "ta" with that vowel's long form (lisää-,
// tuhoa-). Empty for a word of none of these shapes (-eta, one syllable).
Text Verbal_Noun_Stem(const Text& verb) {
    const long n = Len(verb);
    if (n < 4) return Text();
    const Char last = verb[n - 1];
    if (last != U'a' && last != U'ä') return Text();
    const Char before = verb[n - 2];
    if (Is_Vowel(before)) return Left(verb, n - 1);
    if (Ends_With(verb, U"ehdä") || Ends_With(verb, U"ähdä")) return Left(verb, n - 3) + U"ke";
    if (before == U'd' && Is_Vowel(verb[n - 3])) return Left(verb, n - 2);
    if ((before == U'l' || before == U'n' || before == U'r') && verb[n - 3] == before)
        return Left(verb, n - 2) + U"e";
    if (Ends_With(verb, U"uosta") || Ends_With(verb, U"yöstä")) return Left(verb, n - 3) + U"kse";
    if (before == U's' || (before == U't' && verb[n - 3] == U's')) return Text();
    if (before != U't' || !Is_Vowel(verb[n - 3])) return Text();
    const Char vowel = verb[n - 3];
    if (vowel == U'i') return Left(verb, n - 1) + U"se";
    if (vowel == U'e') return Text();
    return Left(verb, n - 2) + Text(1, last);
}

// A word that the Finnish dictionary knows only as a verb (a lower-case word)
// stands where a noun is declined (an English noun given as an infinitive: "lead" johtaa): its
// case forms are those of its verbal noun, "johtamisen", "uimisesta", never
// the noun endings of its letters ("johtaan").
bool Verbal_Noun_Table(const Text& text, const Text& lowerText) {
    // The last word of the text decides ("pienen johtaa"); the cut reaches
    // into it alone.
    const long blank = InStrRev(lowerText, U" ");
    const Text word = Mid(text, blank + 1);
    const Text lower = Mid(lowerText, blank + 1);
    if (Contains(lower, U"-") || word != lower || !Finnish_Verb_Only(lower)) return false;
    const Text stem = Verbal_Noun_Stem(word);
    if (stem.empty() || Len(stem) > Len(word)) return false;
    const long kept = Len(stem);
    long common = 0;
    while (common < kept && stem[common] == word[common])
        ++common;
    const Text added = Mid(stem, common + 1);
    const bool back = Last_Harmony_Vowel_Back(stem);
    const Text a = back ? U"a" : U"ä";
    Fill_Slots({U"misen", U"misten", U"miset", U"misi", U"mise", U"misi", U"mist", U"miseen", U"misiin"});
    FinnishEndings[4] += a;
    FinnishEndings[7] += a;
    for (long k = 1; k <= 9; ++k)
        FinnishEndings[k] = added + FinnishEndings[k];
    EndingCut = Len(word) - common;
    return true;
}

}  // namespace

namespace {

// A genitive of a noun in -to/-tö after a consonant ("ympäristön",
// "puiston", "kirjaston"), which a dictionary gives for an English
// adjective: a caritive adjective has a vowel before its -ton/-tön
// (rahaton, työtön, laiton).
bool Genitive_In_Ton(const Text& word) {
    const long n = Len(word);
    return n >= 5 && (Ends_With(word, U"ton") || Ends_With(word, U"tön")) && !Is_Vowel(word[n - 4]);
}

// An adjective in -ton/-tön right after a preposition or "of".
bool Caritive_After_Preposition(const Text& word) {
    return (Ends_With(word, U"ton") || Ends_With(word, U"tön")) && !Genitive_In_Ton(word) &&
           (CodesEnd(U"90") || CodesEnd(U"91"));
}

// A Finnish genitive singular that an English adjective gives as its
// attribute (congressional: kongressin, suburban: esikaupungin), and no
// headword of another reading: the Finnish dictionary holds it as a genitive
// alone, or it is no headword and the word less its "n" is a noun and no
// adjective (kongressi; "suurin" of the adjective suuri is a superlative).
bool Genitive_Of_A_Noun(const Text& word) {
    const Text lower = LCase(word);
    if (!Ends_With(lower, U"n") || Ends_With(lower, U"nen") || Contains(lower, U" ") || Len(lower) < 5)
        return false;
    const Text classes = Finnish_Headword_Classes(lower);
    if (!classes.empty())
        return std::all_of(classes.begin(), classes.end(), [](Char c) { return c == U'6' || c == U'7'; });
    const Text base = Finnish_Headword_Classes(Left(lower, Len(lower) - 1));
    return Contains(base, U"1") && !Contains(base, U"5");
}

// A number with a metric unit of length glued to it ("200m", "10km") is
// declined as the number and the unit's Finnish noun: 200 metrillä, 10
// kilometrin. The table keeps the number and puts the noun's forms, a blank
// before them, in place of the unit's letters; the nouns are all of front
// vowels, as the ending's harmony by the written word's letters takes them.
bool Metric_Length_Table(const Text& word) {
    static constexpr TextView kUnits[][2] = {
        {U"km", U"kilometri"},
        {U"cm", U"senttimetri"},
        {U"mm", U"millimetri"},
        {U"m", U"metri"},
    };
    const long blank = InStrRev(word, U" ");
    const Text last = LCase(Mid(word, blank + 1));
    size_t digits = 0;
    while (digits < last.size() && (Is_Digit(last[digits]) || (digits > 0 && last[digits] == U',')))
        ++digits;
    if (digits == 0 || !Is_Digit(last[digits - 1])) return false;
    const TextView unit = TextView(last).substr(digits);
    for (const auto& row : kUnits) {
        if (unit != row[0]) continue;
        const Text noun(row[1]);
        Paradigm_Table(noun, noun);
        const long kept = Len(noun) - EndingCut;
        if (kept < 0) return false;
        const Text head = U" " + Left(noun, kept);
        for (long k = 1; k <= 9; ++k)
            FinnishEndings[k] = head + FinnishEndings[k];
        EndingCut = static_cast<long>(unit.size());
        return true;
    }
    return false;
}

// The table of `word` after the early exits that read the current target
// word. True when the current target word is to be given back its text.
bool Compute_Finnish_Endings(long mode, Text& word) {
    // An adjective in -n that is not -nen (a genitive attribute such as
    // "kunnon") stays as it is in the singular, and a genitive in -ton/-tön
    // in both numbers ("ympäristön kysymyksistä"), and a genitive of a noun
    // ("kongressin johtajille") in either number and whatever class the
    // rules give the slot; a cardinal in -n ("kahdeksan", "kymmenen") is no
    // such genitive and declines, nor does an adjective in -ton/-tön right
    // after a preposition, which takes its case ("in an illegal house":
    // laittomassa).
    if (Ends_With(word, U"n") && !Ends_With(word, U"nen") && mode == 1 &&
        ((WordClass == 5 && (Plural == 0 || Genitive_In_Ton(word))) || Genitive_Of_A_Noun(word)) &&
        !Ends_In_Count_Above_One(word) && !Caritive_After_Preposition(word))
        return false;
    // A capitalised name in -ton is a foreign name, not a caritive
    // adjective: "Bostonin", "Bostonissa", "Bostonia", "Bostoniin".
    if (Left(word, 1) == UCase(Left(word, 1)) && Ends_With(word, U"ton")) {
        Fill_Slots({U"onin", U"onin", U"onit", U"onia", U"oni", U"oni", U"onia", U"oniin", U"oniin"});
        EndingCut = 2;
        return true;
    }
    // A foreign name takes "i" before its endings: Thomasin, Thomasissa,
    // Thomasia, Thomasiin. Its genitive and stem are the singular ones in
    // both numbers, as the bare apostrophe after its "s" marks one owner.
    if (mode == 1 && Is_Foreign_Name(word)) {
        Fill_Slots({U"in", U"in", U"it", U"ia", U"i", U"i", U"ia", U"iin", U"iin"});
        EndingCut = 0;
        return true;
    }
    if (mode == 1 && Is_English_Name_In_Silent_E(word)) {
        Fill_Slots({U"n", U"n", U"t", U"a", U"", U"", U"a", U"en", U"en"});
        EndingCut = 0;
        return true;
    }
    if (mode == 1 && Is_English_Name_In_Silent_E(word, true)) {
        Fill_Slots({U"n", U"n", U"t", U"ta", U"", U"", U"ta", U"hun", U"hun"});
        EndingCut = 0;
        return true;
    }
    if (InList(word, kIndeclinableWords) || Ends_With(word, U" Drive")) {
        Fill_Slots(1, 9, Right(word, 2));
        EndingCut = 2;
        EndingsOfUninflectedWord = true;
        return true;
    }

    if (Lower_Is(word, U"täytyä")) {
        FinnishEndings[1] = U"yty";
        FinnishEndings[2] = U"ytyi";
    }
    if (Lower_Is(word, U"joka")) word = U"jokainen";
    if (Lower_Is(word, U"vaatteet")) word = U"vaate";
    if (Ends_With(word, U" lisää")) word = Left(word, Len(word) - 1);

    if (mode == 1 && Metric_Length_Table(word)) return true;

    bool exitWritesBack = true;
    if (Listed_Exit(mode, word, exitWritesBack)) return exitWritesBack;

    const Text lower = LCase(word);
    if (mode == 2) {
        Fill_Finnish_Verb_Forms(word, lower);
        return false;
    }
    if (mode != 1) return false;

    if (Verbal_Noun_Table(word, lower)) return true;
    if (Takes_No_Case_Ending(lower)) {
        Fill_Slots(1, 9, Right(word, 2));
        EndingCut = 2;
        EndingsOfUninflectedWord = true;
        return true;
    }
    // Words before the last ("uusia housut") leave the table to it.
    const long blank = InStrRev(lower, U" ");
    if (Nominative_Plural_Table(Mid(word, blank + 1), Mid(lower, blank + 1))) {
        EndingsOfPlural = true;
        return true;
    }
    Paradigm_Table(word, lower);
    return true;
}

// Tables already made. A table depends on the word, the mode, whether the
// current word is an adjective and whether it is plural, whether it is a
// foreign name the sentence writes with an apostrophe, for an adjective in
// -ton/-tön on whether a preposition stands before it, for a word in "t" on
// whether the English sentence holds its last word (a loan, not a Finnish
// plural), and on the word tables and the Finnish dictionary of start-up
// (neither is loaded again while the program runs; the user's own databases
// are not read); nothing else is read. The remembered tables are dropped
// whenever the word tables are no longer the ones they were made from, and
// when there are many of them.
struct RememberedEndings {
    std::array<Text, kTableTop + 1> slots;
    long cut = 0;
    bool plural = false;
    bool uninflected = false;
    Text wordAfter;
    bool writesBack = false;
};

struct EndingsKey {
    Text word;
    long mode = 0;
    int state = 0;
    bool operator==(const EndingsKey&) const = default;
};

struct EndingsKeyHash {
    size_t operator()(const EndingsKey& key) const {
        return std::hash<Text>{}(key.word) ^ (static_cast<size_t>(key.mode) * 0x9E3779B97F4A7C15ull) ^
               static_cast<size_t>(key.state);
    }
};

constexpr size_t kMostRemembered = 4096;

struct TableSignature {
    const Char* data = nullptr;
    size_t size = 0;
    bool operator==(const TableSignature&) const = default;
};

struct EndingsMemo {
    std::unordered_map<EndingsKey, RememberedEndings, EndingsKeyHash> tables;
    std::array<TableSignature, 6> signature{};
};

EndingsMemo& Memo() {
    static EndingsMemo memo;
    return memo;
}

TableSignature Signature_Of(const Text& table) {
    return {table.data(), table.size()};
}

// Where and how long the start-up tables are: an assignment to any of them
// moves or resizes it.
std::array<TableSignature, 6> Current_Signature() {
    return {Signature_Of(ParadigmEndings),
            Signature_Of(ParadigmEndings5),
            Signature_Of(VerbFormTables[2]),
            Signature_Of(InflectionParadigms[1]),
            Signature_Of(InflectionParadigms[1951]),
            TableSignature{nullptr, static_cast<size_t>(InflectionParadigms.UBound() + 1)}};
}

}  // namespace

void Forget_Finnish_Endings() {
    Memo().tables.clear();
}

void Get_Finnish_Endings(long mode, Text& word) {
    Yield_To_Window();
    Clear_Table();
    LastEndingsMode = mode;
    // Without a current target word there is nothing to test the first exit
    // against: the word takes no endings.
    if (!TargetWords.In_Range(TargetIndex)) return;
    const Text savedTarget = TargetWords[TargetIndex];
    if (InList(savedTarget, kNoEndingWords)) {
        // The relative pronoun has a paradigm of its own, which a case ending
        // builds on (jolla, josta, joissa), not the noun endings of its
        // letters ("jokalla").
        if (mode == 1 && (word == U"joka" || word == U"jotka"))
            Fill_Relative_Pronoun_Forms(word);
        else
            EndingsOfUninflectedWord = true;
        return;
    }

    EndingsMemo& memo = Memo();
    const auto signature = Current_Signature();
    if (signature != memo.signature || memo.tables.size() >= kMostRemembered) {
        memo.tables.clear();
        memo.signature = signature;
    }
    // A foreign name written with an apostrophe genitive somewhere in the
    // sentence declines apart from the same word elsewhere.
    const bool foreignName = mode == 1 && Is_Foreign_Name(word);
    // A word in "t" that the English sentence holds itself declines as a
    // loan there and as a Finnish plural elsewhere.
    const bool loan = mode == 1 && Ends_With(word, U"t") && Held_By_Source_Sentence(Last_Word_Lower(word));
    const int state = (WordClass == 5 ? 1 : 0) +
                      (Plural > 0    ? 2
                       : Plural == 0 ? 0
                                     : 4) +
                      (foreignName ? 8 : 0) + (WordClass == 5 && Caritive_After_Preposition(word) ? 16 : 0) +
                      (loan ? 32 : 0);
    EndingsKey key{word, mode, state};
    if (auto it = memo.tables.find(key); it != memo.tables.end()) {
        const RememberedEndings& known = it->second;
        for (long k = 0; k <= kTableTop; ++k)
            FinnishEndings[k] = known.slots[k];
        EndingCut = known.cut;
        EndingsOfPlural = known.plural;
        EndingsOfUninflectedWord = known.uninflected;
        word = known.wordAfter;
        if (known.writesBack) TargetWords[TargetIndex] = savedTarget;
        return;
    }

    const bool writesBack = Compute_Finnish_Endings(mode, word);
    RememberedEndings& made = memo.tables[std::move(key)];
    for (long k = 0; k <= kTableTop; ++k)
        made.slots[k] = FinnishEndings[k];
    made.cut = EndingCut;
    made.plural = EndingsOfPlural;
    made.uninflected = EndingsOfUninflectedWord;
    made.wordAfter = word;
    made.writesBack = writesBack;
    if (writesBack) TargetWords[TargetIndex] = savedTarget;
}

void Get_Finnish_Endings(long mode, const Text& word) {
    Text copy = word;
    Get_Finnish_Endings(mode, copy);
}

namespace {

// The last word of `text`, lower-cased.
Text Last_Word_Lower(const Text& text) {
    Text last = Trim(text);
    const long blank = InStrRev(last, U" ");
    if (blank > 0) last = Mid(last, blank + 1);
    return LCase(last);
}

// The target slot that `word` is, among the slots up to the current one, or
// 0 when it is none of them.
long Slot_Of(const Text& word) {
    for (long i = std::max(2L, TargetIndex - 8); i <= TargetIndex; ++i)
        if (&TargetWords[i] == &word) return i;
    return 0;
}

// `before` ends in a cardinal above one with a case ending, ("kahden",
// "kolmessa", "tuhannesta"); with `genitive_only`, in the genitive alone.
bool Count_In_A_Case(const Text& before, bool genitive_only) {
    const Text last = Last_Word_Lower(before);
    static constexpr const char32_t* kStems[] = {U"kahde",   U"kolme",    U"neljä",    U"viide",
                                                 U"kuude",   U"seitsemä", U"kahdeksa", U"yhdeksä",
                                                 U"kymmene", U"sada",     U"tuhanne"};
    static constexpr const char32_t* kEndings[] = {U"n",   U"ssa", U"ssä", U"sta", U"stä", U"lla", U"llä",
                                                   U"lta", U"ltä", U"lle", U"ksi", U"na",  U"nä"};
    for (const char32_t* stem : kStems) {
        const Text s(stem);
        if (Left(last, Len(s)) != s) continue;
        const Text rest = Mid(last, Len(s) + 1);
        if (genitive_only) return rest == U"n";
        for (const char32_t* ending : kEndings)
            if (rest == ending) return true;
    }
    return false;
}

}  // namespace

bool Finnish_Form(const Text& word, long k, Text& form) {
    if (EndingCut > Len(word)) return false;
    if (LastEndingsMode == 1 && k == 2) {
        // A count is no plural thing itself: its genitive is "kahden".
        if (InStr(word, U" ") == 0 && Ends_In_Count_Above_One(word) && Val(word) == 0) k = 1;
        // The genitive plural of a noun after a count in the genitive
        // ("kahden") is the genitive singular: "kahden vuoden".
        if (const long i = Slot_Of(word)) {
            if (Count_In_A_Case(TargetWords[i - 2], true)) k = 1;
            // After a count in the nominative the noun is in the partitive
            // singular ("kahdeksan vuotta sitten").
            else if (Ends_In_Count_Above_One(TargetWords[i - 2]))
                k = 7;
        }
    }
    if ((k == 3 || k == 4) && LastEndingsMode == 1) {
        // A count is no plural thing itself: "kaksi" stays, and the noun it
        // counts takes the partitive singular.
        if (InStr(word, U" ") == 0 && Ends_In_Count_Above_One(word) && Val(word) == 0) {
            form = word;
            return true;
        }
        // A noun counted by the word before it in the same text takes the
        // partitive singular, and keeps it where it has it already: a final
        // "a" or "ä" after a vowel or "t" ("kaksi lasta", "2 autoa").
        const long blank = InStrRev(word, U" ");
        if (blank > 1 && Ends_In_Count_Above_One(Left(word, blank - 1))) {
            const Text last = Right(word, 1);
            const Text before = Mid(word, Len(word) - 1, 1);
            if ((last == U"a" || last == U"ä") && InStr(U"aeiouyäöt", before) > 0) {
                form = word;
                return true;
            }
            k = 7;
        }
        // When `word` is one of the target slots, the count stands in the
        // slot before, alone or with the adjective it already put into the
        // partitive ("kahdeksan keski-ikäistä").
        if (const long i = Slot_Of(word)) {
            const Text& before = TargetWords[i - 2];
            const long inner = InStrRev(Trim(before), U" ");
            if (Ends_In_Count_Above_One(before) ||
                (inner > 1 && Ends_In_Count_Above_One(Left(Trim(before), inner - 1)) &&
                 InStr(U"aä", Right(before, 1)) > 0))
                k = 7;
        }
    }
    // An ending that replaces the whole word ("Oulu": "oulun", "Rio") keeps
    // the word's capital. Read before `form` is written: the caller may pass
    // the same text as `word` and `form`.
    const bool capital_lost =
        EndingCut == Len(word) && !word.empty() && Left(word, 1) != LCase(Left(word, 1));
    form = Left(word, Len(word) - EndingCut) + FinnishEndings[k];
    if (capital_lost && !form.empty()) form = UCase(Left(form, 1)) + Mid(form, 2);
    return true;
}

namespace {

// `stem` less its last vowel, with the consonants before that vowel as
// `strong` has them at the same place where the two differ in gradation
// consonants alone ("vanhemm-a" by "vanhemp-iin"), then the vowel again.
Text Strong_Grade_Before_Last_Vowel(const Text& stem, const Text& strong) {
    const Text core = Left(stem, Len(stem) - 1);
    size_t p = 0;
    while (p < core.size() && p < strong.size() && core[p] == strong[p])
        ++p;
    size_t q = p;
    while (q < strong.size() && !Is_Vowel(strong[q]))
        ++q;
    const Text weak = core.substr(p);
    const Text grade = strong.substr(p, q - p);
    if (weak.empty() || grade.empty() || q == strong.size() || !Gradation_Letters(weak) ||
        !Gradation_Letters(grade))
        return stem;
    return core.substr(0, p) + grade + stem.back();
}

}  // namespace

bool Possessive_Stem(const Text& word, Text& stem) {
    if (EndingCut > Len(word) || EndingsOfUninflectedWord) return false;
    if (TargetWords.In_Range(TargetIndex) && word == TargetWords[TargetIndex] && !word.empty() &&
        word == LCase(word) && word == LCase(SourceWord) && Finnish_Headword_Classes(word).empty())
        return false;
    // A nominative plural loses its "t" (silmälasit: silmälasinsa), and a
    // weak grade before its last vowel turns strong as in the illative
    // (vanhemmat: vanhempiin, vanhempansa; tiedot: tietoihin, tietonsa).
    if (EndingsOfPlural && Ends_With(word, U"t")) {
        stem = Left(word, Len(word) - 1);
        Text illative;
        if (Len(stem) >= 3 && Is_Vowel(stem.back()) && Finnish_Form(word, 8, illative))
            stem = Strong_Grade_Before_Last_Vowel(stem, illative);
        return true;
    }
    const Text& illative = FinnishEndings[8];
    const long n = Len(illative);
    if (LastEndingsMode == 1 && n >= 3 && illative.back() == U'n' && illative[n - 2] == illative[n - 3] &&
        Is_Vowel(illative[n - 2])) {
        // A stem with a long vowel takes "-seen" (huonee-seen: huoneeni);
        // an "s" that belongs to the stem does not make one (analyysi-in:
        // analyysinsä).
        const bool longStem = n >= 6 && Ends_With(illative, U"seen") && illative[n - 5] == illative[n - 6] &&
                              Is_Vowel(illative[n - 5]);
        stem = Left(word, Len(word) - EndingCut) + Left(illative, n - (longStem ? 4 : 2));
        return true;
    }
    return Finnish_Form(word, 5, stem);
}

Text Vowel_Illative(const Text& word) {
    const long n = Len(word);
    if (n >= 2 && Is_Vowel(word[n - 1]) && Is_Vowel(word[n - 2]) && !Contains(word, U" ")) {
        bool one_syllable = true;
        for (long i = 0; i < n - 2; ++i)
            one_syllable = one_syllable && !Is_Vowel(word[i]);
        if (one_syllable) return word + U"h" + Right(word, 1) + U"n";
        if (word[n - 1] == word[n - 2]) return word + U"seen";
    }
    return word + Right(word, 1) + U"n";
}

bool Ends_In_Count_In_Any_Case(const Text& before) {
    return Ends_In_Count_Above_One(before) || Count_In_A_Case(before, false);
}

bool Ends_In_Count_Above_One(const Text& before) {
    const Text last = Last_Word_Lower(before);
    if (last.empty()) return false;
    if (Val(last) > 0) return Right(last, 1) != U"." && !(Val(last) == 1 && InStr(last, U",") == 0);
    if (last == U"monta" || last == U"miljoonaa" || last == U"miljardia") return true;
    // A cardinal is a run of the number parts; "yksi" alone counts one.
    static constexpr const char32_t* kParts[] = {
        U"kahdeksan", U"yhdeksän", U"seitsemän", U"kymmentä", U"kymmenen", U"tuhatta", U"toista", U"kaksi",
        U"kolme",     U"neljä",    U"viisi",     U"kuusi",    U"tuhat",    U"sataa",   U"sata",   U"yksi"};
    if (last == U"yksi") return false;
    size_t at = 0;
    while (at < last.size()) {
        bool found = false;
        for (const char32_t* part : kParts) {
            const std::u32string_view p(part);
            if (last.compare(at, p.size(), p) == 0) {
                at += p.size();
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

void Decline(Text& word, long mode, long k) {
    Get_Finnish_Endings(mode, word);
    Finnish_Form(word, k, word);
}

Text Singular_Of_Nominative_Plural(const Text& word) {
    const std::array<Text, kTableTop + 1> slots = [] {
        std::array<Text, kTableTop + 1> kept;
        for (long k = 0; k <= kTableTop; ++k)
            kept[k] = FinnishEndings[k];
        return kept;
    }();
    const long cut = EndingCut;
    Text singular;
    if (!Nominative_Plural_Table(word, LCase(word), &singular)) singular.clear();
    for (long k = 0; k <= kTableTop; ++k)
        FinnishEndings[k] = slots[k];
    EndingCut = cut;
    return singular;
}

}  // namespace quorva
