// The second English-source analysis stage, run as the first stage's last
// step for a word that it left unfound.
#pragma once

namespace quorva {

void En_Analyse_Stage_2();

}  // namespace quorva
