// An English word containing a hyphen (ex-minister, state-run, anti-war,
// 10-year-old, e-mail) when the dictionary does not hold it whole: one ordered
// list of rules, each recognising one form of the word, looking up the part
// that carries the meaning and decorating or joining the Finnish translation.
// The first rule that completes the word ends the list.
#include "analysis/english_hyphen_word.h"

#include "dictionary/lookup.h"
#include "enfi/shared/english_source_words.h"
#include "enfi/shared/strip_english_affixes.h"
#include "fianalyser/special_words/special_words.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

void Hyphen_Plain_Lookup(TextView text) {
    LookupWord = Text(text);
    Look_Up_Word(0, U"");
}

void Hyphen_Full_Lookup() {
    Look_Up_Word(0, U"");
    if (LookupFound == 0) Strip_English_Affixes();
}

void Join_Last_Two(TextView joint) {
    T(-1) = T(-1) + Text(joint) + T(0);
    TargetIndex -= 1;
}

namespace {

// The text before the first hyphen and the text after it.
Text Head_Of(const Text& word) {
    long p = InStr(word, U"-");
    return p > 0 ? Left(word, p - 1) : Text();
}
Text Rest_Of(const Text& word) {
    long p = InStr(word, U"-");
    return p > 0 ? Mid(word, p + 1) : Text();
}

// Looks `part` up; on a hit the last target word becomes before & T & after.
// On a miss LookupWord is put back to the entry word.
bool Decorate_Part(HyphenWord& h, const Text& part, TextView before, TextView after, bool affixes,
                   long word_class = 0) {
    Hyphen_Plain_Lookup(part);
    if (affixes && LookupFound == 0) Strip_English_Affixes();
    if (LookupFound > 0) {
        T(0) = Text(before) + T(0) + Text(after);
        if (word_class != 0) WordClass = word_class;
        return true;
    }
    LookupWord = h.EntryWord;
    return false;
}

// The word less its last `cut` letters; on a hit the suffix text follows the
// translation.
bool Suffix_Rule(TextView suffix, long cut, TextView finnish, long word_class) {
    if (!Ends_With(LookupWord, suffix)) return false;
    Look_Up_Word(cut, U"");
    if (LookupFound == 0) return false;
    T(0) += Text(finnish);
    if (word_class != 0) WordClass = word_class;
    return true;
}

}  // namespace

