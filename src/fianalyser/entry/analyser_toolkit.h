// The rule toolkit of the Finnish word-form analyser, shared by every stage.
//
// A rule of the analyser reads: a test on the last letters of the working
// word W (LookupWord), one or more probes of the dictionary with a cut and an
// ending, an acceptance (any hit, or a hit of a class), and its effects. A
// stage is an ordered list of such rules; the first rule that accepts ends
// the analysis of the word.
//
//   Tail_In(n, L)          " " & last n letters & " " occurs in the list L
//   Tail_In_Before(n, L)   " " & last n letters occurs in L (blank before only)
//   Tail_Inside(n, L)      the last n letters occur anywhere in L
//   Probe(c, e)            one lookup of W less c letters plus e; true on a hit
//   Probes({...})          probes in turn, stopping at the first hit
//   Accept(ok) / Accept_Class(k)
//                          keeps a hit when ok (or of class k), else withdraws it
//   Withdraw()             takes back a hit: the slot it appended and what the
//                          lookup set (class, headword, plural and genitive
//                          marks); does nothing when there is no hit
//   Undo_Keeping_Class()   the same, but the class and headword of the hit stay
//   Accept_Or_Undo(ok)     keeps a hit when ok, else undoes it
//   Emit(x)                a rule that translates without a lookup
//   Verb_Stem_Probe, Noun_Stem_Probe, Comparison_Probe, Case_Probe
//                          the analysis routines called as one probe of a
//                          rule: they append like a probe and can be taken
//                          back like one
//   Source_Ends(k, n, L)   the ending test on the source word k slots away
//
// Typical rule:
//   if (Tail_In(5, U" oivat öivät ") && Probe(5, U"aa")) { Tense = 1; return true; }
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/fast_find.h"
#include "runtime/rule_list.h"
#include "runtime/text.h"
#include "sentence/sentence_state.h"

namespace quorva {

// ---- gates over a group of rules ---------------------------------------------------------
// The endings that a group of rules tests W for. In a gated group every rule
// tests W's ending (Tail_In, Tail_Inside, W_Ends, a whole-word list) before
// any step with an effect, so a word that ends in none of the group's
// endings passes no rule: the group answers "no rule" with one test in place
// of a walk through all its rules. The gate is built when the program is
// compiled from the very lists of the group's rules, written as they stand:
//   framed lists   Tail_In(n, L), InList(LookupWord, L), and W_Ends(e) as " e "
//   inside lists   Tail_Inside(n, L), with its n
// (the tail tests of a gated group count one letter or more).
// It keeps the ending entries of one and two letters and the last three
// letters of the longer ones, each kind in a hashed set (of 64, 256 and 1024
// bits: a group has a few dozen endings, and a set much larger than the
// number of its keys keeps the collisions rare); a word passes when
// its last letter, its last two or its last three letters are in the set of
// that length. A word shorter than three letters always passes. Two keys that
// share a bit only let a word through to the rules, so the gate never turns
// away a word that a rule of the group could take.
struct GateInside {
    long n;
    TextView list;
};

struct EndingGate {
    uint64_t ones = 0;
    uint64_t twos[4] = {};
    uint64_t threes[16] = {};

