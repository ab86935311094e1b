// Hyphenated English words, second block of rules: "e-mail" respelled, the
// word as a phrase with the next word, the word whole and as two parts joined
// by a hyphen, past and plural endings, number-led words of age and time, one
// fixed abbreviation, and the prefixes "anti-", "ultra-" and "inter-".
#include "analysis/english_hyphen_word.h"
#include "dictionary/lookup.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The word and the next source word as one dictionary phrase. The next word
// is taken in only across a single blank: a phrase never swallows a comma or
// a full stop standing between the two.
bool Phrase_With_Next_Word(HyphenWord& h) {
    h.PhraseWord = LookupWord;
    if (S(1) != U" "sv || Trim(S(2)).empty()) return false;
    LookupWord = h.PhraseWord + U" " + LCase(S(2));
    Look_Up_Word(0, U"");
    // Found as written, or with the next word in its singular: either way
    // the next word is translated here and the driver goes on after it.
    if (LookupFound == 0 && Ends_With(LookupWord, U"s")) {
        Look_Up_Word(1, U"");
        if (LookupFound > 0) Plural = 1;
    }
    if (LookupFound > 0) {
        SourceIndex += 2;
        return true;
    }
    LookupWord = h.PhraseWord;
    return false;
}

// Head and rest joined by a hyphen when both are in the dictionary.
bool Head_And_Rest_Joined(HyphenWord& h) {
    h.EntryWord = LookupWord;
    long p = InStr(h.EntryWord, U"-");
    if (p == 0) return false;
    Hyphen_Plain_Lookup(Left(h.EntryWord, p - 1));
    if (LookupFound > 0) {
        Hyphen_Plain_Lookup(Mid(h.EntryWord, p + 1));
        if (LookupFound > 0) {
            Join_Last_Two(U"-");
            return true;
        }
        TargetIndex -= 1;
    }
    LookupWord = h.EntryWord;
    return false;
}

// The Finnish count that an English count word of an age stands for: the
// age is one Finnish word of the two ("six-year-old": kuusivuotias).
TextView Finnish_Count_Of_Age(TextView english) {
    static constexpr TextView kCounts[][2] = {
        {U"one", U"yksi"},
        {U"two", U"kaksi"},
        {U"three", U"kolme"},
        {U"four", U"neljä"},
        {U"five", U"viisi"},
        {U"six", U"kuusi"},
        {U"seven", U"seitsemän"},
        {U"eight", U"kahdeksan"},
        {U"nine", U"yhdeksän"},
        {U"ten", U"kymmenen"},
        {U"eleven", U"yksitoista"},
        {U"twelve", U"kaksitoista"},
        {U"thirteen", U"kolmetoista"},
        {U"fourteen", U"neljätoista"},
        {U"fifteen", U"viisitoista"},
        {U"sixteen", U"kuusitoista"},
        {U"seventeen", U"seitsemäntoista"},
        {U"eighteen", U"kahdeksantoista"},
        {U"nineteen", U"yhdeksäntoista"},
        {U"twenty", U"kaksikymmentä"},
        {U"thirty", U"kolmekymmentä"},
        {U"forty", U"neljäkymmentä"},
        {U"fifty", U"viisikymmentä"},
        {U"sixty", U"kuusikymmentä"},
        {U"seventy", U"seitsemänkymmentä"},
        {U"eighty", U"kahdeksankymmentä"},
        {U"ninety", U"yhdeksänkymmentä"},
        {U"hundred", U"sata"},
    };
    for (const auto& count : kCounts)
        if (count[0] == english) return count[1];
    return {};
}

