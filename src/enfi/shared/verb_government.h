// The case that a Finnish verb gives its object. Most transitive verbs take
// the genitive-accusative, as the object rules write it, but many common
// verbs govern another case: "pitää" (like) and "nauttia" take the elative
// (pidän kahvista), "rakastaa", "auttaa" and "odottaa" the partitive (autan
// äitiä), "luottaa" and "vastata" the illative (luotan häneen), "soittaa"
// (call) the allative. An English preposition that only marks such an object
// ("wait for", "listen to", "believe in") is dropped: the case says it.
#pragma once

#include "runtime/text.h"

namespace quorva {

enum class ObjectCase { Accusative, Partitive, Elative, Illative, Allative, Ablative };

// The last verb of the sentence that the rules met: its Finnish entry as the
// lookup wrote it, its English headword, its source slot (0 when none yet)
// and the English preposition it swallowed ("for" of "wait for"), if any.
extern Text GoverningVerbEntry;
extern Text GoverningVerbHeadword;
extern long GoverningVerbSourceIndex;
extern Text GoverningVerbPreposition;

// The case that the Finnish verb `finnish` (its infinitive, the first word of
// the entry) translating the English `english` gives a noun object
// (`pronoun` false) or a personal pronoun object, with the English
// preposition `preposition` between them ("" when none).
ObjectCase Governed_Case(const Text& finnish, const Text& english, const Text& preposition, bool pronoun);

// A new sentence: no verb met yet.
void Forget_Governing_Verb();

// Called with the current verb in T(0) as the lookup wrote it: remembers the
// verb.
void Note_Governing_Verb();

// The current word is a preposition right after the governing verb that
// only marks its object ("wait for", "listen to"): it leaves no word, so that
// the noun after it is read as the verb's object. True when dropped.
bool Drop_Governed_Preposition();

// The current word is "for" right after the verb before a span of time
// ("waited for an hour", "slept for two hours"): it leaves no word, and the
// span is said as Finnish says the time that passed (odotin tunnin, nukkui
// kaksi tuntia). After a verb of going or staying the span stays the
// planned time (jäivät viikoksi). True when done.
bool Span_Of_Time_After_For();

// The case of an object at the current word: the case of the last verb met,
// when that verb stands a few words before the current
// one and no other verb came between.
ObjectCase Current_Object_Case();

// The current word (a noun or an adjective) belongs to a partial object of
// the last verb met: that verb is negated, or no determiner, possessor or
// number stands between the verb and the word ("drink milk", "heard
// jokes", "bought new books"). Its accusative is then the partitive.
bool Object_Is_Partial();
// The current word belongs to a whole object of the last verb met, a few
// words before it: the verb takes the accusative ("olla" takes none) and
// the object is not partial ("näin isot talot").
bool Object_Is_Whole();

// The same for a personal pronoun as the current word; "her", "this" and
// "that" before a noun are determiners and get none.
ObjectCase Governed_Pronoun_Case();

// The case of the object pronoun `english` (lower case) in the current
// source slot as the receiver of the verb before it: the allative after a
// verb of telling or giving ("kerro minulle"), the ablative after one of
// asking ("kysy häneltä"); the accusative where it is no receiver.
ObjectCase Receiver_Case(const Text& english);

// `word` in `objectCase`, singular or plural (a noun or an adjective of the
// object). Accusative leaves it for the caller: false, and the word
// untouched. False also when the form cannot be made.
bool Make_Object_Case(Text& word, ObjectCase objectCase, long plural);

// The Finnish personal pronoun for the English object pronoun `english`
// ("me", "him", "them" ...) in `objectCase`; empty for accusative or a word
// that is no personal pronoun.
Text Pronoun_In_Case(const Text& english, ObjectCase objectCase);

// An English language or nationality word ("Finnish", "English", "German")
// after a verb of speaking, learning or knowing a language: the Finnish
// language name in the partitive, lower case ("suomea"). Empty when `english`
// is no language word or `verb` no such verb.
Text Language_Object(const Text& english, const Text& verb);

// An English language word ("Finnish") after "in" at the end of its phrase
// is the Finnish translative ("suomeksi": the phrase is complete, true);
// before a noun it becomes the adjective of the nation ("suomalainen"),
// which the rules then decline with its noun (false).
bool Language_And_Nationality_Words();

// The current word is the object of the verb before it (its code stands
// right before): put it into the case the verb governs, a language word
// into the partitive language name. True when the word was rewritten; the
// caller completes it.
bool Governed_Object();

// The current word is an adjective of the object of the verb before it: put
// it into the case the verb governs, in the number of the English noun after
// it. True when the word was rewritten.
bool Governed_Adjective();

// A word after such an adjective: a second adjective, or the noun, takes the
// same case and joins it. True when the word is complete.
bool Governed_Words_After_Adjective();

// The kind of form an object took, which the objects joined to it follow:
// the case its verb governs, the partitive of a partial object (a joined
// noun with an article of its own is whole), the partitive of every object
// of a negated verb, or the whole object's genitive or nominative plural.
enum class JoinedObjectForm { Governed, Partial, Negated, Whole };

// The current word, in T(0), took its form as an object of the last verb
// met (`objectCase` for a governed case): the words joined to it follow.
void Note_Joined_Object(JoinedObjectForm kind, ObjectCase objectCase);
// The same, the kind told by the case the word took and the verb.
void Note_Object_Form(ObjectCase applied);
// The case of the object noted last when it stands in target slot `slot`
// and took the case its verb governs; the accusative otherwise.
ObjectCase Governed_Case_Of_Object_At(long slot);
// A new sentence: no object noted.
void Forget_Joined_Object();
// The verb before the words of the current object phrase is negated.
bool Object_Verb_Is_Negated();
// The last verb met is one of saying or thinking ("said", "believes"): a
// noun after it opens the clause said.
bool Governing_Verb_Is_Saying();

// The current word, a noun or an adjective, is joined by a comma, "and" or
// "or" to the object noted last: it takes the same form ("ostin maitoa,
// leipää ja juustoa", "myi auton ja talon"); with an article of its own the
// partner of a partial object is whole ("ostin maitoa ja kirjan"). True
// when the word is complete.
bool Coordinated_Object();

}  // namespace quorva