    // The bit of two letters in `twos`: 0 to 255.
    [[gnu::always_inline]] static constexpr uint32_t Two_Key(Char first, Char second) {
        const uint64_t key = (uint64_t{static_cast<uint32_t>(first)} << 21) | static_cast<uint32_t>(second);
        return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15u) >> 56);
    }
    // The bit of three letters in `threes`: 0 to 1023.
    [[gnu::always_inline]] static constexpr uint32_t Three_Key(Char first, Char second, Char third) {
        const uint64_t key = (uint64_t{static_cast<uint32_t>(first)} << 42) |
                             (uint64_t{static_cast<uint32_t>(second)} << 21) | static_cast<uint32_t>(third);
        return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15u) >> 54);
    }

    consteval EndingGate(std::initializer_list<TextView> framed,
                         std::initializer_list<GateInside> inside = {}) {
        for (TextView list : framed) {
            size_t start = 0;
            while (start < list.size()) {
                size_t end = list.find(U' ', start);
                if (end == TextView::npos) end = list.size();
                // Two blanks in a row hold the empty word: framed, it ends in the
                // second of them, and so does a word that ends in a blank.
                if (end > start)
                    Add(list.substr(start, end - start));
                else if (start > 0)
                    Add(U" ");
                start = end + 1;
            }
        }
        // The last n letters of a word at least n long are n neighbouring
        // characters of the list; of a shorter word, the whole word is.
        // Either way its last letters (three at most) are neighbours in the list.
        // A test of no letters passes every word, and so does the gate.
        for (const GateInside& test : inside) {
            if (test.n < 1) ones = ~uint64_t{0};
            const size_t n = test.n < 3 ? static_cast<size_t>(test.n < 1 ? 1 : test.n) : 3;
            for (size_t at = 0; at + n <= test.list.size(); ++at)
                Add(test.list.substr(at, n));
        }
    }

    // An ending of the group: W may end in it.
    constexpr void Add(TextView ending) {
        const size_t n = ending.size();
        if (n == 1) {
            ones |= RuleList::Letter_Bit(ending[0]);
        } else if (n == 2) {
            const uint32_t key = Two_Key(ending[0], ending[1]);
            twos[key >> 6] |= uint64_t{1} << (key & 63);
        } else if (n >= 3) {
            const uint32_t key = Three_Key(ending[n - 3], ending[n - 2], ending[n - 1]);
            threes[key >> 6] |= uint64_t{1} << (key & 63);
        }
    }

    // Whether `word` may end in an ending of the group: false only when it cannot.
    [[gnu::always_inline]] constexpr bool May_Pass(TextView word) const {
        const size_t n = word.size();
        if (n < 3) return true;
        const Char third = word[n - 1];
        const Char second = word[n - 2];
        if ((ones & RuleList::Letter_Bit(third)) != 0) return true;
        const uint32_t pair = Two_Key(second, third);
        if (((twos[pair >> 6] >> (pair & 63)) & 1) != 0) return true;
        const uint32_t key = Three_Key(word[n - 3], second, third);
        return ((threes[key >> 6] >> (key & 63)) & 1) != 0;
    }
};

// ---- tests on the working word ----------------------------------------------------------
// Whether W may end in an ending of `gate`'s group of rules.
[[gnu::always_inline]] inline bool Gate_Open(const EndingGate& gate) {
    return gate.May_Pass(LookupWord);
}
// The last n letters of W (the whole word when it is shorter).
// Every rule of every stage starts with one of these tests: inline.
[[gnu::always_inline]] inline TextView Tail(long n) {
    TextView w = LookupWord;
    if (n <= 0) return TextView();
    if (static_cast<size_t>(n) >= w.size()) return w;
    return Last_Chars(w, static_cast<size_t>(n));
}
// `word` framed by blanks occurs in `list`, tested in place without building
// " " & word & " ".
// Most lists of the rules are a few short endings (" ta tä da dä "); such a
// list is searched by a plain scan, which for so few characters costs less
// than the general search with its filters and wide compares.
bool Framed_In_Short_List(TextView word, TextView list);
inline constexpr size_t kShortListLength = 24;
[[gnu::always_inline]] inline bool Framed_In(RuleText word, RuleList list) {
    if (!list.May_Hold_Framed(word.view)) return false;
    if (list.view.size() < kShortListLength) return Framed_In_Short_List(word.view, list.view);
    return Find_Framed(list.view, word.view, U' ');
}
[[gnu::always_inline]] inline bool Tail_In(long n, RuleList list) {
    return Framed_In(Tail(n), list);
}
// The last n letters of `word` (all of it when shorter), framed by blanks,
// occur in `list`; an empty word never does.
[[gnu::always_inline]] inline bool Word_Tail_In(TextView word, long n, RuleList list) {
    if (word.empty()) return false;
    if (static_cast<size_t>(n) < word.size()) word = Last_Chars(word, static_cast<size_t>(n));
    return Framed_In(word, list);
}
bool Tail_In_Before_Search(TextView tail, TextView list);
[[gnu::always_inline]] inline bool Tail_In_Before(long n, RuleList list) {
    const TextView tail = Tail(n);
    return list.May_Hold_After_Blank(tail) && Tail_In_Before_Search(tail, list.view);
}
[[gnu::always_inline]] inline bool Tail_Inside(long n, RuleList list) {
    const TextView tail = Tail(n);
    return list.May_Hold(tail) && Find_Text(list.view, tail) != TextView::npos;
}
[[gnu::always_inline]] inline bool W_Ends(RuleText ending) {
    const TextView word = LookupWord;
    const TextView end = ending.view;
    if (end.size() > word.size()) return false;
    if (end.empty()) return true;
    if (word.back() != end.back()) return false;
    return Last_Chars(word, end.size()) == end;
}
// W is exactly `word`.
[[gnu::always_inline]] inline bool Whole_Word(RuleText word) {
    return LookupWord == word.view;
}
// The ending test on the source word SourceIndex + k: its last n letters,
// framed by blanks, occur in `list`. An empty source slot ends in nothing.
[[gnu::always_inline]] inline bool Source_Ends(long k, long n, RuleList list) {
    return Word_Tail_In(SourceWords[SourceIndex + k], n, list);
}
// The tail test on the source word SourceIndex + k: its last n letters occur
// anywhere in `list`. An empty source slot has no tail, so the end of the
// sentence never passes for a word ending in "aa".
[[gnu::always_inline]] inline bool Source_Tail_Inside(long k, long n, RuleList list) {
    TextView word = SourceWords[SourceIndex + k];
    if (word.empty()) return false;
    if (n > 0 && static_cast<size_t>(n) < word.size())
        word = Last_Chars(word, static_cast<size_t>(n));
    return list.May_Hold(word) && Find_Text(list.view, word) != TextView::npos;
}
// Letter i of W counted from its end (1 = the last letter), 0 when absent.
Char Letter_From_End(long i);

