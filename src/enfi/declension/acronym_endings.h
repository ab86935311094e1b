// The case endings of an acronym written in capitals ("USA", "BBC", "NHS").
// Finnish reads an acronym letter by letter and writes every ending after a
// colon; the ending is that of the last letter's Finnish name: "aa" gives
// USA:han, USA:ssa; "cee" gives BBC:hen, BBC:ssä; "äs" gives NHS:ään,
// NHS:ssä.
#pragma once

#include "runtime/text.h"

namespace quorva {

// `word` is two to five letters, every one a capital ("EU", "NATO"), with no
// mark or digit among them, or groups of two capitals or more joined by dots
// ("ASP.NET").
bool Is_Acronym_Word(TextView word);

// The ending after the colon for slot `k` (1 to 9) of the declension table
// (see FinnishEndings), by the Finnish name of `word`'s last letter:
// "n", "iden", "t", "ita", "", "", "ta", "han", "ihin" for "USA".
Text Acronym_Slot_Ending(TextView word, long k);

// `word` with the case ending `ending` ("ssa", "lle", "n", "ksi", "na", "ta",
// an illative "een" ...; either harmony, with or without a linking "i" or a
// colon) put after a colon in the harmony of the last letter's name; an
// illative takes that name's vowel ("EU", "ssa": "EU:ssa"; "BBC", "iin":
// "BBC:hen"). `word` unchanged when `ending` is empty, and empty when the
// ending is no case ending this knows.
Text Acronym_Case_Form(TextView word, TextView ending);

}  // namespace quorva
