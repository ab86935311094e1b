// Sentence preparation: the entry steps with the progress caret, the
// replacements on the whole sentence, the split into pieces, the token loop
// with the closing step of every pass, and the repairs after the loop. The
// rule lists that run in every pass are in prepare_*_list.cpp.
#include "preparation/prepare_sentence.h"

#include <algorithm>
#include <cstdint>

#include "lexicon/word_lists.h"
#include "preparation/pair_filter.h"
#include "runtime/fast_find.h"
#include "runtime/rule_list.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "windows/forms.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

using namespace preparation;

namespace {

// Applies a table of replacements in order. The sentence is checked against
// long lists of replacements; a pattern that the filter of the text rules out
// is not searched for.
template <size_t N>
void Replace_In_Order(Text& text, Sentence_Filter& held, const TextView (&table)[N][2]) {
    for (const auto& row : table)
        Replace_If_Held(text, held, row[0], row[1]);
}

// The only progress display of a run: the caret of the source pane moves to
// the sentence when it lies beyond the last mark. `position` is 1-based in
// the working text.
void Show_Progress(long position) {
    if (position <= SelectionPos) return;
    TextBox& pane = Form1.Text1[static_cast<int>(SourceBox)];
    pane.SetFocus();
    pane.SelStart = std::min(position, Len(pane.Text));
    pane.SelLength = 0;
    SelectionPos = position;
}

// Tokens must never read what an earlier sentence left in the slots: the
// slots that preparation filled, and the few that the word loop may have
// added after them, are emptied. (The driver empties every slot above the
// sentence once it is prepared.)
constexpr long kSlotsAddedAfterPreparation = 8;

void Clear_Source_Slots() {
    long last = std::min(SourceWords.UBound(), HighestPreparedSlot + kSlotsAddedAfterPreparation);
    for (long i = 0; i <= last; ++i) {
        if (!SourceWords[i].empty()) SourceWords[i].clear();
    }
    HighestPreparedSlot = 0;
}

bool Is_Lower_Letter(Char c) {
    return (c >= U'a' && c <= U'z') || c == U'ä' || c == U'ö';
}

// A digit at `at` glued to the end of a word of letters in small letters
// ("sivu5", "auto7"); a code that mixes digits and letters ("1a2") is none.
// The letters before one digit are read once, for that digit alone.
bool Digit_Ends_A_Word(TextView text, size_t at) {
    if (at == 0 || !Is_Lower_Letter(text[at - 1])) return false;
    size_t start = at - 1;
    while (start > 0 && Is_Letter(text[start - 1]))
        --start;
    return start == 0 || !Is_Digit(text[start - 1]);
}

// A digit glued to the end of a word is spaced off it, and so is every "+"
// when the first one is glued to a word in small letters. A digit is spaced
// only there: spacing the same digit inside the numbers of the sentence would
// tear them into pieces that look like the numbers of a list. True when the
// text changed.
bool Space_Digits_After_Letters(Text& text) {
    bool any = false;
    bool plus_seen = false, plus_spaced = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const Char c = text[i];
        if (Is_Digit(c)) {
            any = any || Digit_Ends_A_Word(text, i);
        } else if (c == U'+' && !plus_seen) {
            plus_seen = true;
            plus_spaced = i > 0 && Is_Lower_Letter(text[i - 1]);
            any = any || plus_spaced;
        }
    }
    if (!any) return false;
    Text out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const Char c = text[i];
        if (c == U'+' && plus_spaced) {
            out += U" + ";
        } else {
            if (Is_Digit(c) && Digit_Ends_A_Word(text, i)) out += U' ';
            out += c;
        }
    }
    text = std::move(out);
    return true;
}

bool May_Hold_Digit_Or_Plus(const Sentence_Filter& held) {
    for (const Char c : TextView(U"0123456789+")) {
        if (held.May_Hold(TextView(&c, 1))) return true;
    }
    return false;
}

