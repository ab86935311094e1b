// The kept analyses of the parts of one unknown word, and the state that
// decides whether one may be replayed.
#include "fianalyser/unknown_words/part_analysis_memo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "dictionary/english_forms.h"
#include "dictionary/index_directory.h"
#include "dictionary/lookup_work.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "sentence/lookup_state.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// ---- what an analysis of a part reads and writes -------------------------------------
//
// The analysis (Fi_Analyse_Stage_1 and everything it calls: the stages, the
// case and possessive rules, the lookups, the English word forms it makes)
// refers to the globals listed here and to no others. The ones left out are:
// - unchanged while a word is handled (nothing the handler runs writes them):
//   Direction, CompoundMode (set before the passes), TranslationRunning,
//   SingleWordMode, AuxiliaryWords, the word lists and tables, the name lists,
//   the user's database (TextBuffers), the loaded indexes and entry file,
//   the dictionary window's state, UnsetSlotFlags, the yield hook;
// - kept only to save work, never deciding a result: the headword tables,
//   block serials and empty-pass records of the index block (the block
//   itself is named by its choice, compared below), the stem tables' indexes
//   (read again when the tables change), the letter sets and run indexes of
//   the word lists and the lowered date words (read again when their list's
//   stamp changes), the buffers the stages lease, the thread-local texts the
//   readers fill before use, the entry file's read position (every read
//   seeks first);
// - the analyses still running (a list that an analysis pushes and pops,
//   read only outside compound handling);
// - the texts that every reader writes first, within the same analysis:
//   stage 3's word for stage 4 (stage 4 runs only after the stage-3 rule
//   that sets it) and the tail of a plural phrase (cleared where the plural
//   endings start). What one analysis leaves in them no one reads, so a
//   replay need not write it, nor its value before an analysis decide one;
// - SourceWord, SourceToken and S(0), which the handler's run of the
//   analysis sets to the part before and puts back after.

// Read and written: compared before a replay and put back by it. The last
// two texts are only written: the index line of the last hit (which no one
// reads) and the entry of the last single-group read (which only the phrase
// lookup reads, to put it back as it was). They are not compared, and a
// replay writes them where its analysis changed them.
// clang-format off
long* const kNumbers[] = {
    &TargetIndex, &SourceIndex, &SourceCount, &WordStartTargetPos,
    &WordClass, &Plural, &Tense, &IngForm, &PrevWordClass, &OriginalWordClass, &PreferVerb, &PreferNoun,
    &PluralSubject, &PluralSubjectMark, &PluralNounPos, &NumberBefore, &QuantifierBefore, &KeepSingular,
    &PluralDoneSourcePos, &PastDoneSourcePos, &IngDoneSourcePos, &PastFormTense,
    &CompoundSplitting, &CompoundSplitting2, &CompoundTriedPos, &RuleFired, &LookupMode};
Text* const kTexts[] = {
    &LookupStem, &Headword, &HitHeadword, &PartitiveHeadword, &GenitivePluralHeadword, &WordEntry,
    &EntryLine, &EntryList, &RawEntryList, &EntryListCopy, &BaseFormEntryList, &EntryListBackup,
    &KeptSingularWord,
    &PendingWord, &PendingPhrase, &DeferredVerb, &PossessivePronoun, &PrevPendingWord, &PrevHeadword,
    &ClassCodes, &PluralisedPositions,
    &LastHitEntryList, &LastEntryCopy};
// clang-format on
// Written at the start of every analysis, before anything reads them
// (LookupFound, PrevPlural and the repeat guard's word and slot, which the
// guard reads only outside compound handling; the word as received): put
// back, never compared.
long* const kEntryNumbers[] = {&LookupFound, &PrevPlural, &LastAnalysedPos};
Text* const kEntryTexts[] = {&LastAnalysedWord, &AnalysedWord};
// The source slots, relative to SourceIndex, that an analysis or anything
// else the handler runs may write, besides S(0). An analysis is kept only
// when it leaves SourceIndex where it found it, and SourceIndex never goes
// down while a word is handled: between an analysis and its replay the index
// stood still, so no other source slot can have changed.
constexpr long kWrittenSourceSlots[] = {1, 2, 4};

