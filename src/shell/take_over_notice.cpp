// The window's word on the take-over at start: which word pairs of an
// earlier version's databases beside the program went into the user's
// folder, and which databases could not be taken over.
#include "lexicon/messages.h"
#include "runtime/folders.h"
#include "shell/shell_state.h"
#include "ui/services.h"

namespace quorva {

void Show_Take_Over_Notice() {
    Text lines;
    bool failed = false;
    for (const TakeOverNote& note : Take_Over_Notes()) {
        const Text old_path = From_Utf8(note.old_path);
        if (note.kind == TakeOverNote::Kind::Failed) {
            lines += CRLF + old_path + U": " + MessageTable[kMsgTakeOverFailed];
            const Text cause = File_Problem_Message(note.problem);
            if (!cause.empty()) lines += CRLF + U"  " + cause;
            failed = true;
            continue;
        }
        if (note.pairs > 0) {
            const int added = note.pairs == 1 ? kMsgTakeOverPairAdded : kMsgTakeOverPairsAdded;
            lines += CRLF + CStr(note.pairs) + U" " + MessageTable[added] + U": " + old_path + U" \u2192 " +
                     From_Utf8(note.new_path);
        }
        if (note.left_out > 0) {
            lines +=
                CRLF + CStr(note.left_out) + U" " + MessageTable[kMsgTakeOverPairsLeftOut] + U": " + old_path;
            failed = true;
        }
    }
    Take_Over_Notes().clear();
    if (lines.empty()) return;
    MsgBox(MessageTable[kMsgTakeOver] + CRLF + lines, vbOKOnly + (failed ? vbExclamation : vbInformation));
}

}  // namespace quorva