// Replacements on the whole sentence, in this order.
void Clean_Sentence_Text(Text& text) {
    static const TextView kReplacements[][2] = {
        {U"(siirryt", U" (siirryt"},
        {U" \"", U", \""},
        {U"\u0161", U"s"},
        {U"\u2019", U"'"},
        {U"*", U" "},
        {U"( ", U"("},
        {U" )", U")"},
        {U" do have ", U" have "},
        {U" does have ", U" has "},
        {U" did have ", U" had "},
        {U"A-studiossa", U"a-studiossa"},
        {U"can't", U"cannot"},
        {U"i'm", U"i am"},
        {U"I'm", U"i am"},
        {U"[", U"("},
        {U"]", U")"},
        {U"vihr.", U"vihr"},
        {U"kesk.", U"kesk"},
        {U"Toista video", U" - Toista video"},
        {U" .", U"."},
        {U" :", U":"},
    };
    Sentence_Filter held(text);
    Replace_In_Order(text, held, kReplacements);

    // A sentence without a digit or "+", which the filter tells without
    // reading it again, has nothing to space.
    if (May_Hold_Digit_Or_Plus(held) && Space_Digits_After_Letters(text)) held.Reset(text);

    static const TextView kFurtherReplacements[][2] = {
        {U"  ", U" "},
        {U"won't", U"will not"},
        {U"n't", U" not"},
        {U" ?", U"?"},
        {U"\n", U""},
        {U"ei koskaan ole ollut", U"ei ole ollut koskaan"},
        {U" has had ", U" had "},
        {U" have had ", U" had "},
        {U" had had ", U" had "},
    };
    Replace_In_Order(text, held, kFurtherReplacements);
    // A longer run of blanks is one blank too: the split would make an empty
    // word of every blank after the first, and an empty word takes the word
    // before it with it (a run of control characters in junk input).
    while (held.May_Hold(U"  ") && Contains(text, U"  "))
        Replace_Held(text, held, U"  ", U" ");

    // "asettaa ... syytteeseen": the particle moves next to its verb.
    if (held.May_Hold(U" asettaa ") && Contains(text, U" asettaa ") && Contains(text, U" syytteeseen")) {
        Replace_All(text, U"syytteeseen", U"");
        Replace_All(text, U" asettaa ", U" asettaa syytteeseen ");
    }

    // Every sentence ends with a mark.
    if (!text.empty() && TextView(U".!:;?").find(text.back()) == TextView::npos) text += U".";
    // Nothing written since the filter last followed the text is a closing
    // single quote, so the filter still answers for that character.
    if (held.May_Hold(U"\u2019")) Replace_All(text, U"\u2019", U"'");
}

// An English request that opens with "Please" ("Please open the door.",
// "Please, sit down.") is said as the imperative with the word at its end
// ("Open the door, please."): the verb then opens the sentence, where the
// rules read it as the imperative, and "please" closes it as Finnish says
// it ("Avaa ovi, kiitos."). Only a statement whose next word is lower case:
// a question or a name after "Please" keeps its order.
void Move_Opening_Please_To_The_End(Text& text) {
    Text rest;
    if (Starts_With(text, U"Please, "))
        rest = text.substr(8);
    else if (Starts_With(text, U"Please "))
        rest = text.substr(7);
    else
        return;
    if (rest.size() < 3 || !Is_Lower_Letter(rest[0])) return;
    const Char mark = rest.back();
    if (mark != U'.' && mark != U'!') return;
    rest.pop_back();
    if (rest.empty() || !Is_Lower_Letter(rest.back())) return;
    if (Contains(rest, U"please") || Contains(rest, U"\"")) return;
    rest[0] = UCase_Char(rest[0]);
    text = rest + U", please" + Text(1, mark);
}

// "please" after the subject of a question asks for what the verb after it
// says ("Could you please help me?", "May I please go?"): the Finnish
// conditional question is polite of itself ("Voisitko auttaa minua?"), and
// the word goes. Before an object pronoun it is the verb ("Do you please
// him?").
void Drop_Please_From_A_Request(Text& text) {
    if (text.empty() || text.back() != U'?') return;
    const size_t at = text.find(U" please ");
    if (at == Text::npos) return;
    const size_t word_start = text.rfind(U' ', at - 1);
    const Text before = LCase(text.substr(word_start == Text::npos ? 0 : word_start + 1,
                                          word_start == Text::npos ? at : at - word_start - 1));
    if (!In_Words(before, U" you i we he she they ")) return;
    const size_t next = at + 8;
    const size_t next_end = std::min(text.find_first_of(U" ,?", next), text.size());
    if (next_end == next ||
        In_Words(LCase(text.substr(next, next_end - next)), U" me us him her them it you yourself "))
        return;
    text.erase(at, 7);
}

