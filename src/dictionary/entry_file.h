// Reading one entry line of the entry file by the first position of a class
// group list.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The first entry position of a group list: the text before its first "," or
// its first ":", whichever comes first (the whole list when it has neither).
Text First_Entry_Position(TextView list);

// The class number of a group marker (":1" ... ":9"): Val of its last
// character, which is that digit, and 0 for any other character or none.
long Class_Digit_Value(TextView wanted);

// Replace(list, ":" & from, ":" & to) in the list itself: a marker is two
// characters, so its matches never overlap and the new character makes no
// new match. True when the list held the marker.
bool Replace_Class_Marker(Text& list, Char from, Char to);

// English to Finnish: the proper-name groups (class 2) of a group list
// dropped for a word of the current token written in lower case where the
// line has other groups, and put first for a word written with a capital
// after the head of the sentence where the line has no adjective group.
// True when the list changed.
bool Order_English_Name_Groups(Text& list);

// Records the entry just read for the group marker `wanted`: WordEntry becomes
// stem{d}entry line (in its own buffer), and WordClass and OriginalWordClass
// the marker's class number.
void Set_Word_Entry(TextView wanted);

// Seeks the entry channel to the first position of `list` (hexadecimal,
// 1-based byte position) and reads one line into `line`. False, with `line`
// untouched, when the position is not hexadecimal, lies outside the file or
// the channel is not open.
bool Read_Entry_Line(TextView list, Text& line);

}  // namespace quorva
