// A predicate adjective that Finnish writes with a possessive suffix after a
// case ending ("pahoillaan", "innoissaan", "tosissaan") says whose state it
// is: after a form of "olla" it takes the person of the subject ("olen
// pahoillani", "olemme pahoillamme"); the dictionary gives the third person.
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier1/tier1_routines.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct BePerson {
    TextView be_forms;  // the Finnish forms of the person, and the English ones after its pronoun
    TextView pronouns;  // the subject pronoun before an English be-form
    TextView owner;
};
constexpr BePerson kBePersons[] = {
    {U" olen olin ", U" minä i ", U"minun"},
    {U" olet olit ", U" sinä ", U"sinun"},
    {U" olemme olimme ", U" me we ", U"meidän"},
    {U" olette olitte ", U" te ", U"teidän"},
};

// The owner of the first or second person whose form of "be" stands in the
// slot before the word: a Finnish form ("olen"), or an English mark after
// the subject pronoun ("minä was"); empty for the third person.
Text Owner_Of_Be_Before() {
    if (TargetIndex < 3) return Text();
    const Text be = LCase(Trim(T(-2)));
    const Text subject = TargetIndex > 4 ? LCase(Trim(T(-4))) : Text();
    const bool english_be = InList(be, U" am are was were ");
    for (const BePerson& person : kBePersons)
        if (InList(be, person.be_forms) || (english_be && InList(subject, person.pronouns)))
            return Text(person.owner);
    return Text();
}

}  // namespace

bool Predicate_Takes_Subjects_Suffix() {
    if (WordClass != 5 || InStr(T(0), U" ") > 0 || Len(T(0)) <= 6) return false;
    if (!Ends_In(T(0), 5, U" llaan llään ssaan ssään ltaan ltään staan stään ")) return false;
    const Text owner = Owner_Of_Be_Before();
    if (owner.empty()) return false;
    T(0) = With_Owner_Suffix(Left(T(0), Len(T(0)) - 2), owner);
    return true;
}

}  // namespace quorva
