// The one dictionary lookup of the system: special words, fixed stems, the
// user's own database and the dictionary index of the direction, with the
// retries for a few inflections and the choice among the class groups of an
// index line by the context of the sentence.
#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "dictionary/entry_file.h"
#include "dictionary/finnish_form_readings.h"
#include "dictionary/headword_index.h"
#include "dictionary/held_index_block.h"
#include "dictionary/index_line.h"
#include "dictionary/lookup.h"
#include "dictionary/lookup_work.h"
#include "dictionary/user_database.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/fast_find.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"
#include "windows/forms.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

const Text LF = U"\n";
const Text CR = U"\r";

// Nothing but blanks (or nothing at all), as Trim(text) = "" tests it,
// without making the trimmed copy.
bool Is_Blank(TextView text) {
    return text.find_first_not_of(U' ') == TextView::npos;
}

// `to` becomes `from`, a text of another variable, in the buffer `to`
// already has, by appending: the plain copy that needs no care for
// overlapping texts.
void Copy_Into(Text& to, TextView from) {
    to.clear();
    to.append(from.data(), from.size());
}

// Copies `n` characters that do not overlap the target. A probe's word and
// ending are a few characters each: up to sixteen are moved as runs of four
// from both ends, which may overlap (one by one below four), without a call.
// True when every character copied is known to stand above ";", and so to be
// no line mark and no blank, as the runs moved show it; false when one does
// not or a longer text was copied without looking.
inline bool Copy_Few_Chars(Char* to, const Char* from, size_t n) {
#ifdef __SSE2__
    if (n >= 4 && n <= 16) {
        const auto load = [](const Char* at) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        };
        const auto store = [](Char* at, __m128i four) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), four);
        };
        const __m128i above_marks = _mm_set1_epi32(U';' + 1);
        const __m128i head = load(from), tail = load(from + n - 4);
        __m128i low = _mm_or_si128(_mm_cmplt_epi32(head, above_marks), _mm_cmplt_epi32(tail, above_marks));
        if (n > 8) {
            const __m128i second = load(from + 4), before_tail = load(from + n - 8);
            low = _mm_or_si128(low, _mm_or_si128(_mm_cmplt_epi32(second, above_marks),
                                                 _mm_cmplt_epi32(before_tail, above_marks)));
            store(to + 4, second);
            store(to + n - 8, before_tail);
        }
        store(to, head);
        store(to + n - 4, tail);
        return _mm_movemask_epi8(low) == 0;
    }
#endif
    if (n < 4) {
        bool above = true;
        for (size_t i = 0; i < n; ++i) {
            to[i] = from[i];
            above = above && from[i] > U';';
        }
        return above;
    }
    std::memcpy(to, from, n * sizeof(Char));
    return false;
}

// The class marker of the first group of a list: ":" and its digit, as a
// view of the list (empty when it has no ":").
TextView First_Group_Marker(TextView list) {
    const size_t colon = list.find(U':');
    return colon == TextView::npos ? TextView() : list.substr(colon, 2);
}

// Removes the first group (everything up to and including the first ":" and
// its digit); a list without ":" holds no group and is emptied.
void Remove_First_Group(Text& list) {
    const size_t colon = list.find(U':');
    if (colon == Text::npos)
        list.clear();
    else
        list.erase(0, std::min(colon + 2, list.size()));
}

// The last two characters of ClassCodes as a number; 0 when they are not one.
long Previous_Code_Number() {
    Text code = Right(ClassCodes, 2);
    return Is_Numeric(code) ? static_cast<long>(Val(code)) : 0;
}

// A letter of a vowel pair of the harmony: a/ä, o/ö, u/y.
bool Is_Harmony_Vowel(Char c) {
    switch (c) {
        case U'a':
        case U'o':
        case U'u':
        case U'ä':
        case U'ö':
        case U'y':
            return true;
        default:
            return false;
    }
}

// The word holds an "a", "o" or "u", four characters tested at a time.
bool Has_Back_Vowel(TextView word) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i a = _mm_set1_epi32(U'a'), o = _mm_set1_epi32(U'o'), u = _mm_set1_epi32(U'u');
    for (; word.size() - i >= 4; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(word.data() + i));
        const __m128i back = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(four, a), _mm_cmpeq_epi32(four, o)),
                                          _mm_cmpeq_epi32(four, u));
        if (_mm_movemask_epi8(back) != 0) return true;
    }
#endif
    for (; i < word.size(); ++i)
        if (word[i] == U'a' || word[i] == U'o' || word[i] == U'u') return true;
    return false;
}

// Finnish to English: an ending takes the vowels of the word it is put on.
// The ending stands at the end of `stem` from `from` on; each vowel of it is
// swapped for its partner letter by letter, in place. The word is read at
// the first vowel of a pair: an ending without one ("n", "t", "ksi", "lle",
// "ne") stays as it is and the word is not read. True when the word was read
// (the ending may have changed).
bool Harmonise_Ending_Of(Text& stem, size_t from) {
    enum class Vowels { Unread, Back, Front } word = Vowels::Unread;
    for (auto c = stem.begin() + static_cast<std::ptrdiff_t>(from); c != stem.end(); ++c) {
        if (!Is_Harmony_Vowel(*c)) continue;
        if (word == Vowels::Unread) word = Has_Back_Vowel(LookupWord) ? Vowels::Back : Vowels::Front;
        if (word == Vowels::Front) {
            if (*c == U'a')
                *c = U'ä';
            else if (*c == U'o')
                *c = U'ö';
            else if (*c == U'u')
                *c = U'y';
        } else {
            if (*c == U'ä')
                *c = U'a';
            else if (*c == U'ö')
                *c = U'o';
            else if (*c == U'y')
                *c = U'u';
        }
    }
    return word != Vowels::Unread;
}

