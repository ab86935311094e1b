// Hyphenated English words, third block of rules: "re-", "-minded" and
// "-like"; two-part compounds joined by a hyphen, the first part copied as
// written when the dictionary lacks it; listed prefixes and abbreviations in
// front of the translated rest; an abbreviation hung onto the previous word;
// and the first part found with the second.
#include "analysis/english_hyphen_word.h"
#include "dictionary/lookup.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/strip_english_affixes.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The noun reading of each part, joined by a hyphen. "post" and "counter"
// have fixed Finnish first parts; a first part the dictionary lacks is copied
// as written.
bool Two_Part_Compound(const HyphenWord& h) {
    Text kept = LookupWord;
    long p = InStr(kept, U"-");
    if (p == 0) return false;
    Text first = Left(kept, p - 1);
    Text second = Mid(kept, p + 1);
    LookupWord = first;

    if (LookupFound == 0 && first == U"post"sv) {
        LookupFound = 1;
        Add_Target_Slot(U"jälki");
    }
    if (LookupFound == 0 && first == U"counter"sv) {
        LookupFound = 1;
        Add_Target_Slot(U"vasta");
    }
    PreferNoun = 1;
    if (LookupFound == 0) Look_Up_Word(0, U"");
    if (LookupFound == 0) {
        LookupFound = 1;
        Add_Target_Slot(Left(h.Written, p - 1));
    }

    Text first_translation = T(0);
    TargetIndex -= 1;
    LookupFound = 0;
    LookupWord = second;
    Find_English_Base_Form(U":1", 0, U"");
    if (LookupFound == 0) Strip_English_Affixes();
    PreferNoun = 0;

    if (LookupFound > 0) {
        // A number and a measure noun describe the noun after them: the
        // number and the measure's genitive, which no case changes (12-hour
        // shift: 12 tunnin vuoro, 12 tunnin vuorossa). A number word stays
        // joined (275-miljardi).
        if (WordClass < 3 && Plural == 0 && !first.empty() &&
            first.find_first_not_of(U"0123456789") == Text::npos &&
            second.find_first_of(U"0123456789") == Text::npos && !InList(second, NumberWords) &&
            !Contains(T(0), U" ")) {
            Text genitive = T(0);
            Decline(genitive, 1, 1);
            if (genitive != T(0) && Ends_With(genitive, U"n")) {
                T(0) = first_translation + U" " + genitive;
                GenitiveFlags[TargetIndex] = 1;
                if (Tense > 0) Tense = 3;
                return true;
            }
        }
        T(0) = first_translation + U"-" + T(0);
        if (Tense > 0) Tense = 3;
        return true;
    }
    LookupWord = kept;
    return false;
}

// A listed prefix or abbreviation keeps a fixed Finnish form in front of the
// translated rest.
bool Listed_Prefix(const Text& first, const Text& second) {
    struct Prefix {
        const char32_t* english;
        const char32_t* finnish;
    };
    static const Prefix prefixes[] = {
        {U"ex", U"ex"}, {U"us", U"US"}, {U"pre", U"esi"}, {U"pro", U"pro"}, {U"pc", U"pc"},
        {U"eu", U"EU"}, {U"uk", U"UK"}, {U"yk", U"YK"},   {U"ey", U"eu"},
    };
    for (const Prefix& prefix : prefixes) {
        if (first != prefix.english) continue;
        Text whole = LookupWord;
        LookupWord = second;
        Hyphen_Full_Lookup();
        if (LookupFound > 0) {
            T(0) = prefix.finnish == TextView(U"esi") ? Finnish_Prefixed(prefix.finnish, T(0))
                                                      : Text(prefix.finnish) + U"-" + T(0);
            return true;
        }
        LookupWord = whole;
        return false;
    }
    return false;
}

}  // namespace

bool Hyphen_Compounds_And_Listed_Prefixes(HyphenWord& h) {
    if (Starts_With(LookupWord, U"re-")) {
        Look_Up_Word(0, U"");
        if (LookupFound > 0) return true;
        Text whole = LookupWord;
        Hyphen_Plain_Lookup(Mid(whole, 4));
        if (LookupFound > 0) {
            T(0) += U" uudestaan";
            return true;
        }
        LookupWord = LCase(h.Written);
    }
    if (Ends_With(LookupWord, U"-minded")) {
        Look_Up_Word(7, U"");
        if (LookupFound > 0) {
            T(0) += U"-mielinen";
            WordClass = 5;
            return true;
        }
    }
    if (Ends_With(LookupWord, U"-like")) {
        Look_Up_Word(5, U"");
        if (LookupFound > 0) {
            T(0) += U"mainen";
            WordClass = 5;
            return true;
        }
    }

    if (Two_Part_Compound(h)) return true;

    // A hyphen first or last: the part rules have nothing to cut.
    long p = InStr(LookupWord, U"-");
    if (!(p > 1 && p < Len(LookupWord))) return false;
    Text first = Left(LookupWord, p - 1);
    Text second = Mid(LookupWord, p + 1);
    if (Listed_Prefix(first, second)) return true;

    // An abbreviation in capitals before the hyphen belongs with the word
    // before ("the ABC-xyz ..."); the rest is this word. A first part that
    // begins with a digit ("0-0") is no abbreviation. Taken only when the
    // rest is found, so a miss leaves the sentence as it was.
    Text written_first = Left(h.Written, p - 1);
    if (English_Leading_Number(first) == 0 && !Is_Digit(Char_At(first, 1)) &&
        written_first == UCase(written_first) && TargetIndex > 1) {
        Hyphen_Plain_Lookup(second);
        if (LookupFound > 0) {
            T(-2) += U" " + written_first;
            S(0) = second;
            h.Written = second;
        }
        return true;
    }

    // The first part found, then the second part of the whole word.
    LookupWord = first;
    if (LookupFound == 0) Look_Up_Word(0, U"");
    if (LookupFound > 0) {
        LookupWord = Mid(h.PhraseWord, p + 1);
        Hyphen_Full_Lookup();
        if (LookupFound > 0) {
            Join_Last_Two(U"-");
            return true;
        }
        TargetIndex -= 1;
        LookupFound = 0;
        return true;
    }
    LookupWord = LCase(h.Written);
    return false;
}

}  // namespace quorva
