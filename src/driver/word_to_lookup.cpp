// The first half of a pass of the word loop: from the token at the cursor to
// its lookup and analysis. Punctuation that sticks to the word goes into the
// neighbouring separator, empty tokens are stepped over, tokens are joined,
// English articles are settled for a Finnish target, and the word is
// analysed.
#include "analysis/analyse_source_word.h"
#include "dictionary/lookup.h"
#include "driver/token_text.h"
#include "driver/translate.h"
#include "driver/word_steps.h"
#include "fianalyser/special_words/nominative_names.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Removes the last character of the token and puts it in front of the
// separator after it.
void Move_Last_Char_Into_Separator() {
    Text& token = S(0);
    if (token.empty()) return;
    Text moved(1, token.back());
    token.pop_back();
    S(1) = moved + S(1);
}

void Clean_Token() {
    // The token at the cursor, until the cursor moves below.
    Text& token = S(0);
    // An ellipsis or closing guillemets go into the separator.
    if (Ends_With(token, U"\u2026")) {
        token.pop_back();
        S(1) = U"\u2026 ";
    }
    if (Ends_With(token, U">>") && Len(token) > 5) {
        token.resize(token.size() - 2);
        S(1) = U" >> ";
    }
    if (Len(token) > 2) Trim_In_Place(token);
    // The tests of the token come first: they rule out almost every word
    // at once, before the direction or the codes are read.
    if (Ends_With(token, U"'") && Lower_Is(Direction, U"quorva_se")) token.pop_back();
    // A hyphen-led word after a noun: the dash goes to the previous separator.
    if (Starts_With(token, U"-") && Len(token) > 3 && CodesEnd(U"01")) {
        T(0) = U" -";
        std::erase(token, U'-');
    }
    if (SourceIndex == 1) {
        auto SW = [](long i) -> Text& { return SourceWords[i]; };
        if (Is_Blank(SW(1)) && Trim(SW(2)) == U"\""sv && Trim(SW(3)) == U"."sv) {
            SW(3) = U"\"";
            SourceIndex = 3;
        }
        if (Is_Blank(SW(1)) && Trim(SW(2)) == U"."sv && Trim(SW(3)) == U"."sv) {
            SW(3).clear();
            SourceIndex = 3;
        }
    }
    if (Ends_With(S(0), U"-")) Move_Last_Char_Into_Separator();
    if (Ends_With(S(0), U"\"")) Move_Last_Char_Into_Separator();
}

// An empty token moves the cursor onto its separator, and onto the next word
// when that separator is blank.
void Step_Over_Empty_Tokens() {
    Recompute();
    if (LookupWord.empty()) {
        SourceIndex += 1;
        Recompute();
        if (Is_Blank(LookupWord)) {
            SourceIndex += 1;
            Recompute();
        }
    }
    if (LookupWord == U"æå"sv) {
        SourceIndex += 2;
        Recompute();
    }
}

// English to Finnish: an article that forms no dictionary entry with the next
// word is dropped, and the next word becomes the current one.
void Settle_Article() {
    if (LookupWord == U"a"sv && S(2) == U"to"sv && S(4) == U"Z"sv) {
        SourceIndex += 4;
        S(0) = U"A-Z";
        Recompute();
    }
    // "some" right after a verb, before a word of its object ("Buy some
    // bread.", "She drinks some milk."), is no word of its own in Finnish:
    // the object's partitive says it ("Osta leipää."). Only right after
    // the verb, and not "some of" (or the determiner its "of" leaves), a
    // count ("some 20 people"), "some time" or "some were".
    if (LookupWord == U"some"sv && CodesEnd(U"03") && S(-1) == U" "sv && S(1) == U" "sv && !S(2).empty() &&
        Is_Lower(S(2)[0]) &&
        !InList(S(2),
                U" of more other others time times way the a an this that these those my your his "
                U"her its our their them us me him it all were are was is ")) {
        SourceIndex += 2;
        Recompute();
        return;
    }
    if (!InList(LookupWord, U" a an the ")) return;
    if (CodesEnd(U"01") && !Trim(S(-1)).empty()) {
        Add_Target_Slot(U" ");
        Add_Target_Slot(U"");
        Append_Code(U"09");
    }
    LookupWord = LookupWord + U" " + LCase(S(2));
    Look_Up_Word(0, U"");
    if (LookupFound > 0) {
        LookupFound = 0;
        TargetIndex -= 1;
    } else {
        SourceIndex += 2;
    }
    Recompute();
}

