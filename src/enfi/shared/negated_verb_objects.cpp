// The object of a negated verb is in the partitive in Finnish ("En nähnyt
// taloa", "Emme ole nähneet häntä"): the test whether the verb before the
// current word is negated, and the partitive of a noun object.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

constexpr const char32_t* kNegationVerbs = U" en et ei emme ette eivät ";

bool Is_Negation(const Text& word) {
    return In_List_Lower(word, kNegationVerbs);
}

}  // namespace

Text Negation_Verb_Of(const Text& subject) {
    static constexpr struct {
        const char32_t* subject;
        const char32_t* negation;
    } kNegations[] = {
        {U"minä", U"en"}, {U"sinä", U"et"},    {U"me", U"emme"},
        {U"te", U"ette"}, {U"they", U"eivät"}, {U"he", U"eivät"},
    };
    const Text lower = LCase(subject);
    for (const auto& row : kNegations)
        if (lower == row.subject) return row.negation;
    return U"ei";
}

bool Verb_Is_Negated(long k) {
    // An adverb between the auxiliary and the participle ("en ole koskaan
    // nähnyt") is passed over.
    if (InList(T(k - 2), U" jo aina juuri koskaan vielä enää myös ")) {
        const Text& auxiliary = T(k - 4);
        const long gap = InStr(auxiliary, U" ");
        if (gap > 0 && Is_Negation(Left(auxiliary, gap - 1))) return true;
        if (InList(auxiliary, U" ole ollut olleet ") && Is_Negation(T(k - 6))) return true;
    }
    const Text& verb = T(k);
    // The negation first in the verb's own slot ("ei voi").
    const long blank = InStr(verb, U" ");
    if (blank > 0 && Is_Negation(Left(verb, blank - 1))) return true;
    // The negation in the slot before the verb ("en nähnyt"), or before the
    // auxiliary of a perfect ("emme ole nähneet"), alone or with the
    // auxiliary in one slot ("ei ole syönyt").
    if (Is_Negation(T(k - 2))) return true;
    if (InList(T(k - 2), U" ole ollut olleet ") && Is_Negation(T(k - 4))) return true;
    const Text& before = T(k - 2);
    const long gap = InStr(before, U" ");
    // The negation verb with an adverb after it ("en edes nähnyt") counts
    // as the negation itself.
    return gap > 0 && Is_Negation(Left(before, gap - 1)) &&
           (InList(Mid(before, gap + 1), U" ole ollut olleet ") || !Contains(Mid(before, gap + 1), U" "));
}

bool Negated_Object_In_The_Partitive() {
    if (!Verb_Is_Negated(-2)) return false;
    // A genitive that modifies the object ("Israel's code") keeps its case,
    // and an English word left as it was takes no Finnish ending.
    const Text english = LCase(SourceWord);
    if (Gen(0) > 0 || Ends_With(english, U"'s") || Ends_With(english, U"\u2019s") ||
        Ends_With(english, U"s'") || LCase(T(0)) == english)
        return false;
    Get_Finnish_Endings(1, T(0));
    T(0) = Form_Or_Word(T(0), Plural > 0 ? 4 : 7);
    return true;
}

}  // namespace quorva
