// Stage 9: the negated and perfect auxiliary of the clause set from its
// verb ("had", "has not", "would not", "cannot", "does not", "did not"),
// "to" infinitives, a waiting preposition put in front of its noun, genitive
// and number joins, pronouns that agree with the subject, time phrases and a
// few word senses.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage09/stage9_blocks.h"
#include "fien/stage09/stage9_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A verb after the previous word's own base form with a partitive ending
// ("haluan syödä").
bool After_Partitive_Of_Previous() {
    if (!PrevPendingWord.empty()) return true;
    for (TextView ending : {U"a", U"ä", U"ta", U"tä"})
        if (S(-2) == PrevHeadword + Text(ending)) return true;
    return false;
}

// The perfect auxiliary in the first auxiliary slot `p` set from the verb;
// true when the verb is settled.
bool Perfect_Auxiliary_From_Verb(long p) {
    Text& aux = TargetWords[p];
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && !Ends_With(S(0), U"iin") &&
        In_Short_List(aux, U" was were ")) {
        aux = U"had";
        Set_Code_At(p, U"88");
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (WordClass == 3 && Tense > 1 && PendingWord.empty() && Gen(0) == 0) {
        if (aux == U"is"sv) aux = U"has";
        if (aux == U"are"sv) aux = U"have";
        if (aux == U"was"sv || aux == U"were"sv) aux = U"had";
    }
    return false;
}

// The negation in the first auxiliary slot `p` set from the verb; true when
// the verb is settled.
bool Negated_Auxiliary_From_Verb(long p) {
    Text& aux = TargetWords[p];
    if (T(0) == U"be"sv) {
        aux.clear();
        Set_Code_At(p, U"88");
        T(0) = U"has not";
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty()) {
        aux.clear();
        Set_Code_At(p, U"88");
        PendingWord = U"has not";
    }
    if (WordClass == 3 && Tense == 0 && PendingWord == U"would"sv) {
        aux.clear();
        Set_Code_At(p, U"88");
        T(0) = U"would not " + T(0);
        return Complete(U"03");
    }
    if (T(0) == U"can"sv) {
        aux.clear();
        Set_Code_At(p, U"88");
        T(0) = U"cannot";
        return Complete(U"88");
    }
    if (WordClass != 3) return false;
    if (Tense == 0 && CodesEnd(U"7801")) {
        T(-4) = U"does not " + T(0);
        TargetIndex -= 2;
        return true;
    }
    if (Tense == 0) aux = U"does not";
    if (Tense == 1) {
        aux = U"did not";
        Tense = 0;
    }
    if (Tense == 2 && aux == U"don't"sv) {
        aux = U"have not";
        Set_Code_At(p, U"88");
    }
    if (Tense == 2 && aux == U"doesn't"sv) {
        aux = U"has not";
        Set_Code_At(p, U"88");
    }
    if (Tense == 2 && Ending_In(SourceToken, 2, U" ta tä ")) {
        aux = U"is not";
        Set_Code_At(p, U"88");
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    return false;
}

}  // namespace