// A suggestion to do something together ("Let's go home.", "Let's not go.")
// is the Finnish passive present ("Mennään kotiin.", "Ei mennä."). The
// opening "Let's" goes and the sentence reads as the imperative that it
// stands for ("Go home.", "Do not go."), whose verb opens the sentence with
// its object in the nominative; SuggestionOpening tells the conjugation to
// build the passive in place of the imperative. Only before a lower-case
// word: "Let's Dance" is a title.
void Open_A_Suggestion_As_The_Imperative(Text& text) {
    if (!Starts_With(text, U"Let's ") && !Starts_With(text, U"Lets ")) return;
    Text rest = text.substr(Starts_With(text, U"Lets ") ? 5 : 6);
    if (rest.size() < 3 || !Is_Lower_Letter(rest[0]) || Contains(rest, U"\"")) return;
    if (Starts_With(rest, U"not ")) {
        rest = rest.substr(4);
        if (rest.empty() || !Is_Lower_Letter(rest[0])) return;
        rest = U"Do not " + rest;
    } else {
        rest[0] = UCase_Char(rest[0]);
    }
    text = rest;
    SuggestionOpening = true;
}

// The pieces between the blanks, into `pieces`; the texts that `pieces` held
// for the last sentence are written over, so their room is used again.
void Split_On_Blanks(const Text& text, std::vector<Text>& pieces) {
    size_t count = 0;
    auto add = [&](TextView piece) {
        if (count < pieces.size())
            pieces[count].assign(piece);
        else
            pieces.emplace_back(piece);
        ++count;
    };
    if (!text.empty()) {
        const TextView all(text);
        size_t start = 0;
        for (size_t blank = Find_Char(all, U' '); blank != TextView::npos;
             blank = Find_Char(all, U' ', start)) {
            add(all.substr(start, blank - start));
            start = blank + 1;
        }
        add(all.substr(start));
    }
    pieces.resize(count);
}

// A Finnish clause that opens with a negative verb of the first or second
// person leaves its subject pronoun out ("En tiedä.", "Anteeksi, en
// kuullut."); the verb's person gives it back, so the clause takes the path of
// "Minä en tiedä." and its English keeps a subject ("I do not know."). The
// third plural ("Eivät tule.") counts only at the head of the sentence: inside
// it the verb's subject is mostly a noun or relative pronoun written before.
void Give_Negative_Verbs_Their_Pronouns(std::vector<Text>& pieces, size_t first) {
    static constexpr TextView kPronouns[][2] = {
        {U"en", U"minä"}, {U"et", U"sinä"}, {U"emme", U"me"}, {U"ette", U"te"}, {U"eivät", U"he"},
    };
    static constexpr RuleList kClauseOpeners = U" että koska kun jos mutta vaikka sillä joten kunnes ja ";
    static Text verb;
    for (size_t i = first; i + 1 < pieces.size(); ++i) {
        // Every verb of the list opens with "e": other words are not lowered.
        if (pieces[i].size() > 5 || pieces[i].empty() || (pieces[i][0] != U'e' && pieces[i][0] != U'E'))
            continue;
        Lower_Into(verb, pieces[i]);
        const TextView* pronoun = nullptr;
        for (const auto& row : kPronouns)
            if (verb == row[0]) pronoun = &row[1];
        if (pronoun == nullptr) continue;
        // An inverted clause names its subject after the verb ("En minä
        // tiedä", "eivät he tule").
        if (In_Words(LCase(pieces[i + 1]), U" minä sinä me te he ")) continue;
        // "et al." is no verb.
        if (verb == U"et"sv && Starts_With_Lower(pieces[i + 1], U"al")) continue;
        if (i > first) {
            const Text& before = pieces[i - 1];
            const bool clause_start = Ends_With(before, U",") || In_Words(LCase(before), kClauseOpeners);
            if (!clause_start || verb == U"eivät"sv) continue;
            pieces.insert(pieces.begin() + static_cast<long>(i), Text(*pronoun));
        } else {
            // The pronoun opens the sentence with the verb's capital.
            Text opener(*pronoun);
            if (Is_Upper(pieces[i][0])) {
                opener[0] = UCase_Char(opener[0]);
                pieces[i] = verb;
            }
            pieces.insert(pieces.begin() + static_cast<long>(i), opener);
        }
        ++i;
    }
}

