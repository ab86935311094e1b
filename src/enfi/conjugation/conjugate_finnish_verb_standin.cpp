// Stand-in until the verb conjugation is built: it does what every call does
// on entry (clause position, flag, saved entry) and keeps the current word.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "sentence/slots.h"

namespace quorva {

Text SavedVerbEntry;
long LastTaggedClass = 0;

void Conjugate_Finnish_Verb() {
    ClauseCodePos = Find_Code(U"61") + Find_Code(U"90") + Find_Code(U"91") + Find_Code(U"95");
    RuleFired = 0;
    SavedVerbEntry = T(0);
}

}  // namespace quorva