bool Stage9_Auxiliaries_Pronouns_And_Time_Phrases() {
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") && S(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (WordClass == 3 && Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"function"sv) WordClass = 1;
    // A genitive before a plural noun: "X's nouns" in the genitive's slot.
    if (WordClass < 3 && Gen(0) == 0 && Plural == 1 && PrevPlural == 0 && PendingWord.empty() &&
        Gen(-2) > 0 && CodesEnd(U"01")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U"'s " + T(0));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    if (DeferredVerb.empty() && WordClass == 3 && Plural == 0 && CodesEnd(U"29") && S(0) == Headword &&
        In_Short_List(T(-2), U" he she it ")) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && TargetIndex > 2 && T(-2) == U"could be"sv && S(0) == Headword) Tense = 2;
    if (T(0) == U"rapids"sv && Ends_With(S(2), U"n")) {
        T(0) = U"affect";
        WordClass = 3;
        Tense = 1;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && T(-2) == U"rapids"sv) {
        T(-2) = U"affected";
        Set_Code(-2, U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01")) Set_Code(-2, U"88");
    if (CodesEnd(U"03")) {
        if (Starts_With(T(-2), U"was ")) Set_Tag(0, U"pp");
        if (Starts_With(T(-2), U"were ")) Set_Tag(0, U"pp");
    }
    if (S(0) == Headword && PendingWord.empty() && TargetIndex > 2 && PrevWordClass < 3 && WordClass == 3 &&
        Tense == 0 && Plural == 0 && After_Partitive_Of_Previous())
        return Infinitive_With_To();
    if (!PendingWord.empty() && TargetIndex > 2) {
        if (Lower_Is(T(-2), PendingWord)) PendingWord.clear();
        if (T(-2) == U"that"sv && S(-2) == U"tuo"sv) T(-2) = U"brings";
    }
    // A waiting preposition in front of its noun: "the" before a common
    // noun, a single blank before a name or a figure.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"88")) {
        Text sep = InList(PendingWord, CasePrepositions) ? Text(U" the ") : Text(U" ");
        if (Capital_Proof(S(0))) sep = U" ";
        Restore_Word_Case();
        if (!PendingWord.empty()) T(0) = PendingWord + sep + T(0);
        Set_Tag(0, U"pr");
        return Complete(U"01");
    }
    // A capitalised word left untranslated is a name.
    if (PendingWord.empty() && WordClass < 3 && Capital_Proof(S(0)) && Capital_Proof(S(2)) &&
        LCase(T(0)) == LCase(S(0)))
        Join_Title_And_Name();
    // "was" or "were" and a participle: the past perfect in one slot.
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"95") &&
        !Ends_With(S(0), U"iin") && In_Short_List(T(-2), U" was were ")) {
        Make_Past_Form();
        Merge_Back(2, U"had " + T(0));
        Set_Code(0, U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    const long p = First_Code(U"95");
    if (p > 0 && Perfect_Auxiliary_From_Verb(p)) return true;
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1 && T(-4) == U"has not"sv) {
        T(-4).clear();
        PendingWord = U"has not";
    }
    if (p > 0 && Negated_Auxiliary_From_Verb(p)) return true;
    if (CodesEnd(U"05") && Ends_In_Digit(S(0)) && Ends_In_Digit(T(-2))) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (PrevPendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"way"sv &&
        S(0) == U"tapaa"sv) {
        T(0) = U"is meeting";
        return Complete(U"03");
    }
    if (CodesEnd(U"0301")) {
        if (!Has_Blank(T(-2))) T(-2) = U"the " + T(-2);
        if (PendingWord.empty() && WordClass == 3 && Tense == 0 && T(-4) == U"is accompanying"sv) {
            T(-4) = U"could " + T(0);
            TargetIndex -= 2;
            return true;
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 &&
        Ends_With(T(-2), U"not be"))
        T(-2) = Replace_Word(T(-2), U"not be", U"not have");
    if (In_Title_Words(LCase(S(0))) && WordClass < 3) Join_Title_And_Name();
    // Pronouns agree with the subject of the sentence.
    if (Starts_With(T(0), U"he ") && PossessivePronoun == U"her"sv) T(0) = U"she" + Mid(T(0), 3);
    if (Starts_With(T(0), U"female")) PossessivePronoun = U"her";
    if (Ends_With(T(0), U" him") && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U" him", U" her");
    if (Ends_With(T(0), U" him") && PossessivePronoun == U"their"sv)
        T(0) = Replace_Word(T(0), U" him", U" them");
    if (T(0) == U"for instance"sv) WordClass = 8;
    if (Starts_With(T(0), U"she ") && PossessivePronoun == U"his"sv)
        T(0) = Replace_Word(T(0), U"she ", U"he ");
    if (Ends_With(T(0), U"people")) Plural = 1;
    // "kahteen aikaan päivällä": "at about two in the day".
    if (In_Number_Words(T(0)) && S(2) == U"aikaan"sv && S(4) == U"päivällä"sv) {
        T(0) = U"at about " + T(0) + U" in the day";
        Consume(4);
        return Complete(U"88");
    }
    if (In_Number_Words(T(0)) && S(2) == U"aikaan"sv) {
        T(0) = U"at about " + T(0);
        Consume(2);
        return Complete(U"88");
    }
    if (T(0) == U"made"sv && S(0) == U"teki"sv) {
        T(0) = U"make";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"cancel"sv && S(0) == U"Perua"sv) {
        T(0) = U"Peru";
        WordClass = 2;
    }
    if (T(0) == U"who"sv && S(0) == U"WHO"sv) T(0) = U"WHO";
    if (Tense == 0 && WordClass == 3 && Ending_In(SourceToken, 2, U" aa ee ii oo uu yy ää öö ")) Plural = 1;
    if (CodesEnd(U"01") && T(0) == U"proper"sv && S(0) == U"kunnon"sv && Tagged(-2, U"g1")) {
        T(0) = U"condition";
        WordClass = 1;
    }
    return false;
}

}  // namespace quorva
