// The rule toolkit of the Finnish word-form analyser: tail tests on the
// working word, dictionary probes, and taking back a hit that a rule does not
// accept.
#include "fianalyser/entry/analyser_toolkit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "runtime/fast_find.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

LookupMark Mark;
// How many marks have been kept: a step that probes keeps its own.
unsigned long MarksKept = 0;
bool MarkKeptSinceWatch = false;
bool EarlierMarkRead = false;

// `kept` := `text`. Both are most often empty (no headword yet, no slot
// above the last): then there is nothing to copy. The probes of one word
// keep the same headword again and again, so a text as long as the kept one
// has its letters copied over in place, without the general assignment's
// checks of room and overlap.
inline void Keep_Copy(Text& kept, const Text& text) {
    const size_t length = text.size();
    if (length == kept.size()) {
        if (length != 0) std::char_traits<Char>::copy(kept.data(), text.data(), length);
        return;
    }
    kept.assign(text);
}

}  // namespace

// ---- tests on the working word ----------------------------------------------------------

bool Framed_In_Short_List(TextView word, TextView list) {
    return Scan_Short_Framed(list, word, U' ');
}

bool Tail_In_Before_Search(TextView tail, TextView list) {
    const size_t length = tail.size();
    for (size_t at = 0; at + length < list.size(); ++at) {
        if (list[at] != U' ') continue;
        if (list.compare(at + 1, length, tail) == 0) return true;
    }
    return false;
}

Char Letter_From_End(long i) {
    long length = Len(LookupWord);
    if (i < 1 || i > length) return 0;
    return LookupWord[static_cast<size_t>(length - i)];
}

// ---- probes --------------------------------------------------------------------------

LookupMark& Current_Lookup_Mark() {
    return Mark;
}

void Watch_Lookup_Marks() {
    MarkKeptSinceWatch = false;
    EarlierMarkRead = false;
}

bool Lookup_Mark_Kept() {
    return MarkKeptSinceWatch;
}

bool Earlier_Lookup_Mark_Read() {
    return EarlierMarkRead;
}

void Mark_Before_Lookup() {
    ++MarksKept;
    MarkKeptSinceWatch = true;
    Mark.target_index = TargetIndex;
    Mark.word_class = WordClass;
    Mark.original_class = OriginalWordClass;
    Mark.plural = Plural;
    Mark.tense = Tense;
    Mark.genitive_here = GenitiveFlags[TargetIndex];
    Mark.genitive_next = GenitiveFlags[TargetIndex + 1];
    Mark.past_done = PastDoneSourcePos;
    Mark.ing_done = IngDoneSourcePos;
    Keep_Copy(Mark.headword, Headword);
    Keep_Copy(Mark.next_slot, TargetWords[TargetIndex + 1]);
}

namespace {

// The first test of Strong_Grade_Probe: W less `cut` letters is three
// letters or more and has k, p or t before its last letter. Most stems have
// not, and a probe asks it inline before the call.
inline bool May_Be_Weak_Grade_Stem(long cut) {
    const Text& W = LookupWord;
    if (cut < 0 || W.size() < static_cast<size_t>(cut) + 3) return false;
    const Char consonant = W[W.size() - static_cast<size_t>(cut) - 2];
    return consonant == U'k' || consonant == U'p' || consonant == U't';
}

}  // namespace