// The letters of Direction that the lookup reads: "QUORVA_SE" is Finnish to
// English, "QUORVA_ES" English to Finnish.
bool Target_Is_English() {
    return Char_At(Direction, 9) == U'E';
}
bool Target_Is_Finnish() {
    return !Direction.empty() && Direction.back() == U'S';
}

// Three special words and, English to Finnish, the prepositions pass through
// with a fixed class. True when the word was one of them.
bool Special_Word() {
    // The source word is read only for a word that may need it.
    TextView appended;
    long word_class = 0;
    if (LookupWord == SurnameA) {
        appended = LookupWord;
        word_class = 2;
    } else if (LookupWord == SurnameB && SourceWords[SourceIndex] == SurnameBCapitalised) {
        appended = SurnameBCapitalised;
        word_class = 2;
    } else if (LookupWord == U"jr"sv && SourceWords[SourceIndex] == U"Jr"sv) {
        appended = U"Jr";
        word_class = 2;
    } else if (Target_Is_Finnish() && InList(LookupWord, CasePrepositions)) {
        // An empty word is in no list: it is never "found" as a preposition.
        appended = LookupWord;
        word_class = 90;
    } else {
        return false;
    }
    Add_Target_Slot(appended);
    WordClass = word_class;
    LookupFound = 1;
    return true;
}

// The user database holds the word: its translation up to the first ",".
void Take_User_Database_Hit() {
    WordEntry = User_Entry_Line(LookupFound);
    if (Contains(WordEntry, U",")) WordEntry = Left(WordEntry, InStr(WordEntry, U",") - 1);

    long brace = InStr(WordEntry, U"}");
    if (brace > 0) {
        HitHeadword = Left(WordEntry, brace - 3);
        Headword = HitHeadword;
        Add_Target_Slot(Mid(WordEntry, brace + 1));
        WordClass = static_cast<long>(Val(Mid(WordEntry, brace - 1)));
    } else {
        // A damaged line without "}": the whole of it is the translation.
        Add_Target_Slot(WordEntry);
    }
    LastHitFromUserDatabase = true;
    Yield_To_Window();
    if (LookupMode > 0) LookupMode = 2;
}

// The word looked up as the token writes it: the token, or of a token with
// hyphens the part that begins like the word (Zika-tartunnan: "tartunnan"),
// empty when none does. A compound written as one word is one name with one
// capital (Saarikoski).
TextView Written_Word() {
    const TextView token = SourceToken;
    if (token.find(U'-') == TextView::npos) return token;
    const Text key = LCase(Left(LookupWord, 3));
    size_t start = 0;
    while (start <= token.size()) {
        const size_t end = std::min(token.find(U'-', start), token.size());
        const TextView part = token.substr(start, end - start);
        if (!key.empty() && LCase(Text(part.substr(0, key.size()))) == key) return part;
        start = end + 1;
    }
    return {};
}

// The word is written with a capital (not in capitals throughout).
bool Capitalised_Token() {
    const TextView word = Written_Word();
    if (word.size() < 2) return false;
    return word[0] != LCase_Char(word[0]) && word[1] == LCase_Char(word[1]);
}

// A word written with a capital after the head of the sentence, as a name
// is in Finnish.
bool Capitalised_After_Head() {
    return SourceIndex > 1 && Capitalised_Token();
}

// A word written with a capital and then small letters (Keskisalo, not EU).
bool Capital_Proof_Word(TextView word) {
    return word.size() >= 2 && word[0] != LCase_Char(word[0]) && word[1] == LCase_Char(word[1]) &&
           Is_Letter(word[1]);
}

// A given name of the name lists.
bool Given_Name(const Text& lower) {
    return In_Long_List(lower, MaleNames) || In_Long_List(lower, FemaleNames) ||
           In_Long_List(lower, EnglishMaleNames) || In_Long_List(lower, EnglishFemaleNames);
}

// The index line at `position` of the block has a proper-name group.
bool Line_Has_Name_Group(const Text& block, long position) {
    return (Scan_Index_Line(TextView(block).substr(static_cast<size_t>(position))).markers & (1u << 2)) != 0;
}

// The index line at `position` of the block reads first as a noun.
bool Line_Reads_First_As_Noun(const Text& block, long position) {
    const LineMarks marks = Scan_Index_Line(TextView(block).substr(static_cast<size_t>(position)));
    return marks.ends && marks.colon_after_semicolon != Text::npos &&
           TextView(block).substr(static_cast<size_t>(position) + marks.colon_after_semicolon, 2) == U":1"sv;
}

// The strong grade of a genitive's stem whose last vowel follows a single k,
// p or t after a vowel (kato-: katto, mato-: matto, rapu-: rappu); empty for
// any other stem, and for a long one in -tu/-ty, which is a passive
// participle's (murhatu-: murhattu).
Text Strong_Grade_Of_Genitive_Stem(TextView stem) {
    const size_t n = stem.size();
    if (n < 4) return {};
    const Char consonant = stem[n - 2];
    if ((consonant != U'k' && consonant != U'p' && consonant != U't') || !Is_Vowel(stem[n - 1]) ||
        !Is_Vowel(stem[n - 3]))
        return {};
    if (consonant == U't' && n >= 5 && (stem[n - 1] == U'u' || stem[n - 1] == U'y')) return {};
    Text strong(stem);
    strong.insert(n - 2, 1, consonant);
    return strong;
}

