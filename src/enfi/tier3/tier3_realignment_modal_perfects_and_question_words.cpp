// Third-tier rules that every word reaches: the word's slot brought back in
// step with the code trail and its class recorded for the next word's
// analysis; then modal perfects ("could have"), past auxiliaries, "tulla",
// a longer dictionary phrase from a verb, fixed words, the essive of an "as"
// phrase, possessive determiners and the question forms of an auxiliary that
// opens the sentence. None of them ends the tier.
#include "dictionary/lookup.h"
#include "enfi/tier3/enfi_tier3.h"
#include "enfi/tier3/tier3_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/private_marks.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr WordForm kPossessiveDeterminers[] = {
    {U"my", U"minun"},  {U"your", U"sinun"}, {U"our", U"meidän"}, {U"their", U"heidän"},
    {U"his", U"hänen"}, {U"her", U"hänen"},  {U"its", U"sen"},
};

// An auxiliary or modal in the first slot opens a question.
constexpr WordForm kQuestionWords[] = {
    {U"is", U"onko"},   {U"am", U"onko"},       {U"are", U"ovatko"},    {U"pitäisi", U"pitääkö"},
    {U"voi", U"voiko"}, {U"voisi", U"voisiko"}, {U"olisi", U"olisiko"},
};

void By_Table(const WordForm* rows, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (T(0) == rows[i].word) T(0) = rows[i].form;
}

// The word's code will stand right after the last code. A word standing
// beyond that slot moves there (its old slot emptied, so it is not printed
// twice); a word whose slot already has a code stays where it is.
void Realign_Current_Word() {
    const long slot = Len(ClassCodes) + 1;
    if (TargetIndex > slot) {
        TargetWords[slot] = T(0);
        T(0).clear();
        TargetIndex = slot;
    }
}

void Modal_Perfect() {
    bool found = false;
    if (Right(PrevHeadword, 10) == U"could have") {
        Tense = 0;
        found = true;
    }
    if (Right(PrevHeadword, 10) == U"would have") {
        Tense = 2;
        found = true;
    }
    if (Right(PrevHeadword, 11) == U"should have") {
        Tense = 0;
        found = true;
    }
    if (found) Set_Code(-2, U"88");
}

// A verb may open a longer dictionary phrase; the look-up leaves RuleFired
// and the word's flags as they were.
void Longest_Phrase_From_Verb() {
    const long tense = Tense;
    const long plural = Plural;
    long result = RuleFired;
    Look_Up_Longest_Phrase(result);
    Tense = tense;
    Plural = plural;
}

// "as ..." translated with an essive: its mark (made "kun" by the
// sentence's polishing), then the word without its essive ending.
void Essive_Split() {
    ++TargetIndex;
    T(0) = U" ";
    ++TargetIndex;
    T(0) = Left(T(-2), Len(T(-2)) - 2);
    T(-2) = kAsEssiveMark;
    Append_Code(U"88");
}

}  // namespace

bool Tier3_Realignment_Modal_Perfects_And_Question_Words() {
    Realign_Current_Word();
    LastTaggedClass = WordClass;

    if (Last_Code() == U">>") Merge_Into_Previous();

    if (WordClass == 3 && TargetIndex > 2) Modal_Perfect();

    if (WordClass == 3 && TargetIndex > 2 && Tense > 0) {
        if (T(-2) == U"olivat") T(-2) = U"was";
        if (T(-2) == U"were") T(-2) = U"was";
        if (S(-2) == U"had") Tense = 2;
    }

    if (WordClass == 3 && TargetIndex > 2 && T(-2) == U"tulla") T(-2) = U" ";

    if (WordClass == 3 && !Contains(T(0), U" ")) Longest_Phrase_From_Verb();

    if (T(0) == U"alusta lähtein") WordClass = 61;

    if (T(0) == U"of" && S(4) == U"of") S(4) = U"from";

    if (Left(Headword, 3) == U"as " && WordClass != 61 && Ends_In(T(0), 2, U" na nä ")) Essive_Split();

    if (WordClass == 98) By_Table(kPossessiveDeterminers, std::size(kPossessiveDeterminers));

    if (TargetIndex == 1) By_Table(kQuestionWords, std::size(kQuestionWords));
    return false;
}

}  // namespace quorva
