// Objects joined by commas, "and" and "or" are objects of the same verb
// and take its case: "ostin maitoa, leipää ja juustoa", "hän myi auton ja
// talon", "pidän kissoista ja koirista". The rules that give the first
// object its case note it here; a noun or an adjective joined to it after
// a comma or a conjunction takes the same case, and in turn becomes the
// object that the next one joins.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/shared/verb_government.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The last object word that took its case: its target and source slots (0
// when none in this sentence), the text it got and the kind of its form.
long JoinedObjectTarget = 0;
long JoinedObjectSource = 0;
Text JoinedObjectText;
JoinedObjectForm JoinedObjectKind = JoinedObjectForm::Whole;
ObjectCase JoinedObjectCase = ObjectCase::Accusative;
long JoinedObjectPlural = 0;
// The object noted was itself joined to one before it: a list goes on.
bool JoinedObjectInList = false;
// The word noted is an adjective that this rule joined: its noun follows.
bool JoinedAdjective = false;

// Words before a joined noun that make it a whole object of its own ("the
// car and the house"); any other determiner (a possessive, a number) is
// left to the rules that know it.
constexpr const char32_t* kOwnArticles = U" a an the this that these those ";

// After a noun these begin a clause of its own: the noun is its subject.
constexpr const char32_t* kVerbsAfterJoinedNoun =
    U" is are was were be has have had will would can could should may might must do does did ";

bool Plural_Noun_Word(const Text& english) {
    const Text noun = LCase(english);
    if (InList(noun, U" children men women people feet teeth mice geese ")) return true;
    return Right(noun, 1) == U"s" && !InList(Right(noun, 2), U" ss us is ");
}

// After a comma the words form a list only where another comma, "and" or
// "or" follows the joined phrase that ends at source slot `last` ("milk,
// bread and cheese"); a noun after a comma and before anything else is an
// apposition ("Keino, chairman of the committee") or a clause of its own.
bool List_Goes_On_After(long last) {
    const Text& separator = SourceWords[last + 1];
    return separator == U", " || (separator == U" " && In_List_Lower(SourceWords[last + 2], U" and or "));
}

// The current word's own form as a joined object of the kind noted, in
// `plural`. False when the form cannot be made or is not wanted.
bool Make_Joined_Form(Text& word, bool own_article, long plural) {
    // A bare plural joined to one whole thing is an indefinite amount ("a
    // brow and lips": kulmat ja huulia).
    if (JoinedObjectKind == JoinedObjectForm::Whole && !own_article && plural > 0 && JoinedObjectPlural == 0)
        return Make_Object_Case(word, ObjectCase::Partitive, plural);
    switch (JoinedObjectKind) {
        case JoinedObjectForm::Governed:
            return Make_Object_Case(word, JoinedObjectCase, plural);
        case JoinedObjectForm::Negated:
            return Make_Object_Case(word, ObjectCase::Partitive, plural);
        case JoinedObjectForm::Partial:
            if (!own_article) return Make_Object_Case(word, ObjectCase::Partitive, plural);
            break;
        case JoinedObjectForm::Whole:
            break;
    }
    // A whole object: the genitive singular or the nominative plural.
    if (Contains(word, U" ")) return false;
    Decline(word, 1, plural > 0 ? 3 : 1);
    return true;
}

}  // namespace

void Note_Joined_Object(JoinedObjectForm kind, ObjectCase objectCase) {
    // A noun after a verb of saying opens the clause said: no object.
    if (Governing_Verb_Is_Saying()) return;
    JoinedObjectInList = false;
    JoinedAdjective = false;
    JoinedObjectPlural = Plural;
    JoinedObjectTarget = TargetIndex;
    JoinedObjectSource = SourceIndex;
    JoinedObjectText = T(0);
    JoinedObjectKind = kind;
    JoinedObjectCase = objectCase;
}

ObjectCase Governed_Case_Of_Object_At(long slot) {
    if (JoinedObjectTarget == 0 || JoinedObjectTarget != slot || TargetWords[slot] != JoinedObjectText ||
        JoinedObjectKind != JoinedObjectForm::Governed || SourceIndex - JoinedObjectSource > 10)
        return ObjectCase::Accusative;
    return JoinedObjectCase;
}

void Forget_Joined_Object() {
    JoinedObjectTarget = 0;
    JoinedObjectSource = 0;
    JoinedObjectText.clear();
}

