// Words that say what state someone or something is in after a form of
// "be", where Finnish says the state with an adverb of its own: a person or
// a vehicle that is late is "myöhässä" ("The train was late.": juna oli
// myöhässä), not the late one who died (kuollut) nor the adverb of a late
// hour (myöhään); a thing that is broken is "rikki" ("My phone is
// broken.": puhelimeni on rikki), not the passive of breaking. "It is late"
// tells the hour and keeps its own word, and a thing broken by someone or
// at a time ("was broken by the boy", "was broken last night") is the
// passive.
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr const char32_t* kBeForms =
    U" is are am was were be been being 's 're 'm isn't aren't wasn't weren't ";
// Words that may stand between the be-form and the state.
constexpr const char32_t* kDegreeWords = U" very so too really always often never again already still not ";
// Subjects that tell the time or the state of things, not of a person.
constexpr const char32_t* kImpersonalSubjects = U" it this that ";
// Words after a state that end its clause.
constexpr const char32_t* kAfterState = U" again now too and but so ";
// The subject pronouns of a question ("Why are you late?").
constexpr const char32_t* kPersonalSubjects = U" i you he she we they ";

constexpr struct {
    const char32_t* english;
    const char32_t* finnish;
    bool of_persons;  // said only of a person or a vehicle, not of "it"
} kStates[] = {
    {U"late", U"myöhässä", true},
    {U"broken", U"rikki", false},
};

}  // namespace

void State_After_Be() {
    const Text& word = SourceWord;
    if (word.empty() || (word[0] != U'l' && word[0] != U'b') || SourceIndex < 3) return;
    for (const auto& state : kStates) {
        if (word != state.english) continue;
        long k = SourceIndex - 2;
        if (S(-1) != U" ") return;
        if (k > 2 && In_List_Lower(SourceWords[k], kDegreeWords) && SourceWords[k - 1] == U" ") k -= 2;
        Text subject;
        // "will not be broken", "has been broken": the breaking itself.
        if (!state.of_persons && In_List_Lower(SourceWords[k], U" be been being ")) return;
        if (In_List_Lower(SourceWords[k], kBeForms)) {
            subject = k > 2 ? LCase(SourceWords[k - 2]) : Text();
        } else if (k > 2 && In_List_Lower(SourceWords[k], kPersonalSubjects) &&
                   In_List_Lower(SourceWords[k - 2], kBeForms)) {
            subject = LCase(SourceWords[k]);
        } else {
            return;
        }
        if (state.of_persons && InList(subject, kImpersonalSubjects)) return;
        // A thing broken with its agent or a time of the breaking ("was
        // broken by the boy", "was broken last night") is the passive: the
        // state ends its clause.
        if (!state.of_persons && S(1) == U" " && !Trim(S(2)).empty() && !In_List_Lower(S(2), kAfterState))
            return;
        T(0) = state.finnish;
        WordClass = 5;
        Tense = 0;
        Plural = 0;
        return;
    }
}

}  // namespace quorva
