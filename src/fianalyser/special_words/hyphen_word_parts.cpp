// A hyphenated word from its parts, after the first rules: a translative in
// "-seksi", the whole word, three splits at the first hyphen, case endings,
// the first part placed before a second (or second and third) part, fixed
// words and number patterns, the prefixes of compass points and months, and
// last a loop over every part. Every attempt that does not complete the word
// takes back the slots it appended.
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "fianalyser/word_tool_calls.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// First parts that stand for an English word before the hyphen.
bool Prefix_English(TextView first, Text& english) {
    static const struct {
        const char32_t* finnish;
        const char32_t* english;
    } rows[] = {
        {U"pohjois", U"north"},
        {U"etelä", U"south"},
        {U"länsi", U"west"},
        {U"itä", U"east"},
        {U"tv", U"TV"},
        {U"koe", U"test"},
        {U"tammi", U"January"},
        {U"helmi", U"February"},
        {U"maalis", U"March"},
        {U"huhti", U"April"},
        {U"touko", U"May"},
        {U"uv", U"uv"},
        {U"kesä", U"June"},
        {U"heinä", U"July"},
        {U"elo", U"August"},
        {U"syys", U"September"},
        {U"loka", U"October"},
        {U"marras", U"November"},
        {U"joulu", U"December"},
        {U"ay", U"Trade Union"},
        {U"sm", U"Finnish Championship"},
        {U"mm", U"World Championship"},
        {U"me", U"world record"},
        {U"ex", U"ex"},
    };
    // A word that begins with a hyphen has an empty first part, which takes
    // an empty English prefix.
    if (first.empty()) {
        english.clear();
        return true;
    }
    for (const auto& row : rows)
        if (first == row.finnish) {
            english = row.english;
            return true;
        }
    return false;
}

// A first part the dictionary lacks, as it goes before the hyphen: a compass
// point or a month in English ("Pohjois-Korea": "North-Korea"), anything else
// as written. A Finnish prefix would otherwise reach the English output.
Text Written_First_Part(const Text& written) {
    Text english;
    if (written.empty() || !Prefix_English(LCase(written), english)) return written;
    if (Is_Upper(Char_At(written, 1))) english = UCase(Left(english, 1)) + Mid(english, 2);
    return english;
}

void Strip_Lead(Text& slot, TextView lead) {
    if (Starts_With(slot, lead)) slot = Mid(slot, Len(lead) + 1);
}

// A slot "in the house" of a function word: the preposition waits in
// PendingWord and the slot keeps the rest.
void Move_Case_Preposition(Text& slot) {
    PendingWord = Lead_Word(slot);
    slot = Slot_Rest(slot);
}

bool Reads_As_Number(TextView text) {
    return Val(text) > 0;
}

bool Translative_Form(const HyphenWork& w) {
    const Text token = LCase(w.Written());
    LookupWord = token;
    if (!Ends_With(LookupWord, U"seksi")) return false;
    LookupWord = Mid(LookupWord, w.Split + 1);
    Probe(5, U"nen");
    LookupWord = token;
    if (!Found_Word()) return false;
    T(0) = U"to be " + Left(token, w.Split) + T(0);
    WordClass = 9;
    return true;
}

bool Whole_Word(const HyphenWork& w) {
    LookupWord = w.SavedWord;
    if (Probe(0)) return true;
    LookupWord = Replace(w.SavedWord, U"-", U"");
    return Probe(0);
}

// The entry word split at the written word's first hyphen.
bool First_Split(const HyphenWork& w) {
    const Text& entry = w.EntryWord;
    const Text written = w.Written();
    const long h = InStr(written, U"-");
    LookupWord = Before(entry, h, entry);
    Probe(0);
    if (Found_Word()) {
        LookupFound = 0;
        LookupWord = After(entry, h, LookupWord);
        Probe(0);
        Analyse_If_Missing();
        if (WordClass == 9 && Found_Word()) Apply_To_Be_Rules();
        if (Found_Word()) {
            Join_Back(U" ");
            return true;
        }
        LookupFound = 0;
        TargetIndex -= 1;
    }
    if (Reads_As_Number(LookupWord) && LookupFound == 0) Place_Slot(LookupWord, 1);
    if (LookupFound == 0) Append_Slot(Written_First_Part(Before(written, h, U"")));
    LookupWord = After(entry, h, LookupWord);
    Probe(0);
    if (WordClass == 9 && Found_Word() && Leads_With_Case_Preposition(T(0))) Apply_To_Be_Rules();
    Analyse_If_Missing();
    if (Found_Word()) {
        Join_Back(U"-");
        Carry_Genitive();
        return true;
    }
    TargetIndex -= 1;
    LookupWord = entry;
    return false;
}