bool Coordinated_Object() {
    if (JoinedObjectTarget == 0 || (WordClass >= 3 && WordClass != 5)) return false;
    if (SourceIndex <= JoinedObjectSource || SourceIndex - JoinedObjectSource > 10) return false;
    if (!Lower_Proof(SourceWord) || Val(SourceWord) > 0 || LCase(T(0)) == LCase(SourceWord)) return false;
    const Text lower = LCase(SourceWord);
    if (Ends_With(lower, U"'s") || Ends_With(lower, U"\u2019s") || Ends_With(lower, U"s'")) return false;

    // The noun after an adjective that joined the object takes its case and
    // its slot ("maitoa ja tuoretta leipää").
    if (JoinedAdjective && CodesEnd(U"05") && WordClass < 3 && JoinedObjectTarget == TargetIndex - 2 &&
        JoinedObjectSource == SourceIndex - 2 && S(-1) == U" " && T(-2) == JoinedObjectText) {
        Text word = T(0);
        if (!Make_Joined_Form(word, false, Plural)) return false;
        T(0).clear();
        Merge_Back(2, T(-2) + U" " + word);
        Set_Code_At(TargetIndex, U"01");
        const bool in_list = JoinedObjectInList;
        Note_Joined_Object(JoinedObjectKind, JoinedObjectCase);
        JoinedObjectInList = in_list;
        return true;
    }

    // The English words back to the object: articles of the joined noun,
    // then a comma or "and"/"or" (after a blank or a comma).
    long i = SourceIndex - 2;
    bool own_article = false;
    while (i > JoinedObjectSource && SourceWords[i + 1] == U" " &&
           In_List_Lower(SourceWords[i], kOwnArticles)) {
        own_article = true;
        i -= 2;
    }
    const bool after_comma = i == JoinedObjectSource && SourceWords[i + 1] == U", ";
    // "and" or "or"; after a comma only where a list was going on ("milk,
    // bread, and cheese"), not before a clause ("blared the news, and the
    // people ...").
    const bool after_conjunction =
        i == JoinedObjectSource + 2 && SourceWords[i + 1] == U" " &&
        In_List_Lower(SourceWords[i], U" and or ") &&
        (SourceWords[i - 1] == U" " || (SourceWords[i - 1] == U", " && JoinedObjectInList));
    if (!after_comma && !after_conjunction) return false;
    if (after_comma && !List_Goes_On_After(WordClass == 5 ? SourceIndex + 2 : SourceIndex)) return false;

    // The Finnish slots back to the object, past the empty slots that
    // articles leave: "ja" or "tai" in a slot of its own, or the comma
    // after the object.
    long back = 2;
    while (TargetIndex - back > JoinedObjectTarget && Trim(T(-back)).empty())
        back += 2;
    const bool conjunction = InList(Trim(T(-back)), U" ja tai ");
    if (conjunction) back += 2;
    if (TargetIndex - back != JoinedObjectTarget || T(-back) != JoinedObjectText) return false;
    if (!conjunction && TargetWords[JoinedObjectTarget + 1] != U", ") return false;

    // A noun followed by a verb of its own is the subject of a new clause
    // ("bought milk and bread was cheap"); a noun before another noun is
    // the first part of a compound, whose head takes the case.
    const Text next = S(1) == U" " ? LCase(S(2)) : Text();
    if (InList(next, kVerbsAfterJoinedNoun) || (Len(next) > 3 && Ends_With(next, U"ed"))) return false;
    long plural = Plural;
    if (WordClass == 5) {
        if (S(1) != U" " || next.empty()) return false;
        plural = Plural_Noun_Word(S(2)) ? 1 : 0;
    } else if (!next.empty() && !InList(next,
                                        U" and or but in on at to for of with from by as than that "
                                        U"which who when where while because if then there here now "
                                        U"today yesterday tomorrow again too also ")) {
        if (!Ends_With(next, U"ly")) return false;
    }
    Text word = T(0);
    if (!Make_Joined_Form(word, own_article, plural)) return false;
    T(0) = word;
    if (plural > 0) Set_Tag_At(TargetIndex, U"pl");
    // A partial object's partner with an article of its own is whole, and
    // so are the words joined to it.
    Note_Joined_Object(own_article && JoinedObjectKind == JoinedObjectForm::Partial ? JoinedObjectForm::Whole
                                                                                    : JoinedObjectKind,
                       JoinedObjectCase);
    JoinedObjectInList = true;
    JoinedAdjective = WordClass == 5;
    return Complete(WordClass == 5 ? U"05" : U"01");
}

}  // namespace quorva