// A code after a backslash ("word\abc") goes out after the word's
// translation: it is kept aside rather than written into the separator slot,
// which the rules may rewrite or drop. Returns whether the lookup word holds
// a backslash afterwards, which a word without one is not searched for again.
bool Split_Backslash_Code() {
    const size_t at = Find_Char(LookupWord, U'\\');
    if (at == Text::npos) return false;
    const long p = static_cast<long>(at) + 1;
    if (p > 3 && LookupWord.find(U"\\'") == Text::npos && S(1) == U" "sv) {
        BackslashCode = Mid(S(0), p);
        S(0) = Left(S(0), p - 1);
        Recompute();
        return Holds_Char(LookupWord, U'\\');
    }
    return true;
}

// A capitalised word whose translation is two words gets both capitalised.
void Capitalise_Two_Word_Translation() {
    Text& slot = T(0);
    const size_t blank = Find_Char(slot, U' ');
    const long p = blank == Text::npos ? 0 : static_cast<long>(blank) + 1;
    if (!(Is_Capitalised(S(0)) && p > 0 && TargetIndex > 2)) return;
    if (!slot.empty()) slot[0] = UCase_Char(slot[0]);
    if (p < Len(slot)) slot[static_cast<size_t>(p)] = UCase_Char(slot[static_cast<size_t>(p)]);
}

// Finnish writes no verb with a capital in the middle of a sentence: a
// capitalised word there that the analysis read as a verb form is a name
// the dictionary lacks (Hoyn, Sohon: not "I wolfed", "I wage war"). It goes
// through as the name, a genitive "-in" or "-n" taken off as the unknown
// names lose it, except where it is the subject of its clause.
void Capitalised_Verb_Is_A_Name(long start_source, long start_target) {
    if (Source_Letter() != U'S' || LookupFound <= 0 || WordClass != 3 || SourceIndex != start_source ||
        TargetIndex != start_target + 1 || SourceIndex <= 1 || S(-1) != U" "sv)
        return;
    const Text& token = S(0);
    if (Len(token) < 3 || !Is_Capitalised(token) || UCase_Char(token[1]) == token[1] || Contains(token, U"-"))
        return;
    const Text lower = LCase(token);
    long cut = 0;
    if (Name_In_Nominative_Place())
        cut = 0;
    else if (Ends_With(lower, U"in") && Len(lower) > 4)
        cut = 2;
    else if (Ends_With(lower, U"n") && !Ends_With(lower, U"nen") && !Nominative_Name_In_N(lower))
        cut = 1;
    T(0) = Left(token, Len(token) - cut);
    GenitiveFlags[TargetIndex] = cut > 0 ? 1 : 0;
    WordClass = 2;
    Tense = 0;
    Plural = 0;
    PendingWord.clear();
    Headword = LCase(T(0));
}

}  // namespace

Text BackslashCode;

WordPath Take_Word_To_Lookup() {
    Reset_Word_State();
    BackslashCode.clear();
    // Compound handling runs once per word; a new word may be tried again,
    // also in the dictionary window, whose single word never reaches the
    // rule chain that clears the mark too.
    CompoundTriedPos = 0;
    Clean_Token();
    Step_Over_Empty_Tokens();
    Join_Tokens();

    if (Starts_With(S(0), U"\"") && Len(S(0)) > 4) {
        if (TargetIndex > 0) T(0) += U"\"";
        S(0) = Mid(S(0), 2);
    }
    if (Target_Letter() == U'S') Settle_Article();
    bool holds_backslash = Split_Backslash_Code();
    if (LookupMode == 9) {
        SourceIndex = 1;
        SourceWords[1] = SourceText;
        LookupWord = LCase(SourceText);
        holds_backslash = Holds_Char(LookupWord, U'\\');
    }
    if (Is_Blank(LookupWord) || holds_backslash) return WordPath::Copy;

    SourceToken = S(0);
    WordStartTargetPos = TargetIndex;
    LookupFound = 0;
    Recompute();
    if (Ends_With(LookupWord, U"'") && Len(LookupWord) > 2) {
        Move_Last_Char_Into_Separator();
        Recompute();
    }
    if (Ends_With(LookupWord, U",") && Len(LookupWord) > 2) {
        Move_Last_Char_Into_Separator();
        Recompute();
    }
    const long start_source = SourceIndex;
    Analyse_Source_Word();
    Capitalised_Verb_Is_A_Name(start_source, WordStartTargetPos);
    Yield_To_Window();
    Capitalise_Two_Word_Translation();
    return WordPath::LookedUp;
}

}  // namespace quorva