// The saved word split at its first hyphen, the two translations in one slot.
bool Second_Split(const HyphenWork& w) {
    const long h = InStr(w.SavedWord, U"-");
    LookupWord = Before(w.SavedWord, h, LookupWord);
    Probe(0);
    Analyse_If_Missing();
    if (!Found_Word()) return false;
    const Text held = T(0);
    TargetIndex -= 1;
    LookupWord = After(w.SavedWord, h, LookupWord);
    Probe(0);
    Analyse_If_Missing();
    if (Contains(T(0), U" ") && WordClass == 9 && Found_Word()) {
        Apply_To_Be_Rules();
        WordClass = 1;
    }
    if (!Found_Word()) return false;
    T(0) = held + U" " + T(0);
    return true;
}

// The whole word analysed; else the first part (in capitals when written so)
// and the part after it, joined with a hyphen.
bool Third_Split(const HyphenWork& w) {
    const Text written = w.Written();
    LookupWord = w.SavedWord;
    Analyse_If_Missing();
    if (Found_Word()) return true;
    const long p = InStr(LookupWord, U"-");
    if (p == 0 || p == Len(LookupWord)) return false;
    LookupWord = Left(LookupWord, p - 1);
    Probe(0);
    Analyse_If_Missing();
    if (Is_In_Capitals(Left(written, p)) && Found_Word()) T(0) = UCase(Left(written, p - 1));
    if (!Found_Word()) {
        Append_Slot(LookupWord);
        LookupFound = 1;
    }
    LookupWord = Mid(w.SavedWord, p + 1);
    Probe(0);
    const Char after = Char_At(written, p + 1);
    if (after != 0 && UCase_Char(after) == after && !Found_Word()) {
        Append_Slot(Mid(written, p + 1));
        LookupFound = 1;
    }
    Analyse_If_Missing();
    if (Found_Word()) {
        if (Leads_With_Case_Preposition(T(0))) Apply_Have_And_As_Rules(RuleFired);
        Join_Back(U"-");
        return true;
    }
    TargetIndex -= 1;
    LookupWord = w.SavedWord;
    return false;
}

bool Case_Endings_Of_Whole_Word() {
    if (Tail_In(3, U" sta stä ") && Probe(3, U"nen")) return true;
    if (Ends_With(LookupWord, U"n")) {
        Analyse_If_Missing();
        if (Found_Word()) return true;
    }
    return (Ends_With(LookupWord, U"a") || Ends_With(LookupWord, U"ä")) && Probe(1);
}

