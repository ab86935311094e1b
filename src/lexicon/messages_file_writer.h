// Builds the text of the messages file "Quorva.mph" from its readable
// sources: the word-table parts (scrambled here with the reader's constants),
// the synonym lines, the two message blocks and the two help texts. Used by
// the build's data tool and by tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/text.h"

namespace quorva {

using Lines = std::vector<Text>;

struct MessagesFileSources {
    // Plain lines of the word-table parts 2 to 25, each ending with the
    // part's terminator line; a part that is absent is written in its
    // minimal well-formed form.
    std::map<int, Lines> TableParts;
    Lines Synonyms;
    // Line n - 1 holds message n.
    Lines EnglishMessages;
    Lines FinnishMessages;
    Lines EnglishHelp;
    Lines FinnishHelp;
};

// The smallest well-formed content of a word-table part: its terminator, and
// where the readers rely on alignment (the paradigms and their endings) the
// padding that keeps every slot in place.
Lines Minimal_Table_Part(int part);

// The messages file as lines (CR LF between them on disk). False, with the
// reason in `error`, when a source breaks a rule of the format that the
// readers rely on.
bool Build_Messages_File(const MessagesFileSources& sources, Lines& file, std::string& error);

// The bytes of the file: Windows-1252, every line ended by CR LF. False when
// a character has no Windows-1252 code.
bool Encode_Messages_File(const Lines& file, std::string& bytes, std::string& error);

// Reads numbered message lines "N<tab>text" (blank lines and lines starting
// with "#" are skipped; numbers rise strictly) into a block where message n
// is line n - 1; numbers without a line get `filler`.
bool Parse_Numbered_Messages(const Lines& source, TextView filler, Lines& block, std::string& error);

}  // namespace quorva
