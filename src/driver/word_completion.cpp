// The second half of a pass of the word loop: the rule chain of the
// direction, the driver's bookkeeping after it (the default code of an
// English-to-Finnish word and its form marks), the copy path of tokens with
// nothing to look up, and the common tail that copies the word's separator
// into the target slots and takes the previous-word copies.
#include "driver/word_steps.h"
#include "enfi/tier1/enfi_tier1.h"
#include "fien/stage01/fien_stage1.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

WordStep Common_Tail() {
    // A look-up of a double-clicked word started inside a yield of the run:
    // the run ends after this word.
    if (LookupMode > 0) return WordStep::EndRun;
    // A backslash code taken off the word goes out right after the word's
    // translation: a rule that joins the word with the next one keeps the
    // word's text, where it may drop the separator between them.
    if (!BackslashCode.empty()) {
        T(0) += BackslashCode;
        BackslashCode.clear();
    }
    SourceIndex += 1;
    Add_Target_Slot(S(0));
    Copy_Previous_Word();
    return SourceIndex >= SourceCount ? WordStep::EndSentence : WordStep::Next;
}

// English to Finnish: a word that the chain neither coded nor moved gets its
// class as its code and the marks of its form.
void Default_Code_And_Marks() {
    Append_Code(Class_Code(WordClass));
    if (Plural > 0) Set_Tag_At(TargetIndex, U"22");
    if (Tense == 1) Set_Tag_At(TargetIndex, U"31");
    if (Tense == 2) Set_Tag_At(TargetIndex, U"32");
    if (Tense == 3) Set_Tag_At(TargetIndex, U"03");
    if (IngForm > 0) Set_Tag_At(TargetIndex, U"44");
}

// The word stands alone between quotation marks ("Hän sanoi "ei" ja
// lähti"): the writer names the word, and it is no part of the clause's
// verb.
bool Quoted_Alone() {
    const Text& before = S(-1);
    const Text& after = S(1);
    return SourceIndex > 1 && !before.empty() && before.back() == U'"' && !after.empty() &&
           Trimmed(after).front() == U'"';
}

// Finnish to English: a negation verb or an auxiliary quoted on its own is
// a word named, not the negation or the auxiliary of the verb after the
// quotation: the later rules, which look back for those codes, find none.
void Name_Quoted_Function_Word() {
    if (!Quoted_Alone()) return;
    const long word_slot = (TargetIndex % 2 != 0) ? TargetIndex : TargetIndex - 1;
    const Text code = Mid(ClassCodes, word_slot, 2);
    if (code == U"78"sv || code == U"95"sv) Set_Code_At(word_slot, U"88");
}

}  // namespace

WordStep Complete_Word() {
    if (SingleWordMode > 0) return WordStep::EndRun;
    const long target_before = TargetIndex;
    const long codes_before = Len(ClassCodes);

    if (Right(Direction, 2) == U"SE"sv) {
        Yield_To_Window();
        FiEn_Stage_1();
        Name_Quoted_Function_Word();
        if (WordClass < 3 && Plural > 0) PluralNounPos = TargetIndex;
        PrevHeadword = Headword;
        Yield_To_Window();
    }
    Yield_To_Window();
    if (EnFi()) {
        EnFi_Tier_1();
        PrevHeadword = Headword;
        if (TargetWords[1] == U"Our"sv) TargetWords[1] = U"Meidän";
    }
    if (EnFi() && PendingWord.empty() && Len(ClassCodes) == codes_before && TargetIndex == target_before) {
        Default_Code_And_Marks();
    }
    return Common_Tail();
}

WordStep Copy_Token_Through() {
    if (SingleWordMode > 0) return WordStep::EndRun;
    Add_Target_Slot(S(0));
    long p = InStr(T(0), U"\u00FF");
    if (p > 0) Mid_Set(T(0), p, U".");
    return Common_Tail();
}

}  // namespace quorva