// The first part placed (found, analysed, or written as a name), then the
// rest: two more parts, or one. `failed` means: go on with the fixed words.
bool First_Part_And_Rest(const HyphenWork& w) {
    const long h = InStr(w.SavedWord, U"-");
    LookupWord = Before(w.SavedWord, h, w.SavedWord);
    if (LookupWord == U"touko"sv) Place_Slot(U"May", 1);
    if (LookupFound == 0 && Probe(0) && T(0) == U"coil"sv) T(0) = U"Kela";
    Analyse_If_Missing();
    if (LookupFound == 0) Place_Slot(LookupWord, 2);

    const Text rest = After(w.SavedWord, h, LookupWord);
    const long r = InStr(rest, U"-");
    if (r > 0) {
        const Text last = Mid(rest, r + 1);
        LookupWord = LCase(Left(rest, r - 1));
        if (Probe(0)) {
            Join_Back(U" ");
            LookupWord = last;
            if (Probe(0)) {
                Join_Back(U" ");
                return true;
            }
        }
        TargetIndex -= 1;
        return false;
    }

    LookupFound = 0;
    LookupWord = rest;
    static const struct {
        const char32_t* part;
        const char32_t* pending;
    } events[] = {{U"tapahtumaan", U"to"}, {U"tapahtumassa", U"in"}, {U"tapahtumaksi", U"for"}};
    for (const auto& event : events)
        if (LookupWord == event.part) {
            Place_Slot(U"event", 1);
            PendingWord = event.pending;
        }
    if (LookupFound == 0) {
        Probe(0);
        Analyse_If_Missing();
    }
    if (!Found_Word()) {
        TargetIndex -= 1;
        return false;
    }
    if (Leads_With_Case_Preposition(T(0)) && WordClass == 9) {
        Move_Case_Preposition(T(0));
        Strip_Lead(T(0), U"a ");
        Strip_Lead(T(0), U"an ");
        Strip_Lead(T(0), U"the ");
    }
    Join_Back(U" ");
    Carry_Genitive();
    return true;
}

bool Number_Compound(TextView word) {
    const long hyphen = InStr(word, U"-");
    return hyphen > 0 && Reads_As_Number(Left(word, hyphen - 1)) && Is_Digit(Char_At(word, Len(word)));
}

bool Fixed_Words_And_Numbers(const HyphenWork& w) {
    LookupWord = w.SavedWord;
    Fi_Analyse_Stage_1();
    if (Found_Word()) return true;
    Text& W = LookupWord;
    if (W == U"a-klinikkasäätiön"sv) {
        Place_Slot(U"A-clinic foundation", 1);
        GenitiveFlags[TargetIndex] = 1;
        return true;
    }
    if (W == U"lgn-lastia"sv) {
        Place_Slot(U"LGN load", 1);
        return true;
    }
    if (Ends_With(W, U"'n")) {
        W = Left(W, Len(W) - 2);
        Place_Slot(W, 2);
        GenitiveFlags[TargetIndex] = 1;
        return true;
    }
    if (Ends_With(W, U"n") && Probe(1)) {
        GenitiveFlags[TargetIndex] = 1;
        return true;
    }
    if (Ends_With(W, U"-vuotiasta")) {
        Append_Slot(Left(W, Len(W) - 10) + U"-year-olds");
        WordClass = 2;
        PendingWord.clear();
        Plural = 0;
        LookupFound = 1;
        return true;
    }
    if (Number_Compound(W)) {
        Place_Slot(W, 1);
        return true;
    }
    W = w.SavedWord;
    if (Number_Compound(W)) {
        Place_Slot(W, 1);
        return true;
    }
    if (Starts_With(W, U"ely-")) {
        W = Mid(W, 5);
        Probe(0);
        Analyse_If_Missing();
        if (Found_Word()) {
            T(0) = U"Economic Development, Transport and Environment " + T(0);
            return true;
        }
    }
    return false;
}

bool Prefix_Table(const HyphenWork& w) {
    LookupWord = w.SavedWord;
    const long p = InStr(LookupWord, U"-");
    if (p == 0 || p == Len(LookupWord)) return false;
    if (Probe(0)) return true;
    if ((Ends_With(LookupWord, U"a") || Ends_With(LookupWord, U"ä")) && Probe(1)) return true;
    Text english;
    if (!Prefix_English(Left(LookupWord, p - 1), english)) return false;
    Append_Slot(english);
    LookupFound = 1;
    const Text rest = Mid(LookupWord, p + 1);
    if (rest == U"suomen"sv || rest == U"korea"sv) {
        T(0) += rest == U"suomen"sv ? U"-Finland" : U"-Korea";
        WordClass = 2;
        if (rest == U"suomen"sv) GenitiveFlags[TargetIndex] = 1;
        LookupFound = 1;
        return true;
    }
    LookupWord = rest;
    Probe(0);
    Analyse_If_Missing();
    if (Found_Word() && Contains(T(0), U" ")) {
        if (Leads_With_Case_Preposition(T(0))) Move_Case_Preposition(T(0));
        Strip_Lead(T(0), U"the ");
    }
    TargetIndex -= 1;
    if (!Found_Word()) return false;
    T(0) = T(0) + U"-" + T(1);
    return true;
}