// The line of `word` in `block` for a word made of the letters of the stem
// of a probe (the stem, a part of it, a part with a letter doubled):
// `plain` when the stem is known to hold no line mark (";", CR or LF), so
// that no such word does and the test for one is not made again; otherwise
// the word is searched as any word is.
long Find_Stem_Line(const Text& block, TextView word, bool plain) {
    return plain ? Find_Plain_Headword_Line(block, word) : Find_Headword_Line(block, word);
}

// Finnish retries for a word not found whole: without a genitive "in" or "n",
// or without a final "a". Returns the position of the hit that stands.
// A name found without "-in" (Merkelin: Merkel) stands for a word written
// with a capital over a common word found without "-n" (merkeli, marl)
// where the capital says it is a name, after the head of the sentence, and
// where the common word's line has a name group too: the dictionary gives
// one to a word far rarer than names, so it is the name at the head too.
// `plain` when LookupStem holds no line mark (Find_Stem_Line).
long Finnish_Retries(bool plain) {
    const Text& block = IndexBlock[1];
    long length = Len(LookupStem);
    long hit = 0;
    long strip = 0;
    bool name_hit = false;
    // A word in "-iin" whose stem ends in "i" is that word's illative
    // (bussiin, kaappiin), no genitive: the analysis gives it "to".
    if (Ends_With(LookupStem, U"in") && !Ends_With(LookupStem, U"iin")) {
        long found = Find_Stem_Line(block, TextView(LookupStem).substr(0, length - 2), plain);
        if (found > 0) {
            GenitiveFlags[TargetIndex + 1] = 1;
            hit = found;
            strip = 2;
            name_hit = Capitalised_Token() && Line_Has_Name_Group(block, found);
        }
    }
    if (Ends_With(LookupStem, U"n")) {
        long found = Find_Stem_Line(block, TextView(LookupStem).substr(0, length - 1), plain);
        if (found > 0 && !(name_hit && (Capitalised_After_Head() || Line_Has_Name_Group(block, found)))) {
            GenitiveFlags[TargetIndex + 1] = 1;
            hit = found;
            strip = 1;
        }
        // A genitive on a single k, p or t of the weak grade is the noun
        // with the double consonant (katon: katto, maton: matto), whose
        // stem shares the block: the word with the single consonant has a
        // weak grade of its own there (kato: kadon, mato: madon). A name
        // written with a capital after the head stays the name (Joukon:
        // Jouko's, not joukko).
        if (strip != 2 && !(found > 0 && Capitalised_After_Head() && Line_Has_Name_Group(block, found))) {
            const Text strong = Strong_Grade_Of_Genitive_Stem(TextView(LookupStem).substr(0, length - 1));
            const long noun = strong.empty() ? 0 : Find_Stem_Line(block, strong, plain);
            if (noun > 0 && Line_Reads_First_As_Noun(block, noun)) {
                GenitiveFlags[TargetIndex + 1] = 1;
                LookupStem = strong;
                return noun;
            }
        }
    }
    if (Ends_With(LookupStem, U"a")) {
        long found = Find_Stem_Line(block, TextView(LookupStem).substr(0, length - 1), plain);
        if (found > 0) {
            hit = found;
            strip = 1;
        }
    }
    if (hit > 0) LookupStem.resize(static_cast<size_t>(length - strip));
    return hit;
}

}  // namespace

bool Next_Word_Is_Noun_Headword() {
    if (SourceWords[SourceIndex + 1] != U" "sv) return false;
    const Text next = LCase(SourceWords[SourceIndex + 2]);
    if (next.empty() || !Is_Letter(next[0])) return false;
    Load_Index_Block(TextView(next));
    long found = Find_Headword_Line(IndexBlock[1], next);
    // An English plural in -s is the noun of its singular (local employees).
    if (found == 0 && Target_Is_Finnish() && next.size() > 3 && next.back() == U's') {
        const Text singular = next.substr(0, next.size() - 1);
        Load_Index_Block(TextView(singular));
        found = Find_Headword_Line(IndexBlock[1], singular);
        // "families": the singular in "-y".
        if (found == 0 && next.size() > 4 && next.ends_with(U"ies")) {
            const Text in_y = next.substr(0, next.size() - 3) + U"y";
            Load_Index_Block(TextView(in_y));
            found = Find_Headword_Line(IndexBlock[1], in_y);
        }
    }
    const bool noun = found > 0 && Line_Reads_First_As_Noun(IndexBlock[1], found);
    Load_Index_Block(TextView(LookupStem));
    return noun;
}

Text Finnish_Name_Reading(TextView stem) {
    if (stem.empty() || !Is_Letter(stem[0]) || Has_Line_Mark(stem)) return {};
    Load_Index_Block(stem);
    const Text& block = IndexBlock[1];
    const long found = Find_Plain_Headword_Line(block, stem);
    Text name;
    if (found > 0) {
        const LineMarks marks = Scan_Index_Line(TextView(block).substr(static_cast<size_t>(found)));
        if (marks.ends && (marks.markers & (1u << 2)) && marks.semicolon != Text::npos) {
            // The groups run "position,position...:digit"; the name group is
            // the one whose marker is ":2".
            const TextView groups = TextView(block).substr(static_cast<size_t>(found) + marks.semicolon + 1,
                                                           marks.length - marks.semicolon - 1);
            size_t start = 0;
            while (start < groups.size()) {
                const size_t colon = groups.find(U':', start);
                if (colon == TextView::npos || colon + 1 >= groups.size()) break;
                if (groups[colon + 1] == U'2') {
                    Text line;
                    if (Read_Entry_Line(groups.substr(start, colon - start), line)) {
                        const size_t semicolon = line.find(U';');
                        if (semicolon != Text::npos) line.resize(semicolon);
                        while (!line.empty() && line[0] < 33)
                            line.erase(0, 1);
                        name = Trim(line);
                    }
                    break;
                }
                start = colon + 2;
            }
        }
    }
    Load_Index_Block(TextView(LookupStem));
    return name;
}

