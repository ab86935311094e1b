// The terms of the English-source word analysis over the shared sentence state.
#include "enfi/english_analysis/english_analysis_terms.h"

#include "dictionary/entry_file.h"
#include "dictionary/lookup.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva::english_analysis {

const Text& Word() {
    return LookupWord;
}
const Text& As_Written() {
    return SourceWords[SourceIndex];
}
// Words and their separators alternate in the source slots, so this is the blank, comma or mark
// after the current word.
const Text& Next_Token() {
    return SourceWords[SourceIndex + 1];
}
const Text& Next_Word() {
    return SourceWords[SourceIndex + 2];
}
const Text& Word_After_Next() {
    return SourceWords[SourceIndex + 4];
}
const Text& Previous_Word() {
    return SourceWords[SourceIndex - 2];
}
const Text& Previous_Target_Word() {
    // Both offsets reach the same slot: with the previous word in slot 3, TargetIndex is 4 before
    // a hit and 5 after it.
    return TargetWords[TargetIndex - (Hit() ? 2 : 1)];
}

Text Last_Codes(long n) {
    return Right(ClassCodes, 2 * n);
}

bool Is_Question() {
    return SourceWords[SourceCount] == U"?";
}

bool Capitalised(TextView written) {
    Text first = Left(written, 1);
    return first == UCase(first);
}
bool Begins_Lower(TextView written) {
    return written.empty() || LCase_Char(written[0]) == written[0];
}
bool Ends_In(TextView word, TextView ending) {
    // The sizes are compared first because the unsigned subtraction would wrap for an ending
    // longer than the word.
    return word.size() >= ending.size() && word.substr(word.size() - ending.size()) == ending;
}

bool Hit() {
    return LookupFound > 0;
}

void Withdraw_Standing_Hit() {
    if (Hit()) Take_Back_Hit();
}

bool Plain_Lookup(long cut, TextView ending) {
    Withdraw_Standing_Hit();
    Text wanted_ending{ending};
    Look_Up_Word(cut, wanted_ending);
    return Hit();
}

Char First_Group_Class() {
    Char first = U'\0';
    if (Plain_Lookup()) {
        const size_t semicolon = RawEntryList.find(U';');
        const size_t colon = RawEntryList.find(U':', semicolon == Text::npos ? 0 : semicolon);
        if (colon != Text::npos && colon + 1 < RawEntryList.size()) first = RawEntryList[colon + 1];
    }
    Withdraw_Standing_Hit();
    return first;
}

// A hit may still carry another class than the one wanted, so callers check WordClass before they
// accept it.
bool Class_Lookup(TextView wanted, long cut, TextView ending) {
    Withdraw_Standing_Hit();
    Text wanted_class{wanted};
    Find_English_Base_Form(wanted_class, cut, ending);
    return Hit();
}

bool Verb_Reading_Lookup() {
    Class_Lookup(U":3");
    if (!Hit()) return false;
    if (WordClass == 3) return true;
    // The class lookup took a function-word group that stands before the
    // verb group ("like": kuten, then pitää). The verb group's positions run
    // from the marker before it to its own ":3".
    const size_t semicolon = RawEntryList.find(U';');
    const Text groups = semicolon == Text::npos ? RawEntryList : RawEntryList.substr(semicolon + 1);
    const size_t marker = groups.find(U":3");
    Text entry;
    if (marker != Text::npos) {
        // A marker at 0 has nothing before it, and marker - 1 would wrap and make rfind search
        // from the end. For groups "A:9B:3" the marker is 4 and the colon before it 1, so start is
        // 3 and the piece read is "B:3".
        const size_t before = marker == 0 ? Text::npos : groups.rfind(U':', marker - 1);
        const size_t start = before == Text::npos ? 0 : before + 2;
        if (Read_Entry_Line(TextView(groups).substr(start, marker + 2 - start), entry)) {
            // Only the text and class of the standing hit are replaced; its slot and LookupFound
            // stay as the class lookup left them.
            T(0) = entry;
            WordClass = 3;
            return true;
        }
    }
    Take_Back_Hit();
    return false;
}

void Emit(TextView text, long code) {
    Withdraw_Standing_Hit();
    LookupFound = 1;
    TargetIndex += 1;
    TargetWords[TargetIndex] = Text{text};
    WordClass = code;
}

void Undo_Unless_Class(long word_class) {
    if (Hit() && WordClass != word_class) Take_Back_Hit();
}
void Undo_Above_2() {
    if (Hit() && WordClass > 2) Take_Back_Hit();
}

bool Verb_Probes(std::initializer_list<Probe> probes) {
    // The first probe runs even over an older hit, which Class_Lookup withdraws; otherwise that
    // hit would end the loop and pass for a verb.
    bool first = true;
    for (const Probe& probe : probes) {
        if (!first && Hit()) break;
        first = false;
        Class_Lookup(U":3", probe.cut, probe.ending);
        Undo_Unless_Class(3);
    }
    return Hit();
}

// Needs a standing hit, so that TargetIndex is the verb's slot: from 5, the text of slot 5
// overwrites slot 3, which becomes the current one.
void Verb_Moves_Back() {
    TargetIndex -= 2;
    TargetWords[TargetIndex] = TargetWords[TargetIndex + 2];
    Remove_Last_Code();
}

}  // namespace quorva::english_analysis