// ---- probes --------------------------------------------------------------------------
struct ProbeStep {
    long cut;
    RuleText ending;
};

// One call of Look_Up_Word(cut, ending); true when it hit. A cut of a
// weak-grade ending probes first the strong grade of the stem (Strong_Grade_Probe).
bool Probe(long cut, RuleText ending = U"");
// Probe for a verb form whose stem with `ending` is the infinitive (juhli-mme:
// juhlia, ilmais-i: ilmaista): a line that reads first as another word's
// form (juhlia, the partitive plural of juhla) gives its verb group.
bool Verb_Probe(long cut, RuleText ending = U"");
// The noun whose weak grade is the stem of W less `cut` letters, cut of
// `ending` (katolla: katto); true when it hit. W is left as it was.
bool Strong_Grade_Probe(long cut, TextView ending);
// Probes in turn: each runs only while nothing is found.
bool Probes(std::initializer_list<ProbeStep> steps);
// Probes in turn where a hit of another class than `word_class` is withdrawn
// before the next probe runs; true when a hit of that class stands.
bool Probes_Of_Class(long word_class, std::initializer_list<ProbeStep> steps);
// The noun whose "i" stands `i_from_end` letters from the end of W has a
// singular stem in "e", so that "i" is the plural mark ("lapsista",
// "lapsi" + "sta": the singular is "lapsesta"). The dictionary's genitive line
// of that stem tells it: "lapsen" for "lapsi", "vuoden" for "vuosi"; a noun
// that keeps its "i" ("tuoli": "tuolin") has none. Probes are taken back; call
// it only while nothing is found.
bool E_Stem_Plural_Mark(long i_from_end);
// Whether the last probe hit (of class `word_class`); asked thousands of times a word.
inline bool Hit() {
    return LookupFound > 0;
}
inline bool Hit_Class(long word_class) {
    return LookupFound > 0 && WordClass == word_class;
}

// The stem-change probes of a verb or a noun, one call with the mode, the
// cut and the ending; true when they appended a hit. The noun probes (and
// the comparison analysis below) leave W as it was when they find nothing,
// so that the rules after them test the word itself.
bool Verb_Stem_Probe(long mode, long cut, RuleText ending = U"");
bool Noun_Stem_Probe(long mode, long cut, RuleText ending = U"");
// The comparison and participle analysis of W; true on a hit.
bool Comparison_Probe();
// The case-ending analysis of W (no case seen, no preposition); true on a
// hit, with the case's preposition in PendingWord. On a miss W and
// PendingWord are as they were before the call, so that a rule that finds
// nothing leaves no preposition behind for the word's later rules.
bool Case_Probe();
// The participle probes of W less `cut` letters plus `ending` (verbs only).
bool Participle_Probe(long cut, RuleText ending = U"");
// The passive and negated verb forms of W; true on a hit.
bool Passive_Probe();

// ---- acceptance ------------------------------------------------------------------------
// Takes back the last hit. Acts only on a real hit (LookupFound > 0 and a slot
// that the last probe appended): TargetIndex goes back, the appended slot gets
// its old text, and WordClass, Headword, Plural, Tense and the genitive marks
// that the lookup set are put back. LookupFound is 0 afterwards. An English
// form made for the hit (its past or -ing form) is forgotten too, so that the
// hit accepted in its place gets its own.
void Withdraw();
// Takes back the last hit as Withdraw does, except that WordClass and
// Headword keep what the hit set: stage 3 and the stages after it take a hit
// back so, and their later rules read the class of the hit they took back.
void Undo_Keeping_Class();
// Keeps a hit when `keep` holds; otherwise undoes it. True when a hit stands.
bool Accept_Or_Undo(bool keep);
// Keeps a hit when `keep` holds; otherwise withdraws it. True when a hit stands.
bool Accept(bool keep);
bool Accept_Class(long word_class);
// A hit whose class is below 3 (a noun or a proper name).
bool Accept_Noun();

