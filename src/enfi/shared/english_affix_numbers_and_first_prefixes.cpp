// The affix rules for numbers and the first prefixes: a number joined to a
// word by a hyphen ("5-year"), a number on its own ("1990", "3rd"), -ed of
// any verb base, re- with a hyphen, non-, and the suffixes -cal, -ly, -eth
// and -s.
#include "dictionary/lookup.h"
#include "enfi/shared/english_affix_blocks.h"
#include "enfi/shared/english_form_probes.h"
#include "enfi/shared/english_source_words.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// non-smoker, nonsense: "ei " before the translation of the rest. The test
// reads the source token, the cut applies to the word.
bool Non_Prefix(TextView prefix, const Text& saved) {
    Text& word = LookupWord;
    if (!Lower_Is(TextView(S(0)).substr(0, prefix.size()), prefix)) return false;
    word = Mid(word, Len(prefix) + 1);
    if (Word_Probe(0)) {
        T(0) = U"ei " + T(0);
        return true;
    }
    word = saved;
    return false;
}

}  // namespace

bool Affix_Digit_Ordinals_And_Decades() {
    const Text& word = LookupWord;
    if (English_Leading_Number(word) == 0) return false;
    // An ordinal in digits ("3rd", "17th") is written the Finnish way, the
    // number and a full stop ("3.", "17."); a decade ("1990s", "90s") is the
    // number's "-luku".
    const long n = Len(word);
    if (n > 2 && Is_Digit(Char_At(word, n - 2)) && InList(Right(word, 2), U" st nd rd th ")) {
        Add_Target_Slot(Finnish_Number_Text(Left(word, n - 2), Text(), Text()) + U".");
        LookupFound = 9;
        WordClass = 2;
        return true;
    }
    if ((n == 3 || n == 5) && Right(word, 2) == U"0s") {
        Add_Target_Slot(Left(word, n - 1) + U"-luku");
        LookupFound = 9;
        WordClass = 1;
        return true;
    }
    return false;
}

bool Affix_Numbers_And_First_Prefixes(const Text& saved) {
    Text& word = LookupWord;

    // 5-year: the number takes a slot of its own, coded as a noun, then a
    // blank, and the word goes on as the part after the hyphen, also in the
    // source token. The two slots stay when the rest is not found.
    const long hyphen = InStr(word, U"-");
    if (hyphen > 1 && hyphen < Len(word) && English_Leading_Number(Left(word, hyphen - 1)) > 0) {
        Add_Target_Slot(Left(word, hyphen - 1));
        Append_Code(U"01");
        Add_Target_Slot(U" ");
        word = Mid(word, hyphen + 1);
        S(0) = word;
        if (Word_Probe(0)) return true;
    }

    // 1990, 3,000, 3.5: written the Finnish way (1990, 3000, 3,5); before
    // "am" or "pm" the clock time, which takes that word along.
    if (English_Leading_Number(word) > 0) {
        const Text after = S(1) == U" " ? LCase(S(2)) : Text();
        const Text number = Finnish_Number_Text(word, LCase(S(-2)), after);
        if (Starts_With(number, U"kello ")) S(2).clear();
        Add_Target_Slot(number);
        LookupFound = 9;
        WordClass = 2;
        return true;
    }

    // Past forms of a verb base in -e, -y or with a doubled consonant.
    if (Ends_With(word, U"ed")) {
        Tense = 1;
        if (!Verb_Probe(1) && !Verb_Probe(2) && !Verb_Probe(3, U"y")) Verb_Probe(3);
        Tense = 0;
        if (Probe_Hit()) {
            Tense = 1;
            return true;
        }
    }

    // Prefixes; a word in -ed is left to the past forms.
    if (!Ends_With(word, U"ed")) {
        // re-enter: "uudestaan" takes a slot of its own before the rest, which
        // becomes the word and the source token. The slots stay whatever
        // follows.
        if (Starts_With(word, U"re-")) {
            Add_Target_Slot(U"uudestaan");
            Add_Target_Slot(U" ");
            word = Mid(word, 4);
            S(0) = word;
            Append_Code(U"99");
            LookupFound = 0;
        }
        if (Non_Prefix(U"non-", saved)) return true;
        if (Non_Prefix(U"non", saved)) return true;
    }

    if (Ends_With(word, U"cal") && Word_Probe(2)) return true;
    if (Ends_With(word, U"ly")) {
        Try_English_Adverb();
        if (Probe_Hit()) return true;
    }
    if (Ends_With(word, U"eth") && (Word_Probe(2) || Word_Probe(3))) return true;

    if (!Contains(word, U" ") && Ends_With(word, U"s")) {
        Plural = 1;
        if (Word_Probe(1)) return true;
        Plural = 0;
    }
    return false;
}

}  // namespace quorva
