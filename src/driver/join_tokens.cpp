// Token joining, just before the current token is looked up: quotes, dashes
// and leading punctuation go off the word into the neighbouring slots, tokens
// that are not words (web and e-mail addresses, bracketed text, backslash
// codes, blank tokens, line breaks) are copied through untranslated, and a
// few fixed Finnish patterns are joined or reordered.
#include "driver/token_text.h"
#include "driver/translate.h"
#include "lexicon/word_lists.h"
#include "preparation/prepare_sentence.h"
#include "runtime/fast_find.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// InList for a list whose entries a gate holds: most words are ruled out
// without a search.
[[gnu::always_inline]] inline bool In_Gated_List(TextView word, const preparation::Gated_List& list) {
    return list.May_Hold(word) && InList(word, list.list);
}

constexpr preparation::Gated_List kSubjectPronouns(U" minä sinä me te ");
constexpr preparation::Gated_List kAdessivePronouns(U" minulla sinulla meillä heillä hänellä ");

void Copy_One(const Text& text) {
    Add_Target_Slot(text);
    SourceIndex += 1;
    Recompute();
}

// The token and its separator go through as they are, coded as function words.
void Copy_With_Separator() {
    Add_Target_Slot(LookupWord);
    Add_Target_Slot(S(1));
    SourceIndex += 2;
    Recompute();
    Append_Code(U"09");
}

// True when the token was copied.
bool Copy_Blank_Token() {
    if (!Is_Blank(S(0))) return false;
    Copy_One(S(0));
    return true;
}

// The trimmed token begins with a backslash not followed by an apostrophe
// (the blanks that a trim takes off the end are no apostrophe). True when
// the token was copied.
bool Copy_Backslash_Token() {
    TextView t = Skip_Leading_Blanks(S(0));
    if (!Starts_With(t, U"\\") || Starts_With(t, U"\\'")) return false;
    Copy_One(S(0));
    return true;
}

// Whether the word holds a character that the copy tests of Join_Tokens look
// for inside it: a line break, the "p" of "http", the "w" of "www", "@" or
// "_". One reading of the word, four characters a step (the last four read
// again where the length is no multiple of four): most words hold none of
// them, and then none of those tests can copy the word.
bool Holds_Copy_Mark(TextView word) {
    const size_t n = word.size();
#ifdef __SSE2__
    if (n >= 4) {
        const Char* data = word.data();
        const __m128i line_break = _mm_set1_epi32(U'\r');
        const __m128i p = _mm_set1_epi32(U'p');
        const __m128i w = _mm_set1_epi32(U'w');
        const __m128i at = _mm_set1_epi32(U'@');
        const __m128i underscore = _mm_set1_epi32(U'_');
        const auto any_at = [&](size_t i) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(c, line_break), _mm_cmpeq_epi32(c, p)),
                             _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(c, w), _mm_cmpeq_epi32(c, at)),
                                          _mm_cmpeq_epi32(c, underscore)));
            return _mm_movemask_epi8(hits) != 0;
        };
        for (size_t i = 0; i + 4 < n; i += 4) {
            if (any_at(i)) return true;
        }
        return any_at(n - 4);
    }
#endif
    for (const Char c : word) {
        if (c == U'\r' || c == U'p' || c == U'w' || c == U'@' || c == U'_') return true;
    }
    return false;
}

void Swap_Slots(long a, long b) {
    std::swap(S(a), S(b));
}

