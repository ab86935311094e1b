// Why a save or a take-over could not be done, for a message box.
#include "lexicon/messages.h"
#include "runtime/channels.h"
#include "shell/shell_state.h"

namespace quorva {

Text File_Problem_Message(const FileProblem& problem) {
    if (problem.kind == FileProblem::Kind::None) return {};
    const int offset = static_cast<int>(problem.kind) - static_cast<int>(FileProblem::Kind::NotAFile);
    Text message = From_Utf8(problem.path) + U": " + MessageTable[kMsgFileProblemFirst + offset];
    // The system's own words on a failed call are in English only.
    if (problem.kind == FileProblem::Kind::Failed && problem.error != 0)
        message += U" (" + From_Utf8(File_Error_Text(problem.error)) + U")";
    return message;
}

}  // namespace quorva