// Every part in turn, joined into the first part's slot; a part that is a
// verb or a function word makes the whole word fail.
void Part_Loop(const HyphenWork& w) {
    LookupWord = w.EntryWord;
    // The parts are read from the word in place: the remainder after a part
    // is where the next part starts, never a copy, and the slot grows by
    // appending, so a word of many parts costs in proportion to its length.
    const Text word = w.EntryWord + U"-";
    size_t next = 0;
    const long start = TargetIndex + 1;
    // A token that begins with a capital letter is a name whose unknown parts
    // stand as written; a digit does not make one ("100-metrinen" is not a
    // name, and its Finnish part would reach the output).
    const bool capitalised = Is_Upper(Char_At(w.Written(), 1));
    while (next < word.size()) {
        const size_t hyphen = Find_Char(word, U'-', next);
        const Text part = LCase(TextView(word).substr(next, hyphen - next));
        next = hyphen + 1;
        // The rest of the word after this part holds another part.
        const bool more_parts = Find_Char(word, U'-', next) != Text::npos;
        const bool last_part = next >= word.size();
        LookupFound = 0;
        LookupWord = part;
        if (Reads_As_Number(part)) Place_Slot(part, 2);
        if (LookupFound == 0) Probe(0);
        if (WordClass == 9 && Leads_With_Case_Preposition(T(0))) Apply_To_Be_Rules();
        // A genitive part at the head of the sentence, by its base form.
        if (Ends_With(part, U"n") && LookupFound == 0 && TargetIndex == 1 && Probe(1)) T(0) += U"'";
        if (WordClass == 4 && Found_Word()) {
            WordClass = 1;
            GenitiveFlags[start] = 1;
        }
        if (LookupFound == 0) {
            LookupWord = part;
            Fi_Analyse_Stage_1();
            if (LookupFound == 1 && Contains(T(0), U"-")) T(0) = part;
        }
        if (WordClass == 9 && Found_Word() && Contains(T(0), U" ")) {
            if (InList(Lead_Word(T(0)), U" in on at for to my your our their his her its "))
                Move_Case_Preposition(T(0));
            Strip_Lead(T(0), U"the ");
            WordClass = 2;
        }
        if (more_parts && LookupFound == 0) Place_Slot(part, 2);
        if (capitalised && LookupFound == 0) Place_Slot(part, 2);
        if (!last_part && Found_Word() && GenitiveFlags[TargetIndex] > 0) GenitiveFlags[TargetIndex] = 0;
        if (WordClass == 4 && Found_Word()) {
            WordClass = 1;
            GenitiveFlags[TargetIndex] = 1;
        }
        if (WordClass != 5 && WordClass > 2) LookupFound = 0;
        if (LookupFound == 0) {
            TargetWords[start] = U"";
            TargetIndex = start - 1;
            PendingWord.clear();
            Tense = 0;
            Plural = 0;
            return;
        }
        if (TargetIndex > start) {
            TargetWords[start] += U' ';
            TargetWords[start] += T(0);
            TargetIndex -= 1;
            Carry_Genitive();
        }
    }
    if (T(0) != LookupWord && Found_Word()) return;
    LookupFound = 0;
    TargetIndex -= 1;
}

}  // namespace

void Hyphen_Word_Parts(HyphenWork& w, bool from_number_block) {
    if (from_number_block && Translative_Form(w)) return;
    if (Whole_Word(w)) return;
    if (First_Split(w)) return;
    if (Second_Split(w)) return;
    if (Third_Split(w)) return;
    if (Case_Endings_Of_Whole_Word()) return;
    LookupFound = 0;
    if (First_Part_And_Rest(w)) return;
    if (Fixed_Words_And_Numbers(w)) return;
    if (Prefix_Table(w)) return;
    Part_Loop(w);
}

}  // namespace quorva