// Marks glued to the front of a word ("...Talo", ".,Talo") come off it
// together, so that the word is looked up bare. Inside the sentence they
// join the separator slot before the word. Before the first word there is no
// separator slot: they take a neutral slot of their own with an empty
// separator after it, so the word still stands on an odd slot with its code
// on that slot, and the sentence does not begin with a lone mark. A token of
// marks only gives its first mark a slot of its own.
void Take_Off_Leading_Marks() {
    // Most tokens begin with no mark: they are answered without a copy.
    const TextView start = Skip_Leading_Blanks(S(0));
    if (!preparation::Begins_With_Punctuation(start)) return;
    const Text trimmed = Trim(S(0));
    // After the first mark an apostrophe is a quote too (".'Talo"): inside a
    // Finnish word it never follows a mark.
    long marks = 1;
    while (marks < Len(trimmed) &&
           (InStr(PunctuationChars, Mid(trimmed, marks + 1, 1)) > 0 || Mid(trimmed, marks + 1, 1) == U"'"sv))
        ++marks;
    if (marks == Len(trimmed) || TargetIndex % 2 != 0) {
        Add_Target_Slot(Left(trimmed, 1));
        S(0) = Mid(S(0), InStr(S(0), Left(trimmed, 1)) + 1);
        return;
    }
    const Text leading = Left(trimmed, marks);
    S(0) = Mid(trimmed, marks + 1);
    if (TargetIndex > 0) {
        T(0) += leading;
    } else {
        Add_Target_Slot(leading);
        Append_Code(U"88");
        Add_Target_Slot(U"");
    }
    Recompute();
}

// The words that the patterns before the recompute below test the token
// for, the subject pronouns apart (their list has a gate of its own). The
// gate answers alike for a word in any letter case.
constexpr preparation::Word_Gate kFirstPatternWords{U"Terve", U"oy", U"siitä"};

// The patterns that read the token before the recompute: each fires only on
// one of their words, and none changes anything before one fires.
void Join_First_Finnish_Patterns() {
    if (S(0) == U"Terve"sv && SourceIndex < 2 && !S(2).empty() && S(2)[0] == UCase_Char(S(2)[0])) {
        Add_Target_Slot(U"Dear");
        Append_Code(U"99");
        SourceIndex += 1;
    }
    if (S(0) == U"oy"sv) {
        for (long k : {4L, 6L, 8L}) {
            if (Lower_Is(Left(S(k), 2), U"ab")) SourceIndex += 2;
        }
    }
    // The pronoun is skipped: the verb form carries the person. The gate
    // answers alike for a word and its lower case, so a word it rules out is
    // not lower-cased.
    static Text lower_word, lower_next;
    if (kSubjectPronouns.May_Hold(S(0))) {
        Lower_Into(lower_word, S(0));
        if (In_Gated_List(lower_word, kSubjectPronouns)) {
            Lower_Into(lower_next, S(2));
            if (InList(lower_next, U" olen olin olet olit olemme olimme olette olitte ")) SourceIndex += 2;
        }
    }
    if (S(0) == U"siitä"sv && Trim(S(1)) == U","sv && S(2) == U"että"sv) {
        SourceIndex += 2;
        S(0) = U"siitä";
    }
    if (Lower_Is(S(0), U"oy")) {
        if (Lower_Is(S(4), U"ab") || Lower_Is(S(6), U"ab")) SourceIndex += 2;
        if (SourceIndex > 2 && S(-2) == LCase(S(-2))) SourceIndex += 2;
    }
}

void Join_Finnish_Patterns() {
    // Most tokens are none of the words the first patterns look for.
    if (const Text& token = S(0); kFirstPatternWords.May_Be(token) || kSubjectPronouns.May_Hold(token))
        Join_First_Finnish_Patterns();
    Recompute();
    if (S(0) == U"välisenä"sv && S(2) == U"aikana"sv) SourceIndex += 2;
    if (Starts_With(LookupWord, U"-") && Len(LookupWord) > 2) {
        if (TargetIndex > 0) T(-1) += U"-";
        S(0) = Mid(S(0), 2);
        Recompute();
    }
    // The subject comes before the verb.
    if (S(4) == U"tuleen"sv && InList(S(0), U" syttyä syttyi ")) Swap_Slots(0, 2);
    // Possession: "on" or "oli" comes right after the adessive pronoun.
    if (In_Gated_List(S(0), kAdessivePronouns) && !InList(S(2), U" ei eivät ")) {
        if (InList(S(4), U" on oli ") && S(6) != U"se"sv) Swap_Slots(2, 4);
        if (InList(S(6), U" on oli ") && S(8) != U"se"sv && S(2) != U"oli"sv) {
            Text second = S(2);
            Text fourth = S(4);
            S(2) = S(6);
            S(4) = second;
            S(6) = fourth;
        }
    }
    if (S(0) == U"ota"sv && S(4) == U"vastaan"sv) {
        S(4) = S(2);
        S(2) = U"vastaan";
    }
    size_t p = Find_Char(S(0), U'\u00FF');
    if (p != Text::npos) S(0)[p] = U'.';
}

}  // namespace

