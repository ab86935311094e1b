// The shared state of a translation: the token slots of the current sentence,
// the flags of the current and the previous word, the class-code trail and
// tag string of the sentence, the English words waiting for their place, and
// the texts, arrays and lists of the whole run.
//
// Everything is global and lives for the whole program. The driver resets it
// at fixed points (the Reset_* routines below); the lookups, the per-word
// analysis and every rule stage read and rewrite it directly. Tests use the
// same reset routines.
//
// Slots: words stand at odd indexes from 1, each followed by its separator
// (" ", ", ", ". ", other punctuation or "") at the next even index, so the
// previous word is two slots back. The code and tag of target slot i stand
// at characters i and i + 1 of ClassCodes and SlotTags.
//
// The lookup results (LookupFound, Headword, WordEntry, LookupStem, the index
// block and entry lists) belong to the dictionary and are declared with it.
#pragma once

#include <unordered_set>

#include "lexicon/direction.h"
#include "runtime/list_text.h"
#include "runtime/safe_array.h"
#include "runtime/text.h"
#include "sentence/lookup_state.h"

namespace quorva {

// Highest index of the token slots and of GenitiveFlags.
constexpr long kSlotCount = 2000;
// Length of SlotTags: two characters per target slot.
constexpr long kSlotTagsLength = 2000;
// Highest index of UnsetSlotFlags.
constexpr long kUnsetSlotFlagsSize = 1000;

// ---- token slots ------------------------------------------------------------
extern SafeArray<Text> SourceWords;  // source tokens of the sentence, 0..2000
extern SafeArray<Text> TargetWords;  // translation slots, same layout, 0..2000
extern long SourceCount;             // last filled source slot
extern long SourceIndex;             // current source slot: the word loop's counter (never reset)
extern long TargetIndex;             // last filled target slot, 0 at the head of a sentence

// ---- the current word ------------------------------------------------------
extern Text SourceWord;                // current source word as written
extern Text SourceToken;               // current source token as written, taken before the analysis
extern Text LookupWord;                // the word to look up, lower case
extern long WordClass;                 // class of the current word, in the code space of ClassCodes
extern long Plural;                    // 1: the current word is plural
extern long Tense;                     // 0 present, 1 simple past, 2 participle/perfect, 3 passive participle
extern long IngForm;                   // 1: the word takes the -ing form
extern SafeArray<long> GenitiveFlags;  // per target slot: 1 marks a genitive or possessor word
extern long WordStartTargetPos;        // TargetIndex when the word's lookup began

// Copies and flags that the per-word analysis takes for the current word and
// that rule stages of both directions read.
extern long CapitalisedWord;    // 1: first letter capital and TargetIndex above 1
extern long StartsWithCapital;  // 1: the source word begins with a capital
extern Text SourceWordCopy;
extern Text SourceWordCopy2;
extern long PopeContext;  // set once the word "paavi" was met

// ---- the previous word -------------------------------------------------------
extern long PrevWordClass;
extern long PrevTense;  // never reset: carries over into the next sentence and run
extern long PrevPlural;
extern Text PrevPendingWord;
extern Text PrevHeadword;  // Headword after the previous word's rule chain; never reset

// ---- English words waiting for their place -----------------------------------------
extern Text PendingWord;        // goes in front of the current word's translation
extern Text PendingPhrase;      // a verb or phrase moved out of its slot, placed later
extern Text DeferredVerb;       // held back to stand after the following word
extern Text PossessivePronoun;  // possessive of the current subject; "its" at the start of a run

// ---- rule protocol -------------------------------------------------------------
extern long RuleFired;  // rule routines report through it; stage 1 clears it per word

// ---- sentence strings ------------------------------------------------------------
extern Text ClassCodes;      // two-character class code per completed target word, at the slot's position
extern Text SlotTags;        // 2000 characters, two per target slot; blanks mean no tag
extern Text OutputSentence;  // the assembled and corrected translation of the sentence
extern long BuildEndIndex;   // TargetIndex as sentence assembly found it
extern Text PrevSentenceLastChar;  // last character of the previous non-empty output sentence

// ---- run texts and arrays -----------------------------------------------------
extern Text SourceText;                  // the text to translate, set by the caller
extern SafeArray<Text> TextBuffers;      // 0..6: (1) working text, (2) user database, (4) layout text
extern SafeArray<Text> SourceSentences;  // sentences of the split, from 0
// Where sentence i begins in the working text as the split marked it
// (0-based), for the progress caret.
extern SafeArray<long> SourceSentenceStarts;
extern SafeArray<Text> Translations;  // translation of sentence i (its source until translated)
// The sentences as the split made them, before preparation edits them: the
// layout finds each sentence in the text by this form.
extern SafeArray<Text> LayoutSentences;
extern long SentenceIndex;       // current sentence: -1 at the start of a run
extern long LastSentenceIndex;   // highest index of the split
extern Text UserDatabaseFile;    // "Finnish.oma" or "English.oma"
extern long SingleWordMode;      // 1 while the dictionary window runs the driver on one word
extern long LookupMode;          // 9 while a double-clicked word is being looked up
extern long InterruptRequest;    // above 0 asks the running translation to stop
extern long TranslationRunning;  // 1 while a translation runs (Esc then asks to interrupt)
extern long SourceBox;           // pane holding the source text (0 left, 1 right)
extern long TargetBox;           // pane receiving the translation

// ---- run lists -------------------------------------------------------------------
extern ListText UnknownWordsSeen;  // "*word*word*": words already listed as unknown in this run
extern ListText SeenWords;            // "*"-delimited English nouns already met in the text
extern ListText SeenNouns;         // blank-delimited English nouns already used
extern ListText NounsWithArticle;  // "*"-delimited nouns already given "a" or "an"
extern Text TextWords;             // "*text*sentence*paragraph*article*story*book*document*write*"
extern Text AuxiliaryWords;        // English auxiliaries and modals during a translation
// The keys of dictionary lines that a word written with a capital after the
// head of a sentence read as a name in this text (pukki: Teemu Pukki).
extern std::unordered_set<Text> NamesOfText;

// ---- positions and marks (0 means none) -----------------------------------------
extern long GenitiveWordPos;    // target slot of the last genitive word a rule noted
extern long PluralSubjectMark;  // above 0 when a plural noun has been produced in the sentence
// " too" or " either" for a "-kin"/"-kaan" that preparation took off a
// pronoun; the English polish puts it at the end of the sentence.
extern Text CliticAddition;
extern long PluralNounPos;      // target slot of the last plural noun
extern long PluralSubject;      // number of the clause's subject pronoun
extern long KiinniTokenPos;     // source slots noted by sentence preparation
extern long PitaaTokenPos;
extern long SekaTokenPos;
extern long EikaTokenPos;
extern long AdjectivePos;         // source slot of the last class-5 word (English to Finnish)
extern long AdjectiveNounPos;     // target slot of an adjective before a noun (Finnish to English)
extern long PunctuationPos;       // source slot of punctuation directly after the current word
extern long DashPos;              // source slot of a "- " separator after the current word
extern long CommaCount;           // ", " separators met so far in the sentence
extern long QuestionWillPos;      // target slot of "will" in an English question
extern bool SuggestionOpening;    // the English sentence opened with "Let's": a suggestion to do together
extern long NumeralPos;           // target slot of the last number word
extern long NumberWordPos;        // target slot of the last number word (Finnish-to-English stages)
extern long PluralDoneSourcePos;  // where the plural, past and -ing makers last worked
extern long PastDoneSourcePos;
extern long IngDoneSourcePos;
extern Text PluralisedPositions;  // "*"-delimited source positions the plural maker worked at
extern long PastFormTense;        // Tense at the last making of a past form
extern long SavedPrevPlural;      // PrevPlural kept by the per-word analysis
extern long PreferNoun;           // 1 asks the lookup to prefer a noun reading
extern bool KeepFirstCapital;     // the sentence's first word belongs to a proper name
extern Text LastAnalysedWord;     // repeat guard of the Finnish word-form analysis
extern long LastAnalysedPos;
extern Text AnalysedWord;  // the word as the Finnish word-form analyser received it
extern bool CompoundMode;  // set while the compound splitter works on the current word
extern long CompoundSplitting;
extern long CompoundSplitting2;
extern long SelectionPos;               // working-text position the source pane's caret has reached
extern long FirstMention;               // 1: the current noun is mentioned for the first time
extern long IrregularTense;             // tense the irregular-verb list gave the current English word
extern long ClauseCodePos;              // sum of the first positions of "61", "90", "91", "95" in ClassCodes
extern SafeArray<long> UnsetSlotFlags;  // 0..1000, sized per run; nothing writes it

// ---- reset points -------------------------------------------------------------
// Start of every run, before the text is touched. Also sets TranslationRunning
// (the run is going on from here) and gives Postpositions its three extra
// words unless it holds them already.
void Reset_Run_State();
// Start of every run, after the word lists: AuxiliaryWords and fresh word
// arrays (SourceWords, TargetWords, GenitiveFlags, UnsetSlotFlags).
void Reset_Run_Arrays();
// After sentence splitting.
void Reset_After_Split();
// Head of every sentence, before it is prepared; ends with SentenceIndex + 1.
void Reset_Sentence_State();
// After the sentence's preparation and clean-up, before its first word.
void Reset_Before_First_Word();
// Start of every word (DashPos first, from the separator after the word).
void Reset_Word_State();
// End of every word: the previous-word copies.
void Copy_Previous_Word();
// After a sentence is prepared: empties the source slots above SourceCount
// that earlier sentences filled, so no look-ahead reads a stale token.
void Clear_Stale_Source_Slots();

// The sentence's last source token is a question mark.
inline bool Sentence_Is_Question() {
    return SourceWords[SourceCount] == U"?";
}

}  // namespace quorva