// Marks the state before a step that may append a slot without a probe (a
// stem probe or another routine), so that Withdraw can take that slot back.
void Mark_Before_Lookup();

// What a lookup may change, kept by Mark_Before_Lookup before every probe so
// that a withdrawn hit leaves the sentence state as the probe found it. The
// texts reuse their buffers, so keeping them costs no allocation once they
// have grown.
struct LookupMark {
    long target_index = -1;
    long word_class = 0;
    long original_class = 0;
    long plural = 0;
    long tense = 0;
    long genitive_here = 0;
    long genitive_next = 0;
    long past_done = 0;
    long ing_done = 0;
    Text headword;
    Text next_slot;
};
// The mark kept now: Withdraw reads it, so the unknown-word handler keeps and
// puts back what an analysis left in it.
LookupMark& Current_Lookup_Mark();
// Since the last Watch_Lookup_Marks: whether a mark was kept, and whether
// Withdraw read a mark kept before it (the handler asks this of an analysis
// of a part: the mark it found is then something it read).
void Watch_Lookup_Marks();
bool Lookup_Mark_Kept();
bool Earlier_Lookup_Mark_Read();

// ---- effects ---------------------------------------------------------------------------
// A direct rule: a new slot with `text`, LookupFound 1.
void Emit(RuleText text);
// The slot already holds a comparison: the dictionary's line for the
// comparative or superlative itself (pidempi: longer, suurin: biggest), or
// "more"/"most" and an adjective.
bool Holds_Comparison(TextView slot);
// Puts `text` before the slot; "more " or "most " only where the slot holds
// no comparison yet.
void Prefix_T(RuleText text);
void Suffix_T(RuleText text);
// GenitiveFlags of the current slot := 1.
void Set_Genitive();
// Tense := tense, then the English past form of T.
void Past_Form(long tense);
// IngForm := 1, then the English -ing form of T.
void Ing_Form();

// ---- the stages' copies of the word ------------------------------------------------------
// Every stage keeps a copy of the word for its run (the word its rules set W
// back to). A lease gives such a text a buffer that an earlier run handed
// back, and hands the buffer back when the run ends, so that the copy costs
// no allocation once the buffers have grown. A stage that runs again inside
// itself (an analysis reaching a routine that analyses a word of its own)
// takes another buffer. The text is empty when the lease starts; what it
// holds when the lease ends is dropped.
// The buffers handed back, the last one handed back last.
extern std::vector<Text> SpareLeaseTexts;
// A lease starts and ends thousands of times a word, most often on a text
// made just before it: inline, so that the compiler sees the empty text it
// moves the buffer into.
class Reused_Text_Lease {
  public:
    explicit Reused_Text_Lease(Text& text) : text_(text) {
        if (!SpareLeaseTexts.empty()) {
            text_ = std::move(SpareLeaseTexts.back());
            SpareLeaseTexts.pop_back();
        }
        text_.clear();
    }
    ~Reused_Text_Lease() { SpareLeaseTexts.push_back(std::move(text_)); }
    Reused_Text_Lease(const Reused_Text_Lease&) = delete;
    Reused_Text_Lease& operator=(const Reused_Text_Lease&) = delete;

  private:
    Text& text_;
};

// ---- the working word ------------------------------------------------------------------
// W := W & its last letter & "n" (sanota -> sanotaan).
void Extend_Passive();
// W loses its last n letters; a cut longer than the word leaves it as it is.
void Cut_Word(long n);

// Effects that end a rule with a hit: each sets one flag and returns true, so
// a rule reads "probe && Plural_Hit()".
inline bool Plural_Hit() {
    Plural = 1;
    return true;
}
inline bool Tense_Hit(long tense) {
    Tense = tense;
    return true;
}
inline bool Pending_Hit(RuleText pending) {
    PendingWord.assign(pending.view);
    return true;
}
inline bool Genitive_Hit(bool plural = false) {
    Set_Genitive();
    if (plural) Plural = 1;
    return true;
}

}  // namespace quorva
