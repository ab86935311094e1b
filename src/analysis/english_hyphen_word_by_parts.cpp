// Hyphenated English words, the last rules: the word with the next word as a
// phrase, numbers and clock times, digit groups, the word by its two parts
// (translated, or copied as written beside a translated part), and, last of
// all, every segment in turn. A word that holds a hyphen always leaves here
// translated.
#include "analysis/english_hyphen_word.h"
#include "dictionary/lookup.h"
#include "enfi/shared/english_source_words.h"
#include "enfi/shared/strip_english_affixes.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Digit_At_Both_Ends(const Text& word) {
    Text trimmed = Trim(word);
    return !trimmed.empty() && Is_Digit(trimmed.front()) && Is_Digit(trimmed.back());
}

// The written word up to and including its first hyphen, put in front of the
// last target word.
void Written_First_Part_In_Front(const HyphenWord& h) {
    T(0) = Left(h.Written, InStr(h.Written, U"-")) + T(0);
}

// Both parts of the word: the second part's translation joined to the
// first's with a hyphen, or the second part copied as written.
enum class PartsOutcome { Done, FirstMissing, NotApplied };
PartsOutcome Two_Parts(const HyphenWord& h) {
    const Text word = LookupWord;
    long p = InStr(word, U"-");
    if (!(p >= 1 && p < Len(word))) return PartsOutcome::NotApplied;

    Hyphen_Full_Lookup();
    if (LookupFound > 0) return PartsOutcome::Done;

    Hyphen_Plain_Lookup(Left(word, p - 1));
    if (LookupFound == 0) {
        LookupWord = Mid(word, p + 1);
        return PartsOutcome::FirstMissing;
    }
    if (Mid(word, p + 1) == U"minute"sv) {
        T(0) += U" minuutti";
        WordClass = 1;
        LookupFound = 1;
        return PartsOutcome::Done;
    }
    LookupWord = Mid(word, p + 1);
    Hyphen_Full_Lookup();
    if (LookupFound == 0) {
        // The first part's translation and the second part as written, in
        // the one slot of the word.
        T(0) += U"-" + Mid(h.Written, p + 1);
        WordClass = 1;
        LookupFound = 1;
        return PartsOutcome::Done;
    }
    // A translation that begins with a preposition of a case ending leaves
    // the preposition waiting for the rules.
    long b = InStr(T(0), U" ");
    if (b > 0 && InList(Left(T(0), b - 1), CasePrepositions)) {
        PendingWord = Left(T(0), b - 1);
        T(0) = Mid(T(0), b + 1);
    }
    Join_Last_Two(U"-");
    Gen(0) = Gen(1);
    return PartsOutcome::Done;
}

// Every segment translated, or copied as written, joined by hyphens in one
// slot. Works on a copy of the written word: the token itself stays whole.
void Segment_By_Segment(const HyphenWord& h) {
    Text collected;
    long genitive = 0;
    TargetIndex += 1;
    const long result_slot = TargetIndex;
    // The segments are read from the word in place, and only a segment is
    // lower-cased: a word of many segments costs in proportion to its length.
    // The rest after a segment always ends with the added hyphen.
    const Text written = h.Written + U"-";
    size_t from = 0;
    do {
        LookupFound = 0;
        const size_t hyphen = Find_Char(written, U'-', from);
        const TextView piece = TextView(written).substr(from, hyphen - from);
        Text segment = LCase(piece);
        LookupWord = segment == U"us"sv ? Text(U"united states") : segment;
        Hyphen_Full_Lookup();
        if (LookupFound > 0 && WordClass == 3 && Tense == 1) Tense = 3;
        genitive = Gen(0);
        if (LookupFound == 0) Add_Target_Slot(piece);
        collected += U'-';
        collected += T(0);
        T(0).clear();
        from = hyphen + 1;
        Yield_To_Window();
    } while (written.size() - from >= 2);
    TargetWords[result_slot] = Mid(collected, 2);
    TargetIndex = result_slot;
    Gen(0) = genitive;
    LookupFound = 1;
}

}  // namespace

void Hyphen_Word_By_Parts(HyphenWord& h) {
    // The word and the next word as one dictionary phrase, across a single
    // blank only.
    if (S(1) == U" "sv && !Trim(S(2)).empty()) {
        Hyphen_Plain_Lookup(h.KeptWord + U" " + LCase(S(2)));
        if (LookupFound > 0) {
            SourceIndex += 2;
            return;
        }
    }
    LookupWord = h.KeptWord;

    Look_Up_Word(0, U"");
    if (LookupFound > 0) return;
    if (English_Leading_Number(LookupWord) != 0) {
        const long source_index = SourceIndex;
        Translate_English_Number();
        if (LookupFound > 0) return;
        // A clock time or an ordinal has been written and the next word is
        // now current: only that word is tried here, so the number is never
        // translated a second time in the next word's place.
        if (SourceIndex != source_index) {
            Hyphen_Full_Lookup();
            return;
        }
    }

    if (Digit_At_Both_Ends(LookupWord)) {
        Add_Target_Slot(h.Written);
        WordClass = 5;
        LookupFound = 1;
        return;
    }

    PartsOutcome parts = Two_Parts(h);
    if (parts == PartsOutcome::Done) return;
    if (parts == PartsOutcome::FirstMissing) {
        // The first part copied as written before the translated second part.
        const Text second = LookupWord;
        Hyphen_Full_Lookup();
        if (LookupFound == 0 && English_Leading_Number(second) != 0) {
            LookupFound = 1;
            Add_Target_Slot(second);
            WordClass = 2;
        }
        if (LookupFound > 0) {
            Written_First_Part_In_Front(h);
            return;
        }
    }

    // The parts of the whole word side by side.
    LookupWord = h.KeptWord;
    long p = InStr(h.KeptWord, U"-");
    const Text first = p > 0 ? Left(h.KeptWord, p - 1) : Text();
    const Text second = p > 0 ? Mid(h.KeptWord, p + 1) : Text();
    Hyphen_Plain_Lookup(first);
    if (LookupFound > 0) {
        Hyphen_Plain_Lookup(second);
        if (LookupFound > 0) {
            Join_Last_Two(U" ");
            return;
        }
        LookupFound = 0;
        TargetIndex -= 1;
    }

    if (Digit_At_Both_Ends(h.KeptWord)) {
        Add_Target_Slot(h.KeptWord);
        LookupFound = 1;
        WordClass = 2;
        return;
    }

    if (p > 0) {
        LookupWord = second;
        Hyphen_Full_Lookup();
        if (LookupFound > 0) {
            Written_First_Part_In_Front(h);
            return;
        }
    }

    // The first part, or the number it begins with, then the second part.
    Hyphen_Plain_Lookup(first);
    if (LookupFound == 0 && English_Leading_Number(first) > 0) {
        LookupFound = 1;
        Add_Target_Slot(first);
        WordClass = 2;
    }
    if (LookupFound > 0) {
        LookupFound = 0;
        LookupWord = second;
        Hyphen_Full_Lookup();
        if (LookupFound > 0) {
            Join_Last_Two(U"-");
            return;
        }
        LookupFound = 0;
        TargetIndex -= 1;
    }

    if (p == 0) {
        LookupWord = h.KeptWord;
        return;
    }
    Segment_By_Segment(h);
}

}  // namespace quorva
