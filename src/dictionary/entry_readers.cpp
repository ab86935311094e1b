// The entry readers: the entry line at the first position of a class-group
// list, read from the entry file on its channel by byte position.
#include "dictionary/entry_file.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "runtime/fast_find.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"
#include "windows/forms.h"

namespace quorva {

namespace {

// First_Entry_Position as a view into the list. The position is a few hex
// digits: a plain loop finds its end sooner than a search for either mark.
TextView First_Entry_Position_View(TextView list) {
    size_t end = 0;
    while (end < list.size() && list[end] != U',' && list[end] != U':')
        ++end;
    return list.substr(0, end);
}

}  // namespace

Text First_Entry_Position(TextView list) {
    return Text(First_Entry_Position_View(list));
}

long Class_Digit_Value(TextView wanted) {
    if (wanted.empty()) return 0;
    const Char digit = wanted.back();
    return Is_Digit(digit) ? static_cast<long>(digit - U'0') : 0;
}

bool Replace_Class_Marker(Text& list, Char from, Char to) {
    bool found = false;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i] == U':' && list[i + 1] == from) {
            list[i + 1] = to;
            found = true;
        }
    }
    return found;
}

void Set_Word_Entry(TextView wanted) {
    // The mark "{d}" (the last character of the marker), or "{}" for an
    // empty marker, appended at once.
    const Char mark[3] = {U'{', wanted.empty() ? U'}' : wanted.back(), U'}'};
    WordEntry.assign(LookupStem);
    WordEntry.append(mark, wanted.empty() ? 2 : 3);
    WordEntry += EntryLine;
    WordClass = Class_Digit_Value(wanted);
    OriginalWordClass = WordClass;
}

// The built entry files hold lines of a few dozen characters. A longer line
// means a damaged file (one without line breaks reads as a single line that
// runs to its end): it is a miss, never a translation.
constexpr size_t kLongestEntryLine = 255;

namespace {

// Parse_Hex(First_Entry_Position(list)) in one pass: the digits are read as
// the end of the position is looked for. False for an empty position, one of
// more than fifteen digits or one with a character that is not a
// hexadecimal digit.
bool Parse_First_Entry_Position(TextView list, long& position) {
    long value = 0;
    size_t i = 0;
    for (; i < list.size(); ++i) {
        const Char c = list[i];
        int digit;
        if (c >= U'0' && c <= U'9')
            digit = static_cast<int>(c - U'0');
        else if (c >= U'a' && c <= U'f')
            digit = static_cast<int>(c - U'a' + 10);
        else if (c >= U'A' && c <= U'F')
            digit = static_cast<int>(c - U'A' + 10);
        else if (c == U',' || c == U':')
            break;
        else
            return false;
        if (i == 15) return false;
        value = value * 16 + digit;
    }
    if (i == 0) return false;
    position = value;
    return true;
}

}  // namespace

bool Read_Entry_Line(TextView list, Text& line) {
    long position = 0;
    if (!Parse_First_Entry_Position(list, position)) return false;
    // Decoded into `line`'s own buffer, and only once the line is known to
    // be one to take.
    return Line_Input_At(kEntryChannel, position, line, kLongestEntryLine);
}

void Read_DicEntry(Text& line, Text& mark) {
    Read_Entry_Line(EntryList, line);
    Mid_Set(mark, 1, 1, U"0");
}

void Read_DicEntry(Text& line, TextView mark) {
    Text copy(mark);
    Read_DicEntry(line, copy);
}

void Read_Single_Entry(Text& wanted, Text& list) {
    const bool window_shown = Form13.Visible;
    if (window_shown) {
        EntryListBackup = list;
        if (list.find_first_not_of(U' ') == Text::npos) {
            LookupFound = 0;
            return;
        }
    }

    // A failed read (entry file not open, position not hexadecimal or past
    // the end) is a miss: nothing is appended, and EntryLine is left as it
    // was. The line is read into EntryLine's own buffer.
    if (Read_Entry_Line(list, EntryLine)) {
        const size_t semicolon = Find_Char(EntryLine, U';');
        if (semicolon != Text::npos) EntryLine.resize(semicolon);
        Yield_To_Window();
        // word{d}translation, made in WordEntry's own buffer.
        Set_Word_Entry(wanted);
        LastEntryCopy = WordEntry;
        Add_Target_Slot(EntryLine);
    } else {
        LookupFound = 0;
    }
    if (!window_shown) return;

    // In the dictionary window, a capitalised word read as a verb right after
    // a word that was copied through untranslated is taken as a name.
    if (LookupFound > 0 && TargetIndex > 2 && WordClass == 3 &&
        SourceWords[SourceIndex - 2] == TargetWords[TargetIndex - 2] &&
        Val(TargetWords[TargetIndex - 2]) == 0 &&
        Left(SourceWords[SourceIndex], 1) == UCase(Left(SourceWords[SourceIndex], 1))) {
        LookupFound = 0;
        TargetIndex -= 1;
    }
    PreferNoun = 0;
    PreferVerb = 0;
    LastHitEntryList = EntryListBackup;
    Yield_To_Window();
}

}  // namespace quorva
