// The user's own database of a run: the lines "word{d}translation" of
// "Finnish.oma" or "English.oma".
//
// The file is read once and kept while it is unchanged on disk (the same
// file, size and time of change), so a translation pays one look at the
// file's stamp, not a new reading. What is kept is about the file's size: the
// first entry line of each word (no look-up reads another), as the file's own
// bytes, and a table of their positions.
//
// Reading: CR LF, a lone LF and a lone CR all end a line; a byte-order mark
// is dropped; a file that is valid UTF-8 is read as UTF-8 (a text editor's
// save), any other as Windows-1252. A line that is not a well-formed entry
// (no word, no "{d}" class mark, an empty translation, a brace or a line break
// in the word or the translation, a comma in the word) is left out, so that no
// markup can ever be copied into a translation.
#pragma once

#include <string_view>

#include "runtime/text.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Makes the file `name` of the program's folder the database of the run,
// keeping the one read before while the file is unchanged. A missing file
// gives no database; so does one that cannot be read (no permission, a FIFO
// or a folder in its place), which is named once on standard error.
void Load_User_Database(TextView name);
// The bytes of a file, as Load_User_Database reads them, as the database.
void Set_User_Database_Bytes(std::string_view bytes);
// A text as the database; the empty text gives none.
void Set_User_Database(TextView contents);

// The well-formed entry lines of `contents`, each led by CR LF, with CR LF
// after the last: what the reading keeps of a file, duplicates aside.
Text Clean_User_Database(TextView contents);

// Whether the database of the run holds an entry line: set with the
// database, so that the probe of a run without one is a test in place.
extern bool UserDatabaseHoldsLines;

// True when Find_User_Entry finds no word at all (no database of the run,
// an empty one, and no text in TextBuffers(2)).
inline bool User_Database_Is_Empty() {
    return !UserDatabaseHoldsLines && TextBuffers[2].empty();
}

// Find_User_Entry for a database that is not empty.
long Search_User_Entry(TextView word);

// A position (above 0) of the first entry of `word`, for User_Entry_Line;
// 0 when the word has no entry. Text that a caller put into TextBuffers(2)
// itself is searched instead, as InStr(TextBuffers(2), LF & word & "{")
// finds the line break before the entry.
inline long Find_User_Entry(TextView word) {
    return User_Database_Is_Empty() ? 0 : Search_User_Entry(word);
}
// The entry line at a position that Find_User_Entry gave, without its line
// break.
Text User_Entry_Line(long position);

}  // namespace quorva