namespace {

// The letter with its back-vowel partner in place of a front vowel, so that
// an ending compares across the vowel harmony (-ssä as -ssa).
Char Back_Vowel(Char c) {
    return c == U'ä' ? U'a' : c == U'ö' ? U'o' : c == U'y' ? U'u' : c;
}

// Finnish to English: an inflected word and the next word of the sentence
// end in the same case ending, as an adjective and its noun do (nuoret
// miehet, suomalaisen yrityksen, suomalaisessa yrityksessä). A plural verb in
// -vat is no noun (nuoret tulevat).
bool Next_Word_Agrees_In_Case(const Text& word) {
    if (SourceWords[SourceIndex + 1] != U" "sv) return false;
    const Text next = LCase(SourceWords[SourceIndex + 2]);
    if (next.size() < 3 || word.size() < 3 || !Is_Letter(next[0])) return false;
    if (Ends_With(next, U"vat") || Ends_With(next, U"vät")) return false;
    auto tail = [](const Text& w, size_t n) {
        Text t = w.substr(w.size() - n);
        for (Char& c : t)
            c = Back_Vowel(c);
        return t;
    };
    const Char last = word.back();
    // The nominative plural, the genitive and the illative.
    if (last == U't' || last == U'n') return next.back() == last;
    static constexpr TextView kEndings[] = {U"ssa", U"sta", U"lla", U"lta", U"lle", U"ksi", U"na"};
    for (TextView e : kEndings)
        if (tail(word, e.size()) == e) return tail(next, e.size()) == e;
    for (TextView e : kEndings)
        if (tail(next, e.size()) == e) return false;
    // The partitive in -ta (suomalaista yritystä) and the plural one
    // (nuoria miehiä, suomalaisia maita). A partitive in a long vowel is left
    // alone: a verb ends so too (aikaa odottaa).
    const Text word_end = tail(word, 2), next_end = tail(next, 2);
    if (word_end == U"ta"sv) return next_end == U"ta"sv;
    if (word_end == U"ia"sv || word_end == U"ja"sv)
        return next_end == U"ia"sv || next_end == U"ja"sv || next_end == U"ta"sv;
    return false;
}

// The next word of the sentence ends as a genitive may, not as an illative
// in -hVn, -seen or -siin (suomalaisen yrityksen, not suomalaisten
// suosikkeihin).
bool Next_Word_May_Be_Genitive() {
    const Text next = LCase(SourceWords[SourceIndex + 2]);
    const size_t n = next.size();
    if (n < 4 || next.back() != U'n') return false;
    if (next[n - 3] == U'h' && Is_Vowel(next[n - 2])) return false;
    return !Ends_With(next, U"seen") && !Ends_With(next, U"siin");
}

// The word ends in the -vat/-vät of a verb's third person plural.
bool Verb_Plural_Ending(const Text& word) {
    return Len(word) > 5 && (Ends_With(word, U"vat") || Ends_With(word, U"vät"));
}

// The class markers of a group list, read in one pass: its first marker
// (First_Group_Marker) and which markers ":0" to ":9" it holds.
class GroupMarks {
  public:
    explicit GroupMarks(const Text& list) : list_(list) {
        const LineMarks marks = Scan_Index_Line(list);
        // A list is the part of an index line before its CR: it holds none,
        // and the pass saw every marker.
        exact_ = !marks.ends;
        markers_ = marks.markers;
        if (marks.colon != Text::npos) first_ = TextView(list).substr(marks.colon, 2);
    }
    TextView First() const { return first_; }
    // Contains(list, marker).
    bool Holds(TextView marker) const {
        if (exact_ && marker.size() == 2 && marker[0] == U':' && Is_Digit(marker[1]))
            return (markers_ >> (marker[1] - U'0')) & 1u;
        return Contains(list_, marker);
    }

