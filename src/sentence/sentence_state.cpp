/*
 * Holds the state that the stages of a translation share, and the resets that clear it at four
 * scopes: run, split text, sentence and word. Each reset clears only what must not outlive its
 * scope, so a new variable belongs in the reset that matches its lifetime. Lists of words already
 * seen last for the run, positions and codes for a sentence, and class, number and tense for a
 * word. The look-up's own results are cleared here too where a new word or sentence would misread
 * them.
 */
#include "sentence/sentence_state.h"

#include "lexicon/word_tables.h"

namespace quorva {

using namespace std::string_view_literals;

SafeArray<Text> SourceWords(kSlotCount);
SafeArray<Text> TargetWords(kSlotCount);
long SourceCount = 0;
long SourceIndex = 0;
long TargetIndex = 0;

Text SourceWord;
Text SourceToken;
Text LookupWord;
long WordClass = 0;
long Plural = 0;
long Tense = 0;
long IngForm = 0;
SafeArray<long> GenitiveFlags(kSlotCount);
long WordStartTargetPos = 0;

long CapitalisedWord = 0;
long StartsWithCapital = 0;
Text SourceWordCopy;
Text SourceWordCopy2;
long PopeContext = 0;

long PrevWordClass = 0;
long PrevTense = 0;
long PrevPlural = 0;
Text PrevPendingWord;
Text PrevHeadword;

Text PendingWord;
Text PendingPhrase;
Text DeferredVerb;
Text PossessivePronoun = U"its";

long RuleFired = 0;

Text ClassCodes;
Text SlotTags = Space(kSlotTagsLength);
Text OutputSentence;
long BuildEndIndex = 0;
Text PrevSentenceLastChar;

Text SourceText;
SafeArray<Text> TextBuffers(6);
SafeArray<Text> SourceSentences;
SafeArray<long> SourceSentenceStarts;
SafeArray<Text> Translations;
SafeArray<Text> LayoutSentences;
long SentenceIndex = -1;
long LastSentenceIndex = 0;
Text UserDatabaseFile;
long SingleWordMode = 0;
long LookupMode = 0;
long InterruptRequest = 0;
long TranslationRunning = 0;
long SourceBox = 0;
long TargetBox = 1;

ListText UnknownWordsSeen(U"*");
ListText SeenWords(U"*");
ListText SeenNouns;
ListText NounsWithArticle(U"*");
std::unordered_set<Text> NamesOfText;
const Text kTextWords = U"*text*sentence*paragraph*article*story*book*document*write*";
// A working copy that each run restores. The constant has to stay above it, since globals in one
// file are initialised in the order they are written.
Text TextWords = kTextWords;
const Text kAuxiliaryWords =
    U" have has had must can could would should shall will can't couldn't shouldn't wouldn't ";
Text AuxiliaryWords = kAuxiliaryWords;

long GenitiveWordPos = 0;
long PluralSubjectMark = 0;
Text CliticAddition;
long PluralNounPos = 0;
long PluralSubject = 0;
long KiinniTokenPos = 0;
long PitaaTokenPos = 0;
long SekaTokenPos = 0;
long EikaTokenPos = 0;
long AdjectivePos = 0;
long AdjectiveNounPos = 0;
long PunctuationPos = 0;
long DashPos = 0;
long CommaCount = 0;
long QuestionWillPos = 0;
bool SuggestionOpening = false;
long NumeralPos = 0;
long NumberWordPos = 0;
long PluralDoneSourcePos = 0;
long PastDoneSourcePos = 0;
long IngDoneSourcePos = 0;
Text PluralisedPositions = U"*";
long PastFormTense = 0;
long SavedPrevPlural = 0;
long PreferNoun = 0;
bool KeepFirstCapital = false;
Text LastAnalysedWord;
long LastAnalysedPos = 0;
Text AnalysedWord;
bool CompoundMode = false;
long CompoundSplitting = 0;
long CompoundSplitting2 = 0;
long SelectionPos = 1;
long FirstMention = 0;
long IrregularTense = 0;
long ClauseCodePos = 0;
SafeArray<long> UnsetSlotFlags(kUnsetSlotFlagsSize);

namespace {

// The three postpositions that a translation adds to the start-up list. They
// are added once: the list then answers every run as it answered the first.
void Add_Run_Postpositions() {
    for (const Text& word : {Text(U"sisään"), Text(U"puolesta"), Text(U"rinnalle")}) {
        // The test keeps a second run from adding the words again.
        if (!In_Framed_List(Postpositions, word)) {
            // Neighbouring words share one blank, so a list ending in "x" first gets a blank and
            // then "sisään ", while a list already ending in a blank gets no second one.
            if (!Ends_With(Postpositions, U" ")) Postpositions += U" ";
            Postpositions += word + U" ";
        }
    }
}

}  // namespace

void Reset_Run_State() {
    TextBuffers.ReDim(6);
    TextWords = kTextWords;
    TargetIndex = 0;
    SeenWords = U"*";
    PluralNounPos = 0;
    SeenNouns.clear();
    NamesOfText.clear();
    InterruptRequest = 0;
    UnknownWordsSeen = U"*";
    // The run is going on from here until Translate_Text returns, so Esc asks
    // the interrupt question rather than the quit question.
    TranslationRunning = 1;
    // One below the first index, because Reset_Sentence_State adds 1 before a sentence is worked
    // on: the first sentence gets 0, the second 1.
    SentenceIndex = -1;
    // A new text starts with a capital whatever the previous text ended with.
    PrevSentenceLastChar.clear();
    Add_Run_Postpositions();
}

// Sizes the slot arrays anew and puts the auxiliary list back to its constant, undoing changes
// made to it during an earlier run.
void Reset_Run_Arrays() {
    AuxiliaryWords = kAuxiliaryWords;
    SourceCount = 0;
    SourceWords.ReDim(kSlotCount);
    TargetWords.ReDim(kSlotCount);
    GenitiveFlags.ReDim(kSlotCount);
    UnsetSlotFlags.ReDim(kUnsetSlotFlagsSize);
}

void Reset_After_Split() {
    SelectionPos = 1;
    NounsWithArticle = U"*";
    PossessivePronoun = U"its";
}

// Clears what refers to slots of the finished sentence; a position left over would point at an
// unrelated word in the next one. It also advances SentenceIndex, so it must run exactly once for
// each sentence.
void Reset_Sentence_State() {
    GenitiveWordPos = 0;
    CliticAddition.clear();
    PluralSubjectMark = 0;
    SourceCount = 0;
    KiinniTokenPos = 0;
    AdjectivePos = 0;
    PunctuationPos = 0;
    PluralDoneSourcePos = 0;
    TargetIndex = 0;
    SavedPrevPlural = 0;
    QuestionWillPos = 0;
    SuggestionOpening = false;
    NumeralPos = 0;
    NumberWordPos = 0;
    IngDoneSourcePos = 0;
    PluralSubject = 0;
    PrevPlural = 0;
    PrevWordClass = 0;
    WordEntry.clear();
    PrevPendingWord.clear();
    PreferNoun = 0;
    PastFormTense = 0;
    PendingPhrase.clear();
    DeferredVerb.clear();
    ClassCodes.clear();
    // Refilled with blanks rather than cleared, so that the text keeps its fixed length and each
    // tag position stays valid.
    Fill_Text(SlotTags, static_cast<size_t>(kSlotTagsLength), U' ');
    PluralisedPositions = U"*";
    PastDoneSourcePos = 0;
    KeepFirstCapital = false;
    PitaaTokenPos = 0;
    PluralNounPos = 0;
    LastAnalysedWord.clear();
    LastAnalysedPos = 0;
    SentenceIndex += 1;
}

void Reset_Before_First_Word() {
    DashPos = 0;
    PluralSubjectMark = 0;
    CommaCount = 0;
}

// Prepares for the word after SourceIndex, so it runs while the index still stands on the slot
// before that word. Copy_Previous_Word has to come first, as the class, tense, plural and pending
// word it saves are wiped here.
void Reset_Word_State() {
    // With SourceIndex at 4, a dash in slot 5 sets DashPos to 5. Without a dash the earlier
    // position stays, until Reset_Before_First_Word clears it.
    if (SourceWords[SourceIndex + 1] == U"- "sv) DashPos = SourceIndex + 1;
    LookupFound = 0;
    CompoundMode = false;
    IngForm = 0;
    Tense = 0;
    WordClass = 0;
    Plural = 0;
    SekaTokenPos = 0;
    EikaTokenPos = 0;
    WordEntry.clear();
    PendingWord.clear();
    // Only the slot that the next word would fill loses its genitive mark; slots up to TargetIndex
    // keep theirs for later rules.
    GenitiveFlags[TargetIndex + 1] = 0;
    CompoundSplitting2 = 0;
    Headword.clear();
    PreferNoun = 0;
    CompoundSplitting = 0;
}

void Copy_Previous_Word() {
    PrevPendingWord = PendingWord;
    PrevWordClass = WordClass;
    PrevTense = Tense;
    PrevPlural = Plural;
}

void Clear_Stale_Source_Slots() {
    // Needs SourceCount to be final for the sentence: with 6 words, slots from 7 on are emptied,
    // so a look ahead past the end finds no words of a longer earlier sentence.
    SourceWords.Clear_From(SourceCount + 1);
}

}  // namespace quorva
