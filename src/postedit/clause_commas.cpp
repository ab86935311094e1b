// Finnish puts a comma before every subordinate clause; English does not
// before "that" ("He said that the game was good", from "Hän sanoi, että
// peli oli hyvä") nor around a relative clause that tells which thing is
// meant ("The book which is on the table is mine", from "Kirja, joka on
// pöydällä, on minun"). A relative clause after a name or a pronoun only
// adds to what is known and keeps its commas ("Frank, who lives here, ...").
#include <algorithm>
#include <vector>

#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The words of `s`, each with where it starts; a comma is a word of its own
// (but for the decimal comma of a number).
// A word or a mark of the sentence, read where it stands (the sentence is
// not changed while its pieces are read).
struct Piece {
    TextView word;
    size_t at = 0;
};

// The pieces of `s`, into a list kept from sentence to sentence.
const std::vector<Piece>& Pieces_Of(const Text& s) {
    static thread_local std::vector<Piece> pieces;
    pieces.clear();
    const TextView text = s;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == U',' && i > 0 && Is_Digit(s[i - 1]) && i + 1 < s.size() && Is_Digit(s[i + 1])) {
            // A comma between digits is the decimal comma of a number.
            ++i;
        } else if (s[i] == U',') {
            pieces.push_back({U",", i});
            ++i;
        } else if (Is_Letter(s[i]) || s[i] == U'\'' || s[i] == U'-') {
            size_t end = i;
            while (end < s.size() && (Is_Letter(s[end]) || s[end] == U'\'' || s[end] == U'-'))
                ++end;
            pieces.push_back({text.substr(i, end - i), i});
            i = end;
        } else {
            // Digits and other marks stand as words that match nothing.
            if (s[i] != U' ') pieces.push_back({text.substr(i, 1), i});
            ++i;
        }
    }
    return pieces;
}

// The source token before token k is a comma (the tokens hold their
// blanks: ", ").
bool Comma_Before(long k) {
    for (long j = k - 1; j >= 1; --j) {
        const Text& token = SourceWords[j];
        if (token.find_first_not_of(U' ') == Text::npos) continue;
        return token[token.find_first_not_of(U' ')] == U',';
    }
    return false;
}

// A Finnish comma followed by the conjunction "että" in one of its forms
// ("ettei": that ... not).
bool Source_Has_That_Clause() {
    for (long k = 2; k <= SourceCount; ++k)
        if (Starts_With_Lower(SourceWords[k], U"ett") && Comma_Before(k)) return true;
    return false;
}

// A Finnish comma followed by a form of the relative "joka" or "jotka".
bool Source_Has_Relative_Clause() {
    for (long k = 2; k <= SourceCount; ++k) {
        if (!Comma_Before(k)) continue;
        // The token joining may have taken the verb with it ("jolla on").
        Text word = LCase(SourceWords[k]);
        if (const size_t blank = Find_Char(word, U' '); blank != Text::npos) word.resize(blank);
        if (word.size() >= 4 && Starts_With(word, U"jo") &&
            In_List_Lower(
                word,
                U" joka jonka jota jossa josta johon jolla jolta jolle jona joksi jotka joiden joita "
                U"joissa joista joihin joilla joilta joille joina joiksi "))
            return true;
    }
    return false;
}

// The word stands in the source as it is (a name goes through untranslated).
bool Is_Source_Word(TextView word) {
    const LowerCaseWord lower(word);
    for (long k = 1; k <= SourceCount; ++k)
        if (Starts_With_Lower(SourceWords[k], lower)) return true;
    return false;
}

// Words after the comma that closes a relative clause which begin a clause
// of their own, so the comma stays.
constexpr RuleList kClauseOpeners =
    U" and but or nor so because although though if when while where which who whom whose that as since "
    U"until unless whether then yet however before after ";

// Words before the comma that are no common noun: the clause after them
// adds to what is known ("them, who ...") or belongs to the whole clause.
constexpr RuleList kNotACommonNoun =
    U" i me you he him she her it we us they them this that these those one ones all both each which "
    U"who whom what there here so too also now then still again yet etc ";

constexpr RuleList kPrepositionsBeforeARelative =
    U" in on at to from with of about by for into under over through ";

}  // namespace