  private:
    const Text& list_;
    TextView first_;
    unsigned markers_ = 0;
    bool exact_ = false;
};

// The class marker wanted for an index line of two or more groups, chosen by
// the context of the sentence; `genitive_line` says that the line was one of
// a genitive form, `plain` that the probe had neither cut nor ending. An
// empty marker asks for no class.
Text Choose_Class_Group(bool plain, bool genitive_line) {
    const Text& source = SourceWords[SourceIndex];
    // The list is not changed while its group is chosen.
    const GroupMarks groups(EntryList);
    Text wanted(groups.First());
    // The source word is one word (no blank) and has no hyphen.
    const bool one_word = !Holds_Char(source, U' ');
    const bool hyphenless = !Holds_Char(source, U'-');

    // An adjective reading first and a noun reading too. After no word, a
    // noun or a name it is the noun, unless, in Finnish to English, its own
    // noun follows: a headword read first as a noun after the base form, a
    // word that agrees in case after an inflected one (Ranskalainen yritys
    // kasvoi: The French company grew; Ranskalaisen yrityksen johtaja).
    if (hyphenless && wanted == U":5"sv && groups.Holds(U":1")) {
        if (!Is_Blank(SourceWords[SourceIndex + 1])) wanted = U"";
        if (Previous_Code_Number() < 3) {
            const bool before_its_noun =
                Target_Is_English() && one_word &&
                (Lower_Is(source, LookupStem)
                     ? Next_Word_Is_Noun_Headword()
                     : Next_Word_Agrees_In_Case(LCase(source)) &&
                           (LCase(source).back() != U'n' || Next_Word_May_Be_Genitive()));
            wanted = before_its_noun ? U":5" : U":1";
        }
        if (SourceIndex + 1 >= SourceCount) wanted = U":1";
    }
    // Finnish to English: an adjective reading first of a word in its base
    // form, not itself a partitive, right before a partitive counts it
    // (kuusi ihmistä: six people, not a spruce): an adjective would agree in
    // case with its noun.
    if (Target_Is_English() && groups.First() == U":5"sv && groups.Holds(U":1") &&
        Lower_Is(source, LookupStem) && !Ends_With(LookupStem, U"a") && !Ends_With(LookupStem, U"ä") &&
        SourceWords[SourceIndex + 1] == U" "sv &&
        (Ends_With(SourceWords[SourceIndex + 2], U"ta") || Ends_With(SourceWords[SourceIndex + 2], U"tä")))
        wanted = U":5";
    if (one_word && hyphenless) {
        if (wanted == U":5"sv && Plural > 0 && PreferNoun > 0) wanted = U":1";
        if (wanted == U":5"sv && CodesEnd(U"01") && groups.Holds(U":1")) wanted = U":1";
    }
    // Finnish to English: a noun reading first and an adjective reading
    // too, right before its noun, is the adjective (suomalainen mies: a
    // Finnish man, nuoret miehet: young men); alone it stays the noun (hän on
    // suomalainen: a Finn). The noun is a headword read first as a noun
    // after a word in its base form, or agrees in case with an inflected one.
    // A genitive line of such a word is the adjective before a genitive
    // that agrees with it (suomalaisen yrityksen: of a Finnish company),
    // and keeps the genitive mark, as the genitive of an adjective does.
    if (Target_Is_English() && wanted == U":1"sv && groups.First() == U":1"sv && groups.Holds(U":5") &&
        one_word && hyphenless) {
        const Text word = LCase(source);
        if (genitive_line                  ? Next_Word_Agrees_In_Case(word) && Next_Word_May_Be_Genitive()
            : Lower_Is(source, LookupStem) ? Next_Word_Is_Noun_Headword()
                                           : Next_Word_Agrees_In_Case(word))
            wanted = U":5";
    }
    // Finnish to English: a word read first as a verb (the imperative "tee")
    // right before a finite form of "olla" is its noun, the subject ("Tee on
    // kuumaa": the tea is hot); no verb form stands there.
    if (Target_Is_English() && wanted == U":3"sv && groups.Holds(U":1") &&
        SourceWords[SourceIndex + 1] == U" "sv) {
        const Text& next = SourceWords[SourceIndex + 2];
        if (InList(next, U" on oli ovat olivat ") || Starts_With(next, U"ei ")) wanted = U":1";
    }
    // Finnish to English: a proper name is written with a capital. A word so
    // written after the head of the sentence is the name where its line has
    // one (Vainio, Nokialle, Suomessa); a word in lower case is never the
    // name (suomea: Finnish, not Finland).
    if (Target_Is_English() && groups.Holds(U":2")) {
        const Char first = Char_At(SourceToken, 1);
        const bool capital = first != LCase_Char(first);
        if (Capitalised_After_Head()) {
            wanted = U":2";
            NamesOfText.insert(LookupStem);
        }
        // At the head, a word that this text has already written with a
        // capital after the head of a sentence, and read as a name, is the
        // name again (Teemu Pukki ... Pukki teki maalin: Pukki scored).
        if (SourceIndex == 1 && Capitalised_Token() && NamesOfText.count(LookupStem)) wanted = U":2";
        // At the head, a given name right before a word written with a
        // capital is the first of two names (Jukka Keskisalo, Helmi Kallio).
        if (SourceIndex == 1 && Capitalised_Token() && SourceWords[2] == U" "sv &&
            Capital_Proof_Word(SourceWords[3]) && Given_Name(LCase(Text(Written_Word()))))
            wanted = U":2";
        if (!capital && Is_Letter(first) && wanted == U":2"sv) {
            Text others = EntryList;
            Remove_First_Group(others);
            if (!Is_Blank(others)) wanted = First_Group_Marker(others);
        }
    }
    // Finnish to English: the analyser probing for a verb (juhli, the past
    // of juhlia) wants the verb group of a line read first as another word's
    // form (juhlia: the partitive plural of juhla, festivals).
    // So does a stem probed for a form in -vat/-vät, the third person plural
    // of a verb or its present participle (juhlivat: juhlia).
    // Only a noun or adjective reading gives way: a function word's (eivät:
    // the negation) stays first.
    if (Target_Is_English() && groups.Holds(U":3") &&
        (groups.First() == U":1"sv || groups.First() == U":5"sv) &&
        (PreferVerb > 0 || (Len(LookupStem) < Len(source) && Verb_Plural_Ending(LCase(source)))))
        wanted = U":3";
    if (!groups.Holds(wanted)) wanted = groups.First();

    // English to Finnish, after a preposition still to become a case ending.
    if (Right(Direction, 1) == U"S"sv && CodesEnd(U"90") && plain) {
        if (SourceWords[SourceIndex - 2] == U"for"sv) wanted = U":1";
        if (!groups.Holds(wanted)) wanted = U":5";
    }
    return wanted;
}

}  // namespace

LookupWork LookupWorkDone;