// A stem whose last vowel follows a single k, p or t after a vowel (kato-,
// mato-, pako-), cut of an ending that takes the weak grade (-lla, -ssa,
// -n, -t ...): the stem is the weak grade of a noun with the double
// consonant (katolla: katto, matolla: matto, pakolla: pakko). A word with
// the single consonant has a weak grade of its own in those forms (kato:
// kadolla, mato: madolla), so the noun with the double consonant is probed
// first; a hit of another class is taken back. W is left as it was.
bool Strong_Grade_Probe(long cut, TextView ending) {
    static constexpr TextView kWeakGradeEndings[] = {U"n",   U"t",   U"lla", U"llä", U"lta", U"ltä", U"lle",
                                                     U"ssa", U"ssä", U"sta", U"stä", U"ksi", U"tta", U"ttä"};
    Text& W = LookupWord;
    if (!May_Be_Weak_Grade_Stem(cut)) return false;
    const size_t n = W.size() - static_cast<size_t>(cut);
    const Char consonant = W[n - 2];
    if (!Is_Vowel(W[n - 1]) || !Is_Vowel(W[n - 3])) return false;
    if (std::find(std::begin(kWeakGradeEndings), std::end(kWeakGradeEndings), ending) ==
        std::end(kWeakGradeEndings))
        return false;
    // A long stem in -tu/-ty is the passive participle of a verb (murhatun:
    // murhattu, murdered), which the participle rules read.
    if (consonant == U't' && n >= 5 && (W[n - 1] == U'u' || W[n - 1] == U'y')) return false;
    const Text kept = W;
    W.insert(n - 2, 1, consonant);
    Mark_Before_Lookup();
    Look_Up_Word(cut, U"");
    W = kept;
    if (LookupFound > 0 && WordClass != 1) Withdraw();
    return LookupFound > 0;
}

bool Probe(long cut, RuleText ending) {
    if (cut > 0 && ending.view.empty() && static_cast<size_t>(cut) <= LookupWord.size() &&
        May_Be_Weak_Grade_Stem(cut) &&
        Strong_Grade_Probe(cut, TextView(LookupWord).substr(LookupWord.size() - static_cast<size_t>(cut))))
        return true;
    Mark_Before_Lookup();
    Look_Up_Word(cut, ending.view);
    return LookupFound > 0;
}

bool Verb_Probe(long cut, RuleText ending) {
    const long prefer_verb = PreferVerb;
    PreferVerb = 1;
    const bool found = Probe(cut, ending);
    PreferVerb = prefer_verb;
    return found;
}

bool E_Stem_Plural_Mark(long i_from_end) {
    if (Letter_From_End(i_from_end) != U'i') return false;
    const bool found = (Probe(i_from_end, U"en") ||
                        (Letter_From_End(i_from_end + 1) == U's' && Probe(i_from_end + 1, U"den"))) &&
                       GenitiveFlags[TargetIndex] > 0;
    Accept(false);
    return found;
}

bool Probes(std::initializer_list<ProbeStep> steps) {
    for (const ProbeStep& step : steps)
        if (Probe(step.cut, step.ending)) return true;
    return false;
}

bool Probes_Of_Class(long word_class, std::initializer_list<ProbeStep> steps) {
    for (const ProbeStep& step : steps)
        if (Probe(step.cut, step.ending) && Accept_Class(word_class)) return true;
    return false;
}

// The stem probes mark the state after the stem pass, and only when it kept
// no mark itself. The pass keeps one (by a probe or a direct rule) before it
// reads or changes anything that a mark holds; the passes that keep none
// return before their first probe, having changed nothing but W. So the
// mark that stands afterwards is the one a mark before the pass would have
// left, and the marks before most passes, which their first probe would
// overwrite at once, are saved.
bool Verb_Stem_Probe(long mode, long cut, RuleText ending) {
    const unsigned long marks = MarksKept;
    Try_Verb_Stem(mode, cut, ending);
    if (MarksKept == marks) Mark_Before_Lookup();
    return LookupFound > 0;
}

// Try_Noun_Stem leaves W as it found it when it finds nothing (it cuts W
// only on its way to a probe, and sets it back after a miss).
bool Noun_Stem_Probe(long mode, long cut, RuleText ending) {
    const unsigned long marks = MarksKept;
    Try_Noun_Stem(mode, cut, ending);
    if (MarksKept == marks) Mark_Before_Lookup();
    return LookupFound > 0;
}

bool Comparison_Probe() {
    Text word;
    const Reused_Text_Lease word_lease(word);
    word = LookupWord;
    Mark_Before_Lookup();
    Check_Comparison();
    if (LookupFound > 0) return true;
    LookupWord = word;
    return false;
}

bool Case_Probe() {
    Text word;
    const Reused_Text_Lease word_lease(word);
    word = LookupWord;
    Text pending = PendingWord;
    long case_seen = 0;
    Text preposition;
    Mark_Before_Lookup();
    Check_Case_Ending(case_seen, preposition);
    if (LookupFound > 0) return true;
    LookupWord = word;
    PendingWord = std::move(pending);
    return false;
}

