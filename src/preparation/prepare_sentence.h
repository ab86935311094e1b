// Sentence preparation: normalises SourceSentences(SentenceIndex) and splits
// it into word and separator tokens in SourceWords, setting SourceCount.
//
// The sentence is cleaned as a whole, split on blanks and walked one piece at
// a time. Each pass appends the piece as the current token (the token in slot
// SourceCount) and runs three ordered rule lists on it, which join
// multi-word expressions into one token, split contractions, move
// punctuation into the separator slots and rewrite single words; the pass
// ends by writing the separator that follows the token.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "lexicon/word_lists.h"
#include "runtime/fast_find.h"
#include "runtime/text.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Prepare_Sentence();

// A sentence of more pieces than its slots hold is prepared in parts: the
// first call stops where the slots run out and leaves the rest of its pieces
// for the next part; this call prepares that next part from the same pieces,
// the sentence cleaned once. True when a part was prepared.
bool Prepare_Next_Part_Of_Sentence();
// Pieces of the sentence are left for a next part.
bool Sentence_Has_Next_Part();

// The working state and vocabulary of one preparation. Everything here lives
// for one call of Prepare_Sentence (ParenPos excepted) and is read only by
// the rule lists.
namespace preparation {

// The working copy of the sentence and its pieces. A rule may rewrite a piece
// that the loop has still to read.
extern Text SentenceText;
extern std::vector<Text> SplitTokens;
// A question "missä koira on?" whose "on" moved next to the question word:
// the noun after it is the known subject ("Where is the dog?"), which the
// English polish reads. Cleared at the start of every preparation.
extern bool QuestionVerbMoved;
// The separator the closing step writes after the current token: " " at the
// start of every pass.
extern Text PassSeparator;
// Position of the first ")" in the current token, set in every pass.
extern long ParenPos;

// Remembered positions: the slot of the last token that was a given word, 0
// for none. A marker rule sets one; a join rule that finds it set rewrites
// the remembered slot.
extern long EiPos, OnPos, OnPos2, OliPos, OlisiPos, OlisiVoinutPos, EtteiPos, EiOlePos, EiVoiPos;
extern long EivatPos, EivatPos2, EikoPos, NegVerbPos, OlenPos, IsPos, ModalPos, OvatPos, OllutPos;
extern long EdesPos, AinaPos, JaPos, MitaPos, MihinPos, LahellaPos, PitiPos, PitaaPos, PitaisiPos;
extern long OtaPos, OttaaPos, OttiPos, TekeePos, TekiPos, KavivatPos, HyokkaaPos, LaittaaPos;
extern long JattaaPos, JattaaPos2, JattaaPos3, KaivataPos, AstuuPos, PeriPos, SytyttaaPos, VetaaPos;
extern long VetiPos, KaataaPos, NostaaPos, MaksaaPos, PelastaaPos, KirjataPos, KutsuPos, PaasePos;
extern long PaasiPos, PaastaPos, PaastiinPos, PyytamaanPos, SaadaPos, PhraseVerbPos;

// The highest slot filled since preparation last cleared the slots.
extern long HighestPreparedSlot;

// Every remembered position of the call back to 0 (the sentence-state
// globals PitaaTokenPos, EikaTokenPos and SekaTokenPos too).
void Reset_Remembered_Positions();

// ---- token operations -------------------------------------------------------
// The current token is the token in slot SourceCount; the separator before it
// is slot SourceCount - 1 and the previous word slot SourceCount - 2.

// SourceCount + 1; the new slot gets `text`.
void Append_Token(TextView text);
// The current slot gets `first`, then `separator` and `second` are appended;
// `second` is the current token from here on.
void Split_Token(TextView first, TextView separator, TextView second);
// Gives up the current token and the separator before it: the previous word
// is the current token from here on, and later appends overwrite both slots.
void Drop_Token();
// The previous word's slot gets `text`, then the current token is dropped.
void Merge_Into_Previous(TextView text);
// Slot `position` gets `text`, the position is cleared, and the current token
// is dropped.
void Join_To_Position(long& position, TextView text);
void Remember_Position(long& position);
void Clear_Position(long& position);
// Slot `slot` gets the empty text; the slot stays in the sentence.
void Empty_Slot(long slot);
// The current token and the previous word change places.
void Swap_With_Previous();
// Gives up the current token's slot and ends the pass at once: no later rule
// runs and no separator is written, so the next piece takes the slot.
void Skip_To_Next_Element();

// ---- slot access and word tests --------------------------------------------------
// Every rule tests the current token, a few hundred tests a token: these are
// forced inline, slot access included, so that a test that fails costs a
// length comparison and no call.
[[gnu::always_inline, gnu::flatten]] inline Text& Token() {
    return SourceWords[SourceCount];
}
[[gnu::always_inline, gnu::flatten]] inline Text& Previous_Word() {
    return SourceWords[SourceCount - 2];
}
[[gnu::always_inline, gnu::flatten]] inline Text& Separator_Before() {
    return SourceWords[SourceCount - 1];
}
[[gnu::always_inline, gnu::flatten]] inline Text& Slot(long slot) {
    return SourceWords[slot];
}
// The current token is exactly `word`. Rules pass literals, whose length is
// known here without counting.
template <size_t N>
[[gnu::always_inline]] inline bool Is(const char32_t (&word)[N]) {
    const Text& token = Token();
    return token.size() == N - 1 && std::char_traits<char32_t>::compare(token.data(), word, N - 1) == 0;
}
// `word` occurs as an entry of a blank-framed list; an empty word is in none.
bool In_Words(TextView word, TextView list);
template <size_t N>
inline bool In_Words(TextView word, const char32_t (&list)[N]) {
    return In_Words(word, TextView(list, N - 1));
}
// The words of a rule list that `Is` and `Lower_Is` compare the current token
// with, kept as their lengths with their first and last letters. A run of
// rules that each test the token against such a word is skipped as a whole
// when May_Be says the token is none of them: none of those rules could fire,
// so none changes the token either. Where a rule may have changed the token,
// the next run asks again. Upper and lower case of a letter below U+0100
// share their low five bits, so a token is kept whatever its case; a token
// that begins or ends with a character from U+0100 up is always kept.
class Word_Gate {
  public:
    constexpr Word_Gate() = default;
    constexpr Word_Gate(std::initializer_list<TextView> words) {
        for (TextView word : words)
            Add(word);
    }
    constexpr void Add(TextView word) {
        if (word.empty() || word.front() >= 0x100 || word.back() >= 0x100) return;
        const size_t bit = Bit(word);
        bits_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
    // The entries of a blank-framed list.
    static constexpr Word_Gate Of_List(TextView list) {
        Word_Gate gate;
        size_t start = 0;
        while (start < list.size()) {
            size_t blank = list.find(U' ', start);
            if (blank == TextView::npos) blank = list.size();
            gate.Add(list.substr(start, blank - start));
            start = blank + 1;
        }
        return gate;
    }
    // False only when the token is none of the words, in any case.
    [[gnu::always_inline]] bool May_Be(TextView token) const {
        if (token.empty()) return false;
        if (token.front() >= 0x100 || token.back() >= 0x100) return true;
        const size_t bit = Bit(token);
        return (bits_[bit / 64] >> (bit % 64)) & 1;
    }

  private:
    static constexpr size_t kLengths = 32;
    static constexpr size_t Bit(TextView word) {
        const size_t length = word.size() < kLengths ? word.size() : kLengths - 1;
        return (length * 32 + (word.front() & 31)) * 32 + (word.back() & 31);
    }
    uint64_t bits_[kLengths * 32 * 32 / 64] = {};
};

// A blank-framed list with the gate of its entries. A word without a blank is
// in the list only as one of its entries, so a word that the gate rules out
// is not searched for. A word with a blank inside is in the list only as a
// run of neighbouring entries: it begins with a character that follows a
// blank of the list and ends with one that comes before a blank. Those
// characters are kept as the gate keeps them (upper and lower case alike, a
// character from U+0100 up always kept), so most words are ruled out without
// reading them for a blank.
struct Gated_List {
    TextView list;
    Word_Gate gate;
    uint32_t starts = 0;  // low five bits of the characters after a blank
    uint32_t ends = 0;    // low five bits of the characters before a blank
    constexpr explicit Gated_List(TextView words) : list(words), gate(Word_Gate::Of_List(words)) {
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i] == U' ') starts |= uint32_t{1} << (words[i + 1] & 31);
            if (words[i + 1] == U' ') ends |= uint32_t{1} << (words[i] & 31);
        }
    }
    [[gnu::always_inline]] bool May_Hold(TextView word) const {
        if (gate.May_Be(word)) return true;
        return !word.empty() && Kept(starts, word.front()) && Kept(ends, word.back()) &&
               Holds_Char(word, U' ');
    }

  private:
    static constexpr bool Kept(uint32_t mask, Char c) { return c >= 0x100 || ((mask >> (c & 31)) & 1); }
};
inline bool In_Words(TextView word, const Gated_List& list) {
    return list.May_Hold(word) && In_Words(word, list.list);
}