long Find_British_Spelling_Line(const Text& block, TextView word) {
    // "-ise" is also found as "-ize", and the other British endings (in a
    // word of five letters or more) as the dictionary spells them (analyse:
    // analyze, centre: center, colour: color, defence: defense, catalogue:
    // catalog). A word ends in one of them at most.
    struct Spelling {
        TextView british;
        TextView american;
        size_t shortest_word;
    };
    static constexpr Spelling kSpellings[] = {{U"ise", U"ize", 0},   {U"yse", U"yze", 5},
                                              {U"tre", U"ter", 5},   {U"our", U"or", 5},
                                              {U"ence", U"ense", 5}, {U"ogue", U"og", 5}};
    thread_local Text spelt;
    for (const Spelling& spelling : kSpellings) {
        if (word.size() < spelling.shortest_word || !Ends_With(word, spelling.british)) continue;
        spelt.assign(word.substr(0, word.size() - spelling.british.size()));
        spelt += spelling.american;
        const long found = Find_Headword_Line(block, spelt);
        if (found > 0) return found;
    }
    return 0;
}

void Take_Noun_Preference_From_Context() {
    if (Target_Is_Finnish() && CodesEnd(U"0390") && TargetWords[TargetIndex - 1] == U"to"sv) PreferNoun = 0;
    if (Char_At(Direction, 8) == U'E' && Char_At(Direction, 9) == U'S' && SourceIndex > 2) {
        const Text& before = SourceWords[SourceIndex - 2];
        if (Ends_With(before, U"'s")) PreferNoun = 1;
        if (Ends_With(before, U"'")) PreferNoun = 1;
    }
}

