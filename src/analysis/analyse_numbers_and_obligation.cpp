// Numbers (joined when written in groups, with the unit "mm"), a noun
// reading for the first English word before a preposition, "al-" names in the
// Finnish genitive, fixed Finnish words and names, and the Finnish obligation
// forms: "on" with a translative participle, a participle in -ttava after an
// English "must", and one that turns an earlier "is" or "was" into "has to"
// or "had to".
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"
#include "sentence/number_groups.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Fixed Finnish words and names. True when the word is complete; `closing`
// when the closing steps are to run.
bool Fixed_Finnish_Words(bool& closing) {
    const Text& W = LookupWord;
    const Text& token = S(0);

    // A name with "al-" in the genitive: "-in" loses both letters, any other
    // vowel and "n" only the "n".
    if (Left(W, 3) == U"al-"sv && (Right(W, 2) == U"in"sv || Right(W, 1) == U"n"sv)) {
        Emit(Left(W, Len(W) - (Right(W, 2) == U"in"sv ? 2 : 1)), 2);
        Gen(0) = 1;
        return true;
    }
    if (W == U"el"sv) {
        Emit(U"el", 2);
        return true;
    }
    if (W == U"hoipu"sv) {
        Emit(U"teeter", 3);
        return true;
    }
    if (W == U"y-tunnusta"sv) {
        Emit(U"business registration", 1);
        return true;
    }
    if (W == U"ppp"sv) {
        Emit(U"PPP", 2);
        return true;
    }
    // After a number or an adjective "hirveä" is the elk, not "terrible".
    if (W == U"hirveä"sv && PrevWordClass == 5) {
        Emit(U"elk", 1);
        return true;
    }
    if (W == U"maksaa"sv || W == U"vajaa"sv || W == U"saavat"sv) {
        if (W == U"maksaa"sv)
            Emit(U"pay", 3);
        else if (W == U"vajaa"sv)
            Emit(U"less than", 8);
        else
            Emit(U"get", 3);
        closing = true;
        return true;
    }
    if (W == ForeignSurnameGenitive) {
        Emit(Left(W, Len(W) - 2), 2);
        Gen(0) = 1;
        return true;
    }
    if (W == U"tuo"sv && S(2) == U"mukaan"sv) {
        Emit(U"brings along", 8);
        SourceIndex += 2;
        return true;
    }
    if (token == NounMaleName || token == NounSurname4 || token == ConjunctionForeignName) {
        Emit(token, 2);
        return true;
    }
    if (token == U"vaikuttavat"sv) {
        Emit(U"affect", 3);
        return true;
    }
    return false;
}

// "on" with a translative participle: "has to be" and the past participle.
bool Has_To_Be(AnalyseContext&) {
    Text& W = LookupWord;
    if (!(W == U"on"sv && Last_Letters_In(S(2), 5, U" vaksi väksi "))) return false;
    W = S(2);
    Look_Up_Wanted(5, U"a", 3);
    if (!Found()) {
        W = U"on";
        return false;
    }
    Tense = 2;
    Make_Past_Form();
    Tense = 0;
    WordClass = 8;
    T(0) = U"has to be " + T(0);
    SourceIndex += 2;
    return true;
}

// A participle of obligation after the first auxiliary of the sentence:
// "is" and "are" become "has to", "was" and "were" "had to".
bool Auxiliary_Of_Obligation() {
    const Text& W = LookupWord;
    const long p = First_Code_Pos(U"95");
    if (!(p > 0 && Last_Letters_In(W, 7, U" dettava dettävä tettava tettävä "))) return false;
    const Text& auxiliary = TargetWords[p];
    Text becomes;
    if (auxiliary == U"is"sv || auxiliary == U"are"sv) becomes = U"has to";
    if (InList(auxiliary, U" was were ")) becomes = U"had to";
    Look_Up_Word(6, U"aa");
    if (!Found()) Look_Up_Word(6, U"taa");
    if (Found() && WordClass == 3) {
        // Another auxiliary ("will", "has") keeps its word: dropping it
        // would lose part of the sentence.
        if (!becomes.empty()) {
            TargetWords[p] = becomes;
            Set_Code_At(p, U"88");
        }
        WordClass = 8;
        RuleFired = 1;
        return true;
    }
    Undo_Hit();
    return false;
}

}  // namespace

AnalyseFlow Numbers_And_Obligation_Forms(AnalyseContext& ctx) {
    if (Past_Last_Word()) return AnalyseFlow::Closing;
    Text& W = LookupWord;

    // A number, joined with the groups that follow it after a single blank,
    // and with the unit "mm".
    if (Ends_In_Digit(W)) {
        Emit(S(0), 5);
        if (S(1) == U" "sv && Ends_In_Digit(S(2)) && Continues_In_Thousands(S(0), S(2))) {
            T(0) = T(0) + S(2);
            SourceIndex += 2;
        }
        if (S(2) == U"mm"sv) {
            T(0) = T(0) + U"mm";
            SourceIndex += 2;
        }
        return AnalyseFlow::End;
    }
    // The first English word of a sentence before a preposition or "of" is
    // read as a noun.
    if (English_Source() && !Found() && S(1) == U" "sv && TargetIndex == 0 &&
        (InList(S(2), CasePrepositions) || S(2) == U"of"sv)) {
        PreferNoun = 1;
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::Closing;
    }
    if (English_Source() && Found()) return AnalyseFlow::Closing;

    bool closing = false;
    if (Fixed_Finnish_Words(closing)) return closing ? AnalyseFlow::Closing : AnalyseFlow::End;

    if (Has_To_Be(ctx)) return AnalyseFlow::End;

    // A participle in -ttava after an English "must": the verb, whatever its
    // class.
    if (TargetIndex > 1 && Right(T(-1), 4) == U"must"sv &&
        Last_Letters_In(W, 7, U" dettava dettävä tettava tettävä duttava dyttävä ")) {
        Look_Up_Wanted(6, U"aa", 0);
        Look_Up_Wanted(6, U"taa", 0);
        Look_Up_Wanted(7, U"tua", 0);
        if (Found()) return AnalyseFlow::End;
    }
    if (Auxiliary_Of_Obligation()) return AnalyseFlow::End;
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
