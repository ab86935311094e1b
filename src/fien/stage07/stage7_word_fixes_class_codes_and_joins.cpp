// Stage 7: single translations and fixed phrases; classes of auxiliaries,
// pronouns, possessive determiners, postpositions and number words; the
// subject's possessive pronoun kept in step; a participle after "be " made an
// adjective or "have been"; -va/-vä participles tagged and a noun,
// participle and noun reordered with "which is"; words joined to the one
// before ("to be" after a dash, a repeated preposition, "with" made "at").
#include "fien/stage05/word_list_copy.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A fixed phrase that is complete as it stands, with its code and tag.
struct Fixed_Phrase {
    TextView text;
    TextView code;
    TextView tag;
};

constexpr Fixed_Phrase kCompletePhrases[] = {
    {U"close to", U"88", U""},          {U"near", U"88", U""},
    {U"made by", U"03", U"pp"},         {U"at all", U"88", U""},
    {U"is searched for", U"03", U"pp"}, {U"has been made", U"03", U"pp"},
};

bool Complete_Fixed(TextView text) {
    for (const auto& phrase : kCompletePhrases) {
        if (phrase.text != text) continue;
        Append_Code(phrase.code);
        if (!phrase.tag.empty()) Set_Tag(0, phrase.tag);
        return true;
    }
    return false;
}

// A plural form that the dictionary gave is its base form with the plural flag.
void Base_Form_With_Plural(TextView base, long word_class) {
    T(0) = Text(base);
    WordClass = word_class;
    Plural = 1;
}

// "to be" and the article of the word lead the previous slot after a dash.
bool To_Be_After_Dash(Stage7_Values& v) {
    Remove_Words(T(0), U"to be ");
    v.Aux = U" ";
    if (Starts_With(T(0), U"a ")) {
        v.Aux = U"a";
        Remove_Words(T(0), U"a ");
    }
    if (Starts_With(T(0), U"an ")) {
        v.Aux = U"an";
        Remove_Words(T(0), U"an ");
    }
    if (Starts_With(T(0), U"the ")) {
        v.Aux = U"the";
        Remove_Words(T(0), U"the ");
    }
    Merge_Back(2, U"to be " + v.Aux + U" " + T(-2) + U" " + T(0));
    Set_Code(0, U"88");
    return true;
}

}  // namespace