bool Hyphen_Prefix_And_Suffix_Rules(HyphenWord& h) {
    const Text& entry = h.EntryWord;

    // The word as the dictionary holds it.
    Look_Up_Word(0, U"");
    if (LookupFound > 0) {
        RuleFired = 1;
        return true;
    }

    // A former, earlier, American or negated thing keeps its prefix in
    // Finnish, written as Finnish writes it: "entinen" a word of its own
    // (entinen diplomaatti), "ei-" with its hyphen (ei-jäsen).
    h.PrefixText.clear();
    if (Starts_With(entry, U"ex-")) h.PrefixText = U"entinen ";
    if (Starts_With(entry, U"pre-")) h.PrefixText = U"esi-";
    if (Starts_With(entry, U"us-")) h.PrefixText = U"us-";
    if (Starts_With(entry, U"non-")) h.PrefixText = U"ei-";

    // Run or led by someone: "valtion johtama".
    if (Ends_With(entry, U"-run") && Decorate_Part(h, Head_Of(entry), U"", U" johtama", false, 5))
        return true;
    if (Ends_With(entry, U"-led") && Decorate_Part(h, Head_Of(entry), U"", U" johtama", false, 5))
        return true;
    if (Starts_With(entry, U"pro-") && Decorate_Part(h, Rest_Of(entry), U"kannattava ", U"", false))
        return true;
    if (Starts_With(entry, U"counter-") && Decorate_Part(h, Rest_Of(entry), U"vasta ", U"", false))
        return true;
    if (Starts_With(entry, U"re-") && Decorate_Part(h, Rest_Of(entry), U"", U" uudestaan", true)) return true;
    if (!h.PrefixText.empty()) {
        Hyphen_Plain_Lookup(Rest_Of(entry));
        if (LookupFound == 0) Strip_English_Affixes();
        if (LookupFound > 0) {
            // A name after the prefix keeps its hyphen (esi-Brexit).
            const Text rest = Rest_Of(h.Written);
            const bool name = !rest.empty() && Is_Letter(rest[0]) && LCase_Char(rest[0]) != rest[0];
            T(0) = h.PrefixText == U"esi-" && !name ? Finnish_Prefixed(U"esi", T(0)) : h.PrefixText + T(0);
            return true;
        }
    }

    // Two dictionary words: their translations side by side in one slot.
    LookupFound = 0;
    Hyphen_Plain_Lookup(Head_Of(entry));
    if (LookupFound > 0) {
        Yield_To_Window();
        LookupFound = 0;
        Text rest = Rest_Of(entry);
        Hyphen_Plain_Lookup(rest);
        if (LookupFound > 0 && Trim(T(0)).empty()) T(0) = rest;
        if (LookupFound == 0) Strip_English_Affixes();
        if (LookupFound > 0) {
            Join_Last_Two(U" ");
            RuleFired = 1;
            return true;
        }
        // The head alone leaves no stray translation behind.
        TargetIndex -= 1;
    }

    LookupWord = entry;
    if (Suffix_Rule(U"-based", 6, U"-pohjainen", 0)) return true;
    if (Suffix_Rule(U"-registered", 11, U"-rekisteröity", 5)) return true;
    if (Ends_With(LookupWord, U"-founded") || Ends_With(LookupWord, U"-backed")) {
        bool founded = Ends_With(LookupWord, U"-founded");
        if (Suffix_Rule(founded ? U"-founded" : U"-backed", founded ? 8 : 7,
                        founded ? U"-perustettu" : U"-tuettu", 5)) {
            RuleFired = 2;
            return true;
        }
    }
    LookupWord = entry;
    if (Ends_With(LookupWord, U"-related")) {
        LookupWord = Left(LookupWord, Len(LookupWord) - 8);
        Look_Up_Word(0, U"");
        if (LookupFound > 0) {
            T(0) += U"-liittyvä";
            WordClass = 5;
            return true;
        }
    }

    LookupWord = LCase(h.Written);
    if (Starts_With(LookupWord, U"co-")) {
        Text word = LookupWord;
        Hyphen_Plain_Lookup(Mid(word, 4));
        LookupWord = word;
        if (LookupFound > 0) {
            T(0) = U"yhteis-" + T(0);
            return true;
        }
    }
    if (Starts_With(LookupWord, U"ex-")) {
        Hyphen_Plain_Lookup(Mid(LookupWord, 4));
        if (LookupFound > 0) {
            T(0) = U"ex-" + T(0);
            return true;
        }
        LookupWord = entry;
    }
    if (Suffix_Rule(U"-in-one", 7, U"-osainen", 1)) {
        LookupFound = 9;
        return true;
    }
    return false;
}

void Translate_English_Hyphen_Word() {
    HyphenWord h;
    h.EntryWord = LookupWord;
    h.Written = S(0);
    // An age written "32-year old" is "32-vuotias", as "32-year-old" is; the
    // word "old" is taken along.
    if (Ends_With(LookupWord, U"-year") && English_Leading_Number(LookupWord) != 0 && S(1) == U" " &&
        In_List_Lower(S(2), U" old olds ")) {
        if (LCase(S(2)) == U"olds") Plural = 1;
        Add_Target_Slot(Left(LookupWord, Len(LookupWord) - 5) + U"-vuotias");
        SourceIndex += 2;
        LookupFound = 1;
        WordClass = 1;
        return;
    }
    const long slot = TargetIndex + 1;
    if (!Hyphen_Prefix_And_Suffix_Rules(h) && !Hyphen_Following_Word_And_Prefix_Words(h) &&
        !Hyphen_Compounds_And_Listed_Prefixes(h) && !Hyphen_Numbers_Floors_And_Elements(h))
        Hyphen_Word_By_Parts(h);
    // Two names side by side ("Helsinki Vantaa") are one hyphenated name.
    if (LookupFound > 0 && TargetIndex == slot) Hyphenate_Name_Parts(h.Written, TargetWords[slot]);
}

Text Finnish_Prefixed(TextView prefix, const Text& word) {
    if (word.empty() || prefix.empty()) return Text(prefix) + word;
    const Char first = word[0];
    const bool apart = Is_Digit(first) || (Is_Letter(first) && LCase_Char(first) != first) ||
                       LCase_Char(first) == prefix.back() || !Is_Letter(first);
    return Text(prefix) + (apart ? U"-" : U"") + word;
}

}  // namespace quorva
