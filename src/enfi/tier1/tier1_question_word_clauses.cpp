// A question word after a verb of knowing, saying or doing opens the
// verb's object clause, which Finnish sets off with a comma ("I know where
// he lives.": tiedän, missä hän asuu). "what" there is the thing known,
// said or done, the partitive "mitä" ("I know what you mean.": tiedän,
// mitä tarkoitat), not the "mikä" of a question; before a form of "be" it
// is the clause's subject and stays "mikä" ("I know what is true").
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr const char32_t* kClauseVerbs =
    U" know knows knew known knowing understand understands understood say says said tell tells told "
    U"ask asks asked see sees saw seen remember remembers remembered forget forgets forgot forgotten mean "
    U"means meant wonder wonders wondered explain explains explained hear hears heard do does did done "
    U"decide decides decided show shows showed shown guess guessed learn learns learned learnt find "
    U"found care cares cared notice noticed realise realised realize realized ";
constexpr const char32_t* kObjectPronouns = U" me you him her us them ";
constexpr const char32_t* kWordsOpeningAnObjectClause = U" what where how when why who ";
constexpr const char32_t* kBeForms = U" is are was were be been ";

}  // namespace

void Question_Word_Clause() {
    const Text& word = SourceWord;
    if (word.size() < 3 || word.size() > 5 || SourceIndex < 3 || S(-1) != U" ") return;
    if (word[0] != U'w' && word[0] != U'h') return;
    if (!InList(word, kWordsOpeningAnObjectClause)) return;
    long k = SourceIndex - 2;
    if (k > 2 && In_List_Lower(SourceWords[k], kObjectPronouns) && SourceWords[k - 1] == U" ") k -= 2;
    if (!In_List_Lower(SourceWords[k], kClauseVerbs)) return;
    // "what" before "to" ("what to do") and before the clause's subject
    // or verb is what the clause is about.
    if (word == U"what" && Lower_Is(T(0), U"mikä") && !(S(1) == U" " && In_List_Lower(S(2), kBeForms)))
        T(0) = U"mitä";
    if (TargetIndex > 1 && T(-1) == U" ") T(-1) = U", ";
}

}  // namespace quorva
