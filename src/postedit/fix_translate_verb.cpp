// "kääntää" is both "turn" and "translate"; the dictionary gives "turn". In a
// sentence that speaks of a sentence, word, document, text, page or language
// the verb means translating.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "sentence/sentence_state.h"

namespace quorva {

namespace {

// Whether the sentence holds one of the topic words, lower case, singular,
// between blanks. The topic words begin with six different letters, so the
// letter after a blank names the one word that can follow.
bool Speaks_Of_Text(TextView s) {
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != U' ') continue;
        TextView topic;
        switch (s[i + 1]) {
            case U's':
                topic = U"sentence";
                break;
            case U'w':
                topic = U"word";
                break;
            case U'd':
                topic = U"document";
                break;
            case U't':
                topic = U"text";
                break;
            case U'p':
                topic = U"page";
                break;
            case U'l':
                topic = U"language";
                break;
            default:
                continue;
        }
        const TextView rest = s.substr(i + 1);
        if (rest.size() > topic.size() && rest[topic.size()] == U' ' && Starts_With(rest, topic)) return true;
    }
    return false;
}

}  // namespace

void Fix_Translate_Verb() {
    // Nothing changes without a topic word between blanks, a run of letters
    // of its own that the sentence's word filter knows. Every form replaced
    // below holds "urn": without it nothing changes, whatever the tests find.
    if (!Words_Of_Sentence(OutputSentence)
             .May_Hold_Any({U"sentence", U"word", U"document", U"text", U"page", U"language"}))
        return;
    if (!Contains(OutputSentence, U"urn")) return;
    if (!Speaks_Of_Text(OutputSentence)) return;

    if (InStr(LCase(OutputSentence), U" turns ") > 0) {
        OutputSentence = Replace(OutputSentence, U" Turns ", U" Translates ");
        OutputSentence = Replace(OutputSentence, U" turns ", U" translates ");
    }

    // "turned " is sought without a blank before it, so "returned " passes this
    // test too; only " Turned " and " turned " are replaced.
    if (InStr(LCase(OutputSentence), U"turned ") > 0) {
        OutputSentence = Replace(OutputSentence, U" Turned ", U" Translated ");
        OutputSentence = Replace(OutputSentence, U" turned ", U" translated ");
    }
}

}  // namespace quorva