void Join_Tokens() {
    // Company form: "Oy", a name and "Ab" become one token.
    if (LookupWord == U"oy"sv && Lower_Is(S(4), U"ab")) {
        S(4) = S(0) + U" " + S(2) + U" " + S(4);
        SourceIndex += 4;
        Recompute();
    }
    if (Starts_With(LookupWord, U"\"") && SourceIndex + 2 < SourceCount && TargetIndex > 1) {
        T(-1) += U" \"";
        S(0) = Mid(S(0), 2);
        Recompute();
    }
    if (Ends_With(LookupWord, U"\"")) {
        S(1) = U"\"" + S(1);
        S(0) = Left(S(0), Len(S(0)) - 1);
        Recompute();
    }
    if (Ends_With(LookupWord, U"-") && Len(LookupWord) > 2) {
        S(1) = U"-" + S(1);
        S(0) = Left(S(0), Len(S(0)) - 1);
        Recompute();
    }
    // Each test below that looks inside the word needs one of the characters
    // that Holds_Copy_Mark reads for, so a word without any is asked no
    // further; every copy moves on to the next token, which is read again.
    bool copy_mark = Holds_Copy_Mark(LookupWord);
    const auto copied = [&copy_mark] { copy_mark = Holds_Copy_Mark(LookupWord); };
    if ((copy_mark && Holds_Char(LookupWord, U'\r')) || Starts_With(LookupWord, U"\\")) {
        Copy_One(LookupWord);
        copied();
    }
    if (Is_Blank(LookupWord)) {
        Copy_One(LookupWord);
        copied();
    }
    // A web address holds "http" or "www": a word without a "p" or a "w",
    // which few Finnish words hold, is not searched for them.
    if (copy_mark && Holds_Char(LookupWord, U'p') && Find_Text(LookupWord, U"http") != Text::npos) {
        Copy_With_Separator();
        copied();
    }
    while (Starts_With(LookupWord, U"[")) {
        Copy_With_Separator();
        copied();
        if (!(SourceIndex + 2 < SourceCount)) break;
    }
    if (copy_mark && Holds_Char(LookupWord, U'w') && Find_Text(LookupWord, U"www") != Text::npos) {
        Copy_With_Separator();
        copied();
    }
    // A mail address, and a name of a file or of code ("file_name.txt"), is
    // copied as written.
    if (copy_mark && (Holds_Char(LookupWord, U'@') || Holds_Char(LookupWord, U'_'))) Copy_With_Separator();
    if (Len(LookupWord) > 2 && SourceIndex > 1 && Starts_With(LookupWord, U"'")) {
        T(0) += U"'";
        S(0) = Mid(S(0), 2);
    }
    // The second look is made only when the first copied a token: the tests
    // read nothing but the token at the cursor, so on a token that neither
    // copied they give the same answer again.
    const bool blank_copied = Copy_Blank_Token();
    const bool backslash_copied = Copy_Backslash_Token();
    if (blank_copied || backslash_copied) {
        Copy_Blank_Token();
        Copy_Backslash_Token();
    }
    Take_Off_Leading_Marks();
    Copy_Blank_Token();
    // Finnish to English only: characters 8 and 9 of the direction are "SE".
    if (!(Direction.size() >= 9 && Direction[7] == U'S' && Direction[8] == U'E')) return;
    Join_Finnish_Patterns();
}

}  // namespace quorva