// The target slots: an analysis reads and writes slots up to one past
// TargetIndex, and slots that a class code's position names (the trail never
// grows during an analysis); TargetIndex rises only by Add_Target_Slot, or
// goes back to a slot it held or to WordStartTargetPos. So the slots an
// analysis touches end at the highest of TargetIndex and WordStartTargetPos
// as it began, plus the slots it added, plus one, or at the trail's length.
// The tags of those slots (two characters each, read in windows of up to
// six) end a few characters further on.
constexpr long kTagSpan = 6;
// The room kept before an analysis runs, past the slots it can reach without
// adding one; an analysis that adds more is not kept (most add none or one).
constexpr long kSpareSlots = 3;
// Besides: the lookup flag of the user's database, the index block's choice
// (the block decides which stem candidates a table pass looks up), the
// text's names, which only grow while a word is handled (equal counts are
// equal sets; an analysis that adds one is not kept), and the count of
// lookups made, to which a replay adds what its analysis counted.
//
// The most target slots kept with an analysis: in a sentence longer than
// this, keeping the slots would cost more than the analyses it saves, and
// its parts are analysed as they come.
constexpr long kMostSlotsKept = 256;
// The most analyses kept for one word. A word of up to 64 letters is cut at
// every place by a few passes; past this many, the rest run as they are.
constexpr size_t kMostKept = 64;

constexpr size_t kNumberCount = std::size(kNumbers);
constexpr size_t kTextCount = std::size(kTexts);
constexpr size_t kComparedTextCount = kTextCount - 2;
constexpr size_t kEntryNumberCount = std::size(kEntryNumbers);
constexpr size_t kEntryTextCount = std::size(kEntryTexts);
constexpr size_t kSourceCount = std::size(kWrittenSourceSlots);

// The state above at one moment, the target slots and tags up to `last`.
struct State {
    std::array<long, kNumberCount> numbers{};
    std::array<Text, kTextCount> texts;
    std::array<long, kEntryNumberCount> entry_numbers{};
    std::array<Text, kEntryTextCount> entry_texts;
    bool user_database_hit = false;
    LookupMark mark;
    IndexBlockChoice block;
    std::array<Text, kSourceCount> source;
    std::vector<Text> slots;
    std::vector<long> genitives;
    Text tags;
    size_t names = 0;
    LookupWork lookups;
};

// Two texts are equal: their lengths, then their characters, a short text
// two at a time and a long one as a block of memory (a library comparison of
// these texts walks them one character a step).
bool Same_Text(const Text& a, const Text& b) {
    if (a.size() != b.size()) return false;
    if (a.size() <= 8) return Same_Chars(a.data(), b.data(), a.size());
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(Char)) == 0;
}

long Tag_Length(long last) {
    return std::min(static_cast<long>(SlotTags.size()), last + kTagSpan);
}

void Take(State& s, long last) {
    for (size_t i = 0; i < kNumberCount; ++i)
        s.numbers[i] = *kNumbers[i];
    for (size_t i = 0; i < kTextCount; ++i)
        s.texts[i] = *kTexts[i];
    for (size_t i = 0; i < kEntryNumberCount; ++i)
        s.entry_numbers[i] = *kEntryNumbers[i];
    for (size_t i = 0; i < kEntryTextCount; ++i)
        s.entry_texts[i] = *kEntryTexts[i];
    s.user_database_hit = LastHitFromUserDatabase;
    s.mark = Current_Lookup_Mark();
    Keep_Index_Block_Choice(s.block);
    for (size_t i = 0; i < kSourceCount; ++i)
        s.source[i] = S(kWrittenSourceSlots[i]);
    const size_t count = static_cast<size_t>(last + 1);
    if (s.slots.size() < count) s.slots.resize(count);
    if (s.genitives.size() < count) s.genitives.resize(count);
    for (long i = 0; i <= last; ++i) {
        s.slots[static_cast<size_t>(i)] = TargetWords[i];
        s.genitives[static_cast<size_t>(i)] = GenitiveFlags[i];
    }
    s.tags.assign(SlotTags, 0, static_cast<size_t>(Tag_Length(last)));
    s.names = NamesOfText.size();
    s.lookups = LookupWorkDone;
}

