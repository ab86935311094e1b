// The message table and help texts of the user interface, read from the
// messages file "Quorva.mph" in the current UI language.
#pragma once

#include "runtime/safe_array.h"
#include "runtime/text.h"

namespace quorva {

inline const Text MessagesFile = U"Quorva.mph";

// Slots 0 to 1500: slot n holds message n of the current UI language, the
// slot after the last message the block's terminator line; slot 0 and the
// slots after the terminator are empty.
inline constexpr long kMessageTableTop = 1500;
extern SafeArray<Text> MessageTable;

// The English and the Finnish help text, each line followed by CR LF.
extern Text HelpText1;
extern Text HelpText2;

// Fills MessageTable in the UI language that the main window's flag pair
// shows, reads both help texts and sets the main window's captions. A
// missing file leaves the table and help texts empty; nothing is reported.
void Load_Messages();

// The reading part of Load_Messages, without the captions: fills the table
// from the English block (englishUi) or the Finnish one, and both help texts.
void Read_Messages_File(bool englishUi);

// Message numbers beyond the fixed ones of the main window, used by later
// decisions (both blocks hold them).
inline constexpr int kMsgUserDatabaseSaveFailed = 444;   // the pair could not be written
inline constexpr int kMsgEmptyTranslationRefused = 445;  // save refused: no translation
inline constexpr int kMsgBusy = 446;                     // a translation or look-up is running
inline constexpr int kMsgWordOutsideCharacterSet = 447;  // save refused: a letter the files cannot hold
inline constexpr int kMsgTakeOver = 448;                 // an earlier version's pairs were taken over
inline constexpr int kMsgTakeOverPairsAdded = 449;       // "word pairs added" after their number
inline constexpr int kMsgTakeOverFailed = 450;           // an earlier database could not be taken over
// Why a save or a take-over failed, after the file's name, in the order of
// FileProblem::Kind from NotAFile to Failed.
inline constexpr int kMsgFileProblemFirst = 451;
inline constexpr int kMsgTakeOverPairsLeftOut = 458;  // "word pairs left out" after their number
inline constexpr int kMsgTranslationStopped = 460;       // "stopped after sentence %1"
inline constexpr int kMsgWordNotFound = 461;             // the dictionary window's listing of an unknown word
inline constexpr int kMsgFindWindowTitle = 462;          // the find-and-replace window's title
inline constexpr int kMsgFindLabel = 463;                // the label of the find box
inline constexpr int kMsgReplaceLabel = 464;             // the label of the replace box
inline constexpr int kMsgPairSaved = 465;                // "saved: %1 = %2" under the user-databases boxes
inline constexpr int kMsgTakeOverPairAdded = 466;        // "word pair added" after the number 1
inline constexpr int kLastMessageNumber = 466;

}  // namespace quorva
