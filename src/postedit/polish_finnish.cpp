// Post-editing of every Finnish sentence that an English-to-Finnish run
// produces: the sentence is trimmed, its first letter put in upper case, and
// one ordered table of fixed replacements mends what the rules leave behind:
// English words left in the sentence (pronouns, possessives, forms of be and
// have, prepositions), misformed Finnish words (consonant gradation, doubled
// or tripled letters, wrong case and verb forms, doubled words), acronyms that
// need capitals or a colon before their case ending, and the marks that the
// English-to-Finnish rules write.
#include <vector>

#include "postedit/post_editing.h"
#include "postedit/replacement_table.h"
#include "sentence/sentence_state.h"
#include "sentence/untranslated_words.h"

namespace quorva {

namespace {

// The words that went through untranslated, where the sentence holds them
// at the start of a word (a case ending may follow), each stands as one
// private character while the table runs, so that no row changes a letter
// of a name or of a word that nothing knows ("Brannn", "Weeee"). `hidden`
// learns what each character stands for.
constexpr Char kFirstHiddenWord = U'\uF000';
constexpr size_t kMostHiddenWords = 0x800;

void Hide_Untranslated_Words(Text& s, std::vector<Text>& hidden) {
    for (const Text& word : UntranslatedWords) {
        for (size_t at = 0; at + word.size() <= s.size() && hidden.size() < kMostHiddenWords;) {
            const size_t found = s.find(TextView(word).substr(1), at + 1);
            if (found == Text::npos) break;
            const size_t start = found - 1;
            const bool word_start = start == 0 || s[start - 1] == U' ';
            if (!word_start || LCase_Char(s[start]) != LCase_Char(word[0])) {
                at = found;
                continue;
            }
            hidden.push_back(s.substr(start, word.size()));
            s.replace(start, word.size(), 1, static_cast<Char>(kFirstHiddenWord + hidden.size() - 1));
            at = start + 1;
        }
    }
}

void Show_Hidden_Words(Text& s, const std::vector<Text>& hidden) {
    for (size_t at = s.size(); at-- > 0;) {
        const Char c = s[at];
        if (c >= kFirstHiddenWord && c < kFirstHiddenWord + hidden.size())
            s.replace(at, 1, hidden[static_cast<size_t>(c - kFirstHiddenWord)]);
    }
}

}  // namespace

void Polish_Finnish() {
    Trim_In_Place(OutputSentence);
    Untranslated_Words_Without_Endings(OutputSentence);
    Acronym_Case_Endings(OutputSentence);
    if (!OutputSentence.empty()) OutputSentence[0] = UCase_Char(OutputSentence[0]);
    static const Replacement_Table table = Prepare_Replacement_Table(Finnish_Table_Rows());
    static thread_local std::vector<Text> hidden;
    hidden.clear();
    if (!UntranslatedWords.empty()) Hide_Untranslated_Words(OutputSentence, hidden);
    Apply_Replacement_Table(OutputSentence, table);
    if (!hidden.empty()) Show_Hidden_Words(OutputSentence, hidden);
    // A mark that opened the sentence was not there to take the capital.
    if (Starts_With(OutputSentence, U"kun ")) OutputSentence[0] = U'K';
}

}  // namespace quorva