void Commas_Before_That_Clauses(Text& s) {
    // Every change is made on "that" as a word of its own.
    if (!Words_Of_Sentence(s).May_Hold(U"that") || Find_Text(s, U", that"sv) == Text::npos ||
        !Source_Has_That_Clause())
        return;
    // "therefore, that" is the cause ("siksi, että": because), except after
    // a verb of saying, where it is the conclusion ("Sanon siksi, että": I
    // therefore say that); "so, that" is the aim or the result ("niin,
    // että": so that).
    for (size_t at = Find_Text(s, U" therefore, that "sv); at != Text::npos;
         at = Find_Text(s, U" therefore, that "sv, at + 1)) {
        size_t start = at;
        while (start > 0 && Is_Letter(s[start - 1]))
            --start;
        if (In_List_Lower(
                s.substr(start, at - start),
                U" say says said tell tells told think thinks thought believe believes mean means "))
            continue;
        s.replace(at, 17, U" because ");
    }
    Replace_In_Place(s, U" so, that ", U" so that ");
    for (size_t at = Find_Text(s, U", that"sv); at != Text::npos; at = Find_Text(s, U", that"sv, at)) {
        const size_t after = at + 6;
        if (after < s.size() && Is_Letter(s[after])) {
            ++at;
            continue;
        }
        s.erase(at, 1);
    }
}

void Restrictive_Relative_Clauses(Text& s) {
    // "mikä" after a comma refers to the whole clause before it ("..., mikä
    // on hyvä": which is good), where the question word reads "what".
    // The sentence's words are read once; only the change below makes them
    // be read again.
    const Word_Filter* held = &Words_Of_Sentence(s);
    if (held->May_Hold(U"what") && Find_Text(s, U", what is "sv) != Text::npos) {
        for (long k = 2; k <= SourceCount; ++k) {
            if (!Lower_Is(SourceWords[k], U"mikä") || !Comma_Before(k)) continue;
            Replace_In_Place(s, U", what is ", U", which is ");
            held = &Words_Of_Sentence(s);
            break;
        }
    }
    // Every relative word below opens with "wh", in either case: a sentence
    // without those letters side by side has no clause to look for.
    if (!held->May_Hold_Any({U"which", U"who", U"whom", U"whose", U"where"})) return;
    bool wh = false;
    for (size_t i = 0; i + 1 < s.size() && !wh; ++i)
        wh = LCase_Char(s[i]) == U'w' && LCase_Char(s[i + 1]) == U'h';
    if (!wh || !Holds_Char(s, U',') || !Source_Has_Relative_Clause()) return;
    const std::vector<Piece>& pieces = Pieces_Of(s);
    // The commas to drop, from the right at the end so the places hold.
    std::vector<size_t> drop;
    for (size_t k = 1; k + 1 < pieces.size(); ++k) {
        if (pieces[k].word != U","sv) continue;
        size_t relative = k + 1;
        if (In_List_Lower(pieces[relative].word, kPrepositionsBeforeARelative) &&
            relative + 1 < pieces.size())
            ++relative;
        const LowerCaseWord relative_word(pieces[relative].word);
        if (!In_List_Lower(relative_word, U" which who whom whose where ")) continue;
        // The word before is a common noun: lower case unless it opens the
        // sentence, of letters, not a pronoun nor a function word.
        const TextView before = pieces[k - 1].word;
        // A capital at the start is a common noun's only where the word is
        // translated: a name goes through as the source has it ("Pekka,
        // joka asuu Turussa": Pekka, who lives in Turku).
        const bool capital = before[0] != LCase_Char(before[0]);
        if (before.size() < 3 || !Is_Letter(before[0]) || (capital && (k > 1 || Is_Source_Word(before))) ||
            In_List_Lower(before, kNotACommonNoun))
            continue;
        drop.push_back(pieces[k].at);
        // The comma that closes the clause goes where the main clause goes
        // on; before a word that opens a clause of its own it stays.
        for (size_t j = relative + 1; j < pieces.size(); ++j) {
            const TextView word = pieces[j].word;
            if (word == U"."sv || word == U"?"sv || word == U"!"sv || word == U";"sv || word == U":"sv ||
                word == U"\""sv)
                break;
            if (word != U","sv) continue;
            if (j + 1 < pieces.size() && !In_List_Lower(pieces[j + 1].word, kClauseOpeners) &&
                pieces[j + 1].word != U"\""sv)
                drop.push_back(pieces[j].at);
            break;
        }
    }
    std::sort(drop.begin(), drop.end());
    drop.erase(std::unique(drop.begin(), drop.end()), drop.end());
    for (auto at = drop.rbegin(); at != drop.rend(); ++at)
        s.erase(*at, 1);
}

}  // namespace quorva
