// The English-source word analysis: the class of an English word chosen from
// its context. A word it handles is appended (LookupFound above 0, WordClass,
// Headword, Tense, Plural) and the flag is set, mostly to 2.
#pragma once

namespace quorva {

void En_Analyse_Stage_1(long& result);

}  // namespace quorva