bool Stage7_Word_Fixes_Class_Codes_And_Joins(Stage7_Values& v) {
    if (T(0) == U"child"sv && S(0) == U"lasta"sv) {
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"close to"sv || T(0) == U"near"sv) return Complete_Fixed(T(0));
    if (T(0) == U"go"sv && S(4) == U"kimppuun"sv && Headword == U"käydä"sv) {
        T(0) = U"attack";
        S(4).clear();
    }
    if (T(0) == U"is expected"sv && First_Code(U"78") == 0) return Complete_Tagged(U"03", U"pp");
    // "that not" in one slot: "that", a blank separator and "not" of its own.
    if (T(0) == U"that not"sv) {
        T(0) = U"that";
        Append_Code(U"8878");
        Split_Off(U"not");
        return true;
    }

    if (T(0) == U"is"sv && PossessivePronoun == U"their"sv) PossessivePronoun = U"his";
    if (SourceToken == U"ent"sv) {
        T(0) = U"former";
        WordClass = 5;
    }
    if (In_Short_List_Lower(T(0), U" is are am was were ")) WordClass = 95;
    if (In_Short_List_Lower(T(0), U" i you we they he she it ")) WordClass = 29;
    if (In_Short_List_Lower(T(0), U" my your our their his her its ")) WordClass = 98;
    if (T(0) == U"he"sv && PossessivePronoun == U"her"sv) T(0) = U"she";
    if (T(0) == U"his"sv && PossessivePronoun != U"her"sv) PossessivePronoun = U"his";
    if (T(0) == U"he"sv) PossessivePronoun = U"his";
    if (TargetIndex > 2 && Capital_Proof(S(0)) && PossessivePronoun == U"its"sv) PossessivePronoun = U"his";
    if (PossessivePronoun == U"his"sv && Holds(T(0), U" its ")) Replace_All(T(0), U" its ", U" his ");
    if (T(0) == U"as warm"sv) {
        T(0) = U"warm";
        WordClass = 5;
        PendingWord = U"as";
    }
    if (WordClass == 9 && !Has_Blank(T(0))) WordClass = 8;
    if (!Has_Blank(SourceToken) && InList(S(0), Postpositions)) WordClass = 81;

    if (T(0) == U"is belonging"sv) WordClass = 8;
    if (T(0) == U"made by"sv || T(0) == U"at all"sv || T(0) == U"is searched for"sv)
        return Complete_Fixed(T(0));
    if (T(0) == U"threatens"sv) Base_Form_With_Plural(U"threaten", 3);
    if (T(0) == U"has been made"sv) return Complete_Fixed(T(0));
    if (T(0) == U"trees"sv) Base_Form_With_Plural(U"tree", 1);
    if (T(0) == U"what does"sv && S(0) == U"tekee"sv) {
        PendingPhrase = U"do";
        return Complete(U"88");
    }
    if (T(0) == U"attach"sv && S(4) == U"huomiota"sv) {
        T(0) = U"take note of";
        S(4).clear();
    }
    if (WordClass < 3 && Ends_With(T(0), U"amount")) T(0) += U" of";
    if (PrevPlural > 0 && PrevWordClass < 3 && PendingWord == U"was"sv) PendingWord = U"were";
    if (T(0) == U"don't"sv) WordClass = 78;
    if (T(0) == U"gets"sv) Base_Form_With_Plural(U"get", 3);
    if (T(0) == U"for instance"sv) {
        WordClass = 8;
        if (Trim(S(1)) == U"."sv) S(1) = U" ";
    }
    if (T(0) == U"from abroad"sv) WordClass = 9;
    if (Ends_With(T(0), U":lle")) {
        Remove_All(T(0), U":lle");
        if (PendingWord.empty()) PendingWord = U"to";
    }
    if (CodesEnd(U"02")) Set_Code(-2, U"01");

    // A participle after "be ": an adjective for a -tta/-ttä form, else a perfect.
    if (WordClass == 3 && Tense == 2 && Gen(0) == 0 && PendingWord.empty() && Starts_With(T(0), U"be ") &&
        First_Code(U"78") == 0) {
        if (Ending_In(SourceToken, 3, U" tta ttä ")) {
            Remove_Words(T(0), U"be ");
            WordClass = 5;
            Tense = 0;
        }
        if (WordClass == 3) {
            Replace_Words(T(0), U"be ", U"have been ");
            return Complete_Tagged(U"03", U"pp");
        }
    }
    if (Gen(0) == 0 && WordClass == 5 && !PrevPendingWord.empty() && CodesEnd(U"01") && Len(S(0)) > 8 &&
        (Ending_In(S(0), 2, U" va vä ") || Ending_In(S(0), 3, U" via viä ")))
        Set_Tag(0, U"va");
    // Noun, participle and noun: the last noun first, "which is", the participle.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") &&
        ((Tagged(-4, U"pr") && Tagged(-2, U"va") && T(-1) == U" "sv) ||
         (Tagged(-4, U"g1") && Tagged(-2, U"va")))) {
        Restore_Word_Case();
        v.Aux = Ends_With(T(-2), U"ing") && Plural == 0 ? U"which is" : U"";
        Merge_Back(4, T(0) + U" " + v.Aux + U" " + T(-2) + U" " + T(-4));
        Drop_Code_Chars(4);
        Append_Code(U"88");
        S(1) = U", ";
        return true;
    }
    if (CodesEnd(U"01") && S(-1) == U"- "sv && Starts_With(T(0), U"to be ")) return To_Be_After_Dash(v);
    // The same waiting preposition twice: the words share it in one slot.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && PrevPendingWord == PendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag(0, U"01");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0105")) Set_Code(-4, U"88");
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"at"sv && PrevPendingWord == U"with"sv) {
        Restore_Word_Case();
        Replace_Words(T(-2), U"with ", U"at ");
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && In_Number_Words(T(0))) WordClass = 5;
    return false;
}

}  // namespace quorva
