#include "lexicon/messages.h"

#include <memory>
#include <string>
#include <string_view>

#include "lexicon/word_tables.h"
#include "runtime/channels.h"

namespace quorva {

SafeArray<Text> MessageTable(kMessageTableTop);
Text HelpText1;
Text HelpText2;

namespace {

// A terminator is known by its first five characters alone. The marks are
// ASCII, which Windows-1252 stores as the same bytes, and no other byte
// decodes to an ASCII character: the test reads a line's bytes as well as
// its text.
bool Is_Terminator(TextView line, TextView mark) {
    return line.substr(0, 5) == mark;
}
bool Is_Terminator(std::string_view line, std::string_view mark) {
    return line.substr(0, 5) == mark;
}

// Reads lines up to and including the next terminator, or to the end of the
// file, handing the bytes of each line that is no terminator to `keep`.
// False when the file ended before a terminator.
template <class Keep>
bool Read_Block(std::string_view mark, Keep keep) {
    std::string_view line;
    while (Line_Input_Bytes(kMessagesChannel, line)) {
        if (Is_Terminator(line, mark)) return true;
        keep(line);
    }
    return false;
}

// Reads a message block into MessageTable from slot 1; the terminator is
// stored in the slot after the last message. Slots past the table's end are
// dropped.
void Read_Message_Block() {
    Text line;
    long slot = 1;
    while (Line_Input(kMessagesChannel, line)) {
        MessageTable[slot++] = line;
        if (Is_Terminator(line, U"xxxxx")) break;
    }
}

// Moves past the next line that begins with `mark`, or to the end of the
// file, as Read_Block does without keeping a line: the mark is searched for
// in the file's bytes, and a hit counts where a line begins (right after
// the lines read so far, or after a CR or LF), instead of splitting every line
// of the long sections before it.
void Skip_Past_Line_Starting(std::string_view mark) {
    size_t from = 0;
    const std::shared_ptr<const FileBytes> contents = Take_Rest_Of_Channel(kMessagesChannel, from);
    if (!contents) return;
    const std::string_view bytes = *contents;
    for (size_t at = bytes.find(mark, from); at != std::string_view::npos; at = bytes.find(mark, at + 1)) {
        if (at != from && bytes[at - 1] != '\r' && bytes[at - 1] != '\n') continue;
        std::string_view line;
        Seek_Channel(kMessagesChannel, static_cast<long>(at) + 1);
        Line_Input_Bytes(kMessagesChannel, line);
        return;
    }
}

void Skip_Block() {
    Read_Block("xxxxx", [](std::string_view) {});
}

// Reads a block of help text: its lines, each with CR LF, decoded at once.
Text Read_Help_Block() {
    std::string bytes;
    Read_Block("xxxxx", [&bytes](std::string_view line) {
        bytes += line;
        bytes += "\r\n";
    });
    return From_Cp1252(bytes);
}

}  // namespace

void Read_Messages_File(bool englishUi) {
    MessageTable.ReDim(kMessageTableTop);
    HelpText1.clear();
    HelpText2.clear();
    // A missing file reads as an empty one: every step below finds no line.
    Open_Channel(kMessagesChannel, MessagesFile, ChannelMode::Input);

    Skip_Past_Line_Starting("zzzzz");  // the word tables and synonyms
    if (englishUi) {
        Read_Message_Block();
        Skip_Block();
    } else {
        Skip_Block();
        Read_Message_Block();
    }
    HelpText1 = Read_Help_Block();
    HelpText2 = Read_Help_Block();

    Close_Channel(kMessagesChannel);
}

}  // namespace quorva
