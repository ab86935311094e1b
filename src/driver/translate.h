// The translation driver: one run from SourceText to the stored translations
// (Translate_Text), and the layout of those translations into the target pane
// (Show_Translation), with the steps they are made of.
#pragma once

#include <vector>

#include "runtime/safe_array.h"
#include "runtime/text.h"

namespace quorva {

// Translates SourceText: resets the run state, reads the user database of the
// source language, opens the target language's entry file, splits the text
// into sentences and translates them one by one into Translations. In
// single-word mode (the dictionary window) it looks the one word up and
// returns before the rule chain.
void Translate_Text();
// Set while a run translates the next piece of a text whose earlier pieces
// the runs before it translated (the headless filter's pieces of a long
// input): the run keeps what the text so far left for its later sentences
// (the nouns and words met, the unknown words listed, the end of the last
// sentence, the possessive pronoun, the last sentence's target slots), so
// that the translation does not depend on where a piece ends.
extern bool RunContinuesText;

// A long text (the window's pane, the headless filter's input) is translated
// in pieces, one run each, going on from the run before (RunContinuesText).
// A piece ends at a line end once it is large or has many lines, and inside a
// very long line where one run over the whole text ends a sentence all the
// same: after a full stop that surely ends one, or at the blank where the
// split ends a sentence of too many words. `end` is one past the piece (npos
// when `complete` is false and the text given does not reach the piece's
// end yet); `inside_sentence` when the piece ends at a sentence of too many
// words, which the next piece goes on with.
struct PieceEnd {
    size_t end;
    bool inside_sentence;
};
PieceEnd Piece_End(TextView text, size_t from, bool complete = true);
// The size from which a piece ends at any cut: 64 K characters (tests make
// it small, to cut a short text into many pieces).
extern size_t LargePieceCharacters;
// Appends the translation of `piece` to the translation of the pieces before
// it: a piece that ends at a line end and is not the last closes with
// exactly one line break, and a line that the translation lost still gets
// its (empty) line, so the next piece starts on the line where its source
// does; a piece that ends inside a line is followed on the same line.
void Append_Piece_Translation(Text& out, const Text& translation, TextView piece, bool last);
// Set with RunContinuesText for a piece that goes on with a sentence of too
// many words that the piece before began, and for a piece that ends inside
// one: the sentences on either side of the cut are those of one run.
extern bool PieceStartsInsideSentence;
extern bool PieceEndsInsideSentence;
// Where the piece that a run translates starts in the source pane (the
// window's pieces of a large pane; 0 for a run over the whole pane), so that
// the caret that shows the progress goes on through the pane.
extern long PieceStartInPane;
// The days and months of one digit that the source text of the run writes as
// dates ("12.8."), as the splitter leaves them ("12:8"): only these come back
// as dates in the translation, so a score or a ratio written with a colon
// ("3:1") stays as it is.
extern std::vector<Text> DayMonthDatesOfRun;
// A sentence of more words than its slots hold ends after this many words.
constexpr long kMostWordsInSentence = 400;
// Lays every translation into the text in place of its source sentence and
// writes the result into the empty pane. The sentences that the run laid in
// already (Lay_In_Translated_Sentences) are not laid again.
void Show_Translation();
// Show_Translation in two steps: the layout, which picks the target pane (the
// empty one) and returns the text it would get, and the writing of a text
// into the target pane. A pane translated in pieces lays out each piece and
// writes the whole result once.
Text Lay_Out_Translation();
void Show_In_Target_Pane(Text&& translation);
// The layout of a run, sentence by sentence as the run translates them:
// Start_Layout prepares the layout text after the split, and
// Lay_In_Translated_Sentences lays every sentence up to `last` (whose
// translations are final) into the result, then lets go of their source,
// layout form and translation.
// Keep_Split_Form keeps the split's form of sentence `i` (and of any sentence
// before it not kept yet) before the preparation changes the source sentence
// in place; the layout reads a sentence that no preparation reached from the
// source sentence itself, so the split's text is held once, not twice.
void Start_Layout();
void Keep_Split_Form(long i);
// The sentences laid in translated since the window's command set it to 0,
// and whether a stopped run left sentences untranslated: the layout of a
// stopped run ends after its last translated sentence, and the window says
// after which one it stopped.
extern long SentencesTranslated;
extern bool TranslationStopped;
void Lay_In_Translated_Sentences(long last);

// Marks the sentence ends of the working text TextBuffers(1), keeps the layout
// copy in TextBuffers(4) and fills SourceSentences, Translations and
// LastSentenceIndex. LayoutSentences is sized for the sentences and filled
// only as Keep_Split_Form keeps them.
void Split_Sentences();
// 1 for a sentence that goes on from the one before it: the split cut a
// sentence too long for the slots there. The cut adds no sentence mark: the
// part before it ends without the closing dot, and this one keeps the letter
// case of its first word. 2 for the clause after a colon, which the split
// translates on its own: the part before it ends with the colon, and this
// one starts in small letters where its source does.
constexpr long kAfterColon = 2;
// Follows the sentence mark after such a colon in the marked text (and in
// the layout text, which drops it).
constexpr Char kAfterColonMark = U'\uE002';
extern SafeArray<long> SentenceGoesOn;
// A dash with a blank on each side (an en dash, an em dash or a hyphen) stands
// between two parts of one sentence, and an en dash without blanks joins two
// words or numbers ("Helsinki–Turku", "2–1"): each is held as a private
// character from the start of the run, so that no replacement of the split
// takes it for a sentence end or a hyphen or drops it, and released in the
// layout.
void Hold_Dashes(Text& text);
void Release_Held_Dashes(Text& text);
// Takes the quotation marks and held dashes off the sentence about to be
// prepared (a dash leaves a comma), and puts them back into its translation
// at the edges of the words they stood by.
void Take_Off_Sentence_Marks(Text& sentence);
void Put_Back_Sentence_Marks(Text& translation);
// Joins the target slots of the sentence into OutputSentence.
void Build_Sentence();
// Moves quotes, dashes and punctuation off the current token, copies tokens
// that are not words through, and joins a few fixed Finnish patterns.
void Join_Tokens();

}  // namespace quorva