// The abbreviations of the large numbers after a figure ("20 milj. euroa",
// "3 mrd.", "50 tuh. asukasta") are written out as the words they stand for,
// so that the rules read them as "miljoonaa" and the like and their dot ends
// no sentence: the nominative after "1", the genitive before a genitive
// ("15 milj. euron": miljoonan euron), the partitive otherwise. A dot that
// also ends the sentence stays.
void Spell_Out_Number_Abbreviations(std::vector<Text>& pieces, size_t first) {
    struct Abbreviation {
        TextView written, nominative, genitive, partitive;
    };
    static constexpr Abbreviation kAbbreviations[] = {
        {U"milj"sv, U"miljoona"sv, U"miljoonan"sv, U"miljoonaa"sv},
        {U"mrd"sv, U"miljardi"sv, U"miljardin"sv, U"miljardia"sv},
        {U"md"sv, U"miljardi"sv, U"miljardin"sv, U"miljardia"sv},
        {U"tuh"sv, U"tuhat"sv, U"tuhannen"sv, U"tuhatta"sv},
    };
    for (size_t i = std::max<size_t>(first, 1); i < pieces.size(); ++i) {
        Text& piece = pieces[i];
        if (piece.size() < 2 || piece.size() > 5 || !Ends_In_Digit(pieces[i - 1])) continue;
        const bool dot = piece.back() == U'.';
        const TextView bare = TextView(piece).substr(0, piece.size() - (dot ? 1 : 0));
        for (const Abbreviation& abbreviation : kAbbreviations) {
            if (bare != abbreviation.written) continue;
            const TextView number = pieces[i - 1];
            const bool one = number == U"1"sv || Ends_With(number, U" 1");
            const bool last = i + 1 == pieces.size();
            TextView next = last ? TextView() : TextView(pieces[i + 1]);
            while (!next.empty() && !Is_Letter(next.back()))
                next.remove_suffix(1);
            const TextView word = one                                      ? abbreviation.nominative
                                  : next.size() > 2 && next.back() == U'n' ? abbreviation.genitive
                                                                           : abbreviation.partitive;
            piece = Text(word) + (dot && last ? U"." : U"");
            break;
        }
    }
}

// "-kin" and "-kaan"/"-kään" on a personal pronoun or an adessive owner
// ("Minullakin on koira", "Hänkään ei tullut") add "too" or "either" to the
// clause. The pronoun goes on without the clitic, so that the clause takes
// the path of "Minulla on koira", and the English polish adds the word at
// the end of a sentence of one clause.
void Take_Clitics_Off_Pronouns(std::vector<Text>& pieces, size_t first) {
    static constexpr RuleList kPronouns =
        U" minä sinä hän me te he minulla sinulla hänellä meillä teillä heillä ";
    static constexpr TextView kClitics[][2] = {
        {U"kin", U" too"}, {U"kaan", U" either"}, {U"kään", U" either"}};
    // Each word is lowered into the same room, with no new text per word.
    static thread_local Text word;
    for (size_t i = first; i + 1 < pieces.size(); ++i) {
        // Every clitic ends in "in", "an" or "än": a word that does not is
        // none of these, and is not lowered.
        const Text& piece = pieces[i];
        if (piece.size() < 2 || LCase_Char(piece.back()) != U'n') continue;
        const Char before_n = LCase_Char(piece[piece.size() - 2]);
        if (before_n != U'i' && before_n != U'a' && before_n != U'ä') continue;
        Lower_Into(word, pieces[i]);
        for (const auto& row : kClitics) {
            if (word.size() <= row[0].size() + 1 || !Ends_With(word, row[0])) continue;
            const Text base = word.substr(0, word.size() - row[0].size());
            if (!In_Words(base, kPronouns)) continue;
            pieces[i].resize(base.size());
            // One clause: no comma after the pronoun.
            bool one_clause = true;
            for (size_t k = i; k < pieces.size(); ++k)
                if (Holds_Char(pieces[k], U',')) one_clause = false;
            if (one_clause && CliticAddition.empty()) CliticAddition = row[1];
            break;
        }
    }
}

// The end of every pass: a leading punctuation mark of the token joins the
// separator before it, and the pass's separator is written after the token.
void Close_Pass() {
    Text& token = Token();
    if (SourceCount > 1 && Begins_With_Punctuation(token)) {
        Separator_Before() += token[0];
        token.erase(0, 1);
    }
    SourceCount += 1;
    // The closing-quote rule may have written the separator already.
    if (Slot(SourceCount) != U"\" "sv) Slot(SourceCount) = PassSeparator;
    if (Trimmed(Slot(SourceCount)) == U","sv) {
        EiPos = 0;
        PhraseVerbPos = 0;
    }
}

// Room for the slots that one pass may add (a split adds two, a pass ends
// with its separator). A sentence longer than the slots hold goes on in a
// next part from the first piece that did not fit.
constexpr long kPassSlotReserve = 8;

// The first piece of SplitTokens that a next part of the sentence begins
// with; 0 when the sentence was prepared whole.
size_t g_next_part_piece = 0;

