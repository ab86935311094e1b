#include "lexicon/messages.h"

#include "lexicon/word_tables.h"
#include "runtime/channels.h"

namespace quorva {

SafeArray<Text> MessageTable(kMessageTableTop);
Text HelpText1;
Text HelpText2;

namespace {

// A terminator is known by its first five characters alone.
bool Is_Terminator(TextView line, TextView mark) {
    return Left(line, 5) == mark;
}

// Reads lines up to and including the next terminator, or to the end of the
// file, handing each line that is no terminator to `keep`. False when the
// file ended before a terminator.
template <class Keep>
bool Read_Block(TextView mark, Keep keep) {
    Text line;
    while (Line_Input(kMessagesChannel, line)) {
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

void Skip_Block() {
    Read_Block(U"xxxxx", [](const Text&) {});
}

}  // namespace

void Read_Messages_File(bool englishUi) {
    MessageTable.ReDim(kMessageTableTop);
    HelpText1.clear();
    HelpText2.clear();
    // A missing file reads as an empty one: every step below finds no line.
    Open_Channel(kMessagesChannel, MessagesFile, ChannelMode::Input);

    Read_Block(U"zzzzz", [](const Text&) {});  // the word tables and synonyms
    if (englishUi) {
        Read_Message_Block();
        Skip_Block();
    } else {
        Skip_Block();
        Read_Message_Block();
    }
    Read_Block(U"xxxxx", [](const Text& line) { HelpText1 += line + CRLF; });
    Read_Block(U"xxxxx", [](const Text& line) { HelpText2 += line + CRLF; });

    Close_Channel(kMessagesChannel);
}

}  // namespace quorva
