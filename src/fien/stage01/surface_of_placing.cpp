// An allative after the object of a verb that puts the object down ("jätti
// auton kadulle", "heitti kirjan pöydälle") names where the object ends up
// lying: English says "on" ("left the car on the street", "threw the book
// on the table"), not "to", which a verb of moving keeps ("took the book to
// the school") and a person gets ("gave the book to the teacher").
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kPlacingVerbForms =
    U" put puts putting place places placed placing leave leaves left leaving throw throws threw thrown "
    U"throwing drop drops dropped dropping forget forgets forgot forgotten forgetting set sets setting "
    U"hang hangs hung hanging ";

// The allative names a person, who is given the thing ("jätti perinnön
// pojalleen": left the inheritance to his son): a name, a word with a
// possessive suffix, or an English noun of a person.
bool Names_A_Person() {
    if (Capital_Proof(S(0)) || Ends_In(S(0), 5, U" lleen llensa llensä lleni llesi ")) return true;
    const Text noun = LCase(T(0));
    for (TextView ending : {U"er"sv, U"or"sv, U"ist"sv, U"ian"sv, U"man"sv, U"men"sv, U"son"sv, U"child"sv,
                            U"children"sv, U"people"sv, U"friend"sv, U"friends"sv, U"ers"sv, U"ors"sv})
        if (Ends_With(noun, ending)) return true;
    return false;
}

}  // namespace

bool Surface_Of_Placing() {
    // Only the noun itself, right after the object: an adjective in the
    // allative has its own rules for the phrase.
    if (WordClass > 2 || !Ends_In(S(0), 3, U" lle ") || !Genitive_Is_Verb_Object() || Names_A_Person())
        return false;
    const Text verb = LCase(T(-4));
    const long blank = InStrRev(verb, U" ");
    if (!InList(blank > 0 ? Mid(verb, blank + 1) : verb, kPlacingVerbForms)) return false;
    if (PendingWord == U"to"sv) PendingWord = U"on";
    if (Starts_With(T(0), U"to ")) T(0) = U"on " + Mid(T(0), 4);
    return false;
}

}  // namespace quorva