namespace {

// `part` is a view into the characters of `text`.
bool Views_Into(TextView part, const Text& text) {
    const std::less_equal<const Char*> not_after;
    return !part.empty() && not_after(text.data(), part.data()) &&
           not_after(part.data(), text.data() + text.size());
}

void Take_Index_Hit(const Text& block, bool plain, bool target_english, bool target_finnish);

// Set for one hit whose verb group is to be read, whatever the context would
// choose (the clause chose the word's verb reading).
bool ReadVerbGroup = false;

// Finnish to English: the hit at LookupFound of `block` is no reading of the
// current word, which its clause and the weights of its readings read as
// another base (finnish_form_readings.h). `plain` for a probe of the whole
// word. `reading_kept` is set where the verdict of the form's reading is
// read, which keeps the reading of the current word
// (Wanted_Base_Of_Current_Word).
bool Read_As_Another_Base(const Text& block, bool plain, bool& reading_kept) {
    if (VerbReadingsOnly)
        return !(Scan_Index_Line(TextView(block).substr(static_cast<size_t>(LookupFound))).markers &
                 (1u << 3));
    // A negated past participle's own line is read as its verb; a line
    // that is neither a verb nor the participle's adjective (ymmärtänyt:
    // according to one's understanding) leaves the word to the analyser,
    // which reads it as the verb. The adjective stands: the negation rules
    // say it with "was" (ei väsynyt: was not tired).
    if (plain && !FormReadingsOff && Negated_Past_Participle(LookupStem)) {
        const unsigned markers =
            Scan_Index_Line(TextView(block).substr(static_cast<size_t>(LookupFound))).markers;
        ReadVerbGroup = (markers & (1u << 3)) != 0;
        return !ReadVerbGroup && !(markers & (1u << 5));
    }
    reading_kept = true;
    switch (Form_Reading_Verdict(LookupStem, plain)) {
        case FormReadingVerdict::Take:
            return false;
        case FormReadingVerdict::VerbGroup:
            ReadVerbGroup = true;
            return false;
        case FormReadingVerdict::Miss: {
            // A stem line of the chosen base itself stands (ove: ovi).
            if (plain) return true;
            const LineMarks marks = Scan_Index_Line(TextView(block).substr(static_cast<size_t>(LookupFound)));
            if (!marks.ends || marks.semicolon == Text::npos) return true;
            const Text line(TextView(block).substr(static_cast<size_t>(LookupFound) + marks.semicolon + 1,
                                                   marks.length - marks.semicolon - 1));
            const Text stem = LookupStem;
            const long found = LookupFound;
            const bool shares = Line_Shares_Chosen_Base_Entry(line, stem);
            LookupFound = found;
            return !shares;
        }
        case FormReadingVerdict::VerbGroupOrMiss:
            ReadVerbGroup =
                (Scan_Index_Line(TextView(block).substr(static_cast<size_t>(LookupFound))).markers &
                 (1u << 3)) != 0;
            return !ReadVerbGroup;
    }
    return false;
}

// The lookup of both forms of Look_Up_Word. `written`, when given, is the
// caller's variable that `ending` views: the "0" rule and the vowel harmony
// are written back into it.
void Look_Up(long cut, TextView ending, Text* written) {
    // A probe yields as it starts: the block selection below does so first
    // thing, and a probe that ends before it yields as it ends.
    LookupWorkDone.lookups += 1;
    LookupWorkDone.characters += static_cast<long long>(LookupWord.size() + ending.size());
    LookupFound = 0;
    LastHitFromUserDatabase = false;

    if (Special_Word()) {
        Yield_To_Window();
        return;
    }

    // A cut longer than the word, or one that would leave less than the first
    // word and its blank of several words, finds nothing: the word's first
    // blank would stand in the part cut off. The few letters cut off are
    // looked at first; without a cut the whole word is left.
    if (cut > 0) {
        const TextView word = LookupWord;
        const size_t kept = word.size() - std::min(static_cast<size_t>(cut), word.size());
        if (static_cast<size_t>(cut) > word.size() ||
            (word.find(U' ', kept) != TextView::npos && word.substr(0, kept).find(U' ') == TextView::npos)) {
            Yield_To_Window();
            return;
        }
    }

    if (ending.size() == 1 && ending[0] == U'0') {
        ending = {};
        if (written) written->clear();
    }

    const bool target_english = Target_Is_English();
    const bool target_finnish = Target_Is_Finnish();
    const bool source_finnish = Char_At(Direction, 8) == U'S';
    const bool source_english = Char_At(Direction, 8) == U'E';

    // The stem is the word less `cut` letters, then the ending; it is made
    // in the buffer LookupStem already has, by appending (the plain copy
    // that needs no care for overlapping texts). An ending that is a part of
    // the stem before is copied out first. The ending's vowels are
    // harmonised where it stands in the stem.
    const size_t keep = cut <= 0 ? LookupWord.size() : LookupWord.size() - static_cast<size_t>(cut);
    if (Views_Into(ending, LookupStem)) [[unlikely]] {
        thread_local Text own_ending;
        own_ending.assign(ending);
        ending = own_ending;
    }
    LookupStem.resize(keep + ending.size());
    const bool word_above_marks = Copy_Few_Chars(LookupStem.data(), LookupWord.data(), keep);
    // Every character of the stem stands above ";" (it holds no line mark and
    // no blank), as far as the copies show it. Neither the harmony (vowels
    // for vowels) nor the block selection (which drops only a control
    // character or a blank at an end) changes that.
    const bool stem_above_marks =
        Copy_Few_Chars(LookupStem.data() + keep, ending.data(), ending.size()) && word_above_marks;
    if (target_english && !ending.empty() && Harmonise_Ending_Of(LookupStem, keep) && written)
        written->assign(LookupStem, keep);
    // A probe of the whole word as it is, which the retries are for.
    const bool plain = ending.empty() && cut == 0;
    LookupFound = 0;
    WordEntry.clear();

    // The block selection yields first; a stem of the block already held
    // (most probes) changes nothing else, tested here in place.
    if (Held_Index_Block_Fits(LookupStem))
        Yield_To_Window();
    else
        Load_Index_Block(LookupStem);
    if (stem_above_marks ? LookupStem.empty() : Is_Blank(LookupStem)) return;

    // The noun preference from the context.
    if (target_finnish || source_english) Take_Noun_Preference_From_Context();

    // Two Finnish stems with fixed translations.
    if (source_finnish && LookupStem == U"mui"sv) {
        Add_Target_Slot(U"other");
        Plural = 1;
        WordClass = 5;
        LookupFound = 1;
        return;
    }
    if (source_finnish && LookupStem == U"jao"sv) {
        Add_Target_Slot(U"share");
        WordClass = 1;
        LookupFound = 1;
        return;
    }

    // The user's own database comes first. A probe yields as it starts and
    // after the index search, not between these steps of a few microseconds
    // (the block selection yields again when it changes the block).
    LookupFound = Find_User_Entry(LookupStem);
    if (LookupFound > 0) {
        Take_User_Database_Hit();
        return;
    }

    // The dictionary index. The call above left the stem without a blank at
    // its ends and with the block of its key; a second call changes nothing
    // then, unless the stem still starts with a control character (it drops
    // one at a time).
    if (LookupStem[0] < 32) Load_Index_Block(LookupStem);
    const Text& block = IndexBlock[1];
    // The stem is final here (the block selection only drops characters
    // from it): it is tested for a line mark once, for its own search and
    // for the retries, whose words are made of its letters. A stem whose
    // copies showed every character above ";" holds none; for another one
    // the marks themselves are looked for.
    const bool stem_plain = stem_above_marks || !Has_Line_Mark_Among_Low_Chars(LookupStem);
    LookupFound = Find_Stem_Line(block, LookupStem, stem_plain);
    if (LookupFound > 0) Headword = LookupStem;

    // Every retry strips a final "n" or "a": a stem ending otherwise has none.
    if (target_english && Len(LookupStem) > 4 && plain && LookupFound == 0 &&
        (LookupStem.back() == U'n' || LookupStem.back() == U'a'))
        LookupFound = Finnish_Retries(stem_plain);

    if (source_english && LookupFound == 0) LookupFound = Find_British_Spelling_Line(block, LookupStem);

    Yield_To_Window();
    bool reading_kept = false;
    if (LookupFound > 0 && source_finnish && target_english &&
        Read_As_Another_Base(block, plain, reading_kept))
        LookupFound = 0;
    if (LookupFound > 0) Take_Index_Hit(block, plain, target_english, target_finnish);
    ReadVerbGroup = false;
    // The chosen verb form marks a verb only. For a word of another class
    // whose reading the verdict above has kept (the hit changes neither the
    // word, its slot nor its sentence), the call would change nothing; where
    // no verdict was read, the call keeps the reading as it always has.
    if (LookupFound > 0 && source_finnish && target_english && (WordClass == 3 || !reading_kept))
        Mark_Chosen_Verb_Form();
}

// A hit of the dictionary index at LookupFound of `block`: the class group
// to read is chosen and its entry appended. Most probes miss; this part of
// the lookup stands apart so that a miss does not pay for what a hit needs.
[[gnu::noinline]] void Take_Index_Hit(const Text& block, bool plain, bool target_english,
                                      bool target_finnish) {
    // The index line runs from after the line feed to before the next CR.
    // One pass over it finds its end, its first ";", its first ":" and the
    // first ":" after that ";", and its class markers.
    const LineMarks marks = Scan_Index_Line(TextView(block).substr(static_cast<size_t>(LookupFound)));
    if (!marks.ends) {
        LookupFound = 0;
        return;
    }
    // The line as found; each text the hit leaves is copied from it or from
    // its rewritten form once, straight into that text's own buffer.
    const TextView line = TextView(block).substr(static_cast<size_t>(LookupFound), marks.length);
    Copy_Into(RawEntryList, line);

    // Inflected forms that stand as headwords of their own: genitives of the
    // Finnish index, past forms of the English one. The whole line is
    // rewritten, so the flags hold whichever group is chosen.
    // Turning the markers ":6" into ":1" or ":3" (in place) leaves a ":7" as
    // it was, and every ";" and ":" where it stood.
    const unsigned markers = marks.markers;
    // Finnish to English: a line that holds only a proper name (Talonen,
    // Helminen) is no reading of a word written in lower case: "talosta" is
    // the elative of "talo", not a form of the name. A part of a compound
    // may be a name (olympiavoittaja).
    if (target_english && markers == (1u << 2) && !CompoundMode) {
        const Char first = Char_At(SourceToken, 1);
        if (Is_Letter(first) && first == LCase_Char(first)) {
            Copy_Into(EntryList, line);
            LookupFound = 0;
            return;
        }
    }
    // The rewritten line is made in EntryListCopy; EntryList is its class
    // groups, taken from it below.
    Copy_Into(EntryListCopy, line);
    const bool genitive_line = target_english && (markers & ((1u << 6) | (1u << 7))) != 0;
    if (target_english) {
        if (markers & (1u << 6)) {
            Replace_Class_Marker(EntryListCopy, U'6', U'1');
            GenitiveFlags[TargetIndex + 1] = 1;
        }
        if (markers & (1u << 7)) {
            Replace_Class_Marker(EntryListCopy, U'7', U'1');
            GenitiveFlags[TargetIndex + 1] = 1;
            Plural = 1;
            GenitivePluralHeadword = LookupStem;
        }
        // A partitive singular of a noun (lasta, vuotta) reads as the noun;
        // its headword is noted, so that the plural step does not take the
        // form for a base form.
        if (markers & (1u << 4)) {
            Replace_Class_Marker(EntryListCopy, U'4', U'1');
            PartitiveHeadword = LookupStem;
        }
    } else if (target_finnish) {
        if (markers & (1u << 6)) {
            Replace_Class_Marker(EntryListCopy, U'6', U'3');
            Tense = 2;
        }
        if (markers & (1u << 7)) {
            Replace_Class_Marker(EntryListCopy, U'7', U'3');
            Tense = 1;
        }
    }

    const TextView rewritten = EntryListCopy;
    Copy_Into(BaseFormEntryList, rewritten);
    const size_t semicolon_at = marks.semicolon;
    const size_t semicolon = semicolon_at == Text::npos ? 0 : semicolon_at + 1;
    // The headword with its ";" and without it (both empty without a ";").
    Copy_Into(HitHeadword, rewritten.substr(0, semicolon));
    Copy_Into(Headword, rewritten.substr(0, semicolon > 0 ? semicolon - 1 : 0));

    if (marks.colon == Text::npos) {
        Copy_Into(EntryList, rewritten);
        LookupFound = 0;
        return;
    }
    // The class groups: the rewritten line after its ";".
    Copy_Into(EntryList, rewritten.substr(semicolon));
    // The first ":" of what is left: the first one past the ";" (the ";"
    // itself is none).
    size_t colon_at = semicolon == 0 ? marks.colon : marks.colon_after_semicolon;
    if (colon_at != Text::npos) colon_at -= semicolon;

    // A line without a name group's marker has none to order.
    if (target_finnish && !Form13.Visible && (markers & (1u << 2)) && Order_English_Name_Groups(EntryList))
        colon_at = EntryList.find(U':');

    // With a noun preference, a verb reading first and an adjective reading
    // but no noun: the adjective is read.
    if (PreferNoun == 1 && target_finnish && !Form13.Visible && Contains(EntryList, U":3") &&
        Contains(EntryList, U":5") && !Contains(EntryList, U":1") && !Contains(EntryList, U":2") &&
        Mid(EntryList, InStr(EntryList, U":") + 1, 1) == U"3"sv) {
        Remove_First_Group(EntryList);
        colon_at = EntryList.find(U':');
    }

    // A line of a single group has its own reader.
    const long colon = colon_at == Text::npos ? 0 : static_cast<long>(colon_at) + 1;
    if (colon > 2 && colon == Len(EntryList) - 1) {
        Text wanted = Right(EntryList, 2);
        Read_Single_Entry(wanted, EntryList);
        return;
    }

    Text wanted = Choose_Class_Group(plain, genitive_line);
    if (VerbReadingsOnly || ReadVerbGroup) wanted = U":3";

    EntryListBackup = EntryList;
    if (Is_Blank(EntryList)) {
        LookupFound = 0;
        return;
    }
    while (First_Group_Marker(EntryList) != wanted) {
        Remove_First_Group(EntryList);
        if (Is_Blank(EntryList)) break;
    }
    // No group of the wanted class: the first group is taken.
    if (Is_Blank(EntryList)) EntryList = EntryListBackup;

    // A failed read (entry file not open, position not hexadecimal or past
    // the end) is a miss: nothing is appended, and EntryLine is left as it
    // was. The line is read into EntryLine's own buffer.
    if (!Read_Entry_Line(EntryList, EntryLine)) {
        LookupFound = 0;
        return;
    }
    if (!EntryLine.empty() && EntryLine[0] < 33) EntryLine.erase(0, 1);
    Yield_To_Window();

    Set_Word_Entry(wanted);
    Add_Target_Slot(EntryLine);
    Headword = LookupStem;
    LastHitEntryList = EntryListBackup;
    Yield_To_Window();
}

}  // namespace

void Look_Up_Word(long cut, Text& ending) {
    Look_Up(cut, ending, &ending);
}

void Look_Up_Word(long cut, TextView ending) {
    Look_Up(cut, ending, nullptr);
}

bool In_User_Database(TextView word) {
    return !word.empty() && Find_User_Entry(word) > 0;
}

}  // namespace quorva
