// Particular names that rules treat as names before anything else. They are
// ordinary Finnish-looking surnames that name nobody in particular; each is
// also a Finnish word form, which is why a rule must catch it first. Every
// rule that tests one of them uses the constant here.
#pragma once

#include "runtime/text.h"

namespace quorva {

// A five-letter surname, lower case, that is also an inflected Finnish noun
// (the genitive of "rahi", footstool). The lookup gives it as a name.
inline constexpr TextView SurnameA = U"rahin";

// A five-letter surname that is also a Finnish infinitive ("kosia", to
// propose). The lookup gives it as a name only when the source token is
// written with a capital: "Kosia".
inline constexpr TextView SurnameB = U"kosia";
inline constexpr TextView SurnameBCapitalised = U"Kosia";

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
inline constexpr TextView FirmNameSurnames = U" Brackley Whitlow Ashcombe ";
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

namespace quorva {

// Names kept by the later blocks of the per-word analysis. Each is matched as
// written unless its comment says otherwise, and stands for nobody in
// particular.

// A female given name kept as a name before the dictionary can read it as
// the noun it is spelled like ("ilta", evening).
inline const Text EveningFemaleName = U"Ilta";
// A male given name that is also a noun ("toivo", hope); kept as a name only
// after the sentence's first word.
inline const Text HopeMaleName = U"Toivo";
// A surname made of two common words ("kivi" stone + "mäki" hill).
inline const Text CompoundSurname = U"Kivimäki";
// A foreign surname in its Finnish genitive, lower case: the surname and "in".
inline const Text ForeignSurnameGenitive = U"hoffmanin";
// A Finnish given name that is also a noun ("onni", happiness).
inline const Text NounMaleName = U"Onni";
// A Finnish surname that is also a noun ("koivu", birch).
inline const Text NounSurname4 = U"Koivu";
// A foreign given name that is also a Finnish conjunction ("eli", or).
inline const Text ConjunctionForeignName = U"Eli";
// A given name that is also a Finnish prefix word ("ali-", under).
inline const Text PrefixWordGivenName = U"Ali";
// A given name that is also a Finnish conjunction ("tai", or).
inline const Text ConjunctionGivenName = U"Tai";
// A foreign surname, lower case, that the dictionary might read otherwise.
inline const Text ForeignSurnameLower = U"lefebvre";
// A name that is also a Finnish word ("armo", mercy).
inline const Text MercyName = U"Armo";
// A woman's name word that is a common noun in lower case ("ruusu", rose):
// given as a name in lower case, her possessive following it.
inline const Text RoseWomanName = U"Ruusu";
// The two words of an actor's name, either of which is kept as written.
inline const Text ActorNameWords = U" Veli Vaahtera ";
// A Finnish male given name spelled like a plural verb in -vat.
inline const Text VatMaleName = U"Kalvat";
// A Finnish common noun that is also a female given name ("lahja", gift),
// lower case: a name when a capitalised word follows.
inline const Text GiftFemaleName = U"lahja";
// A two-word name: its first word (lower case, as the analysis reads it), its
// second word as written (a hyphenated given name) and the name as given.
inline const Text TwoWordNameFirst = U"haapa";
inline const Text TwoWordNameSecond = U"Ella-Maria";
inline const Text TwoWordNameFull = U"Haapa Ella-Maria";
// A one-syllable surname ("suo", bog), lower case, and that person's given
// name in its genitive with "in".
inline const Text OneSyllableSurname = U"suo";
inline const Text OneSyllableSurnameGivenGenitive = U"rainerin";
// A surname in its genitive with "in", lower case, and the name as given.
inline const Text HolmGenitive = U"holmin";
inline const Text HolmSurname = U"Holm";

}  // namespace quorva

namespace quorva {

// Names that the English-source word analysis keeps as names, each also an
// ordinary English word ("Rose", "Bath"). Blank-framed lists of names as
// written, compared with the capital; a name is caught only in its list. Our
// name lists leave out every name that is also a common word, so these are
// given here.
// Given names kept with the name code: common English given names that are
// also nouns ("bill", "jack", "tom"), and seldom open a sentence as the noun.
inline const Text EnglishWordGivenNames =
    U" Bill Billy Bob Bobby Brad Harry Hank Jack Jimmy John Josh Ken Martin Matt Mickey Mike Nick Peter "
    U"Randy Rick Roger Ted Terry Tom Tony ";
// Given names that also open sentences as other words ("Will you ...",
// "Grace is ...", "Mark the date."): a name inside the sentence, and at its
// head only where the subject's verb comes next.
inline const Text EnglishWordGivenNamesInside =
    U" Amber Art Basil Buck Bud Carol Chase Cherry Chuck Clay Cliff Crystal Daisy Dale Dawn Dean Don Drew "
    U"Eve Faith Frank Gene Ginger Glen Grace Grant Guy Hazel Heather Holly Hope Hunter Iris Ivy Jasmine "
    U"Jay Joy Kitty Lance Lily Mark Mason Max Melody Miles Noel Olive Pat Pearl Penny Rich Rob Robin "
    U"Rocky Rose Ruby Rusty Sally Sandy Sue Victor Violet Wade Warren Will ";
// The commonest English surnames that are also English words (Smith, Lamb,
// Cook): a name inside the sentence where no capitalised word follows it
// ("said Cook", but "Black Friday", "Green Party"). Titles (King, Bishop),
// a month, a people's adjective and a compass point are left out.
inline const Text EnglishWordSurnames =
    U" Baker Ball Banks Barber Barker Bass Bates Beck Bell Berry Black Bowers Bowman Brewer Bridges "
    U"Brooks Brown Burns Bush Butler Cannon Carpenter Chambers Chandler Collier Cook Cooper Cox Cross "
    U"Curry Dean Drake Farmer Fields Fisher Flowers Ford Foster Fox Frank Freeman Fuller Garner Gill "
    U"Grant Graves Gray Green Griffin Gross Hale Hall Hardy Hart Hicks Hill Hogan Huff Hunt Hunter "
    U"Knight Lamb Lane Lee Little Long Lynch Manning Marsh Martin Mason Miles Miller Mills Moody Moss "
    U"Newton Page Parks Parsons Peters Pierce Porter Potter Powers Price Reed Reeves Rice Rogers "
    U"Rose Sanders Sharp Sims Singleton Smith Sparks Stokes Stone Summers Terry Tucker Turner Wade "
    U"Walker Ward Warren Waters Watts Weaver Welch Wells Wheeler White Wise Wood Woods Wright Young ";
// A place name, a given name and a surname kept with the noun code.
inline const Text EnglishWordNames = U" ";
// A two-letter name, written with its capital, given in lower case as a name.
inline const Text TwoLetterNames = U" ";

}  // namespace quorva
