// "kääntää" is both "turn" and "translate"; the dictionary gives "turn". In a
// sentence that speaks of a sentence, word, document, text, page or language
// the verb means translating.
#include "postedit/post_editing.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Fix_Translate_Verb() {
    // The topic words count only in lower case, singular, between blanks.
    long topic = InStr(OutputSentence, U" sentence ");
    for (TextView word : {U" word ", U" document ", U" text ", U" page ", U" language "}) {
        if (topic != 0) break;
        topic = InStr(OutputSentence, word);
    }

    long verb = InStr(LCase(OutputSentence), U" turns ");
    if (topic > 0 && verb > 0) {
        OutputSentence = Replace(OutputSentence, U" Turns ", U" Translates ");
        OutputSentence = Replace(OutputSentence, U" turns ", U" translates ");
    }

    // "turned " is sought without a blank before it, so "returned " passes this
    // test too; only " Turned " and " turned " are replaced.
    verb = InStr(LCase(OutputSentence), U"turned ");
    if (topic > 0 && verb > 0) {
        OutputSentence = Replace(OutputSentence, U" Turned ", U" Translated ");
        OutputSentence = Replace(OutputSentence, U" turned ", U" translated ");
    }
}

}  // namespace quorva