bool Same_Mark(const LookupMark& a, const LookupMark& b) {
    return a.target_index == b.target_index && a.word_class == b.word_class &&
           a.original_class == b.original_class && a.plural == b.plural && a.tense == b.tense &&
           a.genitive_here == b.genitive_here && a.genitive_next == b.genitive_next &&
           a.past_done == b.past_done && a.ing_done == b.ing_done && Same_Text(a.headword, b.headword) &&
           Same_Text(a.next_slot, b.next_slot);
}

// The state now equals `s` in everything an analysis reads (`last` as
// above). With `written`, also in what an analysis only writes: that is how
// a checked replay is compared with the analysis run in its place.
bool Same(const State& s, long last, bool written) {
    for (size_t i = 0; i < kNumberCount; ++i)
        if (s.numbers[i] != *kNumbers[i]) return false;
    for (size_t i = 0; i < kComparedTextCount; ++i)
        if (!Same_Text(s.texts[i], *kTexts[i])) return false;
    if (s.user_database_hit != LastHitFromUserDatabase) return false;
    if (!Holds_Index_Block(s.block)) return false;
    for (size_t i = 0; i < kSourceCount; ++i)
        if (!Same_Text(s.source[i], S(kWrittenSourceSlots[i]))) return false;
    for (long i = 0; i <= last; ++i)
        if (s.genitives[static_cast<size_t>(i)] != GenitiveFlags[i] ||
            !Same_Text(s.slots[static_cast<size_t>(i)], TargetWords[i]))
            return false;
    const size_t tags = static_cast<size_t>(Tag_Length(last));
    if (SlotTags.compare(0, tags, s.tags, 0, tags) != 0) return false;
    if (s.names != NamesOfText.size()) return false;
    if (!written) return true;
    for (size_t i = 0; i < kEntryNumberCount; ++i)
        if (s.entry_numbers[i] != *kEntryNumbers[i]) return false;
    for (size_t i = 0; i < kEntryTextCount; ++i)
        if (!Same_Text(s.entry_texts[i], *kEntryTexts[i])) return false;
    return true;
}

// What an analysis left: the numbers, the texts it writes first, the block
// and the genitive marks as they stand, and of the other texts (the state's
// texts, the source and target slots, the tags) those it
// changed, each with the text it belongs to.
struct Written {
    std::array<long, kNumberCount> numbers{};
    std::array<long, kEntryNumberCount> entry_numbers{};
    std::array<Text, kEntryTextCount> entry_texts;
    bool user_database_hit = false;
    LookupMark mark;
    IndexBlockChoice block;
    std::vector<long> genitives;
    std::vector<Text*> changed_texts;
    std::vector<Text> changed_to;
    size_t changed = 0;
    bool tags_changed = false;
    Text tags;
    LookupWork lookups;

    void Note(Text& text, const Text& found) {
        if (Same_Text(text, found)) return;
        if (changed_to.size() <= changed) {
            changed_texts.resize(changed + 1);
            changed_to.resize(changed + 1);
        }
        changed_texts[changed] = &text;
        changed_to[changed] = text;
        changed += 1;
    }
};

// One analysis of a part: the state it found, what it wrote, and how far it
// reached. The lookup mark that Withdraw reads is kept anew by most analyses
// before any read: it counts as read only where the analysis read the mark
// it found, and is written back only where the analysis kept one.
struct Kept {
    Text part;
    long last = 0;
    long room = 0;  // the slots `before` holds
    State before;
    Written after;
    bool mark_read = false;
    bool mark_kept = false;
};

