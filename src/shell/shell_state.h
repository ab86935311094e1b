// State of the main window's start-up and commands that other windows read:
// how often the main window has been activated, which pane is active, and
// whether the dictionary window lists unclassified lines.
#pragma once

#include "runtime/text.h"

namespace quorva {

struct FileProblem;

// How many times the main window has been activated; the start-up body runs
// at the first activation only.
extern long ActivateCount;
// The pane (0 left, 1 right) that last received the focus or a mouse press;
// the Edit menu and the find window act on it.
extern long ActiveBox;
// 1 lists also the dictionary lines of no word class; 0 from start-up.
extern long ShowUnclassified;

// The UI language: English when the main window shows the Finnish flag of
// the language switch (Image4(1)), Finnish otherwise.
bool English_Ui();

// A command asked for while a translation, a dictionary look-up or the
// start-up loading runs is refused with a message. True when refused.
bool Refused_While_Busy();

// Shows, once, what the take-over of an earlier version's databases did at
// this start (Take_Over_Notes); nothing when it added no word pair.
void Show_Take_Over_Notice();

// A file problem for a message box: the file's path and the cause, in the UI
// language; empty when there is none.
Text File_Problem_Message(const FileProblem& problem);

}  // namespace quorva
