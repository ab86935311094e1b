// Where a long text is cut into the pieces that runs translate one after
// another. Every cut is a place where one run over the whole text ends a
// sentence all the same, so that, with what a run leaves for the next
// (RunContinuesText), the pieces translate as the whole text does.
#include <string_view>

#include "driver/translate.h"
#include "runtime/fast_find.h"

namespace quorva {

bool PieceStartsInsideSentence = false;
bool PieceEndsInsideSentence = false;
size_t LargePieceCharacters = 64 << 10;
long PieceStartInPane = 0;

namespace {

using namespace std::string_view_literals;

// A piece ends after a line that ends a sentence once it holds this many
// lines.
constexpr size_t kPieceLines = 400;

// A line ends a sentence when its last character, past blanks, tabs, carriage
// returns and closing quotes and brackets, is a full stop, an exclamation
// mark or a question mark; an empty line ends a paragraph.
bool Line_Ends_A_Sentence(TextView line) {
    static constexpr TextView kClosing = U" \t\r\"')]";
    size_t end = line.find_last_not_of(kClosing);
    if (end == TextView::npos) return true;
    Char c = line[end];
    return c == U'.' || c == U'!' || c == U'?';
}

// A character that no step before the sentence split rewrites, or rewrites
// without adding or removing a blank or a sentence end.
bool Is_Plain_Character(Char c) {
    return Is_Letter(c) || Is_Digit(c) || c == U',' || c == U';' || c == U'\'' || c == U'"' || c == U')' ||
           c == U'%' || c == U'/' || c == U'&' || c == U'+' || c == U'=' || c == U'#';
}

// A word the split counts as the text stands: every step before the count
// leaves its blanks and sentence ends as they are. A hyphen counts only
// between two plain characters, an opening bracket only inside a word (a
// blank and a bracket get a blank after them); a few fixed phrases of those
// steps add or take away a blank, and a capital with a comma may become an
// initial with a dot.
bool Is_Plain_Word(TextView word) {
    for (size_t i = 0; i < word.size(); ++i) {
        const Char c = word[i];
        if (c == U'-') {
            if (i == 0 || i + 1 == word.size() || !Is_Plain_Character(word[i - 1]) || word[i + 1] == U'-')
                return false;
            continue;
        }
        if (c == U'(' && i > 0) continue;
        if (!Is_Plain_Character(c)) return false;
    }
    if (word.size() >= 2 && word[0] >= U'A' && word[0] <= U'Z' && word[1] == U',') return false;
    for (TextView phrase : {U"päivitetty"sv, U"he's"sv, U"He's"sv, U"Toista"sv, U"s'"sv})
        if (word.find(phrase) != TextView::npos) return false;
    return word != U"all"sv;
}

// A word ending in a full stop that ends a sentence wherever it stands: two
// letters before the dot (no initial, no number), and none of the
// abbreviations whose dot the split takes away.
bool Ends_Sentence_Surely(TextView word) {
    if (word.size() < 3 || word.back() != U'.') return false;
    TextView letters = word.substr(0, word.size() - 1);
    if (!Is_Letter(letters.back()) || !Is_Letter(letters[letters.size() - 2])) return false;
    if (Ends_With(letters, U"ym"sv) || letters == U"mm"sv) return false;
    return true;
}

// A cut inside the line `line` (which starts where the split starts a
// sentence), at or after `at_least`, or npos. The split ends a sentence
// after a full stop followed by a blank and a capital, and makes a sentence
// of so many words end at the blank after its last word; the words are
// counted here as the split counts them as long as every word since the last
// sentence end is plain. With `complete` false, a cut whose words after it
// are not there yet is not given.
PieceEnd Cut_Inside_Line(TextView line, size_t at_least, bool complete) {
    long words = 0;
    bool counted = true;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(U' ', at);
        if (start == TextView::npos) break;
        size_t end = Find_Char(line, U' ', start);
        if (end == TextView::npos) {
            // The last word of the line: nothing after it to cut at.
            break;
        }
        const TextView word = line.substr(start, end - start);
        at = end;
        if (Ends_Sentence_Surely(word)) {
            const size_t next = line.find_first_not_of(U' ', end);
            if (next == TextView::npos) {
                if (!complete) return {TextView::npos, false};
                break;
            }
            if (Is_Upper(line[next])) {
                if (end >= at_least) return {end, false};
                words = 0;
                counted = true;
                continue;
            }
        }
        if (!counted || !Is_Plain_Word(word)) {
            counted = false;
            continue;
        }
        if (++words >= kMostWordsInSentence) {
            // The blank after the word ends the sentence; the next one goes on.
            if (end >= at_least) return {end, true};
            words = 0;
        }
    }
    return {complete ? line.size() : TextView::npos, false};
}

// The translation of a piece that ends at a line end and is not the last.
// The line breaks of a piece (LF) or of a translation (CR LF): the wide
// search goes from one to the next.
size_t Count_Piece_Line_Breaks(TextView text, bool crlf) {
    size_t count = 0;
    const Char mark = crlf ? U'\r' : U'\n';
    for (size_t at = Find_Char(text, mark); at != TextView::npos; at = Find_Char(text, mark, at + 1))
        if (!crlf || (at + 1 < text.size() && text[at + 1] == U'\n')) ++count;
    return count;
}

void Append_Inner_Piece(Text& out, const Text& translation, size_t lines) {
    TextView kept = translation;
    if (kept.size() >= 2 && kept.substr(kept.size() - 2) == CRLF) kept.remove_suffix(2);
    size_t written = 1 + Count_Piece_Line_Breaks(kept, true);
    out.append(kept);
    out += CRLF;
    for (; written < lines; ++written)
        out += CRLF;
}

}  // namespace

PieceEnd Piece_End(TextView text, size_t from, bool complete) {
    size_t lines = 0;
    size_t at = from;
    while (at < text.size()) {
        const size_t lf = Find_Char(text, U'\n', at);
        const size_t line_end = lf == TextView::npos ? text.size() : lf;
        // A line that makes the piece large is cut inside where it can be.
        if (line_end - from >= LargePieceCharacters) {
            const size_t at_least = at - from >= LargePieceCharacters ? at : from + LargePieceCharacters;
            PieceEnd cut = Cut_Inside_Line(text.substr(at, line_end - at), at_least - at,
                                           complete || lf != TextView::npos);
            if (cut.end == TextView::npos) return cut;
            if (cut.end < line_end - at) return {at + cut.end, cut.inside_sentence};
        }
        if (lf == TextView::npos) return {complete ? text.size() : TextView::npos, false};
        ++lines;
        const TextView line = text.substr(at, lf - at);
        at = lf + 1;
        if (at >= text.size() && complete) return {at, false};
        if ((lines >= kPieceLines && Line_Ends_A_Sentence(line)) || at - from >= LargePieceCharacters)
            return {at, false};
    }
    return {complete ? at : TextView::npos, false};
}

void Append_Piece_Translation(Text& out, const Text& translation, TextView piece, bool last) {
    if (last || piece.empty() || piece.back() != U'\n') {
        out += translation;
        return;
    }
    Append_Inner_Piece(out, translation, Count_Piece_Line_Breaks(piece, false));
}

}  // namespace quorva