// What the analysis of `k` wrote, taken now that it has run.
void Take_Written(Kept& k) {
    const State& found = k.before;
    Written& w = k.after;
    for (size_t i = 0; i < kNumberCount; ++i)
        w.numbers[i] = *kNumbers[i];
    for (size_t i = 0; i < kEntryNumberCount; ++i)
        w.entry_numbers[i] = *kEntryNumbers[i];
    for (size_t i = 0; i < kEntryTextCount; ++i)
        w.entry_texts[i] = *kEntryTexts[i];
    w.user_database_hit = LastHitFromUserDatabase;
    if (k.mark_kept) w.mark = Current_Lookup_Mark();
    Keep_Index_Block_Choice(w.block);
    w.changed = 0;
    for (size_t i = 0; i < kTextCount; ++i)
        w.Note(*kTexts[i], found.texts[i]);
    for (size_t i = 0; i < kSourceCount; ++i)
        w.Note(S(kWrittenSourceSlots[i]), found.source[i]);
    const size_t count = static_cast<size_t>(k.last + 1);
    if (w.genitives.size() < count) w.genitives.resize(count);
    for (long i = 0; i <= k.last; ++i) {
        w.genitives[static_cast<size_t>(i)] = GenitiveFlags[i];
        w.Note(TargetWords[i], found.slots[static_cast<size_t>(i)]);
    }
    const size_t tags = static_cast<size_t>(Tag_Length(k.last));
    w.tags_changed = SlotTags.compare(0, tags, found.tags, 0, tags) != 0;
    if (w.tags_changed) w.tags.assign(SlotTags, 0, tags);
    w.lookups = LookupWorkDone;
}

std::vector<Kept> KeptAnalyses;
size_t KeptCount = 0;
PartMemoMode Mode = PartMemoMode::On;
PartMemoCounts Counts;

// The state as `k`'s analysis found it, for a replay.
bool Replays(const Kept& k) {
    if (!Same_Text(k.part, LookupWord) || !Same(k.before, k.last, false)) return false;
    if (k.mark_read && !Same_Mark(k.before.mark, Current_Lookup_Mark())) return false;
    return true;
}

// Writes all of `s` back (the target slots and tags up to `last`).
void Put(const State& s, long last) {
    for (size_t i = 0; i < kNumberCount; ++i)
        *kNumbers[i] = s.numbers[i];
    for (size_t i = 0; i < kTextCount; ++i)
        if (*kTexts[i] != s.texts[i]) *kTexts[i] = s.texts[i];
    for (size_t i = 0; i < kEntryNumberCount; ++i)
        *kEntryNumbers[i] = s.entry_numbers[i];
    for (size_t i = 0; i < kEntryTextCount; ++i)
        *kEntryTexts[i] = s.entry_texts[i];
    LastHitFromUserDatabase = s.user_database_hit;
    Current_Lookup_Mark() = s.mark;
    Select_Index_Block(s.block);
    for (size_t i = 0; i < kSourceCount; ++i)
        if (S(kWrittenSourceSlots[i]) != s.source[i]) S(kWrittenSourceSlots[i]) = s.source[i];
    for (long i = 0; i <= last; ++i) {
        GenitiveFlags[i] = s.genitives[static_cast<size_t>(i)];
        if (TargetWords[i] != s.slots[static_cast<size_t>(i)])
            TargetWords[i] = s.slots[static_cast<size_t>(i)];
    }
    SlotTags.replace(0, static_cast<size_t>(Tag_Length(last)), s.tags, 0,
                     static_cast<size_t>(Tag_Length(last)));
}

// Writes what `k`'s analysis wrote, then what the handler's run writes after
// it (S(0) back to the token).
void Replay(const Kept& k, const UnknownWordWork& w) {
    const Written& s = k.after;
    for (size_t i = 0; i < kNumberCount; ++i)
        *kNumbers[i] = s.numbers[i];
    for (size_t i = 0; i < kEntryNumberCount; ++i)
        *kEntryNumbers[i] = s.entry_numbers[i];
    for (size_t i = 0; i < kEntryTextCount; ++i)
        *kEntryTexts[i] = s.entry_texts[i];
    LastHitFromUserDatabase = s.user_database_hit;
    if (k.mark_kept) Current_Lookup_Mark() = s.mark;
    Select_Index_Block(s.block);
    for (size_t i = 0; i < s.changed; ++i)
        *s.changed_texts[i] = s.changed_to[i];
    for (long i = 0; i <= k.last; ++i)
        GenitiveFlags[i] = s.genitives[static_cast<size_t>(i)];
    if (s.tags_changed) SlotTags.replace(0, s.tags.size(), s.tags);
    LookupWorkDone.lookups += s.lookups.lookups - k.before.lookups.lookups;
    LookupWorkDone.characters += s.lookups.characters - k.before.lookups.characters;
    S(0) = w.Token;
}

