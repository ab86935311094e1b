// The first blocks every token meets: tokens that sentence preparation left
// in a coded or split form are repaired, and the word is taken from the
// token.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "sentence/private_marks.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A question word stands in the sentence before the current word.
bool Question_Word_Before() {
    for (long i = 1; i < SourceIndex; i += 2)
        if (In_List_Lower(SourceWords[i], U" what who whom whose which where when why how ")) return true;
    return false;
}

}  // namespace

AnalyseFlow Repair_Source_Token(AnalyseContext&) {
    // The split's mark of the plural possessive: an owner in the plural is
    // read as one owner (dogs': dog's). A capitalised word is a name whose
    // "s" is its own (Thomas': Thomas's, not Thoma's).
    if (Ends_With(S(0), kPluralOwnerMark))
        S(0) = Replace(S(0), kPluralOwnerMark, Capital_Proof(S(0)) ? U"s's" : U"'s");

    // A closing bracket belongs to the separator, before the marks that
    // stand there already (the sentence's full stop).
    if (Ends_With(S(0), U")")) {
        S(0) = Replace(S(0), U")", U"");
        S(1) = Bracket_Before_Separator(S(1));
    }

    // The "will" of a yes/no question: the English-to-Finnish tiers turn it
    // into the question form. After a question word ("What will happen?")
    // the question word asks, and the verb keeps its own slot and person.
    if (Lower_Is(S(0), U"will"sv) && SourceWords[SourceCount] == U"?"sv && !Question_Word_Before())
        QuestionWillPos = TargetIndex + 1;

    if (S(0) == U"about"sv && InList(S(2), U" a an the ")) S(0) = U"from";

    if (Lower_Is(S(0), U"lets"sv)) S(0) = U"let's";
    if (Lower_Is(S(0), U"let's"sv)) S(0) = U"we";

    if (Lower_Is(S(0), U"us's"sv)) {
        Emit(U"united states", 1);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    return AnalyseFlow::GoOn;
}

namespace {

// A Finnish third person plural after a plural subject: the verb's base form
// replaces the token, so the later blocks see the infinitive. Nothing is
// appended.
void Reduce_Plural_Verb() {
    // The word's own tests first: most words end the step there.
    if (!(Finnish_Source() && TargetIndex > 1 && Last_Letters_In(LookupWord, 3, U" vat vät "))) return;
    // The forms of "olla" stay: the rules read them as the auxiliary ("jotka
    // ovat syöneet"), and "ovat" cut to its stem was read as "ota" (take).
    if (LookupWord == U"ovat"sv || LookupWord == U"olivat"sv) return;
    const bool plural_subject = PrevPlural > 0 || Contains(T(-1), U" and ") || S(-2) == U"jotka"sv;
    if (!plural_subject) return;
    Look_Up_Wanted(3, U"", 3);
    Look_Up_Wanted(3, U"a", 3);
    if (!Found()) {
        Fi_Analyse_Stage_1();
        if (Found() && WordClass != 3) Undo_Hit();
    }
    if (Found()) {
        LookupWord = Headword;
        S(0) = LookupWord;
        Undo_Hit();
    } else {
        // The analyser may have left the word changed.
        LookupWord = LCase(S(0));
    }
}

}  // namespace

AnalyseFlow Repair_Word_Forms(AnalyseContext&) {
    Rederive_Word();

    Reduce_Plural_Verb();

    // An English plural possessive: "dogs' ".
    if (Ends_With(S(0), U"s") && S(1) == U"' "sv) {
        S(1) = U" ";
        Find_English_Base_Form(U":1", 0, U"");
        if (Found()) {
            Gen(0) = 1;
            Plural = 1;
            RuleFired = 2;
            return AnalyseFlow::End;
        }
    }

    // After an opening quotation mark the previous word's code is neutral.
    if (TargetIndex > 2 && S(-1) == U" \""sv) Set_Code_At(TargetIndex - 1, U"88");

    // "H5N1-virus": the prefix gets its own slot, then the rest is the word.
    if (Starts_With(S(0), U"H5N1-"sv)) {
        TargetIndex += 1;
        T(0) = U"H5N1";
        Append_Code(U"01");
        TargetIndex += 1;
        T(0) = U" ";
        LookupWord = Mid(LookupWord, 6);
        S(0) = LookupWord;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
