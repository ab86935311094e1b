// The rule routines that the English-to-Finnish rule tiers share: possessive
// suffixes, person endings and the conditional, possession, participles, the
// pronoun and be-form rewrites, of-chains and genitive plurals. Each works on
// the sentence state; the ones that take a flag by reference report through
// it that they completed the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The Finnish adverbs that the rules put before "has", "have" or "had" when
// they stand between the auxiliary and its participle ("have already left",
// "has long insisted"); the perfect puts them back after the auxiliary.
inline constexpr TextView kAdverbsBeforeTheAuxiliary = U" jo aina juuri koskaan vielä myös pitkään ";

// Possessive suffix on the noun after a possessive word, the genitive before a
// postposition. Clears `handled` on entry and sets it to 1 or 2 when it
// completed the word; a postposition moved behind a genitive phrase before a
// word of another class leaves it 0, so the tier goes on with the word.
void Add_Possessive_Suffix(long& handled);
// The form of a word (a case form or a nominative) with the possessive
// suffix of `owner`, an English or Finnish possessive word: "veljellä" and
// "my" give "veljelläni", the third person lengthens a final vowel
// ("veljellään"); the form as it is for no owner.
Text With_Owner_Suffix(const Text& form, const Text& owner);
// The noun at `slot` right after an English possessive determiner: the
// determiner becomes the genitive pronoun (code "89") and the noun, given in
// its nominative singular, takes the suffix, which stands for the
// nominative plural as well ("minun ystäväni"); a plural noun is marked so
// for its verb. False when no determiner stands there.
bool Possessive_Subject_At(long slot, bool plural);
// The noun phrase at `slot` is a plural subject in the nominative: the
// nominative plural in "t" ("johtajat"), or a noun with a possessive suffix
// after its genitive pronoun ("minun ystäväni"), marked plural.
bool Nominative_Plural_Subject_At(long slot);

// The finished slots of a sentence that opens with "there is", "there are",
// "there was" or "there were" and ends with a place: the place goes first,
// then the verb and what is there ("Talossa on kissa").
void Existential_Place_First();

// The English word after the current one, with a plain blank between, is a
// lower-case word of the noun phrase: no mark, number, auxiliary,
// preposition or conjunction; false after a capitalised word (a name or a
// title: "his Chief of Staff").
bool Noun_Follows_Adjective();

// Person ending of the subject pronoun two slots back on the current verb.
// Leaves RuleFired alone.
void Add_Person_Ending();
// The Finnish verb (an infinitive, the first word of an entry) speaks of the
// weather ("sataa", "tuulla") and takes no subject: "it" leaves no word.
bool Is_Weather_Verb(const Text& verb);
// "olisi" + verb into the Finnish conditional. Reports nothing.
void Make_Conditional();
// Rebuilds the verb at slot `index` in its mode-2 form `slot` (+ `ending`),
// after putting the current slot back to SavedVerbEntry. `ending` takes the
// verb's vowel harmony ("na" becomes "nä"), also for the caller; `slot` is
// only read.
void Make_Verb_Form_At(long& index, long slot, Text& ending);

// Possession constructions; `mode` 33 after "lla on"/"llä on", 44 after
// has/have/had, anything else: every waiting "22". Writes 0 or 1 back.
void Make_Possession(long& mode);
// The form of "have" at source slot SourceIndex + k is possession ("I have a
// dog"), not an auxiliary: neither a past participle, "been", "got" nor "to"
// follows it, directly or after adverbs and "not" ("have already seen",
// "have not been", "have to go").
bool Have_Is_Possession(long k);
// The word at source slot SourceIndex + k is followed by a word that opens
// a thing owned: an article, a determiner or a count ("got a car").
bool Owned_Thing_Follows(long k);
// An English word that reads as a past participle: an irregular one
// ("seen", "left"), "been", "got", or a regular one in "-ed".
bool Reads_As_Participle(const Text& word);
// The owner in target slot k in the adessive; `english` is the source word
// of the owner, read for the personal pronouns (I: minulla, they: heillä).
void Make_Owner_Adessive(long k, const Text& english);

// The negation verb in the person of a subject pronoun ("minä": en,
// "they" or "he": eivät); "ei" for any other subject.
Text Negation_Verb_Of(const Text& subject);
// The verb in target slot TargetIndex + k is negated: the negation verb
// ("en", "ei", "eivät" ...) stands first in its slot, in the slot before it,
// or before the auxiliary of a negated perfect ("emme ole nähneet").
bool Verb_Is_Negated(long k);
// The current word, the noun object of the verb in the slot before, takes
// the partitive when that verb is negated ("En nähnyt taloa"); true when it
// did.
bool Negated_Object_In_The_Partitive();
// The current word, the noun object of an accusative verb in the slot
// before that no rule of a governed case took, in the case of a whole
// object: the genitive singular or the nominative plural ("kirjan",
// "kirjat"); the partitive after a negated verb. A possessor stays genitive.
void Decline_Object_Noun();
// The current word, a noun after a possessor ("novel's plot"), that is the
// object of the verb before the possessor: the case the verb governs, the
// partitive after a negated verb, else the whole object's genitive or
// nominative plural; a plural is marked "pl". False, and the word left as
// it is, when no such verb stands before.
bool Decline_Object_After_Possessor();
// The genitive of a Finnish demonstrative ("tämä": tämän, "nuo": noiden);
// any other word as it is.
Text Demonstrative_Genitive(const Text& word);

// "ä" when the current target word holds ä, ö or y (in either case), else "a".
void Get_Harmony_Vowel(Text& vowel);
// Passive participle as an adjective or the simple past of the current verb.
// Clears `handled`; sets it to 1 only for the simple past.
void Make_Participle(long& handled);

// Tier-1 pronoun and be-form routines. Be_Form_To_Pronoun clears `handled`
// for a verb and never sets it; Be_Phrase_To_Pronoun clears it and hands it
// what Conjugate_Finnish_Verb left in RuleFired.
void Make_Perfect_Negative();
// The Finnish genitive pronoun of an English possessive determiner in
// lower case (my: minun, its: sen), or null.
const char32_t* Genitive_Pronoun_Of(const Text& determiner);
void Translate_Possessive_Pronoun();
void Be_Form_To_Pronoun(long& handled);
void Be_Phrase_To_Pronoun(long& handled);
void Translate_Last();

// Postposition or noun + "of" + noun joined into a Finnish genitive phrase.
// Sets `handled` to 1 when it acted, never clears it.
void Join_Of_Chain(long& handled);
// Genitive (g1) or partitive plural (pl) form of slot `index`.
void Set_Genitive_Plural(long& index);

}  // namespace quorva
