// The ninth stage of the Finnish-to-English rule chain.
#pragma once

namespace quorva {

// Trims the current translation, settles a word by its class, flags or
// leading article, runs the context rule blocks in their order and hands a
// word that none of them completed to stage 10.
void FiEn_Stage_9();

}  // namespace quorva
