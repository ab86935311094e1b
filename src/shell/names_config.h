// Particular names that rules treat as names before anything else. They are
// ordinary Finnish-looking surnames that name nobody in particular; each is
// also a Finnish word form, which is why a rule must catch it first. Every
// rule that tests one of them uses the constant here.
#pragma once

#include "runtime/text.h"

namespace quorva {

// A five-letter surname, lower case, that is also an inflected Finnish noun
// (the genitive of "rahi", footstool). The lookup gives it as a name.
inline const Text SurnameA = U"rahin";

// A five-letter surname that is also a Finnish infinitive ("kosia", to
// propose). The lookup gives it as a name only when the source token is
// written with a capital: "Kosia".
inline const Text SurnameB = U"kosia";
inline const Text SurnameBCapitalised = U"Kosia";

// A capitalised five-letter surname spelled like the past tense of a Finnish
// verb ("souti", rowed). Written with its capital it stays a name.
inline const Text ProtectedSurname = U"Souti";

}  // namespace quorva

namespace quorva {

// Given names and surnames that the per-word analysis keeps as names before
// any lookup could read them as the Finnish words they are spelled like. Each
// is matched as the exact token. They are common names that stand for nobody
// in particular.

// A female given name that is also an adjective ("tyyni", calm): given as a
// name in lower case.
inline const Text AdjectiveFemaleName = U"Tyyni";
// A male given name that is also an adverb ("kai", probably).
inline const Text AdverbMaleName = U"Kai";
// A surname that is also a noun ("kallio", rock), and its genitive.
inline const Text NounSurname = U"Kallio";
inline const Text NounSurnameGenitive = U"Kallion";
// Further surnames that are also nouns ("niemi", cape; "salo", backwoods;
// "mäki", hill). The second is kept as a name only after the sentence's first
// word.
inline const Text NounSurname2 = U"Niemi";
inline const Text NounSurname3 = U"Salo";
inline const Text FourLetterSurname = U"Mäki";
// Three surnames that stand in the names of firms and clubs beside "&",
// "Club", "Mount" and "Sons".
inline const Text FirmNameSurnames = U" Brackley Whitlow Ashcombe ";
// The genitive of a surname that is also an adverb ("harvoin", rarely): the
// name is the token without its last two letters.
inline const Text AdverbSurnameGenitive = U"Harvoin";
// Two female given names that are also nouns ("tuuli", wind; "satu", fairy
// tale): the first is kept as a name, the second as a noun.
inline const Text NounFemaleName = U"Tuuli";
inline const Text NounFemaleName2 = U"Satu";
// Two surnames that are also words ("kuusi", spruce or six; "laine", wave).
inline const Text WordSurname = U"Kuusi";
inline const Text WordSurname2 = U"Laine";

}  // namespace quorva