// The replay of `k` made and taken, the state it found put back, and the
// analysis run in its place: true when both leave the same state.
bool Replay_Matches_Analysis(const Kept& k, const UnknownWordWork& w, bool (*analyse)(const UnknownWordWork&),
                             bool& found) {
    static State found_state;
    static State replayed;
    Take(found_state, k.room);
    Replay(k, w);
    Take(replayed, k.room);
    Put(found_state, k.room);
    LookupWorkDone = found_state.lookups;
    found = analyse(w);
    return Same(replayed, k.room, true) && Same_Mark(replayed.mark, Current_Lookup_Mark()) &&
           replayed.lookups.lookups == LookupWorkDone.lookups &&
           replayed.lookups.characters == LookupWorkDone.characters;
}

}  // namespace

void Forget_Part_Analyses() {
    KeptCount = 0;
}

void Set_Part_Memo_Mode(PartMemoMode mode) {
    Mode = mode;
    Counts = {};
    KeptCount = 0;
}

PartMemoCounts Part_Memo_Counts() {
    return Counts;
}

bool Analyse_Part_Once(const UnknownWordWork& w, bool (*analyse)(const UnknownWordWork&), bool keep) {
    // Outside compound handling the analysis reads its repeat guard; in the
    // dictionary window's one-word runs a block key may stand for no block,
    // and an empty key names none. A blank part is turned away before the
    // analysis starts, so it writes none of what an analysis writes first.
    if (Mode == PartMemoMode::Off || !CompoundMode || SingleWordMode > 0 || CurrentBucketKey.empty() ||
        Trimmed(LookupWord).empty())
        return analyse(w);

    for (size_t i = 0; i < KeptCount; ++i) {
        const Kept& k = KeptAnalyses[i];
        if (!Replays(k)) continue;
        Counts.replays += 1;
        if (Mode == PartMemoMode::Checked) {
            bool found = false;
            if (!Replay_Matches_Analysis(k, w, analyse, found)) Counts.mismatches += 1;
            return found;
        }
        Replay(k, w);
        return LookupFound > 0;
    }
    const long highest = std::max(TargetIndex, WordStartTargetPos);
    const long trail = Len(ClassCodes);
    const long room = std::min(std::max(highest + 1, trail) + kSpareSlots, TargetWords.UBound());
    if (!keep || KeptCount == kMostKept || room > kMostSlotsKept) return analyse(w);

    if (KeptAnalyses.size() <= KeptCount) KeptAnalyses.resize(KeptCount + 1);
    Kept& k = KeptAnalyses[KeptCount];
    const long source_index = SourceIndex;
    const long added = Target_Slots_Added();
    k.part = LookupWord;
    Take(k.before, room);
    Watch_Lookup_Marks();

    const bool found = analyse(w);

    // Kept only when it found nothing: a part found ends the pass that asked
    // for it (the word is done), or is given back for its class and seldom
    // asked for again, so what it wrote is not worth taking. And only when a
    // replay can write all it wrote: within the slots taken, SourceIndex
    // where it was, no name added to the text's names, a block that its key
    // names.
    const long last = std::max(highest + (Target_Slots_Added() - added) + 1, trail);
    if (!found && last <= room && SourceIndex == source_index && NamesOfText.size() == k.before.names &&
        !CurrentBucketKey.empty()) {
        k.last = last;
        k.room = room;
        k.mark_read = Earlier_Lookup_Mark_Read();
        k.mark_kept = Lookup_Mark_Kept();
        Take_Written(k);
        KeptCount += 1;
    }
    return found;
}

}  // namespace quorva
