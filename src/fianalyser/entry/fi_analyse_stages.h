// The stages of the Finnish word-form analyser after its entry, and the
// routines that stage 1 and stage 2 hand single forms to. Each reports like
// the entry: LookupFound above 0 when the word was handled, with its
// translation appended as the next target slot.
#pragma once

namespace quorva {

// Stage 2: starts again from AnalysedWord; hands -ko/-kö words to the
// question routine and the rest, when nothing accepts, to stage 3.
void Fi_Analyse_Stage_2();
// A second-infinitive -essa/-essä form ("tehdessäni": when I do). Writes 0
// into `handled` on entry and 1 when it translated the word.
void Fi_Analyse_Essa_Form(long& handled);
// A yes/no question with the clitic -ko/-kö ("tuleeko": does he come).
void Fi_Analyse_Ko_Question();

}  // namespace quorva