bool Participle_Probe(long cut, RuleText ending) {
    Text word;
    const Reused_Text_Lease word_lease(word);
    word = LookupWord;
    long cut_value = cut;
    Text ending_value(ending.view);
    Mark_Before_Lookup();
    Try_Participle(cut_value, ending_value);
    if (LookupFound > 0) return true;
    LookupWord = word;
    return false;
}

bool Passive_Probe() {
    Mark_Before_Lookup();
    Check_Passive();
    return LookupFound > 0;
}

// ---- acceptance ------------------------------------------------------------------------

void Withdraw() {
    if (LookupFound <= 0) return;
    LookupFound = 0;
    if (!MarkKeptSinceWatch) EarlierMarkRead = true;
    // Only a slot that the last lookup appended is taken back; a hit that
    // appended nothing (or a mark from another word) leaves the slots alone.
    if (TargetIndex != Mark.target_index + 1) return;
    TargetWords[TargetIndex] = Mark.next_slot;
    GenitiveFlags[TargetIndex] = Mark.genitive_next;
    TargetIndex -= 1;
    GenitiveFlags[TargetIndex] = Mark.genitive_here;
    WordClass = Mark.word_class;
    OriginalWordClass = Mark.original_class;
    Plural = Mark.plural;
    Tense = Mark.tense;
    Headword = Mark.headword;
    PastDoneSourcePos = Mark.past_done;
    IngDoneSourcePos = Mark.ing_done;
}

void Undo_Keeping_Class() {
    if (LookupFound <= 0) return;
    const long word_class = WordClass;
    const long original_class = OriginalWordClass;
    Text headword = std::move(Headword);
    Withdraw();
    WordClass = word_class;
    OriginalWordClass = original_class;
    Headword = std::move(headword);
}

bool Accept_Or_Undo(bool keep) {
    if (LookupFound <= 0) return false;
    if (keep) return true;
    Undo_Keeping_Class();
    return false;
}

bool Accept(bool keep) {
    if (LookupFound <= 0) return false;
    if (keep) return true;
    Withdraw();
    return false;
}

bool Accept_Class(long word_class) {
    return Accept(WordClass == word_class);
}

bool Accept_Noun() {
    return Accept(WordClass < 3);
}

// ---- effects ---------------------------------------------------------------------------

void Emit(RuleText text) {
    Mark_Before_Lookup();
    LookupFound = 1;
    Add_Target_Slot(text);
}

bool Holds_Comparison(TextView slot) {
    if (Starts_With(slot, U"more ") || Starts_With(slot, U"most ")) return true;
    const bool finnish_degree = Ends_With(Headword, U"mpi") || Ends_With(Headword, U"in");
    return finnish_degree && (Ends_With(slot, U"er") || Ends_With(slot, U"est") ||
                              InList(slot, U" better best worse worst less least "));
}

void Prefix_T(RuleText text) {
    Text& slot = T(0);
    // "more" or "most" before a comparison already made would say it twice.
    if ((text.view == std::u32string_view(U"more ") || text.view == std::u32string_view(U"most ")) &&
        Holds_Comparison(slot))
        return;
    slot.insert(0, text.view);
}

void Suffix_T(RuleText text) {
    T(0).append(text.view);
}

void Set_Genitive() {
    GenitiveFlags[TargetIndex] = 1;
}

void Past_Form(long tense) {
    Tense = tense;
    Make_Past_Form();
}

void Ing_Form() {
    IngForm = 1;
    Make_Ing_Form();
}

// ---- the stages' copies of the word ------------------------------------------------------

std::vector<Text> SpareLeaseTexts;

// ---- the working word ------------------------------------------------------------------

void Cut_Word(long n) {
    if (n < 0 || static_cast<size_t>(n) > LookupWord.size()) return;
    LookupWord.resize(LookupWord.size() - static_cast<size_t>(n));
}

void Extend_Passive() {
    if (LookupWord.empty()) return;
    Char last = LookupWord.back();
    LookupWord.push_back(last);
    LookupWord.push_back(U'n');
}

}  // namespace quorva
