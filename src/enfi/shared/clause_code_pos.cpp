/*
 * Adds up four code searches; no position is negative, so none cancels another.
 */
#include "enfi/shared/clause_code_pos.h"

#include "sentence/slots.h"

namespace quorva {

long Clause_Code_Pos() {
    return Find_Code(U"61") + Find_Code(U"90") + Find_Code(U"91") + Find_Code(U"95");
}

}  // namespace quorva
