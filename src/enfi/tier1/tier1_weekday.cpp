// A weekday as the time of an event: "on Monday" is the essive (maanantaina),
// "last", "next" and "this" before it are "viime", "ensi" and "tänä" with the
// essive, a part of the day after it joins it ("on Monday morning":
// maanantaiaamuna), a weekday standing alone as a time after a verb or a
// noun ("said Thursday") is the essive too, the plural after "on" ("on
// Mondays") is the adverb of repetition (maanantaisin), and "by" and a
// weekday the time limit (maanantaihin mennessä).
#include "enfi/tier1/tier1_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr TextView kFinnishWeekdays = U" maanantai tiistai keskiviikko torstai perjantai lauantai sunnuntai ";

// An English word and the Finnish that stands for it.
struct EnglishAndFinnish {
    const char32_t* english;
    const char32_t* finnish;
};

// English words before a weekday, with the Finnish word before its essive.
constexpr EnglishAndFinnish kWeekdayOpeners[] = {
    {U"on", U""},
    {U"last", U"viime "},
    {U"next", U"ensi "},
    {U"this", U"tänä "},
};

// Parts of the day after a weekday, in the essive as the last part of the
// compound.
constexpr EnglishAndFinnish kPartsOfDay[] = {
    {U"morning", U"aamuna"},
    {U"afternoon", U"iltapäivänä"},
    {U"evening", U"iltana"},
    {U"night", U"yönä"},
};

// The weekday and the part of the day after it as one compound in the
// essive, the hyphen between two like vowels (maanantai-iltana); the
// part's source word is taken along. Empty when no part follows.
Text With_Part_Of_Day(const Text& weekday) {
    if (S(1) != U" ") return Text();
    for (const auto& part : kPartsOfDay) {
        if (!Lower_Is(S(2), part.english)) continue;
        const Text tail = part.finnish;
        Consume(2);
        return weekday + (weekday.back() == tail.front() ? U"-" : U"") + tail;
    }
    return Text();
}

// The weekday, or the weekday and a part of the day after it, in the essive.
Text Essive_Time(const Text& weekday) {
    const Text time = With_Part_Of_Day(weekday);
    return time.empty() ? weekday + U"na" : time;
}

// Words after which a weekday is a noun of the phrase they open, no time
// of its own ("the Friday", "by Friday", "since Monday").
constexpr TextView kNounBefore =
    U" a an the this that these those every each any no my your his her its our their by until till since "
    U"before after from to of for in at with about than and or is was are were be been ";

// Finite verbs after a subject.
constexpr TextView kVerbsAfterSubject = U" is was has had ";

// A capitalised word that opens the sentence or a phrase right before the
// weekday makes a name of the two ("Black Friday is busy", "on Good
// Friday"), no time; after another word ("told Reuters Wednesday") or before
// a part of the day ("the Westfield Mall Wednesday morning") the weekday is
// the time.
bool Name_With_The_Weekday() {
    if (!Capital_Proof(S(-2)) || (S(-3) != U" " && SourceIndex > 3)) return false;
    for (const auto& part : kPartsOfDay)
        if (S(1) == U" " && Lower_Is(S(2), part.english)) return false;
    return SourceIndex == 3 || Lower_Is(S(-4), U"on") || In_List_Lower(S(-4), kNounBefore);
}

}  // namespace

bool Tier1_Weekday() {
    if (WordClass != 1 || Gen(0) > 0 || !InList(T(0), kFinnishWeekdays)) return false;
    const Text weekday = T(0);
    if (TargetIndex <= 2 || S(-1) != U" ") return false;
    // The plural after "on" is the adverb of repetition; elsewhere it is a
    // noun ("I love Fridays").
    if (Ends_With(LCase(S(0)), U"days")) {
        if (!Lower_Is(S(-2), U"on") || !Lower_Is(Trim(T(-2)), U"on")) return false;
        Merge_Back(2, weekday + (weekday.back() == U'i' ? U"sin" : U"isin"));
        if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
        return Complete(U"08");
    }
    // "by" and a weekday is the time limit: the illative and "mennessä"
    // (maanantaihin mennessä, keskiviikkoon mennessä).
    if (Lower_Is(S(-2), U"by") && Lower_Is(Trim(T(-2)), U"by")) {
        Merge_Back(
            2, weekday + (weekday.back() == U'i' ? U"hin" : Text(1, weekday.back()) + U"n") + U" mennessä");
        if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
        return Complete(U"08");
    }
    for (const auto& opener : kWeekdayOpeners) {
        if (!Lower_Is(S(-2), opener.english) || Trim(T(-2)).empty()) continue;
        // "on" still stands untranslated; the other openers may have been
        // translated already, and their Finnish word replaces them.
        if (opener.english == TextView(U"on") && !Lower_Is(Trim(T(-2)), U"on")) return false;
        // At the head of the sentence before its verb the weekday is the
        // subject, in the nominative ("Last Friday was busy": viime
        // perjantai oli kiireinen).
        if (SourceIndex == 3 && S(1) == U" " && In_List_Lower(S(2), kVerbsAfterSubject)) {
            Merge_Back(
                2, (opener.english == TextView(U"this") ? Text(U"tämä ") : Text(opener.finnish)) + weekday);
            if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
            return Complete(U"01");
        }
        Merge_Back(2, opener.finnish + Essive_Time(weekday));
        if (Len(ClassCodes) >= TargetIndex) Drop_Code_Chars(Len(ClassCodes) - TargetIndex + 1);
        return Complete(U"08");
    }
    // A weekday with no word of time before it that says otherwise is the
    // time too ("said Thursday that": sanoi torstaina); at the head of the
    // sentence it is the subject, after a determiner or a preposition a noun
    // of its phrase.
    if (SourceIndex <= 2 || In_List_Lower(S(-2), kNounBefore) || Name_With_The_Weekday()) return false;
    T(0) = Essive_Time(weekday);
    return Complete(U"08");
}

}  // namespace quorva