// The text begins with one of PunctuationChars, as
// `Find_Text(PunctuationChars, s.substr(0, 1)) != npos` answers. Most tokens
// begin with an ASCII letter or digit, which neither direction's list holds
// (a test checks both): those are answered without a search of the list.
inline bool Begins_With_Punctuation(TextView s) {
    if (s.empty()) return false;
    const Char c = s[0];
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return false;
    return Find_Text(PunctuationChars, s.substr(0, 1)) != TextView::npos;
}

// Every word that the rules of each list compare the current token with.
extern const Word_Gate kFirstListWords;
extern const Word_Gate kMiddleListWords;
// The words of single runs of the middle list's word tests.
extern const Word_Gate kMiddleOpeningWords;
extern const Word_Gate kMiddleMarkerWords;
extern const Word_Gate kMiddleJoinWords;
extern const Word_Gate kFinalListWords;
// The words of the final list's run of negation and auxiliary joins.
extern const Word_Gate kFinalJoinWords;

// ---- the three rule lists, run in this order in every pass ------------------------
// False when a rule ended the pass early.
bool Apply_First_Token_Rules();
void Apply_Middle_Token_Rules();
void Apply_Final_Token_Rules();

// ---- the verb-and-particle table ------------------------------------------------------
// The first word of the clause that the table knows as a verb is remembered.
void Remember_Phrase_Verb();
// A particle that the table pairs with the remembered verb joins its token.
// True when it did (the current token is then the word before the particle).
bool Join_Phrase_Particle();
// A particle that the table pairs with the remembered verb is moved next to it.
// True when it did (the current slot then holds the word that stood before).
bool Move_Phrase_Particle();
bool Is_Phrase_Verb(TextView lower_word);
bool Is_Phrase_Particle(TextView word);
bool Is_Phrase_Pair(TextView lower_verb, TextView particle);

}  // namespace preparation

}  // namespace quorva
