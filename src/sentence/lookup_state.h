// The dictionary's shared state: the loaded index files with their key
// directories, the cached index block of the current key, and the results
// and working data of the last lookup. Every name here is global and keeps
// its value until the next lookup (or the next load) overwrites it; the
// dictionary window, the word forms and the analysers read it after a call.
//
// The sentence state that the lookups read and write (SourceWords,
// TargetWords, TargetIndex, WordClass, Plural, Tense, GenitiveFlags,
// PreferNoun, LookupWord, ...) belongs to the driver: driver/sentence_state.h.
#pragma once

#include <memory>
#include <utility>

#include "runtime/safe_array.h"
#include "runtime/text.h"

namespace quorva {

// ---- the loaded index --------------------------------------------------
// Buckets 0..50000 of each index file: bucket n holds the lines of the n-th
// key of the file, each preceded by CR LF. Bucket 0 only receives lines that
// come before the first line with a key.
constexpr long kMaxIndexBuckets = 50000;
extern SafeArray<Text> FinnishIndex;
extern SafeArray<Text> EnglishIndex;
// The key directories: "*" followed by every key and "*", in the order the
// keys first appear, so the n-th key starts at character 4n - 2. Empty before
// loading begins; FinnishIndexDir is "*" as soon as loading has started.
extern Text FinnishIndexDir;
extern Text EnglishIndexDir;

// ---- the index block of the current key --------------------------------
// IndexBlock(1): LF, the bucket of the current key, CR LF; "xxx" when the key
// has no bucket; every other element reads as empty. It is read-only: the
// dictionary index sets it to the block it keeps for the bucket instead of
// copying the block, and a block never changes while it is set, so a table
// made from a block answers for it for as long as it is current.
class IndexBlockArray {
  public:
    const Text& operator[](long i) const { return i == 1 && block_ != nullptr ? *block_ : kEmpty; }
    long UBound() const { return 1; }
    // Empties the block, as sizing the array anew did.
    void ReDim(long) {
        block_ = nullptr;
        owned_.reset();
    }
    // `block` becomes IndexBlock(1), and stays alive while it is.
    void Set(std::shared_ptr<const Text> block) {
        block_ = block.get();
        owned_ = std::move(block);
    }
    // `block` becomes IndexBlock(1) without a share in it, so that a switch
    // between blocks kept elsewhere touches no reference count: the keeper
    // keeps the block alive while it is current, and hands a share over
    // (Set) before it lets a current block go.
    void Lend(const Text* block) {
        block_ = block;
        if (owned_) owned_.reset();
    }
    const Text* Current() const { return block_; }

  private:
    // What every other element reads as: made once at start-up, so that a
    // read of IndexBlock(1) tests no guard of a local static.
    static inline const Text kEmpty{};
    const Text* block_ = nullptr;
    // The share held in a block set with Set (empty for a lent block).
    std::shared_ptr<const Text> owned_;
};
extern IndexBlockArray IndexBlock;
// The key whose bucket IndexBlock(1) holds; "xxx" forces the next load.
extern Text CurrentBucketKey;

// ---- results and working data of the last lookup --------------------------
// 0 not found; 1 for the special words and fixed stems; else the position of
// the line feed before the matched line (user database text or index block).
extern long LookupFound;
extern Text LookupStem;   // the key actually searched
extern Text Headword;     // source headword of the last hit
extern Text HitHeadword;  // index: headword and ";"; user database: the source word
// The headword of the last Finnish hit whose index line marks a partitive
// singular noun form (class 4: lasta, vuotta). Such a form is no base form.
extern Text PartitiveHeadword;
// The headword of the last Finnish hit whose index line marks a genitive
// plural noun form (class 7: ihmisten, talojen). Such a form is a plural
// though it stands as a headword of its own.
extern Text GenitivePluralHeadword;
extern Text WordEntry;          // the hit in user-database form: word{d}translation
extern Text EntryLine;          // the last line read from the entry file
extern Text EntryList;          // class groups of the hit, from the chosen group on
extern Text RawEntryList;       // the matched index line as found
extern Text EntryListCopy;      // the matched line after the class 6/7 rewrite
extern Text BaseFormEntryList;  // likewise; the base-form lookup keeps its groups here
extern Text EntryListBackup;    // the class groups before the group choice
extern Text LastHitEntryList;   // copy of EntryListBackup left by every dictionary hit
extern Text LastEntryCopy;      // WordEntry of the last single-group read
extern Text BaseFormHeadword;   // headword of the base form's line
extern long OriginalWordClass;  // the class the dictionary gave the current word
extern long PreferVerb;         // 1 asks for a verb reading (affix analysis, verb stem probes)
extern long PluralFormFound;    // 1 after the base-form lookup found a plural
// True when the last hit of Look_Up_Word came from the user database, whose
// hit leaves EntryList and EntryListCopy as an earlier index hit left them.
extern bool LastHitFromUserDatabase;

// ---- word-form state shared with the first Finnish-to-English stage -------
// Above 0: the current word must stay singular (set by the first rule stage).
extern long KeepSingular;
// The last word kept singular; a later plural request for it leaves it as is.
extern Text KeptSingularWord;

// The current word was read from a genitive plural line of its own.
inline bool Is_Genitive_Plural_Line() {
    return !GenitivePluralHeadword.empty() && Headword == GenitivePluralHeadword;
}

// Empties every result above and the cached block, and sizes IndexBlock 0..1.
// The loaded index and directories are kept. Used at start-up and by tests.
void Reset_Lookup_State();

}  // namespace quorva
