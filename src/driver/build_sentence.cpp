// Sentence assembly: a few word-level fixes on the target slots, the join of
// the slots into OutputSentence, a short table of phrase fixes and the letter
// case of the sentence's first letter.
#include "driver/translate.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// English to Finnish: English leftovers and misformed Finnish verb forms.
void Fix_Finnish_Slot(long j) {
    Text& slot = TargetWords[j];
    if (InList(LCase(slot), U" has have is ")) slot = U"on";
    if (InList(LCase(slot), U" the of to in at ")) slot.clear();
    if (LCase(slot) == U"nämät") slot = U"näitä";
    if (LCase(slot) == U"näee") slot = U"näkee";
    if (LCase(slot) == U"teee") slot = U"tekee";
    if (LCase(Trim(slot)) == U"tei") slot = U"teki";
    if (LCase(Trim(slot)) == U"lukki") slot = U"luki";
    // A pronoun followed by the infinitive "olla" gets the present form.
    if (InList(LCase(slot), U" minä sinä me he hän se ") && TargetWords[j + 2] == U"olla") {
        static const TextView kOlla[][2] = {{U"minä", U"olen"}, {U"sinä", U"olet"}, {U"me", U"olemme"},
                                            {U"he", U"ovat"},   {U"hän", U"on"},    {U"se", U"on"}};
        for (const auto& row : kOlla) {
            if (slot == row[0]) {
                TargetWords[j + 2] = Text(row[1]);
                break;
            }
        }
    }
}

}  // namespace

void Build_Sentence() {
    OutputSentence.clear();
    long first = 1;
    while (first <= TargetIndex && Trim(TargetWords[first]).empty())
        ++first;

    if (Target_Letter() == U'S') {
        if (TargetWords[1] == U"Are" && Trim(TargetWords[TargetIndex]) == U"?") TargetWords[1] = U"Onko";
        if (TargetWords[1] == U"Is" && Trim(TargetWords[TargetIndex]) == U"?") TargetWords[1] = U"Onko";
    }
    BuildEndIndex = TargetIndex;
    if (EnFi()) {
        for (long j = first; j <= BuildEndIndex; ++j)
            Fix_Finnish_Slot(j);
    }
    for (long j = first; j <= BuildEndIndex; ++j) {
        if (TargetWords[j] == U"tei" || TargetWords[j] == U"teivät") TargetWords[j] = U"teki";
        OutputSentence += TargetWords[j];
    }
    OutputSentence = LTrim(OutputSentence);
    if (OutputSentence.empty()) {
        OutputSentence = U" ";
        return;
    }

    static const TextView kPhraseFixes[][2] = {
        {U" the the ", U" the "},
        {U" the a ", U" the "},
        {U" a the ", U" the "},
        {U"  ", U" "},
        {U" has be ", U" has to be "},
        {U" have be ", U" have to be "},
        {U" had be ", U" had to be "},
        {U" is be ", U" is to be "},
        {U" on to ", U" on "},
        {U" could will ", U" could be "},
        {U" would will ", U" would be "},
        {U" should will ", U" should be "},
        {U" be will ", U" be "},
        {U" , ,", U","},
        {U", ,", U","},
    };
    for (const auto& fix : kPhraseFixes)
        OutputSentence = Replace(OutputSentence, fix[0], fix[1]);

    // After a sentence that ended in a comma the next one goes on in small letters.
    if (!OutputSentence.empty()) {
        Char& initial = OutputSentence[0];
        initial = PrevSentenceLastChar == U"," ? LCase_Char(initial) : UCase_Char(initial);
    }
    PrevSentenceLastChar = Right(Trim(OutputSentence), 1);
    if (Starts_With(OutputSentence, U". ")) OutputSentence.clear();
}

}  // namespace quorva