// An age whose count is a word: "six-year-old" is "kuusivuotias",
// "six-year-olds" "kuusivuotiaita", one Finnish word.
bool Count_Word_Age() {
    static constexpr TextView kAges[][2] = {
        {U"-year-old", U"vuotias"},
        {U"-year-olds", U"vuotiaita"},
    };
    for (const auto& age : kAges) {
        if (!Ends_With(LookupWord, age[0])) continue;
        const TextView count =
            Finnish_Count_Of_Age(TextView(LookupWord).substr(0, LookupWord.size() - age[0].size()));
        if (count.empty()) return false;
        Add_Target_Slot(Text(count) + Text(age[1]));
        WordClass = 1;
        LookupFound = 1;
        return true;
    }
    return false;
}

// A word that begins with a number and ends in an age or time phrase is
// written without the dictionary: "10-year-old" is "10-vuotias", written
// with the hyphen as one Finnish word.
bool Number_Led_Word() {
    if (Count_Word_Age()) return true;
    if (English_Leading_Number(LookupWord) == 0) return false;
    struct Suffix {
        const char32_t* english;
        const char32_t* finnish;
    };
    static const Suffix suffixes[] = {
        {U"-a-year", U" vuosi"},
        {U"-year-old", U"-vuotias"},
        {U"-year-olds", U"-vuotiaita"},
        {U"-second", U" sekuntia"},
    };
    for (const Suffix& s : suffixes) {
        TextView suffix(s.english);
        if (!Ends_With(LookupWord, suffix)) continue;
        Add_Target_Slot(Left(LookupWord, Len(LookupWord) - static_cast<long>(suffix.size())) + s.finnish);
        WordClass = 1;
        LookupFound = 1;
        return true;
    }
    return false;
}

// A prefix word: the rest is looked up with its noun reading preferred and
// the Finnish prefix or postposition put with it.
bool Prefix_Word(const HyphenWord& h, TextView prefix, TextView before, TextView after) {
    if (!Starts_With(LookupWord, prefix)) return false;
    PreferNoun = 1;
    Hyphen_Plain_Lookup(Mid(LookupWord, static_cast<long>(prefix.size()) + 1));
    PreferNoun = 0;
    if (LookupFound > 0) {
        T(0) = Ends_With(before, U"-")
                   ? Finnish_Prefixed(before.substr(0, before.size() - 1), T(0)) + Text(after)
                   : Text(before) + T(0) + Text(after);
        return true;
    }
    LookupWord = LCase(h.Written);
    return false;
}

}  // namespace

bool Hyphen_Following_Word_And_Prefix_Words(HyphenWord& h) {
    // "e-mail" is looked up as "email" by the caller.
    if (LookupWord == U"e-mail"sv || LookupWord == U"e-mailed"sv) {
        Text respelled = LookupWord == U"e-mail"sv ? Text(U"email") : Text(U"emailed");
        S(0) = respelled;
        h.Written = respelled;
        LookupWord = respelled;
        return true;
    }

    if (Phrase_With_Next_Word(h)) return true;

    Look_Up_Word(0, U"");
    if (LookupFound > 0) return true;

    if (Head_And_Rest_Joined(h)) return true;

    if (Ends_With(LookupWord, U"ed")) {
        Look_Up_Word(2, U"");
        if (LookupFound == 0) Look_Up_Word(1, U"");
        if (LookupFound > 0) {
            Tense = 1;
            return true;
        }
    }

    if (Number_Led_Word()) return true;

    if (Ends_With(LookupWord, U"s")) {
        Look_Up_Word(1, U"");
        if (LookupFound > 0) {
            Plural = 1;
            return true;
        }
    }

    if (LookupWord == U"g-8"sv) {
        Add_Target_Slot(U"G-8");
        LookupFound = 1;
        WordClass = 1;
        return true;
    }

    if (Prefix_Word(h, U"anti-", U"anti-", U"")) return true;
    if (Prefix_Word(h, U"ultra-", U"huippu-", U"")) return true;
    if (Starts_With(LookupWord, U"inter-")) {
        Look_Up_Word(0, U"");
        if (LookupFound > 0) return true;
        if (Prefix_Word(h, U"inter-", U"", U" kesken")) return true;
    }
    return false;
}

}  // namespace quorva