void Start_Slots() {
    Clear_Source_Slots();
    SourceCount = 0;
    OutputSentence.clear();
    QuestionVerbMoved = false;
    // The class codes and slot tags of the sentence are not reset here: the
    // run resets them with the rest of the sentence state (Reset_Sentence_State)
    // just before, and nothing between writes them. Blanking the 2000
    // characters of tags again cost as much as a rule list.
    Reset_Remembered_Positions();
}

// The passes over the pieces from `first_piece` on, as many as the slots
// hold, and the closing steps of the sentence.
void Prepare_Pieces(size_t first_piece) {
    g_next_part_piece = 0;
    // A rule may add pieces while the loop runs; the end is read once, as
    // the sentence was split.
    const size_t end_piece = SplitTokens.size();
    for (size_t piece = first_piece; piece < end_piece; ++piece) {
        // The slots are full: the rest is the next part, which starts on a
        // piece that no pass has read yet.
        if (SourceCount > kSlotCount - kPassSlotReserve) {
            g_next_part_piece = piece;
            break;
        }
        // Most passes leave the blank of the pass before: it is written
        // only where a rule changed it.
        if (PassSeparator != U" "sv) PassSeparator = U" ";
        Append_Token(Trimmed(SplitTokens[piece]));
        if (!Apply_First_Token_Rules()) continue;
        Apply_Middle_Token_Rules();
        Apply_Final_Token_Rules();
        Close_Pass();
    }

    // A first word written with the opening curly quote loses it.
    if (Starts_With(Slot(1), U"\u201C")) Slot(1).erase(0, 1);
    Trim_In_Place(Slot(SourceCount));
    // A sentence that ends with a lone quotation mark: the empty last word
    // goes, and the quote closes the sentence.
    if (Slot(SourceCount) == U"."sv && Slot(SourceCount - 1).empty()) {
        SourceCount -= 2;
        Slot(SourceCount) = U"\".";
    }
}

}  // namespace

bool Sentence_Has_Next_Part() {
    return g_next_part_piece > 0;
}

bool Prepare_Next_Part_Of_Sentence() {
    if (g_next_part_piece == 0 || g_next_part_piece >= SplitTokens.size()) {
        g_next_part_piece = 0;
        return false;
    }
    const size_t first_piece = g_next_part_piece;
    Start_Slots();
    Prepare_Pieces(first_piece);
    return true;
}

void Prepare_Sentence() {
    Text& stored = SourceSentences[SentenceIndex];
    // The split recorded where the sentence begins; its first word stands
    // after the blanks that the trim removes.
    const long leading_blanks = static_cast<long>(std::min(stored.find_first_not_of(U' '), stored.size()));
    Trim_In_Place(stored);
    // These replacements, and the one of "!\"" below, need a quotation mark
    // or an en dash, which few sentences hold: one look for either spares
    // the three searches. None of the steps between adds a quotation mark.
    const bool quote_or_dash = Holds_Either_Char(stored, U'"', U'\u2013');
    if (quote_or_dash) {
        Replace_All(stored, U"\":", U"\"");
        Replace_All(stored, U"\u2013:", U"-");
    }

    g_next_part_piece = 0;
    Start_Slots();

    if (!stored.empty()) Show_Progress(SourceSentenceStarts[SentenceIndex] + leading_blanks + 1);

    Trim_In_Place(stored);
    if (Ends_With(stored, U" :")) stored = Left(stored, Len(stored) - 2) + U":";
    if (stored.empty()) return;
    Yield_To_Window();

    if (quote_or_dash) Replace_All(stored, U"!\"", U" \"");
    if (Starts_With(stored, U"- ")) stored.erase(0, 2);
    if (Starts_With(stored, U"'")) stored.erase(0, 1);

    SentenceText = stored;
    Clean_Sentence_Text(SentenceText);
    if (Direction.size() >= 8 && Direction[7] == U'E') {
        Open_A_Suggestion_As_The_Imperative(SentenceText);
        Move_Opening_Please_To_The_End(SentenceText);
        Drop_Please_From_A_Request(SentenceText);
    }
    Split_On_Blanks(SentenceText, SplitTokens);

    long first_piece = 0;
    if (!SplitTokens.empty() && SplitTokens[0] == U")"sv) first_piece = 1;
    if (Direction.size() >= 8 && Direction[7] == U'S') {
        Give_Negative_Verbs_Their_Pronouns(SplitTokens, static_cast<size_t>(first_piece));
        Take_Clitics_Off_Pronouns(SplitTokens, static_cast<size_t>(first_piece));
        Spell_Out_Number_Abbreviations(SplitTokens, static_cast<size_t>(first_piece));
    }
    Prepare_Pieces(static_cast<size_t>(first_piece));
}

}  // namespace quorva
